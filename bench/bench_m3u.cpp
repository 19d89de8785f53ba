// M3U figures: a generated list of 100 000 entries (live, movies and series episodes, about
// 25 MB) turned into records from its UTF-8 text, as the app does on every load of an M3U
// playlist; and peak memory. The first run is the one that counts: a load happens once per
// process, when none of the memory the records need has been touched yet. Later runs reuse
// memory the earlier ones gave back and only show the parsing itself.
//
// bench_m3u [--write FILE]
#include "data/content/m3u_parser.h"
#include "support/bench_figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

namespace {

QByteArray generatedList(int entries) {
    QByteArray text = "#EXTM3U x-tvg-url=\"http://epg.example.net/guide.xml.gz\"\n";
    text.reserve(entries * 260);
    for (int i = 0; i < entries; ++i) {
        const int kind = i % 10; // 5 live, 3 movies, 2 episodes of 10
        QString name;
        QString url;
        QString group;
        if (kind < 5) {
            name = QStringLiteral("Channel %1 HD").arg(i);
            group = QStringLiteral("Live Group %1").arg(i % 300);
            url = QStringLiteral("http://panel.example.net:8080/live/user123/pass456/%1.ts").arg(i);
        } else if (kind < 8) {
            name = QStringLiteral("Movie Title Number %1 (2021)").arg(i);
            group = QStringLiteral("VOD | Genre %1").arg(i % 120);
            url = QStringLiteral("http://panel.example.net:8080/movie/user123/pass456/%1.mkv").arg(i);
        } else {
            name = QStringLiteral("Series %1 S%2 E%3")
                       .arg(i / 40)
                       .arg(1 + (i / 10) % 3, 2, 10, QLatin1Char('0'))
                       .arg(i % 10, 2, 10, QLatin1Char('0'));
            group = QStringLiteral("Series Genre %1").arg(i % 80);
            url = QStringLiteral("http://panel.example.net:8080/series/user123/pass456/%1.mp4").arg(i);
        }
        text += QStringLiteral(
                    "#EXTINF:-1 tvg-id=\"id%1.example\" tvg-name=\"%2\" tvg-logo=\"http://img.example.net/"
                    "logos/%1.png\" group-title=\"%3\",%2\r\n%4\r\n")
                    .arg(i)
                    .arg(name, group, url)
                    .toUtf8();
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QByteArray bytes = generatedList(100000);
    // bench_m3u --write FILE leaves the list for the whole-process comparison (bench/m3u-process).
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--write")) {
        QFile file(args[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            QTextStream(stderr) << "cannot write " << args[2] << '\n';
            return 1;
        }
        return 0;
    }
    out << "list: 100000 entries, " << bytes.size() / (1024.0 * 1024.0) << " MB\n";
    const long before = BenchFigures::peakRssMb();

    for (int run = 1; run <= 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const M3uContents contents = M3uParser::parse(bytes, {});
        const double elapsed = timer.nsecsElapsed() / 1e6;
        out << "run " << run << (run == 1 ? " (first, goal <= 250 ms): " : " (memory reused): ") << elapsed
            << " ms: " << contents.channels.size() << " channels, " << contents.movies.size() << " movies, "
            << contents.series.size() << " series, "
            << contents.channelCategories.size() + contents.movieCategories.size() +
                   contents.seriesCategories.size()
            << " categories\n";
        out.flush();
    }
    out << "peak RSS: " << BenchFigures::peakRssMb() << " MB (" << before << " MB before parsing)\n";
    return 0;
}
