// Importing guides into a playlist's guide file: which programmes a channel keeps, how playlist
// channels find their guide channel, several sources, caps, cancelling, and the file left behind.
#include "data/guide/guide_file.h"
#include "data/guide/guide_import.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

namespace {

constexpr qint64 base = 1705348800; // 2024-01-15 20:00:00 UTC
// An end of the window about 1000 days on, for tests that are not about the window.
constexpr qint64 farFuture = base + 1000LL * 86400;

// A guide time `minutes` after the base, written as guides write it.
QByteArray at(int minutes) {
    // at(30) gives "20240115203000 +0000". The LL makes the multiplication 64 bits wide.
    return QDateTime::fromSecsSinceEpoch(base + minutes * 60LL, Qt::UTC).toString(u"yyyyMMddhhmmss").toUtf8() +
           " +0000";
}

// Without a value for stop the attribute is left out altogether. The title goes in unescaped, so
// it must not contain XML's special characters. Each programme takes exactly one line, which the
// line number expected in a later test depends on.
QByteArray programme(const QByteArray& channel, int start, std::optional<int> stop, const QByteArray& title) {
    QByteArray xml = "<programme start=\"" + at(start) + "\"";
    if (stop)
        xml += " stop=\"" + at(*stop) + "\"";
    return xml + " channel=\"" + channel + "\"><title>" + title + "</title><desc>About " + title +
           "</desc></programme>\n";
}

QByteArray channel(const QByteArray& id, const QList<QByteArray>& names = {}) {
    QByteArray xml = "<channel id=\"" + id + "\">";
    for (const QByteArray& name : names)
        xml += "<display-name>" + name + "</display-name>";
    return xml + "</channel>\n";
}

QByteArray guide(const QByteArray& body) {
    return "<?xml version=\"1.0\"?>\n<tv>\n" + body + "</tv>\n";
}

// A keepFrom of 0 lies long before all the programmes, so by default nothing is dropped for being
// too old.
GuideChannelTarget target(const QString& key, const QString& guideId, const QString& guideName = {},
                          const QString& name = {}, qint64 keepFrom = 0) {
    return {key, guideId, guideName, name, keepFrom};
}

// stats and ended get one entry per source, in the order given; file stays null when the result
// cannot be opened.
struct Imported {
    QList<GuideImport::SourceStats> stats;
    QList<bool> ended;
    bool committed = false;
    std::unique_ptr<GuideFile> file;
};

// Does a whole import: each source is begun, fed and ended, then one commit writes the file, which
// is opened again for reading. Pieces of 977 bytes end at arbitrary places, so tags and multi-byte
// letters may be split between two feeds.
Imported import(const QString& path, const QList<GuideChannelTarget>& targets, const QList<QByteArray>& sources,
                GuideImport::Limits limits = {farFuture}, qsizetype pieceSize = 977) {
    Imported result;
    GuideImport guideImport(targets, limits, path);
    for (int i = 0; i < sources.size(); ++i) {
        guideImport.beginSource(i);
        const QByteArray& bytes = sources[i];
        for (qsizetype offset = 0; offset < bytes.size(); offset += pieceSize) {
            // A refused piece ends the feeding of this source only. endSource is still called, its
            // stats are still collected, and the next source follows.
            if (!guideImport.feed(QByteArrayView(bytes).sliced(offset, std::min(pieceSize, bytes.size() - offset))))
                break;
        }
        result.ended << guideImport.endSource();
        result.stats << guideImport.sourceStats();
    }
    // The commit is made even after a failed source, because what was read up to then is to be
    // kept.
    result.committed = guideImport.commit();
    result.file = GuideFile::open(path);
    return result;
}

// "start-stop title" in minutes after the base, the way the tables below write schedules.
QStringList schedule(const GuideFile& file, const QString& key) {
    // A programme from base + 1200 to base + 1800 titled B becomes "20-30 B".
    QStringList lines;
    for (const GuideProgramme& p : file.programmes(key))
        lines << QStringLiteral("%1-%2 %3").arg((p.start - base) / 60).arg((p.stop - base) / 60).arg(p.title);
    return lines;
}

QByteArray gzipped(const QByteArray& text) {
    z_stream stream{};
    // The 16 added to the window bits asks for the gzip format. The buffer below has the
    // worst-case size, so a single finishing call is enough before it is cut to the bytes written.
    deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

// Lets the test tables below carry these two types as columns.
Q_DECLARE_METATYPE(GuideChannelTarget)
Q_DECLARE_METATYPE(GuideImport::Limits)

class TestGuideImport : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    // Counts up before use, so each call gives a fresh name and m_files stays the number of the
    // latest path.
    QString nextPath() { return m_dir.filePath(QStringLiteral("guide-%1.bin").arg(++m_files)); }

private Q_SLOTS:
    // Times are minutes after the base. A window of -1000 to 1000 is wider than all the programmes
    // in its row, so only the rows with other limits test the window.
    void schedules_data() {
        QTest::addColumn<QByteArray>("programmes");
        QTest::addColumn<int>("keepFromMinutes");
        QTest::addColumn<int>("keepUntilMinutes");
        QTest::addColumn<QStringList>("expected");
        const auto p = [](int start, std::optional<int> stop, const char* title) {
            return programme("c", start, stop, title);
        };
        // A has no stop and ends at 20, where B starts. C has no stop and nothing after it, so no
        // end can be found and it is dropped.
        QTest::newRow("no stop ends at the next start; the last such is dropped")
            << p(10, {}, "A") + p(20, 30, "B") + p(40, {}, "C") << -1000 << 1000
            << QStringList{"10-20 A", "20-30 B"};
        // A would end before it starts and B would last no time at all; neither is shortened or
        // repaired.
        QTest::newRow("stop at or before start is dropped")
            << p(10, 5, "A") + p(20, 20, "B") + p(30, 40, "C") << -1000 << 1000 << QStringList{"30-40 C"};
        // A runs to 30 but B starts at 20, so A becomes 10-20 and B stays whole.
        QTest::newRow("overlap is cut at the next start")
            << p(10, 30, "A") + p(20, 40, "B") << -1000 << 1000 << QStringList{"10-20 A", "20-40 B"};
        // A and B both start at 10. A came first in the guide and stays, although B is longer.
        QTest::newRow("equal start keeps the first read")
            << p(10, 20, "A") + p(10, 30, "B") + p(30, 40, "C") << -1000 << 1000
            << QStringList{"10-20 A", "30-40 C"};
        QTest::newRow("out of order is sorted")
            << p(30, 40, "C") + p(10, 20, "A") + p(20, 30, "B") << -1000 << 1000
            << QStringList{"10-20 A", "20-30 B", "30-40 C"};
        // The window is 25 to 50. B, 20-30, reaches into it and is kept whole, not cut to 25. D
        // starts exactly at 50 and is out, so the end of the window does not belong to it.
        QTest::newRow("window keeps what overlaps it")
            << p(10, 20, "A") + p(20, 30, "B") + p(30, 50, "C") + p(50, 60, "D") << 25 << 50
            << QStringList{"20-30 B", "30-50 C"};
        // B starts at 60, past the window's end at 50, and is not kept, yet it gives A its end.
        // Late programmes can therefore be dropped only after missing stops have been filled in.
        QTest::newRow("no stop takes its end from beyond the window")
            << p(40, {}, "A") + p(60, 70, "B") << 0 << 50 << QStringList{"40-60 A"};
        // A ends exactly where the window starts, so no part of it lies inside.
        QTest::newRow("a programme ending at the window start is not kept")
            << p(0, 25, "A") + p(25, 30, "B") << 25 << 1000 << QStringList{"25-30 B"};
    }
    void schedules() {
        QFETCH(QByteArray, programmes);
        QFETCH(int, keepFromMinutes);
        QFETCH(int, keepUntilMinutes);
        QFETCH(QStringList, expected);
        const QString path = nextPath();
        const Imported result =
            import(path, {target("k", "c", {}, {}, base + keepFromMinutes * 60LL)}, {guide(channel("c") + programmes)},
                   {base + keepUntilMinutes * 60LL});
        QVERIFY(result.committed);
        QVERIFY(result.file);
        QCOMPARE(schedule(*result.file, "k"), expected);
        // The count is of programmes that end up in the file, so those dropped for their times are
        // not in it.
        QCOMPARE(result.stats[0].keptProgrammes, qint64(expected.size()));
        QCOMPARE(result.file->sourceOf(u"k"), expected.isEmpty() ? -1 : 0);
    }

    void texts() {
        const QByteArray xml = guide(channel("c") +
                                     "<programme start=\"" + at(0) + "\" stop=\"" + at(30) + "\" channel=\"c\">"
                                     "<title lang=\"en\">Tom &amp; Jerry</title><title lang=\"de\">Tom und Jerry</title>"
                                     "<sub-title>Caf&#233; &#x00E9;</sub-title>"
                                     "<desc><![CDATA[A <b>cat</b> & a mouse]]></desc></programme>");
        const Imported result = import(nextPath(), {target("k", "c")}, {xml});
        QVERIFY(result.file);
        const QList<GuideProgramme> programmes = result.file->programmes(u"k");
        QCOMPARE(programmes.size(), 1);
        // The first of the two titles is the one stored. Both ways of writing a character by
        // number give é, and the tags inside CDATA stay as plain text.
        QCOMPARE(programmes[0], (GuideProgramme{base, base + 1800, QStringLiteral("Tom & Jerry"),
                                                QStringLiteral("Café é"), QStringLiteral("A <b>cat</b> & a mouse")}));
    }

    // The guide in matching() titles each programme with its channel's id, so the schedule shows
    // which guide channel was chosen.
    void matching_data() {
        QTest::addColumn<GuideChannelTarget>("playlistChannel");
        QTest::addColumn<QString>("guideChannel"); // whose programmes it gets; empty for none
        QTest::newRow("tvg-id, case ignored") << target("k", "BBC.one") << "bbc.ONE";
        // The id "nope" finds nothing, so the tvg-name is tried. It matches the second display
        // name of "sky", with case ignored and the underscore read as a space.
        QTest::newRow("tvg-name against any display name") << target("k", "nope", "Sky_News HD") << "sky";
        QTest::newRow("channel name against a display name") << target("k", {}, {}, "das erste") << "ard";
        // The name "Early" would match the first channel of the guide, so the choice cannot be
        // made at the first hit: a match by id further on must still win.
        QTest::newRow("tvg-id wins over an earlier name match") << target("k", "late.id", {}, "Early") << "late.id";
        QTest::newRow("tvg-name wins over the channel name") << target("k", {}, "Early", "Sky News HD") << "early";
        // "orphan" has programmes but no channel element, so the id in the programme itself must
        // be enough for a match.
        QTest::newRow("programmes without a channel element") << target("k", "ORPHAN") << "orphan";
        // Folding only ASCII letters would not make these two names equal.
        QTest::newRow("Cyrillic names fold case") << target("k", {}, "первый_КАНАЛ") << "perviy";
        QTest::newRow("no match") << target("k", "missing", "Missing", "Missing") << "";
        // "bbc.one" is the id of a channel, but a tvg-name is compared with display names only,
        // and that channel's is "BBC One".
        QTest::newRow("tvg-name does not match the id") << target("k", {}, "bbc.one") << "";
    }
    void matching() {
        QFETCH(GuideChannelTarget, playlistChannel);
        QFETCH(QString, guideChannel);
        QByteArray body = channel("early", {"Early"}) + channel("bbc.ONE", {"BBC One"}) +
                          channel("sky", {"Sky News", "sky news hd"}) + channel("ard", {"Das Erste", "ARD"}) +
                          channel("late.id", {"Late"}) + channel("perviy", {"Первый канал"});
        for (const char* id : {"early", "bbc.ONE", "sky", "ard", "late.id", "perviy", "orphan"})
            body += programme(id, 0, 30, id);
        const Imported result = import(nextPath(), {playlistChannel}, {guide(body)});
        QVERIFY(result.file);
        QCOMPARE(schedule(*result.file, "k"),
                 guideChannel.isEmpty() ? QStringList() : QStringList{QStringLiteral("0-30 ") + guideChannel});
        QCOMPARE(result.stats[0].matchedTargets, guideChannel.isEmpty() ? 0 : 1);
    }

    void severalPlaylistChannelsShareOneGuideChannel() {
        const QByteArray xml = guide(channel("news", {"News"}) + programme("news", 0, 30, "A") +
                                     programme("news", 30, 60, "B"));
        // "hd" matches by id and "sd" by display name. "late" keeps from minute 40 on: A ends at
        // 30 and is dropped, while B, 30-60, is still running and stays whole.
        const Imported result = import(nextPath(),
                                       {target("hd", "news"), target("sd", {}, "news"),
                                        target("late", "news", {}, {}, base + 40 * 60)},
                                       {xml});
        QVERIFY(result.file);
        QCOMPARE(schedule(*result.file, "hd"), (QStringList{"0-30 A", "30-60 B"}));
        QCOMPARE(schedule(*result.file, "sd"), (QStringList{"0-30 A", "30-60 B"}));
        QCOMPARE(schedule(*result.file, "late"), QStringList{"30-60 B"});
        QCOMPARE(result.file->channelCount(), 3);
        // Counted for each playlist channel, not for each guide programme: 2 + 2 + 1.
        QCOMPARE(result.file->programmeCount(), 5);
    }

    void unknownChannelsAreSkippedAndCounted() {
        const QByteArray xml = guide(channel("a") + channel("b") + programme("a", 0, 30, "A") +
                                     programme("b", 0, 30, "B") + programme("zzz", 0, 30, "Z") +
                                     programme("b", 30, 60, "B2"));
        const Imported result = import(nextPath(), {target("k", "a")}, {xml});
        const GuideImport::SourceStats& stats = result.stats[0];
        // Only channel elements are counted, so "zzz", known from a programme alone, is not among
        // them.
        QCOMPARE(stats.channels, 2);
        QCOMPARE(stats.programmes, 4);
        // Two of channel "b", which no playlist channel wants, and one of "zzz"; with the one kept
        // they make up the 4 read.
        QCOMPARE(stats.skippedProgrammes, 3);
        QCOMPARE(stats.keptProgrammes, 1);
        QCOMPARE(result.file->channelCount(), 1);
    }

    void laterSourcesNeverDoubleASchedule() {
        // Both sources carry channel "a"; only the second carries "b".
        const QByteArray first = guide(channel("a") + programme("a", 0, 30, "first A"));
        const QByteArray second = guide(channel("A") + channel("b") + programme("A", 0, 30, "second A") +
                                        programme("A", 30, 60, "second A2") + programme("b", 0, 30, "second B"));
        // The first source that supplies a channel keeps it. "a" does not take 30-60 from the
        // second source, although the first has nothing there, so two guides never mix in one
        // schedule.
        const Imported result =
            import(nextPath(), {target("a", "a"), target("b", "b"), target("c", "c")}, {first, second});
        QVERIFY(result.file);
        QCOMPARE(schedule(*result.file, "a"), QStringList{"0-30 first A"});
        QCOMPARE(result.file->sourceOf(u"a"), 0);
        QCOMPARE(schedule(*result.file, "b"), QStringList{"0-30 second B"});
        QCOMPARE(result.file->sourceOf(u"b"), 1);
        QCOMPARE(result.file->sourceOf(u"c"), -1);
        // Only the programme for "b" counts; the two for "A" were left aside.
        QCOMPARE(result.stats[1].keptProgrammes, 1);
    }

    void failedSourcesKeepWhatWasRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GuideImport::Limits>("limits");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("kept");
        QByteArray body = channel("c");
        for (int i = 0; i < 200; ++i)
            body += programme("c", i * 10, i * 10 + 10, "P" + QByteArray::number(i));
        const QByteArray xml = guide(body);
        const QByteArray broken = guide(channel("c") + programme("c", 0, 10, "P0") + programme("c", 10, 20, "P1"))
                                      .replace("</title><desc>About P1", "</desc><desc>About P1");
        QTest::newRow("broken midway") << broken << GuideImport::Limits{farFuture} << "line 5"
                                       << QStringList{"0-10 P0"};
        const QByteArray cut = guide(channel("c") + programme("c", 0, 10, "P0") + programme("c", 10, 20, "P1"));
        // The bytes end inside the open title of P1, so what is missing is the rest of the
        // document and not a matching tag.
        QTest::newRow("cut inside the second programme") << cut.first(cut.indexOf("P1</title>"))
                                                         << GuideImport::Limits{farFuture} << "truncated"
                                                         << QStringList{"0-10 P0"};
        const QByteArray gz = gzipped(xml);
        // An empty list of kept programmes means that their number is not fixed, as it depends on
        // how much could be unpacked; the test then checks only that they form an unbroken start
        // of the schedule.
        QTest::newRow("gzip cut") << gz.first(gz.size() - 100) << GuideImport::Limits{farFuture} << "truncated"
                                  << QStringList();
        QTest::newRow("too much XML") << xml << GuideImport::Limits{farFuture, 4000} << "too large"
                                      << QStringList();
        // The third limit is one less than the compressed size, so only the last byte goes over
        // it; the limit on XML is far too high to matter here.
        QTest::newRow("too many bytes in") << gz << GuideImport::Limits{farFuture, 2LL << 30, gz.size() - 1}
                                           << "too large" << QStringList();
    }
    void failedSourcesKeepWhatWasRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(GuideImport::Limits, limits);
        QFETCH(QString, error);
        QFETCH(QStringList, kept);
        // Pieces of 512 bytes are smaller than the XML cap of 4000, so the cap has to add up over
        // several feeds.
        const Imported result = import(nextPath(), {target("k", "c")}, {bytes}, limits, 512);
        // The source must report failure, yet the commit below succeeds: a bad source does not
        // spoil the file.
        QCOMPARE(result.ended, QList<bool>{false});
        QVERIFY2(result.stats[0].error.contains(error), qPrintable(result.stats[0].error));
        QVERIFY(result.committed);
        QVERIFY(result.file);
        const QStringList got = schedule(*result.file, "k");
        if (kept.isEmpty()) {
            // Whatever was read before the cap is kept, in order and whole.
            QVERIFY(got.size() < 200);
            for (int i = 0; i < got.size(); ++i)
                QCOMPARE(got[i], QStringLiteral("%1-%2 P%3").arg(i * 10).arg(i * 10 + 10).arg(i));
        } else {
            QCOMPARE(got, kept);
        }
    }

    void droppingTheImportLeavesThePreviousFile() {
        const QString path = nextPath();
        QVERIFY(import(path, {target("k", "c")}, {guide(channel("c") + programme("c", 0, 30, "Old"))}).file);
        // Read inside a lambda that is called at once, so the file is closed again before the next
        // import begins.
        const QByteArray before = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            // This import ends its source properly but is destroyed at the closing brace without a
            // commit, which counts as cancelling.
            GuideImport cancelled({target("k", "c")}, {farFuture}, path);
            cancelled.beginSource(0);
            QVERIFY(cancelled.feed(guide(channel("c") + programme("c", 0, 30, "New"))));
            QVERIFY(cancelled.endSource());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Looks for anything left beside the guide under the same name. m_files is the latest
        // number, so a longer one such as guide-10 cannot yet exist to match guide-1.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("guide-%1").arg(m_files)).size(), 1);
        // The cancelled attempt must not stand in the way: a complete import to the same path
        // replaces the old guide.
        const Imported replaced = import(path, {target("k", "c")}, {guide(channel("c") + programme("c", 0, 30, "New"))});
        QCOMPARE(schedule(*replaced.file, "k"), QStringList{"0-30 New"});
    }

    void aWriteErrorFailsTheCommit() {
        const QString path = m_dir.filePath(QStringLiteral("missing-dir-is-a-file"));
        // An ordinary file takes the place of the directory, so nothing can be created below it,
        // whatever rights the user has.
        QFile blocker(path);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GuideImport guideImport({target("k", "c")}, {farFuture}, path + QStringLiteral("/guide.bin"));
        guideImport.beginSource(0);
        guideImport.feed(guide(channel("c") + programme("c", 0, 30, "A")));
        guideImport.endSource();
        // Whether feeding already noticed the error is left open; the commit is the call that must
        // report it, with a text to show.
        QVERIFY(!guideImport.commit());
        QVERIFY(!guideImport.commitError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGuideImport)
#include "test_guide_import.moc"
