#include "data/content/m3u_parser.h"

#include <QFile>
#include <QTest>

namespace {

QStringList ids(const QList<std::shared_ptr<CategoryModel>>& list) {
    QStringList result;
    for (const auto& item : list)
        result.append(item->id);
    return result;
}

M3uContents parse(const QString& text, const M3uParser::Marks& marks = {}) {
    return M3uParser::parse(text, marks);
}

QString readFixture(const QString& name) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/m3u/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestM3uParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyResults_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("header only") << "#EXTM3U\n";
        QTest::newRow("no entries") << "#EXTM3U\nhttp://a/live/1.ts\n";
        QTest::newRow("single line entry") << "#EXTM3U\n#EXTINF:-1 tvg-name=\"A\",A";
        QTest::newRow("no address") << "#EXTINF:-1 tvg-name=\"A\",A\nnot a url\n";
    }
    void emptyResults() {
        QFETCH(QString, text);
        const M3uContents result = parse(text);
        QVERIFY(result.channels.isEmpty() && result.movies.isEmpty() && result.series.isEmpty());
        QVERIFY(result.channelCategories.isEmpty() && result.movieCategories.isEmpty() &&
                result.seriesCategories.isEmpty());
    }

    // Lists without any tvg- attribute are still lists.
    void listWithoutTvgAttributes() {
        const M3uContents result = parse("#EXTM3U\n#EXTINF:-1,Channel One\nhttp://h/live/1.ts\n"
                                         "#EXTINF:-1 group-title=\"News\",Channel Two\nhttp://h/live/2.ts\n");
        QCOMPARE(result.channels.size(), 2);
        QCOMPARE(result.channels[0]->title, QStringLiteral("Channel One"));
        QCOMPARE(result.channels[0]->categoryId, QStringLiteral("Uncategorized"));
        QCOMPARE(result.channels[1]->title, QStringLiteral("Channel Two"));
        QCOMPARE(ids(result.channelCategories),
                 (QStringList{"recent", "all", "favorites", "Uncategorized", "News"}));
    }

    void kindByAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("kind");
        QTest::newRow("live path") << "http://h/live/u/p/1.ts"
                                   << "channel";
        QTest::newRow("movie path") << "http://h/movie/u/p/1.mp4"
                                    << "movie";
        QTest::newRow("movies path") << "http://h/movies/1.mp4"
                                     << "movie";
        QTest::newRow("vod anywhere") << "http://vod.example/live/1.ts"
                                      << "movie";
        QTest::newRow("type=movie") << "http://h/get?type=movie&id=1"
                                    << "movie";
        QTest::newRow("series path") << "http://h/series/u/p/1.mkv"
                                     << "series";
        QTest::newRow("plain stream") << "https://h/stream.m3u8"
                                      << "channel";
        QTest::newRow("upper-case Movie") << "http://h/Movie/1.mp4"
                                          << "channel";
    }
    void kindByAddress() {
        QFETCH(QString, address);
        QFETCH(QString, kind);
        const M3uContents result =
            parse("#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"G\",x\n" + address + "\n");
        const QString found = !result.channels.isEmpty() ? "channel"
                              : !result.movies.isEmpty() ? "movie"
                              : !result.series.isEmpty() ? "series"
                                                         : "none";
        QCOMPARE(found, kind);
    }

    void addressLine_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("address");
        QTest::newRow("line 1") << "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/live/1.ts\n"
                                << "http://h/live/1.ts";
        QTest::newRow("directive first")
            << "#EXTINF:-1 tvg-name=\"A\",A\n#EXTVLCOPT:http-referrer=x\nhttp://h/live/2.ts\n"
            << "http://h/live/2.ts";
        QTest::newRow("last url line")
            << "#EXTINF:-1 tvg-name=\"A\",A\n\nhttp://h/live/3.ts\nhttp://h/live/4.ts\n"
            << "http://h/live/4.ts";
        QTest::newRow("logo on extinf line")
            << "#EXTINF:-1 tvg-name=\"A\" tvg-logo=\"http://h/l.png\",A\n#EXTGRP:x\n"
            << "-1 tvg-name=\"A\" tvg-logo=\"http://h/l.png\",A";
        QTest::newRow("crlf") << "#EXTINF:-1 tvg-name=\"A\",A\r\nhttp://h/live/5.ts\r\n"
                              << "http://h/live/5.ts";
    }
    void addressLine() {
        QFETCH(QString, entry);
        QFETCH(QString, address);
        const M3uContents result = parse("#EXTM3U\n" + entry);
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->m3uUrl, address);
    }

    void names_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::newRow("tvg-name") << "-1 tvg-name=\"Alpha\" group-title=\"G\",Other"
                                  << "Alpha";
        QTest::newRow("empty tvg-name uses group fallback") << "-1 tvg-name=\"\" group-title=\"G\",Beta"
                                                            << "Beta";
        QTest::newRow("fallback keeps blanks") << "-1 group-title=\"G\", Gamma "
                                               << " Gamma ";
        QTest::newRow("display name") << "-1 tvg-logo=\"http://h/a,b.png\", Delta "
                                      << "Delta";
        QTest::newRow("crlf fallback") << "-1 group-title=\"G\",Eps\r"
                                       << "Eps";
        QTest::newRow("no name at all") << "-1 tvg-id=\"x\""
                                        << "Unknown";
        QTest::newRow("equals removed") << "-1 tvg-name=\"A=B=C\""
                                        << "ABC";
    }
    void names() {
        QFETCH(QString, line);
        QFETCH(QString, title);
        const M3uContents result = parse("#EXTINF:" + line + "\nhttp://h/live/1.ts\n");
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->title, title);
    }

    void groupWithComma() {
        const M3uContents result =
            parse("#EXTINF:-1 tvg-name=\"CNN\" group-title=\"News,Sport\",CNN\nhttp://h/live/u/p/1.ts\n"
                  "#EXTINF:-1 tvg-name=\"Film\" tvg-logo=\"http://h/f.png\" group-title=\"News,Sport\",Film\n"
                  "http://h/movie/u/p/2.mp4\n");
        QCOMPARE(result.channels[0]->categoryId, QStringLiteral("News"));
        QCOMPARE(ids(result.channelCategories).last(), QStringLiteral("News"));
        // Id lists in the store are comma-joined: the movie category keeps its title, not its comma.
        QCOMPARE(result.movies[0]->categoryId, QStringLiteral("NewsSport"));
        QCOMPARE(result.movieCategories.last()->id, QStringLiteral("NewsSport"));
        QCOMPARE(result.movieCategories.last()->title, QStringLiteral("News,Sport"));
        QCOMPARE(ids(result.movieCategories).first(), QStringLiteral("continue-watching"));
        QCOMPARE(result.movies[0]->id, QStringLiteral("1"));
        QCOMPARE(result.movies[0]->icon, QStringLiteral("http://h/f.png"));
        QCOMPARE(result.movies[0]->rating, QStringLiteral("0.0"));
        QCOMPARE(result.movies[0]->added, QStringLiteral("0"));
        QVERIFY(result.seriesCategories.isEmpty());
    }

    void seriesGrouping() {
        const QString entry =
            "#EXTINF:-1 tvg-name=\"%1\" tvg-logo=\"http://h/%2.png\" group-title=\"Drama\",x\n"
            "http://h/series/u/p/%2.mkv\n";
        const M3uContents result =
            parse(entry.arg("Show A S01 E01").arg(1) + entry.arg("Show A S01 E02").arg(2) +
                  entry.arg("Show A S02 E01").arg(3) + entry.arg("Show B S10 E01").arg(4) +
                  entry.arg("Show A S02 E02").arg(5) + entry.arg("No season mark").arg(6));
        QCOMPARE(result.series.size(), 3);
        const auto& first = result.series[0];
        QCOMPARE(first->title, QStringLiteral("Show A "));
        QCOMPARE(first->id, QStringLiteral("ShowA"));
        QCOMPARE(first->seasons.size(), 2);
        QCOMPARE(first->seasons[0]->title, QStringLiteral("Season 1"));
        QCOMPARE(first->seasons[1]->seasonNumber, QStringLiteral("2"));
        QCOMPARE(first->episodes.size(), 3);
        QCOMPARE(first->episodes[2]->id, QStringLiteral("2"));
        QCOMPARE(first->episodes[2]->season, QStringLiteral("2"));
        QCOMPARE(first->episodes[2]->title, QStringLiteral("Show A S02 E01"));
        QCOMPARE(first->episodes[2]->icon, QStringLiteral("http://h/3.png"));
        QCOMPARE(first->episodes[2]->seriesId, QStringLiteral("ShowA"));
        QCOMPARE(result.series[1]->seasons[0]->seasonNumber, QStringLiteral("10"));
        QCOMPARE(result.series[1]->seasons[0]->title, QStringLiteral("Season 10"));
        QCOMPARE(result.series[2]->id, QStringLiteral("ShowA"));
        QCOMPARE(result.series[2]->episodes[0]->id, QStringLiteral("4"));
        QCOMPARE(ids(result.seriesCategories), (QStringList{"recent", "all", "favorites", "Drama"}));
    }

    void unmarkedEpisodeAddsNothing() {
        const M3uContents result =
            parse("#EXTINF:-1 tvg-name=\"Pilot\" group-title=\"Lost\",x\nhttp://h/series/u/p/1.mkv\n");
        QVERIFY(result.series.isEmpty());
        QVERIFY(result.seriesCategories.isEmpty());
    }

    void seriesIdsDropCommas() {
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"Law, Order - SVU S01 E01\" "
                                         "group-title=\"Crime\",x\nhttp://h/series/1.mkv\n");
        QCOMPARE(result.series[0]->id, QStringLiteral("LawOrderSVU"));
        QCOMPARE(result.series[0]->title, QStringLiteral("Law, Order - SVU "));
    }

    void skippedEntriesKeepNumbering() {
        const M3uContents result = parse("#EXTM3U\n#EXTINF:-1 tvg-name=\"bad\",bad\n"
                                         "#EXTINF:-1 tvg-name=\"no url\",x\nnothing here\n"
                                         "#EXTINF:-1 tvg-name=\"ok\",ok\nhttp://h/live/1.ts\n");
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->id, QStringLiteral("2"));
    }

    void marks() {
        M3uParser::Marks marks;
        marks.channels.favorites = {"0"};
        marks.channels.watched = {"0"};
        marks.movies.favorites = {"2"};
        marks.series.watched = {"ShowA"};
        marks.episodes.favorites = {"ShowA-1"};
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"C\",C\nhttp://h/live/1.ts\n"
                                         "#EXTINF:-1 tvg-name=\"Show A S01 E01\",x\nhttp://h/series/1.mkv\n"
                                         "#EXTINF:-1 tvg-name=\"M\",M\nhttp://h/movie/1.mp4\n",
                                         marks);
        QVERIFY(result.channels[0]->liked && result.channels[0]->watched);
        QVERIFY(result.movies[0]->liked && !result.movies[0]->watched);
        QVERIFY(!result.series[0]->liked && result.series[0]->watched);
        QVERIFY(result.series[0]->episodes[0]->liked && !result.series[0]->episodes[0]->watched);
    }

    void realLists_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minimumChannels");
        QTest::newRow("2019 broken") << "iptv-org-2019-05-08-index.all.m3u" << 1000;
        QTest::newRow("2021 us") << "iptv-org-2021-09-01-channels-us.m3u" << 1000;
        QTest::newRow("current ar crlf") << "iptv-org-current-ar.m3u" << 100;
        QTest::newRow("current ad header only") << "iptv-org-current-ad.m3u" << 0;
    }
    void realLists() {
        QFETCH(QString, file);
        QFETCH(int, minimumChannels);
        const QString text = readFixture(file);
        QVERIFY(!text.isEmpty());
        const M3uContents result = parse(text);
        QVERIFY(result.channels.size() >= minimumChannels);
        if (minimumChannels == 0)
            QVERIFY(result.channels.isEmpty() && result.channelCategories.isEmpty());
        for (const auto& channel : result.channels) {
            QVERIFY(channel->m3uUrl.contains("http:") || channel->m3uUrl.contains("https:"));
            QVERIFY(!channel->m3uUrl.contains('\r') && !channel->m3uUrl.contains('\n'));
            QVERIFY(!channel->title.isEmpty() && !channel->title.contains('\r'));
            QVERIFY(!channel->categoryId.contains(','));
        }
        for (const auto& movie : result.movies)
            QVERIFY(!movie->categoryId.contains(','));
    }

    // One entry of the 2019 list glues the next #EXTINF onto its URL line; the split still yields
    // both entries with their own addresses.
    void gluedEntry() {
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"One\",One\nhttp://h/live/1.ts#EXTINF:-1 "
                                         "tvg-name=\"Two\",Two\nhttp://h/live/2.ts\n");
        QCOMPARE(result.channels.size(), 2);
        QCOMPARE(result.channels[0]->m3uUrl, QStringLiteral("http://h/live/1.ts"));
        QCOMPARE(result.channels[1]->title, QStringLiteral("Two"));
        QCOMPARE(result.channels[1]->m3uUrl, QStringLiteral("http://h/live/2.ts"));
    }
};

QTEST_GUILESS_MAIN(TestM3uParser)
#include "test_m3u_parser.moc"
