#include "data/content/content_repository.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "dev_portal_server.h"
#include "player/media_engine.h"
#include "data/content/content_repository.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/player/player_repository.h"
#include "support/media_portal.h"
#include "ui/controls/dialog_service.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/player/player_episode_list_controller.h"
#include "ui/player/player_screen_controller.h"
#include "ui/player_bar/player_control_bar_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <clocale>
#include <memory>

namespace {

constexpr int kWaitMs = 30'000;

// A series answer with one season of `count` episodes, for strips longer than the demo's.
QJsonObject longSeason(int count) {
    QJsonArray episodes;
    for (int i = 1; i <= count; ++i)
        episodes.append(QJsonObject{{"id", QString::number(900 + i)},
                                    {"title", QStringLiteral("Episode %1").arg(i)},
                                    {"season", 1},
                                    {"container_extension", "mp4"}});
    return QJsonObject{{"seasons", QJsonArray{QJsonObject{{"season_number", 1}, {"name", "Season 1"}}}},
                       {"episodes", QJsonObject{{"1", episodes}}}};
}

} // namespace

// The movie and episode player page over the real object graph, the demo panel in-process and
// headless libmpv on the generated films (a 120 s movie, 60 s episodes).
class TestVodPlayback : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<TestComposition> m_root;

    AppServices services() { return m_root->services(); }

    void loadPanel() {
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
    }

    // The movies of the first category holding at least three.
    ContentList movieCategory() {
        QHash<QString, ContentList> byCategory;
        for (const auto& movie : services().contentStore.movies())
            byCategory[movie->categoryId].append(movie);
        for (const auto& movie : services().contentStore.movies()) {
            if (byCategory.value(movie->categoryId).size() >= 3)
                return byCategory.value(movie->categoryId);
        }
        return {};
    }

    // The first season of a demo series, loaded as the series page loads it.
    EpisodeList loadSeason() {
        const auto series = services().contentStore.series().value(0);
        const QJsonObject details = QCoro::waitFor(services().contents.getDetails(ContentsType::series, series->id));
        EpisodeStore& store = services().episodeStore;
        store.loadEpisodes(series, details);
        store.selectSeason(0);
        EpisodeList season;
        for (const auto& episode : store.episodes()) {
            if (episode->season == store.seasons().value(0)->seasonNumber)
                season.append(episode);
        }
        return season;
    }

    std::unique_ptr<PlayerScreenController> openMovie(const std::shared_ptr<ContentModel>& movie) {
        auto player = std::make_unique<PlayerScreenController>(MediaEngine::Configuration::headless());
        player->setAppShell(&m_root->app());
        player->setContentType(ContentsType::movie);
        player->setMovie(movie);
        player->componentComplete();
        return player;
    }

    std::unique_ptr<PlayerScreenController> openEpisode(const std::shared_ptr<EpisodeModel>& episode) {
        auto player = std::make_unique<PlayerScreenController>(MediaEngine::Configuration::headless());
        player->setAppShell(&m_root->app());
        player->setContentType(ContentsType::episode);
        player->setEpisode(episode);
        player->componentComplete();
        return player;
    }

    // Plays on to `seconds` (seeking there once the film runs).
    void playTo(PlayerScreenController& player, qint64 seconds) {
        MediaEngine& engine = *player.engine();
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.durationMs() > 0, kWaitMs);
        engine.seekMs(seconds * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(engine.positionMs() / 1000 >= seconds, kWaitMs);
    }

    QString stored(const QString& key) { return services().storage.getStringData(key); }

private Q_SLOTS:
    void initTestCase() {
        std::setlocale(LC_NUMERIC, "C");
        QString error;
        m_portal = MediaPortal::start({}, MediaPortal::Panel | MediaPortal::Streams, &error);
        QVERIFY2(m_portal, qPrintable(error));
    }

    void init() {
        m_root = std::make_unique<TestComposition>();
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        services().panel.setAccount(
            {m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        loadPanel();
    }

    void cleanup() { m_root.reset(); }

    void resumeTimeText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("one hour") << qint64(3600) << "01:00:00";
        QTest::newRow("hours, minutes, seconds") << qint64(3909) << "01:05:09";
        QTest::newRow("below an hour") << qint64(309) << "05:09";
        QTest::newRow("start") << qint64(0) << "00:00";
    }

    void resumeTimeText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(PlayerScreenController::resumeTimeText(seconds), text);
    }

    // A movie saved half-way asks once, after the first seconds, and Yes seeks to the saved place.
    void resumeQuestion() {
        const auto movie = movieCategory().value(0);
        QVERIFY(movie);
        movie->progress = 0.5;
        auto player = openMovie(movie);
        QCOMPARE(player->playUrl(),
                 services().player.getPlayUrl(QStringLiteral("movie"), movie->id, movie->extension));
        DialogService& dialogs = services().dialogs;
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.yesNoVisible(), kWaitMs);
        QVERIFY(player->engine()->positionMs() >= 1000);
        QCOMPARE(dialogs.yesNoTitle(), qtTrId("resume"));
        QVERIFY2(dialogs.yesNoDescription().endsWith(QStringLiteral("\n01:00")), qPrintable(dialogs.yesNoDescription()));
        dialogs.answerYes();
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->positionMs() >= 59'000, kWaitMs);
        QTest::qWait(1500);
        QVERIFY(!dialogs.yesNoVisible());
        QVERIFY(player->resumeShown());
    }

    void noResumeQuestion_data() {
        QTest::addColumn<double>("firstProgress");
        QTest::addColumn<double>("secondProgress");
        QTest::newRow("the page opened without a saved place") << 0.0 << 0.5;
        QTest::newRow("skipping to a movie without one") << 0.4 << 0.0;
    }

    void noResumeQuestion() {
        QFETCH(double, firstProgress);
        QFETCH(double, secondProgress);
        const ContentList category = movieCategory();
        category.at(0)->progress = firstProgress;
        category.at(1)->progress = secondProgress;
        auto player = openMovie(category.at(0));
        DialogService& dialogs = services().dialogs;
        if (firstProgress > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(dialogs.yesNoVisible(), kWaitMs);
            dialogs.answerNo();
        }
        player->onSkip(true);
        QCOMPARE(player->contentId(), category.at(1)->id);
        QVERIFY(!player->resumeShown());
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->positionMs() >= 3000, kWaitMs);
        QVERIFY(!dialogs.yesNoVisible());
    }

    void leaving_data() {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("before");
        // "<key>" stands for the item's resume key, "<fraction>" for where the film was left.
        QTest::addColumn<QString>("after");
        QTest::newRow("movie after 8 s: nothing") << false << qint64(8) << "" << "";
        QTest::newRow("movie half-way") << false << qint64(60) << "5-0.20" << "<key>-<fraction>,5-0.20";
        QTest::newRow("movie in its last 30 s: removed") << false << qint64(100) << "<key>-0.30,5-0.20" << "5-0.20";
        QTest::newRow("episode a third in") << true << qint64(20) << "" << "<key>-<fraction>,";
        QTest::newRow("episode in its last 30 s: kept") << true << qint64(45) << "<key>-0.30" << "<key>-0.30";
    }

    // Leaving through the overlay saves the place, drops a finished movie, and closes the page.
    void leaving() {
        QFETCH(bool, episode);
        QFETCH(qint64, seconds);
        QFETCH(QString, before);
        QFETCH(QString, after);
        std::unique_ptr<PlayerScreenController> player;
        QString key;
        QString listKey;
        if (episode) {
            const auto first = loadSeason().value(0);
            QVERIFY(first);
            key = first->seriesId + QLatin1Char(':') + first->id;
            listKey = StorageKeys::continueWatchEpisodes;
            services().storage.saveStringData(listKey, QString(before).replace("<key>", key));
            player = openEpisode(first);
        } else {
            const auto movie = movieCategory().value(0);
            key = movie->id;
            listKey = StorageKeys::continueWatchMovies;
            services().storage.saveStringData(listKey, QString(before).replace("<key>", key));
            player = openMovie(movie);
        }
        playTo(*player, seconds);
        QSignalSpy closing(player.get(), &PlayerScreenController::closeRequested);
        const qint64 duration = player->engine()->durationMs() / 1000;
        const qint64 position = player->engine()->positionMs() / 1000;
        player->onBack();
        player->onBack();
        QCOMPARE(closing.size(), 1);
        const QString expected =
            QString(after)
                .replace("<key>", key)
                .replace("<fraction>", QString::number(double(position) / double(duration), 'f', 2));
        QTRY_COMPARE_WITH_TIMEOUT(stored(listKey), expected, kWaitMs);
    }

    // Previous and next stay inside the category, stop at its ends and record what is watched.
    void skipMovies() {
        const ContentList category = movieCategory();
        auto player = openMovie(category.first());
        QSignalSpy changed(player.get(), &PlayerScreenController::contentChanged);
        player->onSkip(false);
        QCOMPARE(changed.size(), 0);
        player->onSkip(true);
        QCOMPARE(player->contentId(), category.at(1)->id);
        const QString address = services().player.getPlayUrl(QStringLiteral("movie"), category.at(1)->id,
                                                              category.at(1)->extension);
        QCOMPARE(player->playUrl(), address);
        QTRY_COMPARE_WITH_TIMEOUT(player->engine()->openedMedia(), QStringList{address}, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(services().storage.getWatchedContents(ContentsType::movie).contains(category.at(1)->id),
                                 kWaitMs);
        for (qsizetype i = 2; i < category.size(); ++i)
            player->onSkip(true);
        QCOMPARE(player->contentId(), category.last()->id);
        const int before = int(changed.size());
        player->onSkip(true);
        QCOMPARE(changed.size(), before);
    }

    // Episodes move within the selected season, by one or to an index from the strip.
    void skipEpisodes() {
        const EpisodeList season = loadSeason();
        QVERIFY(season.size() >= 3);
        auto player = openEpisode(season.first());
        player->onSkip(false);
        QCOMPARE(player->contentId(), season.first()->id);
        player->onSkip(true, 2);
        QCOMPARE(player->contentId(), season.at(2)->id);
        QCOMPARE(services().episodeStore.selectedEpisodeIndex(), 2);
        const QString address = services().player.getPlayUrl(QStringLiteral("series"), season.at(2)->id,
                                                              season.at(2)->extension);
        QTRY_COMPARE_WITH_TIMEOUT(player->engine()->openedMedia(), QStringList{address}, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(services().storage.getWatchedContents(ContentsType::episode)
                                     .contains(season.at(2)->seriesId + QLatin1Char('-') + season.at(2)->id),
                                 kWaitMs);
        player->onSkip(true, int(season.size()) - 1);
        player->onSkip(true);
        QCOMPARE(player->contentId(), season.last()->id);
        player->onSkip(true, int(season.size()));
        QCOMPARE(player->contentId(), season.last()->id);
    }

    void strip_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("firstShown"); // -1: the strip opens unscrolled
        QTest::newRow("near the start") << 3 << -1;
        QTest::newRow("far in") << 7 << 5;
        QTest::newRow("nothing selected") << -1 << -1;
    }

    // The strip opens on the selected episode (the third tile from index 6 on), moves within
    // the season and reports what Enter or Escape means.
    void strip() {
        QFETCH(int, selected);
        QFETCH(int, firstShown);
        const auto series = services().contentStore.series().value(0);
        services().episodeStore.loadEpisodes(series, longSeason(10));
        services().episodeStore.selectSeason(0);
        if (selected >= 0)
            services().episodeStore.selectEpisode(selected);

        PlayerEpisodeListController strip;
        strip.setAppShell(&m_root->app());
        QCOMPARE(strip.episodes()->rowCount(), 10);
        QSignalSpy scrolls(&strip, &PlayerEpisodeListController::scrollRequested);
        QSignalSpy reports(&strip, &PlayerEpisodeListController::reported);
        strip.afterFirstLayout();
        QCOMPARE(strip.index(), selected);
        QCOMPARE(scrolls.isEmpty() ? -1 : scrolls.last().at(0).toInt(), firstShown);

        strip.moveLeft();
        QCOMPARE(strip.index(), selected > 0 ? selected - 1 : selected);
        strip.episodeScrollMove(9);
        strip.moveRight();
        QCOMPARE(strip.index(), 9);
        strip.episodeScrollMove(0);
        strip.moveLeft();
        QCOMPARE(strip.index(), 0);
        strip.moveRight();
        strip.activate();
        strip.goBack();
        strip.selectEpisode(4);
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports.at(0).at(0).toInt(), 1);
        QCOMPARE(reports.at(1).at(0).toInt(), -1);
        QCOMPARE(reports.at(2).at(0).toInt(), 4);
    }

    // The overlay opens the strip for episodes only and turns a choice into a skip to it.
    void overlayStrip() {
        PlayerControlBarController overlay;
        overlay.setAppShell(&m_root->app());
        QSignalSpy skips(&overlay, &PlayerControlBarController::skipRequested);
        overlay.setContentType(ContentsType::movie);
        overlay.selectEpisode();
        QVERIFY(!overlay.episodeStripOpen());
        overlay.setContentType(ContentsType::episode);
        overlay.selectEpisode();
        QVERIFY(overlay.episodeStripOpen());
        overlay.onEpisodeChosen(-1);
        QVERIFY(!overlay.episodeStripOpen());
        QCOMPARE(skips.size(), 0);
        overlay.selectEpisode();
        overlay.onEpisodeChosen(3);
        QVERIFY(!overlay.episodeStripOpen());
        QCOMPARE(skips.size(), 1);
        QCOMPARE(skips.at(0).at(0).toBool(), true);
        QCOMPARE(skips.at(0).at(1).toInt(), 3);
    }
};

QTEST_MAIN(TestVodPlayback)
#include "test_vod_playback.moc"
