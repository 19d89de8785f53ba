#include "data/content/content_repository.h"
#include "data/content/load_progress.h"
#include "data/portal/playlist_repository.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "support/hostile_http_server.h"
#include "support/test_composition.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

using Mode = HostileHttpServer::Mode;

// Long enough that no request of these tests ends by its time-out: a slow load ends only when
// it is cancelled or replaced.
constexpr int kLongTimeoutMs = 60000;
// "At once", with room for a loaded machine.
constexpr qint64 kAtOnceMs = 1000;

const QHash<QString, QByteArray>& storedLists() {
    static const QByteArray categories = R"([{"category_id":"1","category_name":"Stored"}])";
    static const QByteArray items = R"([{"stream_id":1,"series_id":1,"name":"Stored","category_id":"1"}])";
    static const QHash<QString, QByteArray> lists{{StorageKeys::savedMovieCategories, categories},
                                                  {StorageKeys::savedSeriesCategories, categories},
                                                  {StorageKeys::savedChannelCategories, categories},
                                                  {StorageKeys::savedMovies, items},
                                                  {StorageKeys::savedSeries, items},
                                                  {StorageKeys::savedChannels, items}};
    return lists;
}

// Runs `task` to its end, as a hang detector: how long it still took.
template <typename Task> qint64 msToFinish(Task& task) {
    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(task);
    return clock.elapsed();
}

} // namespace

class TestLoadSwitch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestComposition> m_app;
    std::unique_ptr<ContentRepository> m_contents;
    std::unique_ptr<ContentStore> m_store;
    std::unique_ptr<DevPortalServer> m_panel;

    StorageRepository& storage() { return m_app->services().storage; }

    void usePanel(const QString& baseUrl) {
        m_app->services().panel.setAccount({baseUrl, QStringLiteral("demo"), QStringLiteral("demo")});
    }
    QString simulatorBase() const { return m_panel->baseUrl().chopped(1); }

private Q_SLOTS:
    void init() {
        m_app = std::make_unique<TestComposition>();
        const AppServices services = m_app->services();
        m_contents = std::make_unique<ContentRepository>(services.storage, services.panel, services.device,
                                                         services.configuration, kLongTimeoutMs);
        m_store = std::make_unique<ContentStore>(*m_contents, services.player, services.storage);
        m_panel = std::make_unique<DevPortalServer>(DevPortalOptions{});
        PanelApi::install(*m_panel);
        QVERIFY(m_panel->listen() != 0);
    }

    void cleanup() {
        if (m_contents)
            m_contents->endRequests();
        m_store.reset();
        m_contents.reset();
        m_app.reset();
        m_panel.reset();
    }

    // A refresh of a panel that trickles or stalls: the progress moves or says it waits, Cancel
    // ends the load at once, and the lists stored before are all still there.
    void cancelSlowRefresh_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("trickle") << int(Mode::OneBytePerSecond);
        QTest::newRow("stall") << int(Mode::Stall);
    }
    void cancelSlowRefresh() {
        QFETCH(int, mode);
        HostileHttpServer server{Mode(mode)};
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        for (auto it = storedLists().cbegin(); it != storedLists().cend(); ++it)
            storage().saveUtf8Data(it.key(), it.value());
        usePanel(server.baseUrl());
        m_contents->requestRefresh();

        LoadProgress& progress = m_contents->progress();
        auto loading = m_store->load();
        QVERIFY(progress.active());
        QCOMPARE(progress.lists().size(), 3);
        if (Mode(mode) == Mode::OneBytePerSecond) {
            QTRY_VERIFY_WITH_TIMEOUT(progress.bytesReceived() >= 2 * 6, 5000);
            QVERIFY(!progress.waiting());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(progress.waiting(), LoadProgress::waitingAfterMs + 3000);
            QVERIFY(progress.bytesReceived() > 0);
        }
        QCOMPARE(m_store->status(), ContentStore::Status::Loading);

        m_store->cancelLoad();
        QCOMPARE(m_store->status(), ContentStore::Status::Cancelled);
        QVERIFY(!progress.active());
        QVERIFY(msToFinish(loading) < kAtOnceMs);
        QCOMPARE(m_store->status(), ContentStore::Status::Cancelled);
        QVERIFY(m_store->movies().isEmpty() && m_store->channels().isEmpty());
        for (auto it = storedLists().cbegin(); it != storedLists().cend(); ++it)
            QCOMPARE(storage().getUtf8Data(it.key()), it.value());

        // The load after the cancel finds the stored lists again.
        QCoro::waitFor(m_store->load());
        QCOMPARE(m_store->status(), ContentStore::Status::Loaded);
        QCOMPARE(m_store->movies().size(), 1);
    }

    // Two slow playlists chosen one after the other, then a fast one: the last choice is what
    // shows, the earlier loads end, and nothing of theirs reaches the screens or the last
    // playlist's data box.
    void laterLoadWins() {
        HostileHttpServer trickle(Mode::OneBytePerSecond);
        HostileHttpServer stall(Mode::Stall);
        QList<qsizetype> shownMovies;
        connect(m_store.get(), &ContentStore::contentsChanged, this,
                [this, &shownMovies] { shownMovies.append(m_store->movies().size()); });

        QCoro::waitFor(storage().initDataStorage(QStringLiteral("A")));
        usePanel(trickle.baseUrl());
        auto first = m_store->load();
        QTRY_VERIFY_WITH_TIMEOUT(m_contents->progress().bytesReceived() > 0, 5000);

        QCoro::waitFor(storage().initDataStorage(QStringLiteral("B")));
        usePanel(stall.baseUrl());
        auto second = m_store->load();
        QTRY_VERIFY_WITH_TIMEOUT(stall.requests() >= 6, 5000);

        QCoro::waitFor(storage().initDataStorage(QStringLiteral("C")));
        usePanel(simulatorBase());
        auto third = m_store->load();
        QCoro::waitFor(third);

        QVERIFY(msToFinish(first) < kAtOnceMs);
        QVERIFY(msToFinish(second) < kAtOnceMs);
        QCOMPARE(m_store->status(), ContentStore::Status::Loaded);
        QCOMPARE(m_store->movies().size(), 30);
        QCOMPARE(m_store->channels().size(), 24);
        for (const qsizetype shown : shownMovies)
            QVERIFY2(shown == 0 || shown == 30, qPrintable(QStringLiteral("%1 movies shown").arg(shown)));
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedMovies).isEmpty(), false);
        QVERIFY(!storage().getUtf8Data(StorageKeys::savedMovies).contains("Stored"));
    }

    // Switching playlists through the start-up flow: a second choice made while the first still
    // waits on its panel wins; Cancel during a switch stops it and asks for the playlist screen.
    void lastChoiceWinsAndCancel() {
        HostileHttpServer trickle(Mode::OneBytePerSecond);
        const AppServices services = m_app->services();
        StartupFlow& flow = services.startupFlow;
        const QString panel = m_panel->baseUrl() + QStringLiteral("get.php?username=demo&password=demo");
        services.playlistStore.setPlaylists({{QStringLiteral("slow"), trickle.baseUrl(), QStringLiteral("Slow")},
                                             {QStringLiteral("fast"), panel, QStringLiteral("Fast")}});

        auto slow = flow.selectPlaylist(QStringLiteral("slow"));
        QTRY_VERIFY_WITH_TIMEOUT(trickle.requests() >= 1, 5000);
        QVERIFY(flow.isCancellable());
        QCoro::waitFor(flow.selectPlaylist(QStringLiteral("fast")));
        QCOMPARE(services.playlistStore.selectedPlaylistId(), QStringLiteral("fast"));
        QCOMPARE(services.contentStore.status(), ContentStore::Status::Loaded);
        QCOMPARE(services.contentStore.movies().size(), 30);
        QCOMPARE(flow.stage(), StartupFlow::Stage::Home);

        QSignalSpy playlistScreen(&flow, &StartupFlow::playlistScreenRequested);
        auto again = flow.selectPlaylist(QStringLiteral("slow"));
        QTRY_VERIFY_WITH_TIMEOUT(trickle.requests() >= 2, 5000);
        flow.cancel();
        QCOMPARE(playlistScreen.size(), 1);
        QCOMPARE(flow.stage(), StartupFlow::Stage::Home);
        QVERIFY(!flow.isCancellable());
        // The cancelled playlist's box is the open one (once it has opened, should the cancel
        // have come first): nothing of the earlier playlist shows.
        QTRY_COMPARE(services.playlistStore.selectedPlaylistId(), QStringLiteral("slow"));
        QVERIFY(services.contentStore.status() != ContentStore::Status::Loading);
        QVERIFY(services.contentStore.movies().isEmpty() && services.contentStore.channels().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLoadSwitch)
#include "test_load_switch.moc"
