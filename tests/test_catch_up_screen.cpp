/*
 * Exercises the catch-up screen's controller without any visual interface. Its static day and
 * duration helpers are fed fixed data, while whole screens are opened over two local HTTP servers
 * that start once and serve the entire run. A test stores an account in the panel session, opens a
 * controller and then waits for loading() to fall, because the guide arrives asynchronously
 * through the event loop. Browse tests must load the content store before opening a screen;
 * channel-mode tests pass in one hand-made channel record and skip that load.
 */
#include "data/records/pseudo_category.h"
#include "data/session/panel_session.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "state/preferences/parental_control.h"
#include "support/test_composition.h"
#include "ui/catchup/catch_up_screen_controller.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/navigator.h"

#include <QDateTime>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

namespace {

// Upper limit for the QTRY macros. They poll and go on as soon as the condition holds, so the full
// 20 seconds pass only when a test fails.
constexpr int kWaitMs = 20'000;

// The text needs its trailing Z: without it Qt reads the time as local, and the expected values
// would depend on the machine's zone.
qint64 utc(const QString& iso) {
    return QDateTime::fromString(iso, Qt::ISODate).toSecsSinceEpoch();
}

// "start/stop" pairs of ISO times in UTC, comma separated.
ProgramList programs(const QString& pairs) {
    ProgramList list;
    // Skipping empty parts makes an empty string give an empty list instead of one programme
    // without times; the "no programmes" row relies on it.
    for (const QString& pair : pairs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto program = std::make_shared<ProgramModel>();
        // Times are stored as decimal seconds in a string. Section 0 is the text before the slash
        // and section 1 the text after it.
        program->startTimestamp = QString::number(utc(pair.section(QLatin1Char('/'), 0, 0)));
        program->stopTimestamp = QString::number(utc(pair.section(QLatin1Char('/'), 1, 1)));
        list.append(program);
    }
    return list;
}

// Turns programmes back into the notation of the data rows, so that a failed comparison prints
// readable times. ISO output of a UTC time ends in Z, which the expected strings must have too.
QStringList starts(const ProgramList& list) {
    QStringList texts;
    for (const auto& program : list)
        texts.append(QDateTime::fromSecsSinceEpoch(program->startSeconds(), Qt::UTC).toString(Qt::ISODate));
    return texts;
}

QByteArray base64(const QString& text) {
    return text.toUtf8().toBase64();
}

} // namespace

// The catch-up screen: programmes grouped by the local day they start on, the lists of archive
// channels, and what choosing a programme does, over the demo panel and a panel with broken guides.
class TestCatchUpScreen : public QObject {
    Q_OBJECT

private:
    // Both servers outlive the single tests, so a test must not change them in a way the next one
    // would notice.
    std::unique_ptr<DevPortalServer> m_portal;
    QHttpServer m_brokenGuide;
    quint16 m_brokenPort = 0;
    // Rebuilt by init() for each test and each data row, so accounts, locks and selections do not
    // leak from one to the next.
    std::unique_ptr<TestComposition> m_root;

    // Returned by value, yet its members reach the services owned by m_root: an account set
    // through one call is seen through the next.
    AppServices services() { return m_root->services(); }

    void loadDemoPanel() {
        // The account comes first because the load below asks that account's panel. The base URL
        // ends in a slash, which chopped(1) removes.
        services().panel.setAccount({m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
    }

    // Does by hand what the QML engine does for a declared element: properties first, then
    // componentComplete(). The channel has to be set before that call, since completion decides
    // what is loaded; without a channel the screen opens in browse mode. The caller's pointer dies
    // at the end of the test body, before cleanup() destroys the composition it uses.
    std::unique_ptr<CatchUpScreenController> openScreen(const std::shared_ptr<ChannelModel>& channel = nullptr) {
        auto screen = std::make_unique<CatchUpScreenController>();
        screen->setAppShell(&m_root->app());
        if (channel)
            screen->setChannelValue(QVariant::fromValue(channel));
        screen->componentComplete();
        return screen;
    }

    // The record is not taken from the content store, so the id may be one that no panel knows.
    static std::shared_ptr<ChannelModel> channelRecord(const QString& id) {
        auto channel = std::make_shared<ChannelModel>();
        channel->id = id;
        channel->title = QStringLiteral("Channel ") + id;
        channel->tvArchived = true;
        return channel;
    }

private Q_SLOTS:
    void initTestCase() {
        m_portal = std::make_unique<DevPortalServer>(DevPortalOptions());
        PanelApi::install(*m_portal);
        // listen() returns the port, and 0 means that the server could not start.
        QVERIFY(m_portal->listen() != 0);

        // One channel's guide as a careless panel sends it: an empty title, titles and descriptions
        // that are not base64, a programme without times and one that has not ended yet.
        m_brokenGuide.route("/player_api.php", [](const QHttpServerRequest& request) {
            // Taken at the time of the request, so the last listing, begun 10 minutes ago with 20
            // minutes to go, is on air whenever the test runs.
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            const auto listing = [](qint64 start, qint64 stop, const QByteArray& title, const QByteArray& about) {
                const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
                // Times are written in UTC without a zone mark. The title and description go in as
                // given, so the caller decides whether they are base64.
                return QJsonObject{
                    {"id", QString::number(start)},
                    {"title", QString::fromLatin1(title)},
                    {"description", QString::fromLatin1(about)},
                    {"start", QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(format)},
                    {"end", QDateTime::fromSecsSinceEpoch(stop, Qt::UTC).toString(format)},
                    {"has_archive", 1},
                };
            };
            // With every other action refused, a screen that fills from this server can have used
            // nothing but the guide.
            if (QUrlQuery(request.url()).queryItemValue("action") != QLatin1String("get_simple_data_table"))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            QJsonArray listings{
                listing(now - 3 * 3600, now - 2 * 3600, "", base64("Fine words")),
                listing(now - 2 * 3600, now - 3600, "%%% not base64 ===", "@@@"),
                QJsonObject{{"title", QString::fromLatin1(base64("No times"))}, {"has_archive", 1}},
                listing(now - 600, now + 1200, base64("On air"), base64("Still running")),
            };
            return QHttpServerResponse(QJsonObject{{"epg_listings", listings}});
        });
        // Port 0 lets the system pick a free port, so parallel test runs do not collide.
        m_brokenPort = m_brokenGuide.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_brokenPort != 0);
    }

    void init() {
        m_root = std::make_unique<TestComposition>();
        // Storage is opened asynchronously; waiting here ensures that it is ready before a test
        // body uses the services.
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
    }

    void cleanup() { m_root.reset(); }

    // Days are the viewer's local dates; on opening, the day's tiles also hold what is on air.
    void daysAndTiles_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QString>("day");
        // An empty "now" stands for a call without an on-air instant, as for a tab other than the
        // opening one.
        QTest::addColumn<QString>("now");
        // Expected tiles are named by their UTC start. In the first row it is 00:30 on the 15th in
        // Berlin; the programme from 22:00Z to 00:00Z started at 23:00 on the 14th and ends at
        // 01:00, so it joins the two that start on the 15th. The one that ended at 22:00Z does
        // not.
        QTest::addColumn<QStringList>("tiles");
        // Berlin is UTC+1 in January.
        QTest::newRow("opened at 00:30 with yesterday's late programme on air")
            << "Europe/Berlin"
            << "2026-01-14T21:00:00Z/2026-01-14T22:00:00Z,2026-01-14T22:00:00Z/2026-01-15T00:00:00Z,"
               "2026-01-15T00:00:00Z/2026-01-15T01:00:00Z,2026-01-15T01:00:00Z/2026-01-15T02:00:00Z"
            << QStringList{"2026-01-14", "2026-01-15"} << "2026-01-15" << "2026-01-14T23:30:00Z"
            << QStringList{"2026-01-14T22:00:00Z", "2026-01-15T00:00:00Z", "2026-01-15T01:00:00Z"};
        // The starts are 22:00 and 23:00 on the 14th and 01:00 on the 15th local time, so the
        // first two belong to the asked day, although the second runs past midnight.
        QTest::newRow("another day's tab leaves out what is on air")
            << "Europe/Berlin"
            << "2026-01-14T21:00:00Z/2026-01-14T22:00:00Z,2026-01-14T22:00:00Z/2026-01-15T00:00:00Z,"
               "2026-01-15T00:00:00Z/2026-01-15T01:00:00Z"
            << QStringList{"2026-01-14", "2026-01-15"} << "2026-01-14" << QString()
            << QStringList{"2026-01-14T21:00:00Z", "2026-01-14T22:00:00Z"};
        // The clocks go back at 03:00 on 25 October 2026: 22:30 UTC is 00:30 on the 25th before
        // the change and 23:30 on the 25th after it.
        QTest::newRow("daylight saving time ends")
            << "Europe/Berlin"
            << "2026-10-24T21:30:00Z/2026-10-24T22:30:00Z,2026-10-24T22:30:00Z/2026-10-25T01:30:00Z,"
               "2026-10-25T22:30:00Z/2026-10-25T23:30:00Z,2026-10-25T23:30:00Z/2026-10-26T00:30:00Z"
            << QStringList{"2026-10-24", "2026-10-25", "2026-10-26"} << "2026-10-25" << QString()
            << QStringList{"2026-10-24T22:30:00Z", "2026-10-25T22:30:00Z"};
        // Kolkata is UTC+5:30, so 18:00Z is 23:30 on 1 March and 18:30Z is exactly midnight: a
        // programme starting at midnight belongs to the new day.
        QTest::newRow("half-hour zone")
            << "Asia/Kolkata" << "2026-03-01T18:00:00Z/2026-03-01T18:30:00Z,2026-03-01T18:30:00Z/2026-03-01T19:00:00Z"
            << QStringList{"2026-03-01", "2026-03-02"} << "2026-03-02" << QString()
            << QStringList{"2026-03-01T18:30:00Z"};
        QTest::newRow("no programmes") << "UTC" << QString() << QStringList() << "2026-01-01" << QString()
                                       << QStringList();
    }
    void daysAndTiles() {
        QFETCH(QString, zone);
        QFETCH(QString, guide);
        QFETCH(QStringList, days);
        QFETCH(QString, day);
        QFETCH(QString, now);
        QFETCH(QStringList, tiles);
        // The zone is passed in explicitly, which keeps the result independent of the machine's
        // own zone. An id missing from the system's zone data fails at the validity check instead
        // of as a puzzling day mismatch.
        const QTimeZone timeZone(zone.toLatin1());
        QVERIFY(timeZone.isValid());
        const ProgramList list = programs(guide);
        QCOMPARE(CatchUpScreenController::daysOf(list, timeZone), days);
        const auto onAirAt = now.isEmpty() ? std::nullopt : std::optional(utc(now));
        // The comparison covers order as well as membership.
        QCOMPARE(starts(CatchUpScreenController::programsOf(list, day, timeZone, onAirAt)), tiles);
    }

    void durationText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("90 minutes") << qint64(5400) << "1h 30min";
        // The minutes part is dropped when it is zero, but the space after the hours stays, so the
        // expected text ends in a space.
        QTest::newRow("an hour") << qint64(3600) << "1h ";
        QTest::newRow("45 minutes") << qint64(2700) << "45min";
        // Seconds are cut off, not rounded: 3599 is 59 minutes and 59 seconds and gives 59.
        QTest::newRow("59:59") << qint64(3599) << "59min";
        QTest::newRow("under a minute") << qint64(59) << "";
        // A negative length, from a programme whose stop lies before its start, gives empty text
        // instead of a negative number.
        QTest::newRow("stop before start") << qint64(-600) << "";
    }
    void durationText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(CatchUpScreenController::durationText(seconds), text);
    }

    // Browse mode lists only categories with archive channels and only those channels; a locked
    // category never appears; the first channel's programmes open on today's tab.
    void browseListsArchiveChannels() {
        loadDemoPanel();
        auto screen = openScreen();
        const ContentStore& store = services().contentStore;
        const int categories = screen->categories()->count();
        QVERIFY(categories > 0);
        // Strictly fewer, so the screen must leave out at least one category that the store lists.
        QVERIFY(categories < int(store.categories(ContentsType::channel).size()));
        for (int row = 0; row < categories; ++row) {
            const auto category = screen->categories()->recordAt(row);
            QCOMPARE(PseudoCategory::of(category->id), PseudoCategory::None);
            // The channel list is refilled within this call, so it can be read without waiting.
            screen->selectCategory(row);
            QVERIFY(screen->channels()->count() > 0);
            for (int channel = 0; channel < screen->channels()->count(); ++channel) {
                QVERIFY(screen->channels()->recordAt(channel)->tvArchived);
                QCOMPARE(screen->channels()->recordAt(channel)->categoryId, category->id);
            }
        }

        // The lock goes on the first row, the one a new screen would otherwise open on. The second
        // screen must therefore skip it and select the category that follows.
        const QString locked = screen->categories()->recordAt(0)->id;
        services().parental.setLockedCategories(ContentsType::channel, {locked});
        auto again = openScreen();
        QCOMPARE(again->categories()->count(), categories - 1);
        QCOMPARE(again->categories()->rowOf(locked), -1);

        QCOMPARE(again->selectedCategoryIndex(), 0);
        QCOMPARE(again->selectedChannelIndex(), 0);
        // The guide request is already under way when openScreen() returns. Its answer needs the
        // event loop, which the next line keeps running.
        QVERIFY(again->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!again->loading(), kWaitMs);
        QVERIFY(again->days().size() >= 2);
        QCOMPARE(again->days().at(again->selectedDayIndex()), QDate::currentDate().toString("yyyy-MM-dd"));
        QVERIFY(!again->tiles().isEmpty());
        QCOMPARE(again->selectedProgramIndex(), 0);
        // Only programmes the archive keeps are listed.
        for (const auto& program : again->dayPrograms())
            QVERIFY(program->hasArchive);
        // The store holds the same records in the same order as the tab, which lets a tile's index
        // serve as the store's programme index.
        QCOMPARE(services().contentStore.programs().value_or(ProgramList()), again->dayPrograms());
    }

    // A finished programme opens the player page once; one still on air is refused with a toast.
    void choosingAProgramme() {
        loadDemoPanel();
        auto screen = openScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading() && !screen->tiles().isEmpty(), kWaitMs);
        Navigator& navigator = services().navigator;
        // Created after the screen is open, so it counts just the page requests made by
        // openProgram().
        QSignalSpy pushes(&navigator, &Navigator::pushRequested);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // A reference to the controller's own list, so an iterator's distance from begin() is the
        // index that openProgram() expects.
        const ProgramList& day = screen->dayPrograms();
        const auto onAir = std::find_if(day.begin(), day.end(), [now](const auto& p) { return p->onAirAt(now); });
        const auto past = std::find_if(day.begin(), day.end(), [now](const auto& p) { return p->stopSeconds() <= now; });
        QVERIFY(onAir != day.end());
        QVERIFY(past != day.end());

        screen->openProgram(int(onAir - day.begin()));
        QCOMPARE(pushes.size(), 0);
        QVERIFY(services().dialogs.toastVisible());
        QCOMPARE(services().dialogs.toastText(), QStringLiteral("Unavailable to play the program"));

        const int index = int(past - day.begin());
        screen->openProgram(index);
        QCOMPARE(pushes.size(), 1);
        // Argument 1 is the page name; argument 0 is the number handed back to onPageRemoved()
        // below.
        QCOMPARE(pushes.at(0).at(1).toString(), QStringLiteral("CatchUpPlayer"));
        QCOMPARE(services().contentStore.selectedProgram(), index);
        QCOMPARE(services().contentStore.selectedProgramRecord(), *past);
        // A repeated choice while the page is open, such as a double click, requests nothing more.
        screen->openProgram(index);
        QCOMPARE(pushes.size(), 1);
        // No real page exists here, so the test itself reports the removal; after that the same
        // programme can be opened again.
        navigator.onPageRemoved(pushes.at(0).at(0).toInt());
        screen->openProgram(index);
        QCOMPARE(pushes.size(), 2);
    }

    // Another day tab shows only its own programmes; choosing a channel starts again on today.
    void dayTabs() {
        loadDemoPanel();
        auto screen = openScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading() && screen->days().size() >= 2, kWaitMs);
        const int first = 0;
        screen->selectDay(first);
        const QString day = screen->days().at(first);
        // The start is converted in the machine's zone, as the screen groups by local date.
        for (const auto& program : screen->dayPrograms())
            QCOMPARE(QDateTime::fromSecsSinceEpoch(program->startSeconds()).toString("yyyy-MM-dd"), day);
        // An index equal to the size is one past the last tab; it is ignored and the selection
        // stays.
        screen->selectDay(int(screen->days().size()));
        QCOMPARE(screen->selectedDayIndex(), first);
        // The selected category may hold a single archive channel, in which case there is nothing
        // to switch to.
        if (screen->channels()->count() > 1) {
            screen->selectChannel(1);
            // The old tabs vanish within the call, so one channel's days are not shown while
            // another's guide loads.
            QVERIFY(screen->days().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
            QCOMPARE(screen->days().at(screen->selectedDayIndex()), QDate::currentDate().toString("yyyy-MM-dd"));
        }
    }

    // Channel mode: broken titles and descriptions show empty, a listing without times is left
    // out, and nothing still on air plays.
    void brokenGuide() {
        services().panel.setAccount(
            {QStringLiteral("http://127.0.0.1:%1").arg(m_brokenPort), QStringLiteral("u"), QStringLiteral("p")});
        auto screen = openScreen(channelRecord(QStringLiteral("5")));
        QVERIFY(screen->channelMode());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading() && !screen->tiles().isEmpty(), kWaitMs);
        QCOMPARE(screen->categories()->count(), 0);
        // Titles are collected in tile order, so a position in this list is also the programme
        // index for selectProgram() and openProgram().
        QStringList titles;
        for (const QVariant& tile : screen->tiles())
            titles.append(tile.toMap().value("title").toString());
        QVERIFY(titles.contains(QStringLiteral("On air")));
        // An empty string equals a default QString, so this finds the listings whose title was
        // empty or could not be decoded.
        QVERIFY(titles.contains(QString()));
        QVERIFY(!titles.contains(QStringLiteral("No times")));
        screen->selectProgram(int(titles.indexOf(QStringLiteral("On air"))));
        QCOMPARE(screen->selectedProgram().value("description").toString(), QStringLiteral("Still running"));

        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);
        screen->openProgram(int(titles.indexOf(QStringLiteral("On air"))));
        QCOMPARE(pushes.size(), 0);
    }

    // A guide request that fails, or a channel the panel has no guide for, leaves an empty panel
    // without a spinner.
    void failedGuideLeavesAnEmptyPanel_data() {
        QTest::addColumn<QString>("address");
        // Nothing is expected to listen on port 1, so the connection fails at once instead of
        // running into a timeout.
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:1");
        // An empty address selects the demo panel, which answers but has no channel with the id
        // used below.
        QTest::newRow("unknown channel") << QString();
    }
    void failedGuideLeavesAnEmptyPanel() {
        QFETCH(QString, address);
        services().panel.setAccount({address.isEmpty() ? m_portal->baseUrl().chopped(1) : address,
                                     QStringLiteral("demo"), QStringLiteral("demo")});
        auto screen = openScreen(channelRecord(QStringLiteral("987654")));
        // Loading must end on failure as well, or the spinner would stay.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QVERIFY(screen->days().isEmpty());
        QVERIFY(screen->tiles().isEmpty());
        // With no tiles the selection is -1 and its details are an empty map.
        QCOMPARE(screen->selectedProgramIndex(), -1);
        QVERIFY(screen->selectedProgram().isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatchUpScreen)
#include "test_catch_up_screen.moc"
