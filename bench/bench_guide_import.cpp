// A generated 750-channel × 14-day XMLTV guide, gzipped, imported over loopback by the player's
// guide repository while the window's thread keeps turning: the time from the start of the
// import until the guide is shown, the longest the window's thread was held, whether progress
// was announced, and how soon a cancelled import lets the next one start. The guide is written
// once by the demo portal's guide writer and served as a static file.
#include "app/app_composition.h"
#include "data/content/content_repository.h"
#include "data/guide/guide_repository.h"
#include "data/storage/storage_repository.h"
#include "guide_writer.h"
#include "support/bench_figures.h"
#include "support/static_file_server.h"
#include "ui/shell/app_services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <clocale>

namespace {

constexpr int channelCount = 750;
constexpr int days = 14;
// Both the timer's interval and the allowance taken off each gap, so only lateness counts: ticks
// 45 ms apart record 40 ms.
constexpr int tickMs = 5;

// The longest gap between the ticks of a timer on the window's thread, while it runs.
class StallMeter {
public:
    // The meter belongs on the thread it measures: its timer fires only when that thread's event
    // loop turns, so a blocked loop shows up as a late tick. The lambda captures this, and the
    // connection ends with m_timer, the sender.
    StallMeter() {
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // An early tick gives a negative difference, which loses to the initial 0.
            m_worst = std::max(m_worst, m_sinceTick.elapsed() - tickMs);
            m_sinceTick.restart();
        });
        // The stopwatch starts before the timer because elapsed() on an unstarted QElapsedTimer is
        // undefined, and the first tick already reads it.
        m_sinceTick.start();
        m_timer.start();
    }
    // Covers gaps that a tick has closed; a hold enters the figure once the event loop runs again.
    qint64 worstMs() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_worst = 0;
};

// Polls by running this thread's events, so timers and queued signals keep being delivered during
// the wait. The condition is tested once more at the end, so one that came true in the last pass
// still counts. A long event handler can stretch the wait past timeoutMs.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt reads the platform name while constructing the application, so the default has to be set
    // first; a value from the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // On Unix the application's constructor adopts the environment's locale, so the numeric one is
    // reset after it. C number functions then read and write a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    // Holds both the guide and the store. Declared before the server and the composition, it is
    // destroyed after them, and its files go with it.
    QTemporaryDir dir;
    const QString guidePath = dir.filePath(QStringLiteral("guide.xml.gz"));
    // The same list later supplies each channel's guideId, which ties the imported programmes to
    // the channels.
    const QList<GuideWriter::Channel> guideChannels = GuideWriter::mainChannels(channelCount);
    {
        QElapsedTimer writing;
        writing.start();
        GuideWriter writer(guideChannels, days, QDateTime::currentDateTimeUtc(), QStringLiteral("http://127.0.0.1/"));
        QString error;
        if (!writer.writeFile(guidePath, &error)) {
            out << "the guide could not be written: " << error << Qt::endl;
            return 1;
        }
        out << "guide: " << guideChannels.size() << " channels x " << days << " days, "
            << QFileInfo(guidePath).size() / 1048576.0 << " MB gzipped, written in " << writing.elapsed()
            << " ms\n";
    }
    const StaticFileServer server(guidePath);
    if (server.baseUrl().isEmpty()) {
        out << "the guide server could not listen" << Qt::endl;
        return 1;
    }

    int status = 0;
    AppComposition root({}, dir.path() + QStringLiteral("/localData"));
    // waitFor runs a nested event loop until the coroutine ends, so the store is open before the
    // storage is initialised on it.
    QCoro::waitFor(root.openStore());
    const AppServices services = root.services();
    QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
    GuideRepository& guide = services.contents.guide();

    ChannelList channels;
    for (int i = 0; i < guideChannels.size(); ++i) {
        auto channel = std::make_shared<ChannelModel>();
        channel->id = QString::number(i);
        channel->title = guideChannels.at(i).name;
        auto info = std::make_shared<M3uChannelInfo>();
        info->guideId = guideChannels.at(i).id;
        channel->m3u = std::move(info);
        channels.append(std::move(channel));
    }
    const QStringList addresses{server.baseUrl() + QStringLiteral("guide.xml.gz")};

    // Counts announcements made during an import once bytes have come in; one sent at zero bytes
    // is left out.
    int announcedWithBytes = 0;
    QObject::connect(&guide, &GuideRepository::progressChanged, [&] {
        if (guide.importing() && guide.receivedBytes() > 0)
            ++announcedWithBytes;
    });

    {
        StallMeter stalls;
        // Read before refresh() so that a revision change made inside that call counts too. From
        // revision 0, the wait ends when the import is over and the revision is at least 2.
        const int before = guide.revision();
        QElapsedTimer timer;
        timer.start();
        guide.refresh(channels, addresses, true);
        const bool shown = waitUntil([&] { return !guide.importing() && guide.revision() >= before + 2; }, 120000);
        // Taken before programs() is called, so the lookup of channel 375 (750 / 2) is not part of
        // the import time.
        const qint64 ms = timer.elapsed();
        const ChannelPrograms programmes =
            guide.programs(*channels.at(channelCount / 2), QDateTime::currentSecsSinceEpoch(), false);
        out << "import until the guide is shown (goal <= 3000 ms): " << ms << " ms; "
            << "longest hold of the window's thread (goal <= 50 ms): " << stalls.worstMs() << " ms; "
            << "progress announcements with bytes: " << announcedWithBytes << "; "
            << "programmes of a middle channel: " << programmes.programs.size() << "; peak RSS "
            << BenchFigures::peakRssMb() << " MB" << Qt::endl;
        // The figures are printed first, so a failed run still shows them; the cancel measurement
        // follows either way.
        if (!shown || programmes.programs.isEmpty() || !guide.problem().isEmpty()) {
            out << "the import did not complete: " << guide.problem() << Qt::endl;
            status = 1;
        }
    }

    {
        // A new meter, so the first import's longest hold does not carry over.
        StallMeter stalls;
        guide.refresh(channels, addresses, true);
        // The cancel comes after more than 4 << 20 = 4,194,304 bytes have been received, or after
        // 30 seconds.
        waitUntil([&] { return guide.receivedBytes() > (4 << 20); }, 30000);
        QElapsedTimer timer;
        timer.start();
        guide.cancel();
        // A snapshot of the cancel() call alone. The timer runs on, so the later figure includes
        // the cancel, the new refresh and the wait for bytes.
        const qint64 cancelMs = timer.elapsed();
        // The worker is free again once a new import gets its first bytes.
        guide.refresh(channels, addresses, true);
        const bool restarted = waitUntil([&] { return guide.receivedBytes() > 0; }, 30000);
        out << "cancel: answered in " << cancelMs << " ms, the next import received bytes after "
            << timer.elapsed() << " ms; longest hold of the window's thread " << stalls.worstMs() << " ms"
            << Qt::endl;
        // Ends the restarted import before the composition and then the server are destroyed at
        // the end of main.
        guide.cancel();
        if (!restarted)
            status = 1;
    }
    return status;
}
