/*
 * Checks that cutting an M3U list into pieces leaves the parser's result unchanged. Each data row
 * supplies the bytes of a list and a piece size. The test flattens the parsed records into text
 * lines, takes a parse whose piece size exceeds the whole list as the reference, and then compares
 * the parse of the decoded text and the parse of the raw bytes against it. Working with lines lets
 * a failure name the first differing index and show both strings.
 */
#include "data/content/m3u_parser.h"

#include <QFile>
#include <QTest>

namespace {

// Lines of entries crafted to meet at piece boundaries: a series going on across a cut (same
// season and next season), a series coming back after another, categories first seen late,
// skipped entries, a glued entry, CRLF, and bytes that are not UTF-8 right before a line end.
const QByteArray oddList =
    "\xef\xbb\xbf#EXTM3U x-tvg-url=\"http://e/g.xml\" catchup=\"shift\" tvg-shift=\"1\"\r\n"
    "#EXTINF:-1 tvg-name=\"Show A S01 E01\" group-title=\"Drama,Kids\",x\r\n"
    "http://h/series/u/p/1.mkv\r\n"
    "#EXTINF:-1 tvg-name=\"Show A S01 E02\" group-title=\"Drama\",x\r\n"
    "http://h/series/u/p/2.mkv\r\n"
    "#EXTINF:-1 tvg-name=\"C=1\" group-title=\"News,Sport\" tvg-logo=\"http://l/1.png\",CNN\n"
    "http://h/live/u/p/3.ts\n"
    "#EXTINF:-1 tvg-name=\"Show A S02 E01\" group-title=\"Drama\",x\nhttp://h/series/4.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show B S10 E01\" group-title=\"Q\\\"uote\",x\nhttp://h/series/5.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show A S02 E02\" group-title=\"Drama\",x\nhttp://h/series/6.mkv\n"
    "#EXTINF:-1 tvg-name=\"single line\"\n"
    "#EXTINF:-1 tvg-name=\"Movie, One\" group-title=\"VOD,Action\",M\nhttp://h/movie/8.mp4\n"
    "#EXTINF:-1 tvg-name=\"\" group-title=\"Grp\",Fallback name\nhttp://h/vod/9.mp4\n"
    "#EXTINF:-1 tvg-logo=\"http://logo/x.png\",Only logo\nnot an address\n"
    "#EXTINF:-1 group-title=\"\", Display \"a,b\" name \n#EXTVLCOPT:x\nhttp://h/live/11.ts\n"
    "#EXTINF:-1 tvg-name=\"No mark\" group-title=\"Drama\",x\nhttp://h/series/12.mkv\n"
    "#EXTINF:-1 tvg-name=\"Bad \xe2\x82\" group-title=\"Bad\xff\",\xc3\nhttp://h/live/13.ts\xe2\n"
    "#EXTINF:-1 tvg-name=\"glued\",glued\nhttp://h/live/14.ts#EXTINF:-1 "
    "tvg-name=\"Show A S02 E03\",x\nhttp://h/series/15.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show A S02 E04\" group-title=\"Later\",x\nhttp://h/series/16.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show A S03 E01\" group-title=\"Later\",x\nhttp://h/series/17.mkv\n"
    "#EXTINF:-1 tvg-name=\"m\" group-title=\"VOD,Action\",M\nhttp://h/x?type=movie&id=18\n"
    "#EXTINF:-1 tvg-name=\"\xd0\x9f\xd1\x80\xd0\xb8\" group-title=\"\xe4\xb8\xad\",x\n"
    "https://h/live/19.ts\n"
    "#EXTINF:-1 tvg-id=\"a.tv\" tvg-chno=\"7.1\" catchup=\"xc\" catchup-days=\"3\",A\n"
    "#EXTVLCOPT:http-referrer=https://r/\n#EXTHTTP:{\"Cookie\":\"k=v\"}\nhttp://h/live/"
    "21.ts|User-Agent=U%2F1\n"
    "#EXTINF:-1 timeshift=\"2\",B\nhttp://h/live/22.ts\n"
    "#EXTINF:-1 tvg-name=\"last\",x\nhttp://h/live/20.ts";

// A file that cannot be opened gives an empty array instead of an error. For a row made of one
// fixture, the check for an empty list in piecesMatchOnePass turns that into a failure.
QByteArray readFixture(const QString& name) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/m3u/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One digit for each flag: liked but not watched gives "10".
QString flags(bool liked, bool watched) {
    return QStringLiteral("%1%2").arg(liked).arg(watched);
}

// A channel without information gives "none", which keeps it apart from one whose information
// exists but is blank, since that still yields the separators and the numbers.
QString m3uInfo(const M3uChannelInfo* info) {
    if (!info)
        return QStringLiteral("none");
    QStringList fields{info->guideId,
                       info->guideName,
                       QString::number(info->guideShiftHours),
                       info->catchUp.mode,
                       QString::number(info->catchUp.days),
                       info->catchUp.source,
                       QString::number(info->catchUp.correctionHours)};
    // Fields are added in stored order, so two parses that hold the same headers in a different
    // order count as different.
    for (const auto& [name, value] : info->httpHeaders)
        fields << name + QStringLiteral(": ") + value;
    return fields.join(u'~');
}

// Every field of every record, one line per record, in list order.
QStringList describe(const M3uContents& contents) {
    // This line is there even when the contents are empty, so the result has at least one line.
    QStringList lines{QStringLiteral("guides|") + contents.guideAddresses.join(u' ')};
    // The kind goes in front so that a movie category and a series category with the same id and
    // title do not produce equal lines.
    const auto categories = [&](QStringView kind, const QList<std::shared_ptr<CategoryModel>>& list) {
        for (const auto& category : list)
            lines.append(QStringList{kind.toString(), category->id, category->title}.join(u'|'));
    };
    categories(u"movie category", contents.movieCategories);
    categories(u"series category", contents.seriesCategories);
    categories(u"channel category", contents.channelCategories);
    for (const auto& list : {contents.movies, contents.series}) {
        for (const auto& item : list) {
            lines.append(QStringList{item->id, item->categoryId, item->title, item->icon, item->rating,
                                     item->extension, item->added, item->m3uUrl, item->trailer, item->tmdb,
                                     flags(item->liked, item->watched), QString::number(item->progress)}
                             .join(u'|'));
            // Seasons and episodes come right after the line of their own item, so an episode
            // attached to the wrong series shows up as a shifted line.
            for (const auto& season : item->seasons)
                lines.append(
                    QStringList{QStringLiteral("season"), season->title, season->icon, season->seasonNumber}
                        .join(u'|'));
            for (const auto& episode : item->episodes) {
                lines.append(QStringList{QStringLiteral("episode"), episode->id, episode->seriesId,
                                         episode->title, episode->icon, episode->season, episode->extension,
                                         episode->duration, episode->overview, episode->m3uUrl,
                                         flags(episode->liked, episode->watched),
                                         QString::number(episode->progress)}
                                 .join(u'|'));
            }
        }
    }
    // The program list enters by its size alone.
    for (const auto& channel : contents.channels) {
        lines.append(QStringList{channel->id, channel->title, channel->icon, channel->extension,
                                 QString::number(channel->tvArchived), channel->categoryId, channel->m3uUrl,
                                 flags(channel->liked, channel->watched),
                                 QString::number(channel->programs.size()), channel->number,
                                 m3uInfo(channel->m3u.get())}
                         .join(u'|'));
    }
    return lines;
}

} // namespace

class TestM3uParserPieces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A list cut into pieces, from text or from UTF-8, gives exactly the records of one piece.
    void piecesMatchOnePass_data() {
        QTest::addColumn<QByteArray>("list");
        // Qt Test requires streamed values to have exactly the column's type, hence qsizetype(1)
        // in the rows and not a plain 1.
        QTest::addColumn<qsizetype>("pieceSize");
        const QByteArray list2019 = readFixture(QStringLiteral("iptv-org-2019-05-08-index.all.m3u"));
        const QByteArray list2021 = readFixture(QStringLiteral("iptv-org-2021-09-01-channels-us.m3u"));
        const QByteArray listAr = readFixture(QStringLiteral("iptv-org-current-ar.m3u"));
        // oddList ends without a line break, so one is added after each copy; otherwise the next
        // list's first line would be glued to the last address. Its byte order mark and header
        // also land in mid-list here.
        const QByteArray mixed = list2019 + oddList + "\n" + listAr + oddList + "\n" + list2021;
        QTest::newRow("odd entries, one entry a piece") << oddList << qsizetype(1);
        QTest::newRow("odd entries, pieces of 300") << oddList << qsizetype(300);
        QTest::newRow("2019 broken, one entry a piece") << list2019 << qsizetype(1);
        QTest::newRow("ar crlf, pieces of 1000") << listAr << qsizetype(1000);
        QTest::newRow("mixed, pieces of 4096") << mixed << qsizetype(4096);
        QTest::newRow("mixed, default pieces") << mixed << M3uParser::defaultPieceSize;
    }
    void piecesMatchOnePass() {
        QFETCH(QByteArray, list);
        QFETCH(qsizetype, pieceSize);
        // With an empty list the later comparisons would hold without testing anything.
        QVERIFY(!list.isEmpty());
        M3uParser::Marks marks;
        // Counting the entries of oddList from 0, CNN is 2, Show B is 4 and "Movie, One" is 7, the
        // same numbers these marks use. Numbering that restarted in each piece would put the flags
        // on other records.
        marks.channels.favorites = {"2", "40", "1000"};
        marks.channels.watched = {"2", "7"};
        marks.movies.favorites = {"7"};
        marks.movies.watched = {"16"};
        marks.series.favorites = {"ShowB"};
        marks.series.watched = {"ShowA"};
        marks.episodes.favorites = {"ShowA-1", "ShowA-15"};
        marks.episodes.watched = {"ShowB-4"};
        // Bytes that are not UTF-8 become replacement characters here, and the parse from raw
        // bytes below has to arrive at the same ones.
        const QString text = QString::fromUtf8(list);
        // Decoding never gives more UTF-16 units than there were bytes, so a size above the byte
        // count also covers the whole text in one piece.
        const QStringList onePass = describe(M3uParser::parse(text, marks, list.size() + 1));
        // Guards against a reference that is nearly empty, where equality would prove little.
        QVERIFY(onePass.size() > 10);
        QCOMPARE(describe(M3uParser::parse(text, marks, pieceSize)), onePass);
        QCOMPARE(describe(M3uParser::parse(list, marks, pieceSize)), onePass);
    }
};

QTEST_GUILESS_MAIN(TestM3uParserPieces)
#include "test_m3u_parser_pieces.moc"
