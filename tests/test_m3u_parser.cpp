/*
 * Feeds short playlist texts and a few stored real lists to M3uParser::parse and compares the
 * M3uContents that comes back: channels, movies, series, their categories and the guide addresses.
 * The helpers at the top turn parsed objects into plain strings and string lists, so one
 * comparison covers many fields and a failure prints readable text. Table tests come in pairs,
 * where a slot ending in _data fills rows and the slot without that ending runs once per row. Each
 * test builds its own input and result, so no state passes between them and they can run in any
 * order. The expected values pin down details that stored data leans on, above all how ids are
 * built.
 */
#include "data/content/m3u_parser.h"

#include <QFile>
#include <QTest>

namespace {

// Keeps the order of the list, since callers check the place of a category as well as its
// presence.
QStringList ids(const QList<std::shared_ptr<CategoryModel>>& list) {
    QStringList result;
    for (const auto& item : list)
        result.append(item->id);
    return result;
}

// Binds the text form of the parser with empty marks by default. The byte form is called directly
// in guideAddresses, where both forms must agree.
M3uContents parse(const QString& text, const M3uParser::Marks& marks = {}) {
    return M3uParser::parse(text, marks);
}

// An entry's guide and archive attributes in one line, for table comparisons.
QString archiveLine(const ChannelModel& channel) {
    // A null pointer is a result of its own: the entry and the header gave nothing to store. It
    // prints differently from an info object whose fields all hold their defaults.
    const M3uChannelInfo* info = channel.m3u.get();
    if (!info)
        return QStringLiteral("no info; archived=%1").arg(channel.tvArchived);
    // The first arg call fills %1 and %2 together, and each later call fills the lowest number
    // still open. The calls therefore have to stay in the order of the numbers, or values land
    // under the wrong label.
    return QStringLiteral("id=%1 name=%2 shift=%3 mode=%4 days=%5 source=%6 correction=%7 archived=%8")
        .arg(info->guideId, info->guideName)
        .arg(info->guideShiftHours)
        .arg(info->catchUp.mode)
        .arg(info->catchUp.days)
        .arg(info->catchUp.source)
        .arg(info->catchUp.correctionHours)
        .arg(channel.tvArchived);
}

// Lists the headers in stored order, so comparisons also check that order. A channel without an
// info object and one with no headers both give an empty list.
QStringList headerLines(const ChannelModel& channel) {
    QStringList lines;
    if (channel.m3u) {
        for (const auto& [name, value] : channel.m3u->httpHeaders)
            lines << name + QStringLiteral(": ") + value;
    }
    return lines;
}

// The directory macro must expand to a string literal, because it is joined to the path at compile
// time. The file is opened without the Text flag, so CRLF line ends reach the parser unchanged. A
// file that can't be opened gives an empty string, which realLists turns into a failure.
QString readFixture(const QString& name) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/m3u/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// QtTest finds the slots through the meta-object and pairs them by name, so renaming a test means
// renaming its _data slot too. QFETCH looks a column up by name and type; both must match the
// addColumn call, and each row must stream its values in column order.
class TestM3uParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row lacks something an entry needs: an address with no #EXTINF before it is ignored,
    // and an #EXTINF with no line holding an address below it is dropped, even when it has a name.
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
        // The built-in categories such as "all" and "favorites" must be missing too. They appear
        // only once a list has an entry of that kind.
        QVERIFY(result.channelCategories.isEmpty() && result.movieCategories.isEmpty() &&
                result.seriesCategories.isEmpty());
    }

    // Lists without any tvg- attribute are still lists.
    void listWithoutTvgAttributes() {
        const M3uContents result = parse("#EXTM3U\n#EXTINF:-1,Channel One\nhttp://h/live/1.ts\n"
                                         "#EXTINF:-1 group-title=\"News\",Channel Two\nhttp://h/live/2.ts\n");
        QCOMPARE(result.channels.size(), 2);
        QCOMPARE(result.channels[0]->title, QStringLiteral("Channel One"));
        // An entry without a group-title still gets a category, named "Uncategorized".
        QCOMPARE(result.channels[0]->categoryId, QStringLiteral("Uncategorized"));
        QCOMPARE(result.channels[1]->title, QStringLiteral("Channel Two"));
        // Built-in ids come first, then the groups in the order in which entries first use them.
        // "Uncategorized" stands before "News" because the first channel has no group.
        QCOMPARE(ids(result.channelCategories),
                 (QStringList{"recent", "all", "favorites", "Uncategorized", "News"}));
    }

    // The kind comes from the address alone. "vod" counts even in the host name and beats a /live/
    // path, matching is case-sensitive so /Movie/ is no movie, and an address with no known mark
    // is a channel.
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
        // The same name serves every row. It carries a season mark because a series address
        // without one yields nothing, and it also shows that such a name doesn't turn a channel or
        // movie into a series.
        const M3uContents result =
            parse("#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"G\",x\n" + address + "\n");
        // Turns the list that was filled into a word, so a mismatch names the kind found; "none"
        // stands for an entry that was dropped.
        const QString found = !result.channels.isEmpty() ? "channel"
                              : !result.movies.isEmpty() ? "movie"
                              : !result.series.isEmpty() ? "series"
                                                         : "none";
        QCOMPARE(found, kind);
    }

    // The address need not follow directly after the #EXTINF line: blank lines and directives may
    // stand between them, and a trailing carriage return is not part of it.
    void addressLine_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("address");
        QTest::newRow("line 1") << "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/live/1.ts\n"
                                << "http://h/live/1.ts";
        QTest::newRow("directive first")
            << "#EXTINF:-1 tvg-name=\"A\",A\n#EXTVLCOPT:http-referrer=x\nhttp://h/live/2.ts\n"
            << "http://h/live/2.ts";
        // With two address lines in one entry the later one wins, so 4.ts is kept and 3.ts is
        // lost.
        QTest::newRow("last url line")
            << "#EXTINF:-1 tvg-name=\"A\",A\n\nhttp://h/live/3.ts\nhttp://h/live/4.ts\n"
            << "http://h/live/4.ts";
        // No line below holds an address, but the logo puts one on the #EXTINF line itself. The
        // whole rest of that line after the tag then becomes the address, and the entry is kept.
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
        // A failed QCOMPARE leaves the test function, so this check also guards the index access
        // after it.
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->m3uUrl, address);
    }

    // A filled tvg-name wins, then the text after the comma, then "Unknown". An empty tvg-name
    // counts as missing.
    void names_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::newRow("tvg-name") << "-1 tvg-name=\"Alpha\" group-title=\"G\",Other"
                                  << "Alpha";
        QTest::newRow("empty tvg-name uses group fallback") << "-1 tvg-name=\"\" group-title=\"G\",Beta"
                                                            << "Beta";
        // With a group-title present, the text after it is taken as written, blanks included. The
        // "display name" row has no group-title and gets its name trimmed.
        QTest::newRow("fallback keeps blanks") << "-1 group-title=\"G\", Gamma "
                                               << " Gamma ";
        // The comma inside the quoted logo address doesn't start the name; only the one outside
        // the quotes does.
        QTest::newRow("display name") << "-1 tvg-logo=\"http://h/a,b.png\", Delta "
                                      << "Delta";
        // The carriage return joins the line feed added by the test to form a CRLF. It has to go,
        // although blanks in the same position are kept.
        QTest::newRow("crlf fallback") << "-1 group-title=\"G\",Eps\r"
                                       << "Eps";
        QTest::newRow("no name at all") << "-1 tvg-id=\"x\""
                                        << "Unknown";
        // Equals signs are dropped from the name itself, so A=B=C becomes ABC.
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
        // Channels and movies treat the same group differently: a channel keeps only the part
        // before the comma, "News", while a movie id loses just the comma and becomes "NewsSport".
        QCOMPARE(result.channels[0]->categoryId, QStringLiteral("News"));
        QCOMPARE(ids(result.channelCategories).last(), QStringLiteral("News"));
        // Id lists in the store are comma-joined: the movie category keeps its title, not its comma.
        QCOMPARE(result.movies[0]->categoryId, QStringLiteral("NewsSport"));
        QCOMPARE(result.movieCategories.last()->id, QStringLiteral("NewsSport"));
        QCOMPARE(result.movieCategories.last()->title, QStringLiteral("News,Sport"));
        QCOMPARE(ids(result.movieCategories).first(), QStringLiteral("continue-watching"));
        // Ids are positions in the whole list, counted from zero across all kinds. The channel
        // before this movie took 0.
        QCOMPARE(result.movies[0]->id, QStringLiteral("1"));
        QCOMPARE(result.movies[0]->icon, QStringLiteral("http://h/f.png"));
        // The list has no rating or date for a movie, so these are the fixed strings used in their
        // place.
        QCOMPARE(result.movies[0]->rating, QStringLiteral("0.0"));
        QCOMPARE(result.movies[0]->added, QStringLiteral("0"));
        QVERIFY(result.seriesCategories.isEmpty());
    }

    void seriesGrouping() {
        // The first arg call puts the name into %1. The second fills both %2 marks, so the logo
        // and the address of an entry share one number that later checks can recognise.
        const QString entry =
            "#EXTINF:-1 tvg-name=\"%1\" tvg-logo=\"http://h/%2.png\" group-title=\"Drama\",x\n"
            "http://h/series/u/p/%2.mkv\n";
        // Only neighbouring entries of one show are joined. The six entries make a run of three
        // for Show A, one for Show B and one more for Show A, which opens a series of its own; the
        // last has no season mark and adds nothing. That leaves three series.
        const M3uContents result =
            parse(entry.arg("Show A S01 E01").arg(1) + entry.arg("Show A S01 E02").arg(2) +
                  entry.arg("Show A S02 E01").arg(3) + entry.arg("Show B S10 E01").arg(4) +
                  entry.arg("Show A S02 E02").arg(5) + entry.arg("No season mark").arg(6));
        QCOMPARE(result.series.size(), 3);
        const auto& first = result.series[0];
        // The title is everything before the season mark, including the blank in front of it. The
        // id is the same text without blanks.
        QCOMPARE(first->title, QStringLiteral("Show A "));
        QCOMPARE(first->id, QStringLiteral("ShowA"));
        // S01 and S02 give two seasons, with the leading zero removed from the number. S10 further
        // down keeps its zero and stays "10".
        QCOMPARE(first->seasons.size(), 2);
        QCOMPARE(first->seasons[0]->title, QStringLiteral("Season 1"));
        QCOMPARE(first->seasons[1]->seasonNumber, QStringLiteral("2"));
        // Episodes of all seasons sit in one list on the series, in list order, and each one names
        // its season. Index 2 is therefore the first episode of season 2.
        QCOMPARE(first->episodes.size(), 3);
        QCOMPARE(first->episodes[2]->id, QStringLiteral("2"));
        QCOMPARE(first->episodes[2]->season, QStringLiteral("2"));
        QCOMPARE(first->episodes[2]->title, QStringLiteral("Show A S02 E01"));
        QCOMPARE(first->episodes[2]->icon, QStringLiteral("http://h/3.png"));
        QCOMPARE(first->episodes[2]->seriesId, QStringLiteral("ShowA"));
        QCOMPARE(result.series[1]->seasons[0]->seasonNumber, QStringLiteral("10"));
        QCOMPARE(result.series[1]->seasons[0]->title, QStringLiteral("Season 10"));
        // The second run of Show A gets the same id as the first, so a series id is not unique
        // within a result. Its episode id is "4", the position of the fifth entry.
        QCOMPARE(result.series[2]->id, QStringLiteral("ShowA"));
        QCOMPARE(result.series[2]->episodes[0]->id, QStringLiteral("4"));
        QCOMPARE(ids(result.seriesCategories), (QStringList{"recent", "all", "favorites", "Drama"}));
    }

    // An episode that is dropped must not leave its group behind: neither "Lost" nor the built-in
    // series categories appear.
    void unmarkedEpisodeAddsNothing() {
        const M3uContents result =
            parse("#EXTINF:-1 tvg-name=\"Pilot\" group-title=\"Lost\",x\nhttp://h/series/u/p/1.mkv\n");
        QVERIFY(result.series.isEmpty());
        QVERIFY(result.seriesCategories.isEmpty());
    }

    // The id loses blanks, commas and the hyphen, while the title keeps them all.
    void seriesIdsDropCommas() {
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"Law, Order - SVU S01 E01\" "
                                         "group-title=\"Crime\",x\nhttp://h/series/1.mkv\n");
        QCOMPARE(result.series[0]->id, QStringLiteral("LawOrderSVU"));
        QCOMPARE(result.series[0]->title, QStringLiteral("Law, Order - SVU "));
    }

    // Dropped entries still use up a number: "bad" is 0, "no url" is 1, and so "ok" is 2. Marks
    // are looked up by these ids, so closing the gaps would move favorites to other entries.
    void skippedEntriesKeepNumbering() {
        const M3uContents result = parse("#EXTM3U\n#EXTINF:-1 tvg-name=\"bad\",bad\n"
                                         "#EXTINF:-1 tvg-name=\"no url\",x\nnothing here\n"
                                         "#EXTINF:-1 tvg-name=\"ok\",ok\nhttp://h/live/1.ts\n");
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->id, QStringLiteral("2"));
    }

    // Channels and movies are marked by position, series by their built id. The channel is entry
    // 0, the episode 1 and the movie 2.
    void marks() {
        M3uParser::Marks marks;
        marks.channels.favorites = {"0"};
        marks.channels.watched = {"0"};
        marks.movies.favorites = {"2"};
        marks.series.watched = {"ShowA"};
        // An episode's key is its series id, a hyphen and its position in the list, here ShowA and
        // 1.
        marks.episodes.favorites = {"ShowA-1"};
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"C\",C\nhttp://h/live/1.ts\n"
                                         "#EXTINF:-1 tvg-name=\"Show A S01 E01\",x\nhttp://h/series/1.mkv\n"
                                         "#EXTINF:-1 tvg-name=\"M\",M\nhttp://h/movie/1.mp4\n",
                                         marks);
        QVERIFY(result.channels[0]->liked && result.channels[0]->watched);
        QVERIFY(result.movies[0]->liked && !result.movies[0]->watched);
        // Marks don't spread between levels: the watched series leaves its episode unwatched, and
        // the liked episode leaves its series unliked.
        QVERIFY(!result.series[0]->liked && result.series[0]->watched);
        QVERIFY(result.series[0]->episodes[0]->liked && !result.series[0]->episodes[0]->watched);
    }

    // The counts are lower bounds, enough to show that a long list isn't cut short. A count of 0
    // has its own meaning and demands an empty result.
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
        // Stops here when the file is missing or empty. Otherwise the row with a minimum of 0
        // would pass without reading anything.
        QVERIFY(!text.isEmpty());
        const M3uContents result = parse(text);
        QVERIFY(result.channels.size() >= minimumChannels);
        if (minimumChannels == 0)
            QVERIFY(result.channels.isEmpty() && result.channelCategories.isEmpty());
        // Rules that must hold for each channel whatever its list looks like: an address on a
        // single line, a title that isn't empty, and a category id without a comma.
        for (const auto& channel : result.channels) {
            QVERIFY(channel->m3uUrl.contains("http:") || channel->m3uUrl.contains("https:"));
            QVERIFY(!channel->m3uUrl.contains('\r') && !channel->m3uUrl.contains('\n'));
            QVERIFY(!channel->title.isEmpty() && !channel->title.contains('\r'));
            QVERIFY(!channel->categoryId.contains(','));
        }
        for (const auto& movie : result.movies)
            QVERIFY(!movie->categoryId.contains(','));
    }

    // The #EXTM3U line's guide addresses: every one of the three names, in order, each once.
    void guideAddresses_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("none") << "#EXTM3U" << QStringList();
        QTest::newRow("x-tvg-url") << "#EXTM3U x-tvg-url=\"http://e/a.xml\"" << QStringList{"http://e/a.xml"};
        // Traced through: url-tvg gives a and b, x-tvg-url repeats b and adds c, tvg-url repeats a
        // and adds d. Blanks around a comma don't create empty addresses.
        QTest::newRow("all three, comma and space separated, repeated")
            << "#EXTM3U url-tvg=\"http://e/a.xml,http://e/b.xml\" x-tvg-url=\"http://e/b.xml "
               "http://e/c.xml.gz\" "
               "tvg-url=\"http://e/a.xml , http://e/d.xml\""
            << QStringList{"http://e/a.xml", "http://e/b.xml", "http://e/c.xml.gz", "http://e/d.xml"};
        QTest::newRow("names in any case, single quotes, BOM, CRLF")
            << "\xEF\xBB\xBF#EXTM3U URL-TVG='http://e/a.xml' X-Tvg-Url=\"http://e/b.xml\"\r"
            << QStringList{"http://e/a.xml", "http://e/b.xml"};
        // The tvg-url stands on an #EXTINF line, so it must not reach the guide addresses of the
        // list.
        QTest::newRow("an entry's tvg-url is not the list's")
            << "#EXTM3U\n#EXTINF:-1 tvg-url=\"http://e/x.xml\",A" << QStringList();
    }
    void guideAddresses() {
        QFETCH(QString, header);
        QFETCH(QStringList, addresses);
        const M3uContents fromText = parse(header + "\n#EXTINF:-1,A\nhttp://h/live/1.ts\n");
        QCOMPARE(fromText.guideAddresses, addresses);
        // The same content goes through the byte form of the parser, which has to read the header
        // exactly as the text form does.
        const M3uContents fromBytes =
            M3uParser::parse(QByteArray(header.toUtf8() + "\n#EXTINF:-1,A\nhttp://h/live/1.ts\n"), {});
        QCOMPARE(fromBytes.guideAddresses, addresses);
        // Header addresses are kept even when no entry follows. The row that brings its own
        // #EXTINF line is skipped because its text is no bare header.
        if (!header.contains("#EXTINF"))
            QCOMPARE(parse(header).guideAddresses, addresses);
    }

    // Guide ids, shift and archive of a channel from its own attributes and the list's defaults.
    void archiveAttributes_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("expected");
        const QString none = "#EXTM3U";
        // Without attributes or header defaults no info object is made at all. The rows below that
        // print empty fields do have one.
        QTest::newRow("nothing") << none << ""
                                 << "no info; archived=0";
        QTest::newRow("guide id and name, any case")
            << none << "tvg-ID=\"one.tv\" TVG-NAME=\"One\""
            << "id=one.tv name=One shift=0 mode= days=0 source= correction=0 archived=0";
        // Mode names are matched in any case and stored in lower case.
        QTest::newRow("own mode and days")
            << none << "catchup=\"Flussonic\" catchup-days=\"3\""
            << "id= name= shift=0 mode=flussonic days=3 source= correction=0 archived=1";
        QTest::newRow("catchup-type alias")
            << none << "catchup-type=\"xc\" catchup-days=\"2\""
            << "id= name= shift=0 mode=xc days=2 source= correction=0 archived=1";
        QTest::newRow("catchup wins over catchup-type")
            << none << "catchup-type=\"xc\" catchup=\"append\" catchup-days=\"2\""
            << "id= name= shift=0 mode=append days=2 source= correction=0 archived=1";
        // An unknown mode clears the whole archive setting, so the given 2 days end up as 0.
        QTest::newRow("unknown mode: no archive")
            << none << "catchup=\"magic\" catchup-days=\"2\""
            << "id= name= shift=0 mode= days=0 source= correction=0 archived=0";
        // The 7 days are filled in only when no attribute gives a usable number.
        QTest::newRow("mode without days anywhere: a week")
            << none << "catchup=\"default\" catchup-source=\"http://a/{utc}\""
            << "id= name= shift=0 mode=default days=7 source=http://a/{utc} correction=0 archived=1";
        // A written 0 is a real value and doesn't fall back to 7. The mode stays, but the channel
        // has no archive.
        QTest::newRow("zero days: no archive")
            << none << "catchup=\"shift\" catchup-days=\"0\""
            << "id= name= shift=0 mode=shift days=0 source= correction=0 archived=0";
        // This mode is the exception to the rule above: the channel counts as archived with 0
        // days.
        QTest::newRow("vod needs no days")
            << none << "catchup=\"vod\" catchup-days=\"0\" catchup-source=\"http://v/{utc}\""
            << "id= name= shift=0 mode=vod days=0 source=http://v/{utc} correction=0 archived=1";
        // A day count without any catchup attribute implies the mode "shift".
        QTest::newRow("timeshift is shift with its days")
            << none << "timeshift=\"4\""
            << "id= name= shift=0 mode=shift days=4 source= correction=0 archived=1";
        QTest::newRow("tvg-rec when no timeshift")
            << none << "tvg-rec=\"5\""
            << "id= name= shift=0 mode=shift days=5 source= correction=0 archived=1";
        // The order is fixed and doesn't follow the line: 2 from catchup-days beats 4 from
        // timeshift and 5 from tvg-rec, though it is written last.
        QTest::newRow("catchup-days before timeshift before tvg-rec")
            << none << "tvg-rec=\"5\" timeshift=\"4\" catchup=\"fs\" catchup-days=\"2\""
            << "id= name= shift=0 mode=fs days=2 source= correction=0 archived=1";
        // A zero here doesn't even imply a mode, unlike the row where catchup="shift" is written
        // out.
        QTest::newRow("timeshift 0 is no archive")
            << none << "timeshift=\"0\""
            << "id= name= shift=0 mode= days=0 source= correction=0 archived=0";
        QTest::newRow("shift and correction in decimal hours")
            << none << "tvg-shift=\"-4.5\" catchup=\"shift\" catchup-days=\"1\" catchup-correction=\"1.5\""
            << "id= name= shift=-4.5 mode=shift days=1 source= correction=1.5 archived=1";
        // An unusable number counts as not given. Shift and correction stay 0, while the days fall
        // back to 7 because a mode is set.
        QTest::newRow("bad numbers are left out")
            << none << "tvg-shift=\"east\" catchup=\"shift\" catchup-days=\"-2\" catchup-correction=\"1e9\""
            << "id= name= shift=0 mode=shift days=7 source= correction=0 archived=1";
        QTest::newRow("unquoted values")
            << none << "catchup=shift catchup-days=3 tvg-shift=2"
            << "id= name= shift=2 mode=shift days=3 source= correction=0 archived=1";
        const QString defaults = "#EXTM3U catchup=\"append\" catchup-days=\"3\" catchup-source=\"?t={utc}\" "
                                 "catchup-correction=\"-1\" tvg-shift=\"2\"";
        QTest::newRow("header defaults alone")
            << defaults << ""
            << "id= name= shift=2 mode=append days=3 source=?t={utc} correction=-1 archived=1";
        // Each value is overridden separately. The entry's tvg-shift of 0 beats the header's 2, so
        // a written zero is not taken for a missing value, and the source, which the entry doesn't
        // give, comes from the header.
        QTest::newRow("own values over header defaults")
            << defaults
            << "tvg-id=\"x\" catchup=\"xc\" catchup-days=\"1\" tvg-shift=\"0\" catchup-correction=\"0.5\""
            << "id=x name= shift=0 mode=xc days=1 source=?t={utc} correction=0.5 archived=1";
        // The entry's timeshift replaces both the mode "append" and its 3 days. Source and
        // correction are still inherited.
        QTest::newRow("own timeshift over header mode")
            << defaults << "timeshift=\"2\""
            << "id= name= shift=2 mode=shift days=2 source=?t={utc} correction=-1 archived=1";
        // The entry's own mode blocks the header's even though it isn't known. Source and
        // correction are cleared with it, but the guide shift of 2 remains, as it isn't part of
        // the archive.
        QTest::newRow("own unknown mode over header mode")
            << defaults << "catchup=\"none\""
            << "id= name= shift=2 mode= days=0 source= correction=0 archived=0";
        QTest::newRow("catchup-type on the header")
            << "#EXTM3U catchup-type=\"XC\""
            << "tvg-id=\"x\""
            << "id=x name= shift=0 mode=xc days=7 source= correction=0 archived=1";
        // The attributes end at the first comma outside quotes, so a catchup written after it has
        // no effect.
        QTest::newRow("attributes after the display name are the name's")
            << none << "tvg-id=\"a\",Name catchup=\"shift\""
            << "id=a name= shift=0 mode= days=0 source= correction=0 archived=0";
    }
    void archiveAttributes() {
        QFETCH(QString, header);
        QFETCH(QString, attributes);
        QFETCH(QString, expected);
        // A row with a comma already brings its own display name. That name never fills the guide
        // name, which is why rows without tvg-name expect an empty name field.
        const QString name = attributes.contains(',') ? QString() : QStringLiteral(",Name");
        const M3uContents result =
            parse(header + "\n#EXTINF:-1 " + attributes + name + "\nhttp://h/live/1.ts\n");
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(archiveLine(*result.channels[0]), expected);
    }

    // Numbers stay text, so "007" and "10.1" survive; only outer blanks are removed. The three
    // names are tried in a fixed order, whatever their order on the line.
    void channelNumbers_data() {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("number");
        QTest::newRow("none") << "tvg-id=\"a\""
                              << "";
        QTest::newRow("tvg-chno") << "tvg-chno=\"10\""
                                  << "10";
        QTest::newRow("kept as written") << "tvg-chno=\" 007 \""
                                         << "007";
        QTest::newRow("sub-channel") << "tvg-chno=\"10.1\""
                                     << "10.1";
        QTest::newRow("tvg-chno first") << "ch-number=\"3\" channel-number=\"2\" tvg-chno=\"1\""
                                        << "1";
        QTest::newRow("channel-number before ch-number") << "ch-number=\"3\" channel-number=\"2\""
                                                         << "2";
        QTest::newRow("ch-number") << "CH-NUMBER=\"3\""
                                   << "3";
        // An invalid value is passed over rather than ending the search, so ch-number still
        // supplies the 3.
        QTest::newRow("an invalid one gives way") << "tvg-chno=\"ten\" ch-number=\"3\""
                                                  << "3";
        // A sign, a dot without digits after it and an exponent are all refused. With no name left
        // to try, the number is empty.
        QTest::newRow("invalid forms") << "tvg-chno=\"-1\" channel-number=\"1.\" ch-number=\"1e3\""
                                       << "";
        QTest::newRow("two dots") << "tvg-chno=\"1.2.3\""
                                  << "";
    }
    void channelNumbers() {
        QFETCH(QString, attributes);
        QFETCH(QString, number);
        const M3uContents result = parse("#EXTINF:-1 " + attributes + ",N\nhttp://h/live/1.ts\n");
        QCOMPARE(result.channels.size(), 1);
        QCOMPARE(result.channels[0]->number, number);
    }

    // Header fields from #EXTVLCOPT, #EXTHTTP and the address suffix; the suffix is cut off the
    // address, and a field that could smuggle in a line or an option is dropped.
    void httpHeaders_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("none") << "http://h/live/1.ts"
                              << "http://h/live/1.ts" << QStringList();
        // Three options map to header names, and the quotes around the origin are removed. The
        // caching option is no header and is ignored.
        QTest::newRow("player options, referrer with an address")
            << "#EXTVLCOPT:http-user-agent=Agent/1.0\n#EXTVLCOPT:http-referrer=https://site.example/\n"
               "#EXTVLCOPT:http-origin=\"https://site.example\"\n#EXTVLCOPT:network-caching=1000\n"
               "http://h/live/1.ts"
            << "http://h/live/1.ts"
            << QStringList{"User-Agent: Agent/1.0", "Referer: https://site.example/",
                           "Origin: https://site.example"};
        // The number 5 is no string and is left out. X-Token is expected first although it is
        // written second, which matches the raw keys sorted by character code, capital X before
        // small u.
        QTest::newRow("json headers")
            << "#EXTHTTP:{\"user-agent\":\"J\",\"X-Token\":\"t,1\",\"n\":5}\nhttp://h/live/1.ts"
            << "http://h/live/1.ts" << QStringList{"X-Token: t,1", "User-Agent: J"};
        // The suffix starts at the bar, so the query ?a=1 stays in the address. Fields are split
        // at & before decoding, which lets a%26b become the single value a&b, and each field is
        // split at its first equals sign, so the cookie keeps k=v.
        QTest::newRow("address suffix, decoded, ! dropped, names made canonical")
            << "http://h/live/"
               "1.ts?a=1|user-agent=Mozilla%2F5.0%20(X11)&REFERER=http%3A%2F%2Fr%2F&!X-Key=a%26b"
               "&cookie=k=v"
            << "http://h/live/1.ts?a=1"
            << QStringList{"User-Agent: Mozilla/5.0 (X11)", "Referer: http://r/", "X-Key: a&b",
                           "Cookie: k=v"};
        // Each header appears once, from the strongest source that has it. The player options come
        // after the json line here and still lose to it, so the rank decides and not the position.
        QTest::newRow("suffix over json over player option, in any order of lines")
            << "#EXTHTTP:{\"User-Agent\":\"json\",\"Referer\":\"json\",\"Origin\":\"json\"}\n"
               "#EXTVLCOPT:http-user-agent=vlc\n#EXTVLCOPT:http-referrer=vlc\n#EXTVLCOPT:http-origin=vlc\n"
               "http://h/live/1.ts|User-Agent=pipe"
            << "http://h/live/1.ts" << QStringList{"User-Agent: pipe", "Referer: json", "Origin: json"};
        // A bad field is dropped whole, not shortened. Referer and User-Agent decode to real line
        // breaks, X-Nul holds a zero character, and the other names contain a blank or a colon or
        // are empty. Only X-Ok and Origin remain.
        QTest::newRow("line breaks and bad names dropped")
            << "#EXTHTTP:{\"Referer\":\"a\\r\\nX-Evil: 1\",\"Bad "
               "Name\":\"v\",\"X-Nul\":\"a\\u0000b\",\"X-Ok\":\"v\"}\n"
               "http://h/live/1.ts|User-Agent=a%0D%0AHost:%20evil&X:Y=1&=v&Origin=o"
            << "http://h/live/1.ts" << QStringList{"X-Ok: v", "Origin: o"};
        // The text is split before it is decoded, so the comma and equals sign that appear
        // afterwards stay inside the one value.
        QTest::newRow("option-like text stays a value")
            << "http://h/live/1.ts|User-Agent=a%2Cytdl%3Dyes"
            << "http://h/live/1.ts" << QStringList{"User-Agent: a,ytdl=yes"};
        // The json object never closes. The channel must still be parsed, just without headers.
        QTest::newRow("broken json says nothing") << "#EXTHTTP:{\"User-Agent\":\nhttp://h/live/1.ts"
                                                  << "http://h/live/1.ts" << QStringList();
    }
    void httpHeaders() {
        QFETCH(QString, entry);
        QFETCH(QString, url);
        QFETCH(QStringList, headers);
        // A second, bare entry follows each row, so anything carried over from the first would
        // show up on it.
        const M3uContents result =
            parse("#EXTM3U\n#EXTINF:-1,A\n" + entry + "\n#EXTINF:-1,B\nhttp://h/live/2.ts\n");
        QCOMPARE(result.channels.size(), 2);
        QCOMPARE(result.channels[0]->m3uUrl, url);
        QCOMPARE(headerLines(*result.channels[0]), headers);
        // Directive lines belong to their own entry only.
        QVERIFY(!result.channels[1]->m3u);
    }

    // Movies and series episodes keep their addresses as written, suffix and all.
    void onlyChannelsReadAttributes() {
        // Both the header and the movie set an archive mode, and both addresses end in a header
        // suffix. For a channel that suffix would be cut off, as in httpHeaders.
        const M3uContents result =
            parse("#EXTM3U catchup=\"shift\"\n#EXTINF:-1 tvg-chno=\"5\" catchup=\"xc\",M\n"
                  "http://h/movie/1.mp4|User-Agent=U\n"
                  "#EXTINF:-1 tvg-name=\"Show S01 E01\",x\nhttp://h/series/2.mkv|User-Agent=U\n");
        QCOMPARE(result.movies.size(), 1);
        QCOMPARE(result.movies[0]->m3uUrl, QStringLiteral("http://h/movie/1.mp4|User-Agent=U"));
        QCOMPARE(result.series[0]->episodes[0]->m3uUrl, QStringLiteral("http://h/series/2.mkv|User-Agent=U"));
    }

    // One entry of the 2019 list glues the next #EXTINF onto its URL line; the split still yields
    // both entries with their own addresses.
    void gluedEntry() {
        // The tag starts a new entry even in the middle of a line, so the first address ends right
        // before it and Two still gets its own name and address.
        const M3uContents result = parse("#EXTINF:-1 tvg-name=\"One\",One\nhttp://h/live/1.ts#EXTINF:-1 "
                                         "tvg-name=\"Two\",Two\nhttp://h/live/2.ts\n");
        QCOMPARE(result.channels.size(), 2);
        QCOMPARE(result.channels[0]->m3uUrl, QStringLiteral("http://h/live/1.ts"));
        QCOMPARE(result.channels[1]->title, QStringLiteral("Two"));
        QCOMPARE(result.channels[1]->m3uUrl, QStringLiteral("http://h/live/2.ts"));
    }
};

// Runs the tests under QCoreApplication, so no display is needed. Because the Q_OBJECT class is
// defined in a .cpp file, its moc output has to be included below, after the class.
QTEST_GUILESS_MAIN(TestM3uParser)
#include "test_m3u_parser.moc"
