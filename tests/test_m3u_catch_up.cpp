/*
 * Checks how the address of a past programme is built from a channel's live address, its catch-up
 * settings, the programme's times and a time zone. The current time is passed in as a fixed value,
 * so the expected addresses can be written out in full. Two tests call the builder directly, one
 * for the form of the addresses and the reasons for refusal, the other for the span of days an
 * archive covers. The last one runs the command-line program on a small playlist and compares its
 * exit code and output.
 */
#include "data/content/m3u_catch_up_template.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// A programme from 20:00 to 21:00 UTC on 10 March 2024, watched at 22:30 UTC.
constexpr qint64 start = 1710100800;
// 3600 seconds after the start, which appears below as a duration of 3600 or, in minutes, 60.
constexpr qint64 stop = 1710104400;
// 9000 seconds after the start, which appears below as an offset of 9000 or, in minutes, 150.
constexpr qint64 now = 1710109800;

// The channel's part of a row in addresses_data. The rows fill it by position, so the order of the
// fields matters, and fields left out at the end keep their defaults.
struct Channel {
    QString live;
    QString mode;
    QString source;
    // Three days keep the programme inside the archive unless a row says otherwise.
    int days = 3;
    // Hours taken off the wall clock; instants in epoch seconds are not touched.
    double correction = 0;
    // Hours as well, added to the correction before the sum is taken off.
    double shift = 0;
};

} // namespace

// Lets a Channel be stored in a test column. The macro has to stand at global scope, which is why
// the unnamed namespace ends before it.
Q_DECLARE_METATYPE(Channel)

class TestM3uCatchUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each mode's address and each placeholder, in the programme's zone-free instants or the
    // device's wall clock; a template that cannot be filled gives a reason naming what failed.
    void addresses_data() {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("programStop");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        const QByteArray utc = "UTC";
        const QString live = "http://h/live/ch.ts";
        // Adds a row that must give an address and no reason; fails, below, adds the opposite
        // kind.
        const auto row = [&](const char* name, const Channel& channel, const QString& url,
                             const QByteArray& zone = "UTC", qint64 programStop = stop) {
            QTest::newRow(name) << channel << zone << programStop << url << QString();
        };
        const auto fails = [&](const char* name, const Channel& channel, const QString& reason) {
            QTest::newRow(name) << channel << utc << stop << QString() << reason;
        };

        row("default", {live, "default", "http://h/ch/video-{utc}-{duration}.m3u8"},
            "http://h/ch/video-1710100800-3600.m3u8");
        // The source is put behind the live address. The letters after the colon are a date
        // format, so 20:00:00 on 10 March becomes 20240310200000.
        row("append", {live, "append", "?start={utc:YmdHMS}&end=${end:YmdHMS}"},
            "http://h/live/ch.ts?start=20240310200000&end=20240310210000");
        // The parameters are joined with & because the address already has a query; the next row
        // starts one with a question mark.
        row("shift after a query", {"http://h/live/ch.m3u8?token=abc", "shift", ""},
            "http://h/live/ch.m3u8?token=abc&utc=1710100800&lutc=1710109800");
        row("shift", {live, "shift", ""}, "http://h/live/ch.ts?utc=1710100800&lutc=1710109800");
        row("default without a source is shift", {live, "default", ""},
            "http://h/live/ch.ts?utc=1710100800&lutc=1710109800");
        row("append without a source is shift", {live, "append", ""},
            "http://h/live/ch.ts?utc=1710100800&lutc=1710109800");
        // A source beginning with a question mark is no address of its own, so even the default
        // mode puts it behind the live address.
        row("default with a suffix appends", {live, "default", "?from={utc}"},
            "http://h/live/ch.ts?from=1710100800");
        // The last part of the path is replaced by the distance back from now, 1710109800 -
        // 1710100800 = 9000, and the query is kept at the end.
        row("flussonic index", {"http://fs:8888/325/index.m3u8?token=s", "flussonic", ""},
            "http://fs:8888/325/timeshift_rel-9000.m3u8?token=s");
        // A playlist not called index keeps its name in front of the new part.
        row("flussonic named playlist", {"http://fs/ch/mono.m3u8", "flussonic-hls", ""},
            "http://fs/ch/mono-timeshift_rel-9000.m3u8");
        // The mpegts ending takes the absolute start time instead of a distance from now.
        row("fs mpegts", {"http://fs/151/mpegts?token=t", "fs", ""},
            "http://fs/151/timeshift_abs-1710100800.ts?token=t");
        row("the address's own ending decides", {"http://fs/151/index.m3u8", "flussonic-ts", ""},
            "http://fs/151/timeshift_rel-9000.m3u8");
        // When the ending is not one of the known ones, the mode decides: this row gives an
        // absolute .ts address, the next a relative .m3u8 one.
        row("flussonic-ts, other ending", {"http://fs/a/b/video.ts?t=1", "flussonic-ts", ""},
            "http://fs/a/b/timeshift_abs-1710100800.ts?t=1");
        row("flussonic, other ending", {"http://fs/a/video.ts?t=1", "flussonic", ""},
            "http://fs/a/timeshift_rel-9000.m3u8?t=1");
        // The address is put together from the parts of the live path: u and p, the length in
        // minutes (3600 / 60 = 60), the start on the wall clock, then the last part with its
        // ending.
        row("xc hls", {"http://xc:8080/live/u/p/1477.m3u8", "xc", ""},
            "http://xc:8080/timeshift/u/p/60/2024-03-10:20-00/1477.m3u8");
        row("xc without live or extension", {"http://xc:8080/u/p/1477", "xc", ""},
            "http://xc:8080/timeshift/u/p/60/2024-03-10:20-00/1477.ts");
        row("xc ts", {"http://xc/live/u/p/9.ts", "xc", ""},
            "http://xc/timeshift/u/p/60/2024-03-10:20-00/9.ts");
        // Zero archive days do not stop this mode, which also shows in archiveWindow.
        row("vod", {live, "vod", "http://h/catchup-j.ts&cutv={Y}-{m}-{d}T{H}:{M}:{S}", 0},
            "http://h/catchup-j.ts&cutv=2024-03-10T20:00:00");

        // A number after the colon divides: {duration:60} is 3600 / 60 = 60 and {offset:60} is
        // 9000 / 60 = 150. Letters format a time, so {utcend:HM} gives 2100 and {lutc:HM} gives
        // 2230.
        row("every token",
            {live, "default",
             "http://t/{utc}/{utcend}/{lutc}/{duration}/{duration:60}/{offset:60}/{offset}/${start}/${end}/"
             "${now}/${timestamp}/${offset}/${duration}/{start}/{end}/{Y}{m}{d}{H}{M}{S}/{utc:Y-m-d H:M:S}/"
             "{utcend:HM}/{lutc:HM}/${start:Ymd}/${end:HMS}/${now:H}/${timestamp:M}/${Y}/{start:YmdHMS}"},
            "http://t/1710100800/1710104400/1710109800/3600/60/150/9000/1710100800/1710104400/1710109800/"
            "1710109800/9000/3600/1710100800/1710104400/20240310200000/2024-03-10 "
            "20:00:00/2100/2230/20240310/"
            "210000/22/30/2024/20240310200000");
        row("every occurrence", {live, "default", "http://t/{utc}/{utc}/{H}{H}/${start:H}-${start:H}"},
            "http://t/1710100800/1710100800/2020/20-20");
        // Berlin is one hour ahead of UTC on this day, so the start reads 21:00 and now falls in
        // hour 23, while {utc} keeps its value.
        row("device zone for wall-clock fields, not for instants",
            {"http://xc/live/u/p/9.ts", "default", "http://t/{utc}/{Y}-{m}-{d}:{H}-{M}/{lutc:H}"},
            "http://t/1710100800/2024-03-10:21-00/23", "Europe/Berlin");
        // 16:00 and not 15:00, because daylight saving time began in New York on that very day.
        row("zone west of UTC", {"http://xc/live/u/p/9.ts", "xc", ""},
            "http://xc/timeshift/u/p/60/2024-03-10:16-00/9.ts", "America/New_York");
        // Berlin shows 21:00, and one hour of correction makes it 20:00.
        row("correction is taken off the wall clock", {"http://xc/live/u/p/9.ts", "xc", "", 3, 1},
            "http://xc/timeshift/u/p/60/2024-03-10:20-00/9.ts", "Europe/Berlin");
        // 0.5 + (-5) = -4.5 hours; taking that off 20:00 gives 00:30 on the next day.
        row("shift and correction add up", {live, "default", "http://t/{utc}/{H}:{M}", 3, 0.5, -5},
            "http://t/1710100800/00:30");
        // The programme ends 1800 seconds after now, so now takes the place of its end: 1710109800
        // - 1710100800 = 9000 seconds, or 150 minutes.
        row("a programme on air lasts until now",
            {live, "default", "http://t/{duration}/{utcend}/{duration:60}"}, "http://t/9000/1710109800/150",
            utc, 1710111600);
        row("no end: an hour", {live, "default", "http://t/{duration}"}, "http://t/3600", utc, 0);
        row("unknown letters in a format stay", {live, "default", "http://t/{utc:Y_x_m}"},
            "http://t/2024_x_03");

        fails("unknown placeholder", {live, "default", "http://t/{foo}/{utc}"}, "unknown placeholder {foo}");
        fails("unknown dollar placeholder", {live, "append", "?a=${bar:1}"}, "unknown placeholder ${bar:1}");
        fails("unclosed", {live, "default", "http://t/{utc"}, "unclosed placeholder {utc");
        fails("unclosed dollar", {live, "default", "http://t/${start/x"}, "unclosed placeholder ${start/x");
        // A second opening brace before the closing one ends the search, so the message names only
        // the part in front of it.
        fails("nested", {live, "default", "http://t/{utc{lutc}}"}, "unclosed placeholder {utc");
        fails("lone closing brace", {live, "default", "http://t/utc}"}, "a } without its {");
        // Refused as an unknown placeholder, so there is never a division by zero.
        fails("zero divisor", {live, "default", "http://t/{duration:0}"}, "unknown placeholder {duration:0}");
        fails("empty format", {live, "default", "http://t/{utc:}"}, "unknown placeholder {utc:}");
        fails("catch-up id is not known", {live, "vod", "{catchup-id}", 0},
              "unknown placeholder {catchup-id}");
        fails("no mode", {live, "", ""}, "no catch-up");
        fails("no days", {live, "shift", "", 0}, "no archive days");
        // Unlike default and append, vod does not turn into shift when the source is missing.
        fails("vod without a source", {live, "vod", ""}, "needs a catchup-source");
        // The parts of the path are read by their position, so a query or, in the next row, an
        // additional part in front is refused.
        fails("xc with a query", {"http://xc/live/u/p/9.ts?token=1", "xc", ""}, "xc catch-up needs");
        fails("xc with a longer path", {"http://xc/a/live/u/p/9.ts", "xc", ""}, "xc catch-up needs");
        fails("flussonic without a path", {"http://fs", "flussonic", ""},
              "not an http(s) address with a path");
    }
    void addresses() {
        QFETCH(Channel, channel);
        QFETCH(QByteArray, zone);
        QFETCH(qint64, programStop);
        QFETCH(QString, url);
        QFETCH(QString, reason);
        const QTimeZone timeZone(zone);
        // Stops with a clear failure where the system does not know the zone, before wrong hours
        // could be blamed on the builder.
        QVERIFY(timeZone.isValid());
        // The order here is mode, days, source, correction, which differs from the order of
        // Channel; the shift is handed over separately.
        const M3uCatchUp catchUp{channel.mode, channel.days, channel.source, channel.correction};
        const M3uCatchUpTemplate::Result result = M3uCatchUpTemplate::address(
            channel.live, catchUp, channel.shift, start, programStop, now, timeZone);
        QCOMPARE(result.url, url);
        // Only a part of the reason has to match, so the rows can name the decisive words.
        if (reason.isEmpty())
            QCOMPARE(result.reason, QString());
        else
            QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    }

    // The archive holds only what has begun and lies within its days; vod knows no days.
    void archiveWindow_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("programStart");
        QTest::addColumn<QString>("reason");
        // Three days are 259200 seconds. This row lies 60 seconds inside that limit and the next
        // one 60 seconds outside.
        QTest::newRow("within") << "shift" << now - 3 * 86400 + 60 << "";
        QTest::newRow("too old") << "shift" << now - 3 * 86400 - 60
                                 << "older than the channel's 3-day archive";
        QTest::newRow("not begun") << "shift" << now + 60 << "not started";
        // A start equal to now still counts as not begun, as nothing has been recorded yet.
        QTest::newRow("begins now") << "shift" << now << "not started";
        QTest::newRow("vod, old") << "vod" << now - 30 * 86400 << "";
        QTest::newRow("no start") << "shift" << qint64(0) << "no start time";
    }
    void archiveWindow() {
        QFETCH(QString, mode);
        QFETCH(qint64, programStart);
        QFETCH(QString, reason);
        // vod gets a source because it is refused without one.
        const M3uCatchUp catchUp{mode, 3, mode == "vod" ? QStringLiteral("http://v/{utc}") : QString(), 0};
        const M3uCatchUpTemplate::Result result = M3uCatchUpTemplate::address(
            "http://h/1.ts", catchUp, 0, programStart, programStart + 600, now, QTimeZone(QByteArray("UTC")));
        if (reason.isEmpty()) {
            // Both forms write the start in epoch seconds, shift as utc= and vod through {utc}, so
            // the number must appear in the address.
            QVERIFY2(result.url.contains(QString::number(programStart)), qPrintable(result.reason));
        } else {
            QVERIFY(result.url.isEmpty());
            QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
        }
    }

    // The command prints what the app would open for a channel found by number or name, or the
    // reason there is nothing, with its exit code.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        // One time in ISO 8601 and one in epoch seconds, so both notations are covered. --now
        // replaces the clock, without which the output would change with each run.
        const QStringList times{"2024-03-10T20:00:00Z", "1710104400", "--now", "1710109800"};
        QTest::newRow("by number") << QStringList{"5"} + times << 0
                                   << "http://xc/timeshift/u/p/60/2024-03-10:20-00/9.ts\n"
                                      "Referer: https://r/\nUser-Agent: Box/1\n";
        QTest::newRow("by name, playlist agent") << QStringList{"news"} + times << 0
                                                 << "http://h/2.ts?utc=1710100800&lutc=1710109800\n"
                                                    "http-user-agent: Vexora 4K Player\n";
        QTest::newRow("reason") << QStringList{"7"} + times << 1
                                << "vexora-cli: no address: unknown placeholder {foo}\n";
        QTest::newRow("no such channel")
            << QStringList{"8"} + times << 1 << "vexora-cli: no channel numbered or named 8\n";
        // Times that cannot be read end with 64, the customary code for wrong usage, while a
        // request that is understood but gives no address ends with 1.
        QTest::newRow("bad time")
            << QStringList{"5", "yesterday", "1"} << 64
            << "vexora-cli: times are epoch seconds or ISO 8601, such as 2024-03-10T20:00:00Z\n";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QTemporaryDir dir;
        QFile list(dir.filePath("list.m3u"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Numbers 5, 6 and 7 exist, which leaves 8 for the row without a channel. The %2F in the
        // first entry must be decoded, since the output reads Box/1.
        list.write("#EXTM3U\n"
                   "#EXTINF:-1 tvg-chno=\"5\" catchup=\"xc\",Sport\n#EXTVLCOPT:http-referrer=https://r/\n"
                   "http://xc/live/u/p/9.ts|User-Agent=Box%2F1\n"
                   "#EXTINF:-1 tvg-chno=\"6\" timeshift=\"2\",News\nhttp://h/2.ts\n"
                   "#EXTINF:-1 tvg-chno=\"7\" catchup=\"default\" catchup-source=\"http://h/{foo}\",Bad\n"
                   "http://h/3.ts\n");
        // Closing writes out what is still buffered before the other process opens the file.
        list.close();
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The address of channel 5 contains wall-clock time, so the zone is fixed here to make
        // 20-00 come out on a machine in another zone too.
        environment.insert("TZ", "UTC");
        cli.setProcessEnvironment(environment);
        cli.start(VEXORA_CLI, QStringList{"catchup", list.fileName()} + arguments);
        // Also false if the program could not be started, so a wrong path fails here and not at
        // the exit code.
        QVERIFY(cli.waitForFinished(30'000));
        QCOMPARE(cli.exitCode(), exitCode);
        // Addresses go to standard output and error messages to standard error, so the expected
        // exit code decides which of the two is compared.
        QCOMPARE(QString::fromUtf8(exitCode == 0 ? cli.readAllStandardOutput() : cli.readAllStandardError()),
                 output);
    }
};

// A core application is enough here, so the test needs no display.
QTEST_GUILESS_MAIN(TestM3uCatchUp)
#include "test_m3u_catch_up.moc"
