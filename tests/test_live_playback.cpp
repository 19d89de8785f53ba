/*
 * Runs live TV playback end to end: a simulated panel and small local servers feed a headless
 * libmpv engine, and the tests drive the player, its control overlay and the channels screen the
 * way the page would. Servers start once for the whole run, while the object graph with its
 * storage, account and dialogs is built anew for each test, so a test sets up whatever state it
 * relies on. Opens are counted synchronously around a call; whatever libmpv, the network or a
 * coroutine finishes later is awaited with a timeout. The overlay's stall logic is driven either
 * by calling its tick by hand or, after its componentComplete(), by its own timer.
 */
#include "core/codec/base64_text.h"
#include "data/content/content_repository.h"
#include "data/content/m3u_parser.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "state/player/player_repository.h"
#include "stream_fault.h"
#include "stream_routes.h"
#include "support/media_portal.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/live/channel_player_controller.h"
#include "ui/live/channels_screen_controller.h"
#include "ui/player_bar/player_control_bar_controller.h"
#include "ui/video/video_surface.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <mpv/client.h>

#include <clocale>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Upper bound in milliseconds for waits on libmpv and the local servers. The waiting macros return
// as soon as their condition holds, so the size only costs time when a test fails.
constexpr int kWaitMs = 20'000;

// Gives a media item one header field, for tests that open the engine directly without a player
// controller to build the item.
MediaItem item(const QString& url) {
    return MediaItem{url, {{QStringLiteral("http-user-agent"), QStringLiteral("VexoraTest/1.0")}}};
}

// Asks libmpv itself instead of the engine's own state, so a test can see that a request has
// really been applied. The returned string belongs to libmpv: it is copied into the byte array
// before mpv_free() releases it. If the property can't be read the pointer is null and the result
// is a null byte array.
QByteArray mpvProperty(MediaEngine& engine, const char* name) {
    char* value = mpv_get_property_string(engine.core()->handle(), name);
    const QByteArray text(value);
    mpv_free(value);
    return text;
}

// How many times the engine was opened while `action` ran. open() announces the reset position
// before it returns and nothing else a player calls does, so the count needs no waiting.
int opensDuring(MediaEngine& engine, const std::function<void()>& action) {
    // The spy is connected before the action and lives only for this call. The action must not run
    // the event loop, because any positionChanged delivered there would be counted as an open as
    // well.
    QSignalSpy positions(&engine, &MediaEngine::positionChanged);
    action();
    return int(positions.size());
}

// Builds a record without an m3uUrl, so in panel mode its address comes from the account and the
// id; the "ts" extension is what makes that address match liveAddress(). Tests in M3U mode fill in
// m3uUrl themselves.
std::shared_ptr<ChannelModel> channelRecord(const QString& id) {
    auto channel = std::make_shared<ChannelModel>();
    channel->id = id;
    channel->title = QStringLiteral("Channel ") + id;
    channel->extension = QStringLiteral("ts");
    return channel;
}

// "start-stop" pairs of epoch seconds, comma-separated; a side that is no number stays as written.
ProgramList programs(const QString& pairs) {
    ProgramList list;
    // Skipping empty parts makes an empty string give an empty list rather than one programme with
    // blank times. "900-1100,1100-1200" gives two records, the first with start "900" and stop
    // "1100". Negative times can't be written, since the minus sign would be read as the
    // separator.
    for (const QString& pair : pairs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto program = std::make_shared<ProgramModel>();
        program->startTimestamp = pair.section(QLatin1Char('-'), 0, 0);
        program->stopTimestamp = pair.section(QLatin1Char('-'), 1, 1);
        list.append(program);
    }
    return list;
}

// Collects one role of every row as text, in the order shown, so a whole list can be compared at
// once. The role is looked up by its name; an unknown name yields key 0, which is Qt::DisplayRole,
// so a misspelt role reads other data instead of failing here.
template <typename Model> QStringList column(const Model& model, const QByteArray& role) {
    QStringList values;
    const int key = model.roleNames().key(role);
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), key).toString());
    return values;
}

// Returns the first row whose role has this text, or -1 when none has. Callers that pass the row
// on should check it first, as browse() does; the role name is resolved as in column().
int rowOf(const QAbstractItemModel& model, const QString& value, const QByteArray& role) {
    const int key = model.roleNames().key(role);
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), key).toString() == value)
            return row;
    }
    return -1;
}

} // namespace

// The live player's control layer, the channel player and the live TV screen over the real object
// graph, the panel simulator and headless libmpv.
class TestLivePlayback : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase() and shared by the tests. Those that need failing streams
    // start a server of their own, so their faults can't reach another test.
    std::unique_ptr<DevPortalServer> m_portal;
    // Accepts connections and never answers: a stream that keeps loading.
    QTcpServer m_silent;
    // Sockets taken from m_silent, kept so that cleanup() can drop them after each test. Until
    // then their clients stay connected and wait.
    QList<QTcpSocket*> m_held;
    // The object graph of the running test, replaced in init() and destroyed in cleanup().
    // References obtained through services() or app() must not be kept beyond the test.
    std::unique_ptr<TestComposition> m_root;
    // Serves the movie under a few names and keeps each request's path, query and header lines.
    QHttpServer m_recorder;
    // Chosen by the system when the recorder starts to listen; 0 means that it isn't listening.
    quint16 m_recorderPort = 0;
    struct Recorded {
        QString path;
        QString query;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    // Grows with each request and isn't emptied between tests, so a reader has to pick its entries
    // by path.
    QList<Recorded> m_recorded;

    AppServices services() { return m_root->services(); }
    AppShell* app() { return &m_root->app(); }
    // The path is given without a leading slash because baseUrl() already ends in one; that is
    // also why init() chops one character off for the account.
    QString url(const QString& path) const { return m_portal->baseUrl() + path; }
    // The address the player is expected to build for a panel channel: "demo" and "demo" are the
    // user name and password init() stores, and "ts" is the extension from channelRecord().
    // Changing any of them there breaks the comparisons here.
    QString liveAddress(const QString& id) const {
        return url(QStringLiteral("live/demo/demo/%1.ts").arg(id));
    }

    // Waits for the loading coroutine to finish before checking the result. A failed QCOMPARE in a
    // helper marks the test as failed but only leaves the helper, so the calling test still runs
    // on.
    void loadPanel() {
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
    }

    // The live screen and its player wired as the page wires them.
    struct LivePage {
        // The screen is declared before the player so that it is destroyed after it: the player
        // uses the engine the screen hands out and must be gone first.
        ChannelsScreenController screen{MediaEngine::Configuration::headless()};
        ChannelPlayerController player;
    };
    // The order matters. The screen is completed first, so that it has chosen its channel; the
    // player then gets engine, visibility and channel, and is completed last, so that its first
    // open already sees all of them. Tests that need panel contents or a stored category order
    // must set these up before calling this.
    std::unique_ptr<LivePage> openLivePage() {
        auto page = std::make_unique<LivePage>();
        page->screen.setAppShell(app());
        page->screen.componentComplete();
        page->player.setAppShell(app());
        page->player.setEngine(page->screen.engine());
        // With auto play off the player starts hidden, and a hidden player opens nothing.
        page->player.setVisible(page->screen.channelAutoPlay());
        page->player.setChannel(page->screen.channel());
        // The connection captures the plain pointer because the unique_ptr moves out to the caller
        // while the page stays at its address. The player is the receiver, so the connection ends
        // with it.
        LivePage* raw = page.get();
        connect(&raw->screen, &ChannelsScreenController::channelChanged, &raw->player,
                [raw] { raw->player.setChannel(raw->screen.channel()); });
        page->player.componentComplete();
        return page;
    }

    // A channel playing from `address` (as an M3U playlist gives it) with its control layer, wired
    // as the channel player page wires them: the layer's re-open requests reach the player.
    void wirePlayer(const QString& address, MediaEngine& engine, ChannelPlayerController& player,
                    PlayerControlBarController& overlay) {
        // In M3U mode the player takes the address from the channel record instead of building it
        // from the account. The helper completes neither controller: the caller decides when the
        // stream opens, and whether the overlay's own timer runs or the test ticks by hand.
        services().panel.setIsM3u(true);
        auto channel = channelRecord(QStringLiteral("7"));
        channel->m3uUrl = address;
        player.setAppShell(app());
        player.setEngine(&engine);
        player.setChannel(channel);
        overlay.setEngine(&engine);
        overlay.setChannel(channel);
        connect(&overlay, &PlayerControlBarController::reloadRequested, &player,
                &ChannelPlayerController::onReload);
    }

    // Selects a category by its title, as the list shows it. As in loadPanel(), a failed check
    // leaves only this helper; an unknown title therefore leaves the selection as it was and the
    // test goes on.
    void browse(ChannelsScreenController& screen, const QString& categoryTitle) {
        const int row = rowOf(*screen.categories(), categoryTitle, "title");
        QVERIFY2(row >= 0, qPrintable(categoryTitle));
        screen.selectCategory(row);
        QCOMPARE(screen.selectedCategoryTitle(), categoryTitle);
    }

private Q_SLOTS:
    void initTestCase() {
        // libmpv refuses to create a player while the numeric locale isn't "C", and the Qt
        // application may have taken over the user's locale by now. This has to come before the
        // first MediaEngine.
        std::setlocale(LC_NUMERIC, "C");
        QString error;
        m_portal = MediaPortal::start({}, MediaPortal::Panel | MediaPortal::Streams, &error);
        QVERIFY2(m_portal, qPrintable(error));
        connect(&m_silent, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is drained.
            // Nothing is read or written, which leaves the client waiting for an answer.
            while (QTcpSocket* socket = m_silent.nextPendingConnection())
                m_held.append(socket);
        });
        // Port 0 lets the system pick a free port, so parallel runs don't collide. Tests ask
        // serverPort() for the number.
        QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("archive")}) {
            // The three names serve the same file, so the path alone tells which address a player
            // asked for. The request is recorded before it is answered, which means that once
            // playback has started its entry is already in the list.
            m_recorder.route(QStringLiteral("/%1.mp4").arg(name), [this](const QHttpServerRequest& request) {
                m_recorded.append({request.url().path(), request.url().query(), request.headers()});
                return StreamRoutes::fileResponse(MediaPortal::mediaDir() + "/movie.mp4", request);
            });
        }
        m_recorderPort = m_recorder.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_recorderPort != 0);
    }

    // A fresh graph keeps what one test changes, such as M3U mode, the user agent, the selected
    // programme or an open dialog, away from the next. Storage is ready and the demo account
    // points at the shared portal before the test body runs.
    void init() {
        m_root = std::make_unique<TestComposition>();
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        services().panel.setAccount(
            {m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    }

    // Engines and controllers are locals of the test functions and are gone by now, so nothing
    // uses the graph any more. Deleting the held sockets early is fine although the server is
    // their parent: a QObject leaves its parent's child list when it is deleted.
    void cleanup() {
        m_root.reset();
        qDeleteAll(m_held);
        m_held.clear();
    }

    // A stream the provider fails (500) is opened again three times, one tick apart, by the
    // player that owns it; the next tick shows no signal and nothing is opened any more.
    void stallReopensAFailingStreamThreeTimes() {
        DevPortalOptions options;
        // The fault is keyed by stream id, so "7" has to match the 7.ts opened below and the id
        // wirePlayer() gives its channel. The parsed value is dereferenced without a check, so the
        // text must be one that parse() understands.
        options.streamFaults.insert(QStringLiteral("7"), *StreamFault::parse(QStringLiteral("500")));
        QString error;
        auto server = MediaPortal::start(options, MediaPortal::Streams, &error);
        QVERIFY2(server, qPrintable(error));
        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        PlayerControlBarController overlay;
        wirePlayer(server->baseUrl() + QStringLiteral("live/demo/demo/7.ts"), engine, player, overlay);
        QSignalSpy reloads(&overlay, &PlayerControlBarController::reloadRequested);
        QSignalSpy failures(&engine, &MediaEngine::errorOccurred);

        // Opens the stream for the first time. The overlay isn't completed, so the only ticks are
        // those made below.
        player.componentComplete();
        // Each round waits for the failure of the open before it and then ticks once. With three
        // attempts, failure 1 leads to re-open 1 and failure 3 to re-open 3, and that last one
        // fails as number 4 after the loop.
        for (int attempt = 1; attempt <= PlayerControlBarController::maxReloadAttempts; ++attempt) {
            QTRY_COMPARE_WITH_TIMEOUT(failures.size(), attempt, kWaitMs);
            // A failed engine is neither playing nor loading. Ticking before that point would
            // count as buffering rather than ask for a re-open.
            QVERIFY(!engine.playing() && !engine.buffering());
            overlay.onTick();
            QCOMPARE(reloads.size(), attempt);
            QCOMPARE(overlay.reloadAttempts(), attempt);
            QCOMPARE(overlay.playerStatus(), PlayerStatus::none);
            // The engine is loading again as soon as onTick() returns, which shows that the
            // request went through onReload() to an open within the same call.
            QVERIFY(engine.buffering());
        }
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), PlayerControlBarController::maxReloadAttempts + 1,
                                  kWaitMs);
        // The attempts are used up, so this tick changes the status to error instead of asking for
        // another re-open.
        overlay.onTick();
        QCOMPARE(overlay.playerStatus(), PlayerStatus::error);
        QVERIFY(overlay.noSignal());
        // One more tick in the error state: giving up is final for this stream, and neither the
        // request count nor the status moves.
        QCOMPARE(opensDuring(engine, [&] { overlay.onTick(); }), 0);
        QCOMPARE(reloads.size(), PlayerControlBarController::maxReloadAttempts);
        QCOMPARE(overlay.playerStatus(), PlayerStatus::error);
    }

    // Streams that fail in the ways real panels fail, watched by the overlay's own one-second
    // timer and re-opened by the player: each ends in the no-signal picture with its own reason,
    // never in a hang; refusals are never re-opened, transient failures three times.
    // A past programme (catch-up) goes through the panel's timeshift route, which fails alike.
    void faultyStreamsEndInNoSignal_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("catchUp");
        QTest::addColumn<bool>("stopServerAfterFirstFrame");
        // Expected number of re-opens. -1 stands for cases where the exact count isn't fixed;
        // there the test only requires that it stays within maxReloadAttempts.
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("reason");
        const int all = PlayerControlBarController::maxReloadAttempts;
        QTest::newRow("403") << "403" << false << false << 0 << "playback_refused";
        QTest::newRow("404") << "404" << false << false << 0 << "playback_not_found";
        QTest::newRow("500") << "500" << false << false << all << "playback_provider_error";
        // Endless bytes that are no media keep libmpv reading them: to the viewer the stream stalls.
        QTest::newRow("garbage") << "garbage" << false << false << -1 << "playback_stalled";
        // No fault is set here, so the stream plays normally until the test destroys the server.
        QTest::newRow("server gone mid-play") << QString() << false << true << -1 << "playback_unreachable";
        QTest::newRow("catch-up 404") << "404" << true << false << 0 << "playback_not_found";
        QTest::newRow("catch-up 500") << "500" << true << false << all << "playback_provider_error";
        QTest::newRow("catch-up garbage") << "garbage" << true << false << -1 << "playback_stalled";
    }
    void faultyStreamsEndInNoSignal() {
        QFETCH(QString, fault);
        QFETCH(bool, catchUp);
        QFETCH(bool, stopServerAfterFirstFrame);
        QFETCH(int, reloads);
        QFETCH(QString, reason);
        DevPortalOptions options;
        if (!fault.isEmpty())
            options.streamFaults.insert(QStringLiteral("7"), *StreamFault::parse(fault));
        QString error;
        auto server = MediaPortal::start(options, MediaPortal::Streams, &error);
        QVERIFY2(server, qPrintable(error));

        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        PlayerControlBarController overlay;
        wirePlayer(server->baseUrl() + QStringLiteral("live/demo/demo/7.ts"), engine, player, overlay);
        // wirePlayer() has switched M3U mode on; a panel's timeshift address needs it off. The
        // account is moved from the shared portal to this test's server, otherwise catch-up would
        // be requested from a portal without the fault.
        if (catchUp) {
            services().panel.setIsM3u(false);
            services().panel.setAccount(
                {server->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            // A programme that began two hours ago and ended one hour ago, so it lies wholly in
            // the past. The list holds shared records, so marking the first as archived is enough.
            ProgramList past = programs(QStringLiteral("%1-%2").arg(now - 7200).arg(now - 3600));
            past.first()->hasArchive = true;
            services().contentStore.setPrograms(past);
            services().contentStore.selectProgram(0);
            player.setContentType(ContentsType::program);
            // Makes sure that the case really takes the timeshift route; the live address on the
            // same server fails alike and would hide a mistake.
            QVERIFY(player.playAddress().contains(QStringLiteral("/streaming/timeshift.php?")));
        }
        // Spies see only what is emitted after they are made, so both come before the player opens
        // the stream.
        QSignalSpy reloaded(&overlay, &PlayerControlBarController::reloadRequested);
        QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
        player.componentComplete();
        // Starts the overlay's own timer, which from here on does what the other stall tests do by
        // calling onTick().
        overlay.componentComplete();
        if (stopServerAfterFirstFrame) {
            // The server may only go once the overlay itself has seen the stream play. Taken away
            // earlier, it would test a stream that fails to start, not one that breaks off.
            QVERIFY(restarted.wait(kWaitMs));
            QTRY_COMPARE_WITH_TIMEOUT(overlay.playerStatus(), PlayerStatus::playing, kWaitMs);
            server.reset();
        }
        // This needs more time than kWaitMs: a stall is reported on the 22nd tick, so at one tick
        // a second that alone takes longer than 20 seconds, and re-opens add to it. The message
        // holds the state that tells a hang from a wrong status.
        QTRY_VERIFY2_WITH_TIMEOUT(
            overlay.noSignal(),
            qPrintable(QStringLiteral("status %1, playing %2, buffering %3, reloads %4, ms %5")
                           .arg(int(overlay.playerStatus()))
                           .arg(engine.playing())
                           .arg(engine.buffering())
                           .arg(reloaded.size())
                           .arg(engine.durationMs())),
            60'000);
        if (reloads >= 0)
            QCOMPARE(reloaded.size(), reloads);
        else
            QVERIFY(reloaded.size() <= PlayerControlBarController::maxReloadAttempts);
        QCOMPARE(overlay.failureTextId(), reason);
        // Once the overlay has given up it must no longer announce a reconnect.
        QCOMPARE(overlay.reconnectAttempt(), 0);
    }

    // A stream that never answers keeps the engine loading: 21 ticks show buffering, the 22nd no
    // signal, and nothing is re-opened meanwhile.
    void stallCountsBufferingTicks() {
        // Neither a player nor the overlay's own timer takes part: the engine is opened directly
        // and time passes only through onTick(), so more than twenty seconds of stalling are
        // tested at once.
        MediaEngine engine(MediaEngine::Configuration::headless());
        PlayerControlBarController overlay;
        overlay.setEngine(&engine);
        QSignalSpy reloads(&overlay, &PlayerControlBarController::reloadRequested);
        QSignalSpy connected(&m_silent, &QTcpServer::newConnection);
        engine.open(item(QStringLiteral("http://127.0.0.1:%1/live.ts").arg(m_silent.serverPort())));
        // From here the engine has its connection and waits for data that never comes, so the
        // buffering state can't change between the ticks.
        QVERIFY(connected.wait(kWaitMs));
        QVERIFY(engine.buffering());

        // The limit is compared before the tick is counted: with a limit of 20, tick 21 still
        // reports buffering and brings the count to 21, and only the following tick finds it
        // exceeded.
        for (int tick = 1; tick <= PlayerControlBarController::maxBufferingTicks + 1; ++tick) {
            overlay.onTick();
            QCOMPARE(overlay.playerStatus(), PlayerStatus::buffering);
            QCOMPARE(overlay.bufferingTicks(), tick);
        }
        overlay.onTick();
        QCOMPARE(overlay.playerStatus(), PlayerStatus::error);
        QVERIFY(overlay.noSignal());
        QCOMPARE(reloads.size(), 0);
    }

    // Ticks while a live channel loads count as buffering; once it plays the counters start over.
    void stallCountersResetOncePlaying() {
        MediaEngine engine(MediaEngine::Configuration::headless());
        PlayerControlBarController overlay;
        overlay.setEngine(&engine);
        QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
        engine.open(item(liveAddress(QStringLiteral("3"))));
        // Both ticks follow open() without returning to the event loop, so the engine is still
        // loading and each one counts.
        overlay.onTick();
        overlay.onTick();
        QCOMPARE(overlay.bufferingTicks(), 2);
        QCOMPARE(overlay.playerStatus(), PlayerStatus::buffering);
        QVERIFY(restarted.wait(kWaitMs));
        // A live stream's length is what the cache holds; it is known shortly after the first frame.
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.duration() > 100ms, kWaitMs);
        // One tick in the playing state is enough to clear the count of 2 gathered above.
        overlay.onTick();
        QCOMPARE(overlay.playerStatus(), PlayerStatus::playing);
        QCOMPARE(overlay.bufferingTicks(), 0);
        QCOMPARE(overlay.reloadAttempts(), 0);
        QVERIFY(!overlay.noSignal());
    }

    // The rows fix these rules: a programme is on air only strictly between start and stop, so at
    // 1000 neither 900-1000 nor 1000-1100 qualifies. The first match in list order wins. Next is
    // simply the row after it, whatever its times, so "1100-1200,900-1100,700-800" gives 1 and 2.
    // With nothing on air the next is row 1 if the list has one, otherwise -1.
    void liveProgramIndexes_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("empty") << "" << 1000LL << -1 << -1;
        QTest::newRow("one on air") << "900-1100" << 1000LL << 0 << -1;
        QTest::newRow("one past") << "100-200" << 1000LL << -1 << -1;
        QTest::newRow("on air, then next") << "900-1100,1100-1200" << 1000LL << 0 << 1;
        QTest::newRow("overlapping: the first on air") << "800-900,950-1200,900-1100" << 1000LL << 1 << 2;
        QTest::newRow("out of order") << "1100-1200,900-1100,700-800" << 1000LL << 1 << 2;
        QTest::newRow("all past") << "100-200,200-300,300-400" << 1000LL << -1 << 1;
        QTest::newRow("all future") << "2000-3000,3000-4000" << 1000LL << -1 << 1;
        QTest::newRow("now at a boundary") << "900-1000,1000-1100,1100-1200" << 1000LL << -1 << 1;
        QTest::newRow("now at the last stop") << "800-900,900-1000" << 1000LL << -1 << 1;
        QTest::newRow("unreadable times") << "x-y,900-1100" << 1000LL << 1 << -1;
    }

    void liveProgramIndexes() {
        QFETCH(QString, list);
        QFETCH(qint64, now);
        QFETCH(int, current);
        QFETCH(int, next);
        // The time is passed in rather than read from the clock, so the boundary rows are exact.
        const auto [onAir, following] = ProgramStrip::liveIndexes(programs(list), now);
        QCOMPARE(onAir, current);
        QCOMPARE(following, next);
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<ContentsType>("type");
        QTest::addColumn<bool>("pictureMode");
        QTest::addColumn<double>("volumeBefore");
        // How many leave requests the key causes at once. A movie gives 0 here because the request
        // comes only after the question has been answered.
        QTest::addColumn<int>("backs");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<double>("volumeAfter");
        QTest::addColumn<int>("skip"); // 1 next, -1 previous, 0 none
        const auto live = ContentsType::channel;
        QTest::newRow("escape on a channel leaves at once")
            << int(Qt::Key_Escape) << live << false << 100.0 << 1 << false << 100.0 << 0;
        QTest::newRow("escape on a movie asks first")
            << int(Qt::Key_Escape) << ContentsType::movie << false << 100.0 << 0 << true << 100.0 << 0;
        QTest::newRow("escape in picture-in-picture")
            << int(Qt::Key_Escape) << live << true << 100.0 << 0 << false << 100.0 << 0;
        // The upper limit is checked before the step of ten is added, not after: 195 still goes up
        // to 205, while 200 stays.
        QTest::newRow("up below the top")
            << int(Qt::Key_Up) << live << false << 195.0 << 0 << false << 205.0 << 0;
        QTest::newRow("up at the top")
            << int(Qt::Key_Up) << live << false << 200.0 << 0 << false << 200.0 << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << live << false << 50.0 << 0 << false << 40.0 << 0;
        QTest::newRow("down at silence")
            << int(Qt::Key_Down) << live << false << 0.0 << 0 << false << 0.0 << 0;
        // Page up means the next channel and page down the previous one.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << live << false << 100.0 << 0 << false << 100.0 << 1;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << live << false << 100.0 << 0 << false << 100.0
                                   << -1;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(ContentsType, type);
        QFETCH(bool, pictureMode);
        QFETCH(double, volumeBefore);
        QFETCH(int, backs);
        QFETCH(bool, asks);
        QFETCH(double, volumeAfter);
        QFETCH(int, skip);
        MediaEngine engine(MediaEngine::Configuration::headless());
        // The volume is set on the engine before the overlay is attached and read back from the
        // engine, so the check covers what the overlay really applied.
        engine.setVolume(volumeBefore);
        PlayerControlBarController overlay;
        overlay.setAppShell(app());
        overlay.setEngine(&engine);
        overlay.setContentType(type);
        overlay.setPictureMode(pictureMode);
        QSignalSpy back(&overlay, &PlayerControlBarController::backRequested);
        QSignalSpy skipped(&overlay, &PlayerControlBarController::skipRequested);

        // Each of these keys counts as handled, even where it changes nothing, such as down at
        // silence or Escape in picture-in-picture.
        QVERIFY(overlay.handleKeyboard(key));
        QCOMPARE(back.size(), backs);
        QCOMPARE(services().dialogs.yesNoVisible(), asks);
        QCOMPARE(engine.volume(), volumeAfter);
        QCOMPARE(skipped.size(), skip == 0 ? 0 : 1);
        // A skip carries its direction as a bool, true for next. The status turns to buffering at
        // once, without waiting for a new stream to load.
        if (skip != 0) {
            QCOMPARE(skipped.first().at(0).toBool(), skip > 0);
            QCOMPARE(overlay.playerStatus(), PlayerStatus::buffering);
        }
        // Confirming the question must lead to the same backRequested that a channel sends
        // immediately.
        if (asks) {
            services().dialogs.answerYes();
            QCOMPARE(back.size(), 1);
        }
    }

    // The first two columns are the stored texts, the last two what the overlay makes of them.
    // Nothing stored gives size 40 and corner 0; a size of 12 is raised to 20; a corner outside 0
    // to 3 falls back to 0.
    void preferences_data() {
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<QString>("storedCorner");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("corner");
        QTest::newRow("nothing stored") << ""
                                        << "" << 40 << 0;
        QTest::newRow("small size, bottom left") << "12"
                                                 << "3" << 20 << 3;
        QTest::newRow("unknown corner") << "64"
                                        << "7" << 64 << 0;
        QTest::newRow("negative corner") << "20"
                                         << "-1" << 20 << 0;
        QTest::newRow("top right") << "100"
                                   << "1" << 100 << 1;
    }

    // What the side panel starts from, and what its choices store.
    void preferences() {
        QFETCH(QString, storedSize);
        QFETCH(QString, storedCorner);
        QFETCH(int, size);
        QFETCH(int, corner);
        StorageRepository& storage = services().storage;
        // Both values are stored before componentComplete(), which is when the overlay takes them
        // over.
        storage.saveCoreData(StorageKeys::subtitleSize, storedSize);
        storage.saveCoreData(StorageKeys::pipPosition, storedCorner);
        PlayerControlBarController overlay;
        overlay.setAppShell(app());
        overlay.componentComplete();
        QCOMPARE(overlay.subtitleSize(), size);
        // Even where the overlay shows a corrected value, such as 20 for a stored 12, the stored
        // text has to stay as it was.
        QCOMPARE(overlay.pipAlignment(), corner);
        // Reading never writes.
        QCOMPARE(storage.getCoreData(StorageKeys::subtitleSize), storedSize);
        QCOMPARE(storage.getCoreData(StorageKeys::pipPosition), storedCorner);

        QSignalSpy sizeChosen(&overlay, &PlayerControlBarController::subtitleSizeChosen);
        // The new size must differ from the initial one, or the check couldn't tell a stored
        // choice from an unchanged value.
        const int otherSize = size == 28 ? 36 : 28;
        overlay.chooseSubtitleSize(otherSize);
        QCOMPARE(storage.getCoreData(StorageKeys::subtitleSize), QString::number(otherSize));
        QCOMPARE(sizeChosen.size(), 1);
        QCOMPARE(sizeChosen.first().at(0).toInt(), otherSize);
        // Two corners further round, so it always differs from the current one and stays within 0
        // to 3: corner 3 gives (3 + 2) % 4 = 1.
        const int otherCorner = (corner + 2) % 4;
        overlay.choosePipCorner(otherCorner);
        QCOMPARE(overlay.pipAlignment(), otherCorner);
        QCOMPARE(storage.getCoreData(StorageKeys::pipPosition), QString::number(otherCorner));
    }

    // The corners are numbered 0 bottom right, 1 top right, 2 top left and 3 bottom left; a number
    // outside that range counts as bottom right. The last row leaves the small picture by
    // destroying the overlay.
    void pictureInPicture_data() {
        QTest::addColumn<QString>("storedCorner");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("leaveByClosing");
        QTest::newRow("bottom right") << "0" << false << false << false;
        QTest::newRow("top right") << "1" << false << true << false;
        QTest::newRow("top left") << "2" << true << true << false;
        QTest::newRow("bottom left") << "3" << true << false << false;
        QTest::newRow("unknown corner") << "7" << false << false << false;
        QTest::newRow("player closed while small") << "2" << true << true << true;
    }

    void pictureInPicture() {
        QFETCH(QString, storedCorner);
        QFETCH(bool, left);
        QFETCH(bool, top);
        QFETCH(bool, leaveByClosing);
        services().storage.saveCoreData(StorageKeys::pipPosition, storedCorner);
        QQuickWindow window;
        const QRect normal(120, 90, 900, 560);
        // These limits differ from the ones the small picture sets, so the checks at the end
        // notice if they aren't restored.
        window.setMinimumSize(QSize(640, 400));
        window.setMaximumSize(QSize(1800, 1200));
        window.setGeometry(normal);
        window.show();
        // Geometry and flags are read only after the window is exposed, since the platform may
        // place it differently from what was asked. The later comparison is with what it really
        // had.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        const Qt::WindowFlags flags = window.flags();
        QVERIFY(window.screen());
        const QRect available = window.screen()->availableGeometry();

        // Held by pointer so that the closing case can destroy it midway. The window is declared
        // before it and so outlives it, which the overlay needs in order to restore the window as
        // it goes.
        auto overlay = std::make_unique<PlayerControlBarController>();
        overlay->setAppShell(app());
        overlay->setWindow(&window);
        overlay->componentComplete();
        QSignalSpy switched(overlay.get(), &PlayerControlBarController::pictureModeSwitched);
        overlay->setPictureMode(true);
        QCOMPARE(switched.size(), 1);
        QVERIFY(overlay->isPictureMode());
        // The small picture gets its own size, flags and limits. Its 350 by 220 lies below the
        // window's original minimum of 640 by 400, so the limits have to change along with the
        // size.
        QCOMPARE(window.size(), QSize(350, 220));
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.minimumSize(), QSize(200, 150));
        QCOMPARE(window.maximumSize(), QSize(1200, 800));
        const QRect small = window.geometry();
        const int margin = PictureInPicture::cornerMargin;
        // The margin is measured from the screen's available area, which leaves out panels and
        // docks. QRect's right() and bottom() name the last pixel inside, on both sides of the
        // comparison, so no correction by one is needed.
        if (left)
            QCOMPARE(small.left(), available.left() + margin);
        else
            QCOMPARE(small.right(), available.right() - margin);
        if (top)
            QCOMPARE(small.top(), available.top() + margin);
        else
            QCOMPARE(small.bottom(), available.bottom() - margin);
        // The side panel does not open over the small picture.
        overlay->setSidePanelOpen(true);
        QVERIFY(!overlay->sidePanelOpen());

        // Both ways out must leave the window as it was. Destroying the overlay has to do so
        // without a call to setPictureMode(false), or closing the player would leave a tiny
        // frameless window behind.
        if (leaveByClosing) {
            overlay.reset();
        } else {
            overlay->setPictureMode(false);
            QCOMPARE(switched.size(), 2);
        }
        QCOMPARE(window.geometry(), before);
        QCOMPARE(window.flags(), flags);
        QCOMPARE(window.minimumSize(), QSize(640, 400));
        QCOMPARE(window.maximumSize(), QSize(1800, 1200));
        QCOMPARE(window.visibility(), QWindow::Windowed);
    }

    // The same address on a loading or playing engine is never opened again: not when the guide
    // refreshes the channel record, nor when the preview becomes the full-screen player. Leaving
    // twice is reported once.
    void channelPlayerOpensOnlyANewAddress() {
        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        player.setAppShell(app());
        player.setEngine(&engine);
        PlayerControlBarController overlay;
        overlay.setAppShell(app());
        overlay.setEngine(&engine);
        // Starts as the small preview; turning this off further down stands for going full screen.
        overlay.setPreview(true);
        connect(&overlay, &PlayerControlBarController::backRequested, &player,
                &ChannelPlayerController::onBack);
        auto channel = channelRecord(QStringLiteral("4"));
        player.setChannel(channel);
        overlay.setChannel(channel);

        // Setting engine and channel alone opens nothing; completing the component does. Repeating
        // the same channel while it is still loading must not open it again.
        QCOMPARE(opensDuring(engine, [&] { player.componentComplete(); }), 1);
        QCOMPARE(opensDuring(engine, [&] { player.setChannel(channel); }), 0);
        // openedMedia() follows only once libmpv has taken up the address, so it is awaited, while
        // the number of opens is known at once.
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{liveAddress("4")}, kWaitMs);

        QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing(), kWaitMs);
        // Everything that happens when the guide refreshes the record or the preview grows to full
        // screen, in one go, on an engine that is already playing.
        QCOMPARE(opensDuring(engine,
                             [&] {
                                 player.setChannel(channel);
                                 player.build();
                                 overlay.setPreview(false);
                                 player.rearmBack();
                                 player.setChannel(channel);
                             }),
                 0);
        QVERIFY(engine.playing());

        QSignalSpy back(&player, &ChannelPlayerController::backRequested);
        overlay.handleKeyboard(Qt::Key_Escape);
        overlay.handleKeyboard(Qt::Key_Escape);
        QCOMPARE(back.size(), 1);

        // Another channel opens at once.
        QCOMPARE(opensDuring(engine, [&] { player.setChannel(channelRecord(QStringLiteral("9"))); }), 1);
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{liveAddress("9")}, kWaitMs);

        // A stream that keeps loading after libmpv has listed it is not started over either.
        services().panel.setIsM3u(true);
        auto slow = channelRecord(QStringLiteral("11"));
        slow->m3uUrl = QStringLiteral("http://127.0.0.1:%1/11.ts").arg(m_silent.serverPort());
        QCOMPARE(opensDuring(engine, [&] { player.setChannel(slow); }), 1);
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{slow->m3uUrl}, kWaitMs);
        // The end of the channel before may still be on its way from libmpv and clear the
        // loading mark for a moment; the new stream's start sets it again.
        QTRY_VERIFY_WITH_TIMEOUT(engine.buffering(), kWaitMs);
        QCOMPARE(opensDuring(engine, [&] { player.setChannel(slow); }), 0);
    }

    // A preview with auto play off is a black box: nothing is opened and the engine stays paused
    // until it is shown.
    void hiddenPlayerOpensNothing() {
        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        player.setAppShell(app());
        player.setEngine(&engine);
        // Hidden before it is completed, as openLivePage() does it with auto play off.
        player.setVisible(false);
        player.setChannel(channelRecord(QStringLiteral("2")));
        QCOMPARE(opensDuring(engine, [&] { player.componentComplete(); }), 0);
        // The engine hands the pause on to libmpv, where it takes effect later, so the property is
        // polled there.
        QTRY_COMPARE_WITH_TIMEOUT(mpvProperty(engine, "pause"), QByteArray("yes"), kWaitMs);
        QCOMPARE(engine.openedMedia(), QStringList());
        QVERIFY(!engine.playing());

        // Becoming visible opens the channel set while the player was hidden and lifts the pause;
        // no second setChannel() is needed.
        QCOMPARE(opensDuring(engine, [&] { player.setVisible(true); }), 1);
        QTRY_COMPARE_WITH_TIMEOUT(mpvProperty(engine, "pause"), QByteArray("no"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing(), kWaitMs);
    }

    // Catch-up: skipping stops at both ends of the day's list, refuses a programme without
    // archive with a toast and keeps the selection, and opens the timeshift address otherwise.
    void catchUpSkips() {
        const ChannelPrograms guide = QCoro::waitFor(services().contents.getPrograms(QStringLiteral("1")));
        const ProgramList& list = guide.programs;
        // Guards the test data: the steps below need room to skip in both directions.
        QVERIFY(list.size() > 3);
        // The first programme without archive after one with it: the next after the one on air.
        int firstWithout = -1;
        // Looks for the first change from archived to not archived. Flags yes, yes, yes, no give
        // 3: the test then starts at row 2, is refused row 3 and steps back to row 1.
        for (int i = 1; i < list.size() && firstWithout < 0; ++i) {
            if (list[i - 1]->hasArchive && !list[i]->hasArchive)
                firstWithout = i;
        }
        // Starting one row before it, the test also needs a row before that to skip back to, hence
        // at least 2.
        QVERIFY(firstWithout >= 2);
        ContentStore& store = services().contentStore;
        store.setPrograms(list);
        store.selectProgram(firstWithout - 1);

        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        player.setAppShell(app());
        player.setEngine(&engine);
        player.setContentType(ContentsType::program);
        // The id must be the one the guide was fetched for, as it becomes part of the timeshift
        // address compared below.
        player.setChannel(channelRecord(QStringLiteral("1")));
        player.componentComplete();
        const QString onAir =
            services().player.getProgramPlayUrl(QStringLiteral("1"), *list[firstWithout - 1]);
        QCOMPARE(player.playAddress(), onAir);
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{onAir}, kWaitMs);

        // A skip that opens nothing or changes the selection does it before it returns.
        DialogService& dialogs = services().dialogs;
        int toastsShown = 0;
        // Serves as the context of the connection. Declared after the counter, it is destroyed
        // first, which cuts the connection before the lambda's reference to the counter becomes
        // invalid.
        QObject probe;
        connect(&dialogs, &DialogService::toastChanged, &probe,
                [&] { toastsShown += dialogs.toastVisible() ? 1 : 0; });
        // Forward leads to the programme without archive: one toast, no open, and the selection
        // stays.
        QCOMPARE(opensDuring(engine, [&] { player.onProgramSkip(true); }), 0);
        QCOMPARE(toastsShown, 1);
        QCOMPARE(dialogs.toastText(), QStringLiteral("Unavailable to play the program"));
        QCOMPARE(store.selectedProgram(), firstWithout - 1);

        QCOMPARE(opensDuring(engine, [&] { player.onProgramSkip(false); }), 1);
        QCOMPARE(store.selectedProgram(), firstWithout - 2);
        const QString earlier =
            services().player.getProgramPlayUrl(QStringLiteral("1"), *list[firstWithout - 2]);
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{earlier}, kWaitMs);

        // The selection is moved in the store directly, which bypasses the player; only the skip
        // that follows is under test. The ends are silent, so the toast count is still 1
        // afterwards.
        store.selectProgram(0);
        QCOMPARE(opensDuring(engine, [&] { player.onProgramSkip(false); }), 0);
        QCOMPARE(store.selectedProgram(), 0);
        store.selectProgram(int(list.size()) - 1);
        QCOMPARE(opensDuring(engine, [&] { player.onProgramSkip(true); }), 0);
        QCOMPARE(store.selectedProgram(), int(list.size()) - 1);
        QCOMPARE(toastsShown, 1);
    }

    // An M3U channel opens its live and catch-up streams with its own header fields, at the
    // address its catch-up template makes; the next channel, naming none, is opened with the
    // playlist's user agent alone.
    void m3uChannelsOpenWithTheirOwnHeaders() {
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_recorderPort);
        // The base address is filled in by a single arg(), which replaces only the lowest numbered
        // marker, %1, wherever it occurs. The encoded "%3A" and "%2F" look like markers 3 and 2
        // and survive for that reason; a second chained arg() would damage them.
        const M3uContents list =
            M3uParser::parse(QStringLiteral("#EXTM3U\n"
                                            "#EXTINF:-1 catchup=\"default\" catchup-days=\"2\" "
                                            "catchup-source=\"%1archive.mp4?from={utc}&d={duration}\",A\n"
                                            "#EXTVLCOPT:http-user-agent=ChannelAgent\n"
                                            "%1a.mp4|Referer=http%3A%2F%2Fr.example%2F\n"
                                            "#EXTINF:-1,B\n%1b.mp4\n")
                                 .arg(base),
                             {});
        QCOMPARE(list.channels.size(), 2);
        services().panel.setIsM3u(true);
        services().panel.setUserAgent(QStringLiteral("PlaylistAgent/3"));
        // Returns every value of a field, matching its name without regard to case. Comparing with
        // a one-element list therefore also fails if the player sends the field twice.
        const auto fields = [](const Recorded& request, const QByteArray& name) {
            QByteArrayList values;
            for (const auto& [field, value] : request.headers) {
                if (field.compare(name, Qt::CaseInsensitive) == 0)
                    values << value;
            }
            return values;
        };
        // A player may fetch one file with several requests. All of them are returned, since each
        // has to carry the right fields.
        const auto requestsFor = [this](const QString& path) {
            QList<Recorded> found;
            for (const Recorded& request : std::as_const(m_recorded)) {
                if (request.path == path)
                    found.append(request);
            }
            return found;
        };

        MediaEngine engine(MediaEngine::Configuration::headless());
        QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
        ChannelPlayerController live;
        live.setAppShell(app());
        live.setEngine(&engine);
        live.setChannel(list.channels[0]);
        live.componentComplete();
        QVERIFY(restarted.wait(kWaitMs));
        // Same engine, next channel: B must not inherit the agent or the referer that A has just
        // set.
        live.setChannel(list.channels[1]);
        QVERIFY(restarted.wait(kWaitMs));
        const QList<Recorded> first = requestsFor(QStringLiteral("/a.mp4"));
        const QList<Recorded> second = requestsFor(QStringLiteral("/b.mp4"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        for (const Recorded& request : first) {
            QCOMPARE(fields(request, "User-Agent"), QByteArrayList{"ChannelAgent"});
            // The playlist gives this value percent-encoded after the "|"; it has to arrive
            // decoded.
            QCOMPARE(fields(request, "Referer"), QByteArrayList{"http://r.example/"});
        }
        for (const Recorded& request : second) {
            QCOMPARE(fields(request, "User-Agent"), QByteArrayList{"PlaylistAgent/3"});
            QVERIFY(fields(request, "Referer").isEmpty());
        }

        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // An hour ago to half an hour ago, so the length is 1800 seconds and the programme lies
        // within the two catch-up days of channel A.
        services().contentStore.setPrograms(
            programs(QStringLiteral("%1-%2").arg(now - 3600).arg(now - 1800)));
        services().contentStore.selectProgram(0);
        // A second engine for the archive, so its restart signal can't be mistaken for one from
        // the live stream, which is still open on the first.
        MediaEngine archiveEngine(MediaEngine::Configuration::headless());
        QSignalSpy archiveRestarted(&archiveEngine, &MediaEngine::playbackRestarted);
        ChannelPlayerController archive;
        archive.setAppShell(app());
        archive.setEngine(&archiveEngine);
        archive.setContentType(ContentsType::program);
        archive.setChannel(list.channels[0]);
        archive.componentComplete();
        // The template's {utc} becomes the programme's start in epoch seconds and {duration} its
        // length, here now - 1800 - (now - 3600) = 1800.
        QCOMPARE(archive.playAddress(),
                 QStringLiteral("%1archive.mp4?from=%2&d=1800").arg(base).arg(now - 3600));
        QVERIFY(archiveRestarted.wait(kWaitMs));
        const QList<Recorded> past = requestsFor(QStringLiteral("/archive.mp4"));
        QVERIFY(!past.isEmpty());
        for (const Recorded& request : past) {
            QCOMPARE(request.query, QStringLiteral("from=%1&d=1800").arg(now - 3600));
            QCOMPARE(fields(request, "User-Agent"), QByteArrayList{"ChannelAgent"});
            QCOMPARE(fields(request, "Referer"), QByteArrayList{"http://r.example/"});
        }
    }

    // An M3U channel without catch-up attributes has no catch-up address: a past programme is not
    // replaced by the live stream, nothing is opened.
    void m3uCatchUpOpensNothing() {
        services().panel.setIsM3u(true);
        auto channel = channelRecord(QStringLiteral("7"));
        // This live address would really play, so falling back to it would show up as an open.
        channel->m3uUrl = liveAddress(QStringLiteral("7"));
        services().contentStore.setPrograms(programs(QStringLiteral("100-200,200-300")));
        services().contentStore.selectProgram(1);
        MediaEngine engine(MediaEngine::Configuration::headless());
        ChannelPlayerController player;
        player.setAppShell(app());
        player.setEngine(&engine);
        player.setContentType(ContentsType::program);
        player.setChannel(channel);
        // The engine isn't touched at all, and the empty address below is how the player shows
        // that there is nothing to play.
        QCOMPARE(opensDuring(engine, [&] { player.componentComplete(); }), 0);
        QVERIFY(player.playAddress().isEmpty());
    }

    // With nothing selected the page opens on "all" and previews its first channel with its
    // guide; a category search that leaves one category selects it.
    void screenOpensOnAllWithTheFirstChannel() {
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        // Row 0 is "recent", so "all" is row 1.
        QCOMPARE(screen.selectedCategoryIndex(), 1);
        QCOMPARE(screen.categories()->recordAt(1)->id, QStringLiteral("all"));
        QCOMPARE(screen.channels()->count(), 24);
        QVERIFY(screen.hasChannel());
        QCOMPARE(screen.channel()->id, screen.channels()->recordAt(0)->id);
        QVERIFY(screen.channelAutoPlay());
        // The page opens the stream by itself: nothing in the test chooses a channel.
        QTRY_COMPARE_WITH_TIMEOUT(screen.engine()->openedMedia(),
                                  QStringList{liveAddress(screen.channel()->id)}, kWaitMs);
        // The guide arrives after the page is open, so its rows are awaited. They are capped at
        // maxProgramRows, and the first one is the programme on air.
        QTRY_VERIFY_WITH_TIMEOUT(!screen.programRows().isEmpty(), kWaitMs);
        QVERIFY(screen.programRows().size() <= ChannelsScreenController::maxProgramRows);
        const QVariantMap first = screen.programRows().first().toMap();
        QVERIFY(first.value("isCurrent").toBool());
        QVERIFY(screen.channel()->currentProgram);
        // The record keeps its title in Base64, while the row already holds readable text, so the
        // record's side is decoded for the comparison.
        QCOMPARE(first.value("title").toString(),
                 Base64Text::decode(screen.channel()->currentProgram->title).value_or(QString()));

        screen.searchCategories(QStringLiteral("sport"));
        // The filter takes effect some time after the call, so the count is awaited before the
        // selection is read.
        QTRY_COMPARE(screen.categories()->count(), 1);
        QCOMPARE(screen.selectedCategoryIndex(), 0);
        QCOMPARE(screen.selectedCategoryTitle(), QStringLiteral("Sports"));
        // Four channels, each with category id 2: selecting the last remaining category also
        // switches the channel list.
        QCOMPARE(column(*screen.channels(), "categoryId"), QStringList(4, QStringLiteral("2")));
        // Clearing the search brings back the nine categories and the selection of "all" instead
        // of staying on "Sports".
        screen.searchCategories(QString());
        QTRY_COMPARE(screen.categories()->count(), 9);
        QCOMPARE(screen.selectedCategoryIndex(), 1);
    }

    void choosingChannels_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("channelId");
        // Whether the channel should enter the recently viewed list. The adult channels 6 and 12
        // must stay out of it, whichever category they were chosen from.
        QTest::addColumn<bool>("recorded");
        QTest::newRow("all") << "ALL"
                             << "3" << true;
        QTest::newRow("own category") << "Kids"
                                      << "9" << true;
        QTest::newRow("adult channel from all") << "ALL"
                                                << "6" << false;
        QTest::newRow("inside the adult category") << "Adult XXX"
                                                   << "12" << false;
    }

    // Another channel switches the preview; the playing one goes full screen without opening the
    // stream again and is recorded as recently viewed unless it is adult.
    void choosingChannels() {
        QFETCH(QString, category);
        QFETCH(QString, channelId);
        QFETCH(bool, recorded);
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        MediaEngine& engine = *screen.engine();
        browse(screen, category);
        const int row = rowOf(*screen.channels(), channelId, "id");
        // Must not be the first row: in "ALL" that one is previewed from the start, and choosing
        // it would go full screen instead of switching.
        QVERIFY(row > 0);
        QSignalSpy fullScreen(&screen, &ChannelsScreenController::fullScreenChanged);

        QCOMPARE(opensDuring(engine, [&] { screen.selectChannel(row); }), 1);
        QCOMPARE(screen.channel()->id, channelId);
        QCOMPARE(screen.selectedChannelIndex(), row);
        QVERIFY(!screen.isFullScreenPlayer());
        QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{liveAddress(channelId)}, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing(), kWaitMs);

        // Choosing the same row a second time is what makes it full screen, on the stream that is
        // already running.
        QCOMPARE(opensDuring(engine, [&] { screen.selectChannel(row); }), 0);
        QVERIFY(screen.isFullScreenPlayer());
        QCOMPARE(fullScreen.size(), 1);
        const StorageRepository& storage = services().storage;
        if (recorded) {
            // The newest entry stands first in the stored list.
            QCOMPARE(storage.getWatchedContents(ContentsType::channel).value(0), channelId);
            QVERIFY(screen.channel()->watched);
        } else {
            QVERIFY(!storage.getWatchedContents(ContentsType::channel).contains(channelId));
            QVERIFY(!screen.channel()->watched);
        }
        screen.leaveFullScreen();
        QVERIFY(!screen.isFullScreenPlayer());
        QCOMPARE(fullScreen.size(), 2);
    }

    // Channel up on the last channel and down on the first do nothing; in between they move the
    // preview and record the channel.
    void skipStopsAtTheEnds() {
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        browse(screen, QStringLiteral("News"));
        const QStringList ids = column(*screen.channels(), "id");
        // The row numbers used below rest on this order: 19 is the last row and 1 the first.
        QCOMPARE(ids, (QStringList{"1", "7", "13", "19"}));

        screen.selectChannel(3);
        // onSkip() is a coroutine, so the test waits for it to finish before looking at the
        // selection; true means channel up.
        QCoro::waitFor(screen.onSkip(true));
        QCOMPARE(screen.selectedChannelIndex(), 3);
        QCOMPARE(screen.channel()->id, QStringLiteral("19"));
        screen.selectChannel(0);
        QCoro::waitFor(screen.onSkip(false));
        QCOMPARE(screen.selectedChannelIndex(), 0);
        QCOMPARE(screen.channel()->id, QStringLiteral("1"));
        // Neither previewing a channel nor a skip that is stopped at an end counts as viewing it.
        // The skip below is the first thing to write an entry.
        QCOMPARE(services().storage.getWatchedContents(ContentsType::channel), QStringList());

        QCoro::waitFor(screen.onSkip(true));
        QCOMPARE(screen.selectedChannelIndex(), 1);
        QCOMPARE(screen.channel()->id, QStringLiteral("7"));
        QCOMPARE(services().storage.getWatchedContents(ContentsType::channel).value(0), QStringLiteral("7"));
        QTRY_COMPARE_WITH_TIMEOUT(screen.engine()->openedMedia(), QStringList{liveAddress("7")}, kWaitMs);
    }

    // A number typed in the preview asks the screen to choose its channel unless that one is
    // shown; it finds channels by their own numbers. In full screen it zaps as channel up and down
    // do, and to an adult channel only after the parental code.
    void dialledNumbers() {
        // The toast text compared below is the English one, so the language is loaded explicitly.
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        NumberDial& dial = *screen.dial();
        // Confirms right after the last digit, so the test doesn't depend on any pause after
        // typing.
        const auto type = [&dial](const QString& digits) {
            for (const QChar digit : digits)
                dial.typeDigit(digit.digitValue());
            dial.confirm();
        };
        browse(screen, QStringLiteral("News"));
        QCOMPARE(column(*screen.channels(), "number"), (QStringList{"1", "7", "13", "19"}));
        QSignalSpy chosen(&screen, &ChannelsScreenController::channelDialled);
        screen.selectChannel(0);
        // Channel 1 is already shown, so the number is accepted without a request and without
        // going full screen.
        type(QStringLiteral("1"));
        QCOMPARE(chosen.size(), 0);
        QVERIFY(!screen.isFullScreenPlayer());
        // Leading zeros don't count: "013" finds number 13, and the signal carries its row in the
        // browsed list, 2, not the number.
        type(QStringLiteral("013"));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 2);
        // "News" has no channel 3. The toast says so, and no request is sent.
        type(QStringLiteral("3"));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(services().dialogs.toastText(), QStringLiteral("No channel 3"));

        browse(screen, QStringLiteral("ALL"));
        // The first call previews row 1, the second puts the same channel on full screen.
        screen.selectChannel(1);
        screen.selectChannel(1);
        QVERIFY(screen.isFullScreenPlayer());
        // In full screen the screen switches by itself, without channelDialled. It does so
        // asynchronously, so the row is awaited; number 5 sits in row 4 of "ALL".
        type(QStringLiteral("5"));
        QTRY_COMPARE(screen.selectedChannelIndex(), 4);
        QCOMPARE(screen.channel()->id, QStringLiteral("5"));
        QVERIFY(screen.isFullScreenPlayer());
        QTRY_COMPARE_WITH_TIMEOUT(screen.engine()->openedMedia(), QStringList{liveAddress("5")}, kWaitMs);

        // Number 6 is an adult channel: the dialog opens and the old channel stays on until
        // finishAlert() completes it, which takes the place of typing the code.
        type(QStringLiteral("6"));
        QVERIFY(services().dialogs.alertVisible());
        QCOMPARE(screen.channel()->id, QStringLiteral("5"));
        services().dialogs.finishAlert();
        QTRY_COMPARE(screen.channel()->id, QStringLiteral("6"));
        QCOMPARE(screen.selectedChannelIndex(), 5);
        QVERIFY(screen.isFullScreenPlayer());
        // Still the single request from the preview, so neither number dialled in full screen went
        // through the signal.
        QCOMPARE(chosen.size(), 1);
    }

    // An adult channel asks for the parental code while browsing "all", not inside its own
    // (already unlocked) category.
    void channelNeedsPin() {
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        QVERIFY(screen.channelNeedsPin(rowOf(*screen.channels(), "6", "id")));
        QVERIFY(!screen.channelNeedsPin(rowOf(*screen.channels(), "5", "id")));
        // A row just past the end is tolerated and needs no code.
        QVERIFY(!screen.channelNeedsPin(screen.channels()->count()));
        browse(screen, QStringLiteral("Adult XXX"));
        QCOMPARE(screen.channels()->recordAt(0)->id, QStringLiteral("6"));
        QVERIFY(!screen.channelNeedsPin(0));
    }

    // A stored order is used only if it holds exactly the ids on show. One id too few or too many,
    // and the panel's own order is shown instead.
    void storedCategoryOrder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString panelOrder = "recent,all,favorites,1,2,3,4,5,6";
        QTest::newRow("nothing stored") << "" << panelOrder;
        QTest::newRow("every id") << "recent,all,favorites,6,5,4,3,2,1"
                                  << "recent,all,favorites,6,5,4,3,2,1";
        QTest::newRow("one id missing") << "recent,all,favorites,6,5,4,3,2" << panelOrder;
        QTest::newRow("one id unknown") << "recent,all,favorites,6,5,4,3,2,1,99" << panelOrder;
    }

    void storedCategoryOrder() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        loadPanel();
        // Stored before the page opens, because that is when the order is read.
        services().storage.saveStringData(StorageKeys::categoryOrderChannel, stored);
        auto page = openLivePage();
        QCOMPARE(column(*page->screen.categories(), "id"), shown.split(','));
        // An order that doesn't fit is ignored but not overwritten or removed.
        QCOMPARE(services().storage.getStringData(StorageKeys::categoryOrderChannel), stored);
    }

    void moveCategory_data() {
        QTest::addColumn<bool>("reload");
        QTest::newRow("as opened") << false;
        QTest::newRow("after the contents were loaded again") << true;
    }

    // A drop stores the order shown, with the dragged category at the row it was dropped on;
    // the first three rows stay where they are.
    void moveCategory() {
        QFETCH(bool, reload);
        loadPanel();
        services().storage.saveStringData(StorageKeys::categoryOrderChannel,
                                          "recent,all,favorites,6,5,4,3,2,1");
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        // Reloading while the page is open rebuilds the categories, and the stored order must be
        // applied again.
        if (reload)
            loadPanel();
        QCOMPARE(column(*screen.categories(), "id"), QString("recent,all,favorites,6,5,4,3,2,1").split(','));

        // The first call drags a fixed row, the second drops onto one. Both are ignored, and the
        // stored order stays as it was.
        screen.moveCategory(1, 5);
        screen.moveCategory(6, 0);
        QCOMPARE(services().storage.getStringData(StorageKeys::categoryOrderChannel),
                 QStringLiteral("recent,all,favorites,6,5,4,3,2,1"));

        // Row 7 holds id 2, and row 3 is the first that may move. Taking 2 out of 6,5,4,3,2,1 and
        // putting it in front gives 2,6,5,4,3,1.
        screen.moveCategory(7, 3);
        const QStringList shown = column(*screen.categories(), "id");
        QCOMPARE(shown, QString("recent,all,favorites,2,6,5,4,3,1").split(','));
        QCOMPARE(services().storage.getStringData(StorageKeys::categoryOrderChannel), shown.join(','));
        // The dragged category, "Sports" with id 2, is the selected one at its new row after the
        // drop.
        QCOMPARE(screen.selectedCategoryIndex(), 3);
        QCOMPARE(screen.selectedCategoryTitle(), QStringLiteral("Sports"));

        // The first page is closed before the second opens, so the order shown there can only come
        // from storage.
        page.reset();
        auto again = openLivePage();
        QCOMPARE(column(*again->screen.categories(), "id"), shown);
    }

    // The favourite button writes the list and marks the record; "Favorites" lists it.
    void toggleFavorite() {
        loadPanel();
        auto page = openLivePage();
        ChannelsScreenController& screen = page->screen;
        const QString id = screen.channel()->id;
        QSignalSpy changed(&screen, &ChannelsScreenController::channelChanged);
        screen.toggleFavorite();
        // The button's work finishes later than the call, so the mark is awaited; the stored list
        // is checked once it has appeared.
        QTRY_VERIFY(screen.channelLiked());
        QVERIFY(!changed.isEmpty());
        QVERIFY(services().storage.getFavoriteContents(ContentsType::channel).contains(id));
        const int favorites = rowOf(*screen.categories(), "favorites", "id");
        screen.selectCategory(favorites);
        // "Favorites" holds just this one channel, since nothing else has been marked in this
        // test.
        QCOMPARE(column(*screen.channels(), "id"), QStringList{id});
        // Taking the mark away while "Favorites" is open also removes the row from the list,
        // although the channel remains the one on screen.
        screen.toggleFavorite();
        QTRY_VERIFY(!screen.channelLiked());
        QVERIFY(!services().storage.getFavoriteContents(ContentsType::channel).contains(id));
        QCOMPARE(screen.channels()->count(), 0);
    }
};

// Supplies main() with a Qt application object, which the windows in these tests need. The test
// class is declared in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestLivePlayback)
#include "test_live_playback.moc"
