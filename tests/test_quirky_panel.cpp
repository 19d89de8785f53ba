/*
 * Runs one set of checks twice, against a panel started plainly and one started with --quirks, and
 * expects the player to read the same content from both. Both panels are started and logged into
 * once, before the first test, and are then shared by the tests through a map keyed by row name. A
 * test picks its panel from the current data row, asks the player's repositories for content, and
 * compares the result with a catalogue built inside the test process. The catch-up and short guide
 * tests instead fetch the panel's raw answer over HTTP, since programme times depend on the
 * present moment.
 */
#include "data/content/channel_programs.h"
#include "data/content/content_facts.h"
#include "data/content/content_repository.h"
#include "data/content/series_episodes.h"
#include "data/records/play_list_model.h"
#include "data/session/panel_session.h"
#include "panel_catalogue.h"
#include "state/player/player_repository.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "support/portal_process.h"
#include "support/test_composition.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <ctime>
#include <map>
#include <memory>

// The player against the demo panel as it is and as careless real panels answer (--quirks):
// the same checks on both, each comparing what our readers make of the panel with the plain
// catalogue's own values.
namespace {

// The format carries no zone, so a parsed time means nothing until the caller says which clock it
// belongs to.
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// The quirky panel's wall clock runs three hours ahead of UTC.
constexpr qint64 quirkyAhead = 3 * 3600;

// One panel and the player's object graph logged into it.
struct PanelUnderTest {
    // Declared before root, so on destruction the player's objects go first and the panel process
    // they talk to goes last.
    PortalProcess portal;
    std::unique_ptr<TestComposition> root;
    // Selects the expected value in the few checks where the two panels must differ, such as the
    // clock offset.
    bool quirks = false;
};

// A body that is not a JSON array gives an empty list rather than an error, so loops over it
// simply do not run.
QJsonArray jsonList(const QByteArray& body) {
    return QJsonDocument::fromJson(body).array();
}

// A number the plain catalogue sends as a number or as its text, as text.
QString plainText(const QJsonValue& value) {
    // Fifteen significant digits keep long ids whole: 1234567 stays "1234567", where the default
    // six digits would give "1.23457e+06". Values that are neither number nor text become empty.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
}

// Puts ratings in one form so that only their value is compared: "7.5" and "7.50" both become
// "7.50". Text that is not a number, the empty string included, becomes "0.00".
QString ratingText(const QString& rating) {
    return QString::number(rating.toDouble(), 'f', 2);
}

} // namespace

class TestQuirkyPanel : public QObject {
    Q_OBJECT

private:
    // Holds the panels from initTestCase to cleanupTestCase. The keys must equal the strings in
    // panelRows, as panel() looks them up directly.
    std::map<QString, std::unique_ptr<PanelUnderTest>> m_panels;
    const PanelCatalogue m_catalogue = PanelCatalogue::demo();
    QNetworkAccessManager m_http;
    QByteArray m_savedTz;

    // Shared by the _data slots. Qt Test calls name_data before name and then runs name once for
    // each row added here.
    static void panelRows() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("plain") << QStringLiteral("plain");
        QTest::newRow("quirks") << QStringLiteral("quirks");
    }

    // Works only while a test with panelRows data is running, because QFETCH reads the current
    // row. A row without a matching map entry makes at() throw.
    PanelUnderTest& panel() {
        QFETCH(QString, panel);
        return *m_panels.at(panel);
    }

    static AppServices services(PanelUnderTest& panel) { return panel.root->services(); }

    // The address is taken by value because the coroutine outlives the call expression, and a
    // reference could dangle once it suspends at co_await.
    QCoro::Task<QByteArray> get(QString url) {
        QNetworkReply* reply = m_http.get(QNetworkRequest(QUrl(url)));
        co_await reply;
        // Deletion is only scheduled here and happens back in the event loop, so reading the reply
        // on the next line is still valid.
        reply->deleteLater();
        co_return reply->readAll();
    }

    // Blocks the test while an event loop runs the request. An answer that is not a JSON object
    // comes back empty, which the callers notice as missing listings.
    QJsonObject fetchObject(const QString& url) {
        return QJsonDocument::fromJson(QCoro::waitFor(get(url))).object();
    }

private Q_SLOTS:
    void initTestCase() {
        // The expected clock offsets are those of a machine on UTC.
        m_savedTz = qgetenv("TZ");
        // Must come before the logins below, because login() expects offsets of exactly 0 and
        // -10800 seconds.
        qputenv("TZ", "UTC0");
        // Makes the C library reread TZ; changing the variable alone need not affect a zone it has
        // already loaded.
        tzset();
        for (const bool quirks : {false, true}) {
            auto tested = std::make_unique<PanelUnderTest>();
            tested->quirks = quirks;
            QString error;
            // A failed check returns from this function at once, and Qt Test then runs none of the
            // test functions.
            QVERIFY2(tested->portal.start(quirks ? QStringList{"--quirks"} : QStringList{}, &error),
                     qPrintable(error));
            tested->root = std::make_unique<TestComposition>();
            const AppServices services = tested->root->services();
            QString base = tested->portal.base();
            // Drops the last character of the base address, as the path appended below brings its
            // own leading slash.
            base.chop(1);
            // The playlist must be stored before select() is called, and its id "1" is the one
            // passed there.
            services.playlistStore.setPlaylists({PlayListModel{
                "1", base + "/get.php?username=demo&password=demo&type=m3u_plus&output=ts", "Panel"}});
            // Waits for the startup flow to finish, so the tests find a session that is already
            // set up.
            QCoro::waitFor(services.startupFlow.select(QStringLiteral("1"), true));
            // Only the pointer moves into the map; the panel object stays where it is, so
            // references handed out by panel() remain valid until the map is cleared.
            m_panels.emplace(quirks ? QStringLiteral("quirks") : QStringLiteral("plain"), std::move(tested));
        }
    }

    void cleanupTestCase() {
        // Takes the player and panels down while the test zone is still in force.
        m_panels.clear();
        // An unset TZ and an empty one both read as empty here, and both end up unset.
        if (m_savedTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_savedTz);
        tzset();
    }

    void login_data() { panelRows(); }

    // The login is accepted and the account's numbers read whether the panel sends them as
    // numbers or as text; the clock offset is the panel's zone.
    void login() {
        PanelUnderTest& tested = panel();
        const PanelSession& session = services(tested).panel;
        // The playlist was given as a get.php address asking for m3u output, yet the session has
        // to be that of a panel account.
        QVERIFY(!session.isM3u());
        QCOMPARE(session.username(), QStringLiteral("demo"));
        QVERIFY(!session.expireAt().isEmpty());
        QCOMPARE(session.maxConnections(), 2);
        QCOMPARE(session.activeConnections(), 0); // no stream is open at login
        // The offset is the machine's clock minus the panel's: with the machine on UTC and the
        // panel three hours ahead it is -10800.
        QCOMPARE(session.timeOffset(), tested.quirks ? -quirkyAhead : 0);
    }

    void categories_data() { panelRows(); }

    void categories() {
        ContentRepository& contents = services(panel()).contents;
        const QList<std::pair<ContentsType, QByteArray>> kinds{
            {ContentsType::channel, m_catalogue.liveCategories()},
            {ContentsType::movie, m_catalogue.vodCategories()},
            {ContentsType::series, m_catalogue.seriesCategories()}};
        for (const auto& [type, plain] : kinds) {
            QStringList expected;
            for (const QJsonValue& category : jsonList(plain))
                expected << category["category_id"].toString() + '=' + category["category_name"].toString();
            QStringList read;
            // The first three are the player's own (recent, all, favourites).
            for (const auto& category : QCoro::waitFor(contents.getCategories(type)).mid(3))
                read << category->id + '=' + category->title;
            // Comparing whole lists checks order and count as well as the values.
            QCOMPARE(read, expected);
        }
    }

    void channels_data() { panelRows(); }

    // Ids, names, categories, dial numbers and archive flags, whatever their JSON types.
    void channels() {
        QStringList expected;
        for (const QJsonValue& channel : jsonList(m_catalogue.liveStreams({}))) {
            expected << QStringList{plainText(channel["stream_id"]), channel["name"].toString(),
                                    channel["category_id"].toString(), plainText(channel["num"]),
                                    channel["tv_archive"].toInt() == 1 ? "archive" : "live"}
                            .join('|');
        }
        QStringList read;
        for (const auto& channel : QCoro::waitFor(services(panel()).contents.getChannels())) {
            read << QStringList{channel->id, channel->title, channel->categoryId, channel->number,
                                channel->tvArchived ? "archive" : "live"}
                        .join('|');
        }
        QCOMPARE(read, expected);
        // Makes sure at least one archived channel exists, without which the archive flag would be
        // compared only in its "live" state.
        QVERIFY(expected.filter("|archive").size() > 0);
    }

    void movies_data() { panelRows(); }

    void movies() {
        QStringList expected;
        for (const QJsonValue& movie : jsonList(m_catalogue.vodStreams({}))) {
            // The rating goes through both helpers, first to text and then to two decimals,
            // because the reader's text may be formatted differently from the catalogue's.
            expected << QStringList{plainText(movie["stream_id"]),
                                    movie["name"].toString(),
                                    movie["category_id"].toString(),
                                    ratingText(plainText(movie["rating"])),
                                    movie["container_extension"].toString(),
                                    plainText(movie["tmdb"])}
                            .join('|');
        }
        QStringList read;
        for (const auto& movie :
             QCoro::waitFor(services(panel()).contents.getContents(ContentsType::movie))) {
            read << QStringList{movie->id,        movie->title, movie->categoryId, ratingText(movie->rating),
                                movie->extension, movie->tmdb}
                        .join('|');
        }
        QCOMPARE(read, expected);
    }

    void series_data() { panelRows(); }

    void series() {
        QStringList expected;
        for (const QJsonValue& show : jsonList(m_catalogue.series({}))) {
            expected << QStringList{plainText(show["series_id"]), show["name"].toString(),
                                    show["category_id"].toString(), ratingText(plainText(show["rating"]))}
                            .join('|');
        }
        QStringList read;
        for (const auto& show :
             QCoro::waitFor(services(panel()).contents.getContents(ContentsType::series))) {
            // Checked only for being present; the icon is not part of the comparison with the
            // catalogue.
            QVERIFY(!show->icon.isEmpty());
            read << QStringList{show->id, show->title, show->categoryId, ratingText(show->rating)}.join('|');
        }
        QCOMPARE(read, expected);
    }

    void movieDetails_data() { panelRows(); }

    // Every movie's details are read; "info": [] is a movie without details, not a broken answer.
    void movieDetails() {
        PanelUnderTest& tested = panel();
        ContentRepository& contents = services(tested).contents;
        int withoutInfo = 0;
        for (const QJsonValue& movie : jsonList(m_catalogue.vodStreams({}))) {
            const QString id = plainText(movie["stream_id"]);
            const QJsonObject details = QCoro::waitFor(contents.getDetails(ContentsType::movie, id));
            const QJsonObject data = details["movie_data"].toObject();
            QCOMPARE(plainText(data["stream_id"]), id);
            // JSON arrays compare by type as well as value, so 3 and "3" would count as different
            // here.
            QCOMPARE(data["category_ids"].toArray(), movie["category_ids"].toArray());
            bool ok = false;
            const ContentFacts facts = ContentFacts::fromDetails(ContentsType::movie, details, &ok);
            // An array must be an empty one and must give empty facts. The loop then moves on,
            // since the checks below need details to compare.
            if (details["info"].isArray()) {
                QVERIFY2(details["info"].toArray().isEmpty(), qPrintable(id));
                QVERIFY(facts.isEmpty());
                ++withoutInfo;
                continue;
            }
            QVERIFY2(ok, qPrintable(id));
            QCOMPARE(facts.description,
                     movie["title"].toString() + QStringLiteral(" follows a stranger who arrives in town."));
            QVERIFY(facts.duration.startsWith(QStringLiteral("1hr ")));
            QCOMPARE(ratingText(facts.rating), ratingText(plainText(movie["rating"])));
            QVERIFY(!facts.backdrop.isEmpty());
        }
        // The plain panel must send no empty info at all and the quirky one at least one, which
        // proves the branch above was really exercised.
        QCOMPARE(withoutInfo > 0, tested.quirks);
    }

    void seriesDetails_data() { panelRows(); }

    // Seasons and episodes of every series, episodes without details among them.
    void seriesDetails() {
        ContentRepository& contents = services(panel()).contents;
        const QList<std::shared_ptr<ContentModel>> shows =
            QCoro::waitFor(contents.getContents(ContentsType::series));
        // Without this check, a short or empty list would let the loop below pass with series left
        // unchecked.
        QCOMPARE(shows.size(), m_catalogue.sizes().series);
        for (const auto& show : shows) {
            const QJsonObject plain = QJsonDocument::fromJson(m_catalogue.seriesInfo({}, show->id)).object();
            // The demo's seasons are single digits: the object's key order is theirs.
            QJsonArray groups = plain["episodes"].toArray();
            // Episodes may come as a list of seasons or as an object keyed by season. The
            // conversion that does not fit yields an empty value, so only one of the two fills
            // groups.
            const QJsonObject bySeason = plain["episodes"].toObject();
            for (const QString& season : bySeason.keys())
                groups.append(bySeason[season]);
            QStringList expected;
            for (const QJsonValue& group : std::as_const(groups)) {
                // Flattens the seasons into one list in season order, the order in which the
                // reader must return its episodes.
                for (const QJsonValue& episode : group.toArray())
                    expected << QStringList{episode["id"].toString(), plainText(episode["season"]),
                                            episode["title"].toString()}
                                    .join('|');
            }

            const QJsonObject details = QCoro::waitFor(contents.getDetails(ContentsType::series, show->id));
            bool ok = false;
            const ContentFacts facts = ContentFacts::fromDetails(ContentsType::series, details, &ok);
            QVERIFY2(ok, qPrintable(show->id));
            QCOMPARE(facts.description, plain["info"]["plot"].toString());
            const auto read = SeriesEpisodes::fromDetails(*show, details, {}, QStringLiteral("Season"));
            QVERIFY2(read, qPrintable(show->id));
            QStringList episodes;
            for (const auto& episode : read->episodes)
                episodes << QStringList{episode->id, episode->season, episode->title}.join('|');
            QCOMPARE(episodes, expected);
            // The episode list alone would not show a season that was lost or split, so the groups
            // are counted too.
            QCOMPARE(read->seasons.size(), groups.size());
        }
    }

    void catchUp_data() { panelRows(); }

    // A past programme's times are the real ones, and its timeshift address names its start on
    // the panel's own wall clock.
    void catchUp() {
        PanelUnderTest& tested = panel();
        const AppServices services = this->services(tested);
        const QString channel = QStringLiteral("1");
        const ChannelPrograms archived = QCoro::waitFor(services.contents.getPrograms(channel, true));
        const QJsonObject table =
            fetchObject(tested.portal.apiUrl() + QStringLiteral("&action=get_simple_data_table&stream_id=1"));
        // Keyed by id so that the programme chosen below can be matched with its raw listing
        // wherever it stands in the answer.
        QHash<QString, QJsonObject> listings;
        for (const QJsonValue& listing : table["epg_listings"].toArray())
            listings.insert(listing["id"].toString(), listing.toObject());

        const qint64 now = QDateTime::currentSecsSinceEpoch();
        std::shared_ptr<ProgramModel> past;
        for (const auto& program : archived.programs) {
            // Keeps the last match in list order. With now at 12:00, a programme that stopped at
            // 08:30 qualifies and one that stopped at 09:00 does not.
            if (program->stopSeconds() < now - 3 * 3600)
                past = program;
        }
        // Stops the test before the pointer is used if the archive holds no programme that old.
        QVERIFY(past);
        QVERIFY(listings.contains(past->id));
        const QJsonObject listing = listings.value(past->id);
        // The timestamps are sent as text and count real seconds since the epoch, so they are the
        // same measure on both panels.
        QCOMPARE(past->startSeconds(), listing["start_timestamp"].toString().toLongLong());
        QCOMPARE(past->stopSeconds(), listing["stop_timestamp"].toString().toLongLong());
        // The panel's text is its wall clock, hours ahead with quirks.
        QDateTime wallStart = QDateTime::fromString(listing["start"].toString(), timeFormat);
        QVERIFY(wallStart.isValid());
        // Relabels the parsed time as UTC without shifting its digits, so the subtraction below
        // gives the wall clock's lead directly.
        wallStart.setTimeSpec(Qt::UTC);
        // For a programme starting at 12:00 UTC the quirky panel writes 15:00, a difference of
        // 10800 seconds; the plain one writes 12:00.
        QCOMPARE(wallStart.toSecsSinceEpoch() - past->startSeconds(), tested.quirks ? quirkyAhead : 0);

        const QUrl address(services.player.getProgramPlayUrl(channel, *past));
        QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("start")),
                 wallStart.toString(QStringLiteral("yyyy-MM-dd:HH-mm")));
        // The length is given in minutes.
        QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("duration")), QStringLiteral("30"));

        const ChannelPrograms all = QCoro::waitFor(services.contents.getPrograms(channel, false));
        QVERIFY(all.currentProgram);
        // The minute of slack covers a programme change between reading now and getting the
        // answer: with now at 11:59:59, a programme starting at 12:00:00 is still accepted.
        QVERIFY(all.currentProgram->startSeconds() <= now + 60 &&
                all.currentProgram->stopSeconds() > now - 60);
    }

    void shortGuide_data() { panelRows(); }

    // The short guide: the programme on air and the next ones, as many as asked (4 unasked),
    // its end read from "end" or, on XCVM-style panels, from "stop".
    void shortGuide() {
        PanelUnderTest& tested = panel();
        const qint64 offset = services(tested).panel.timeOffset();
        // A null limit leaves the parameter out of the query, while "junk" sends one that is not a
        // number; both must give the default of four.
        for (const auto& [limit, count] : {std::pair{QString(), 4}, std::pair{QStringLiteral("2"), 2},
                                           std::pair{QStringLiteral("junk"), 4}}) {
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            const QString query = QStringLiteral("&action=get_short_epg&stream_id=2") +
                                  (limit.isNull() ? QString() : QStringLiteral("&limit=") + limit);
            const QJsonObject answer = fetchObject(tested.portal.apiUrl() + query);
            const QJsonArray listings = answer["epg_listings"].toArray();
            // Also protects the first() and at() calls below, which need a list of this length.
            QCOMPARE(listings.size(), count);
            // True only when "end" is text that does not parse as a date and time, which must hold
            // on the quirky panel and not on the plain one.
            QCOMPARE(listings.first()["end"].isString() &&
                         !QDateTime::fromString(listings.first()["end"].toString(), timeFormat).isValid(),
                     tested.quirks);
            // Parses the answer fetched above instead of asking the repository, so the programmes
            // and the raw listings come from the same moment.
            const ChannelPrograms programs = ChannelPrograms::fromAnswer(answer, offset, now, false);
            QCOMPARE(programs.programs.size(), count);
            for (int i = 0; i < count; ++i) {
                const auto& program = programs.programs.at(i);
                QCOMPARE(program->startSeconds(), listings.at(i)["start_timestamp"].toString().toLongLong());
                // A wrongly read end would show here, as the demo's programmes last half an hour.
                QCOMPARE(program->stopSeconds() - program->startSeconds(), qint64(1800));
            }
            const auto& first = programs.programs.first();
            QVERIFY(first->startSeconds() <= now + 60 && first->stopSeconds() > now - 60);
        }
    }
};

// Supplies main(). The moc file included after it is needed because the Q_OBJECT class is defined
// in a source file, not a header.
QTEST_MAIN(TestQuirkyPanel)
#include "test_quirky_panel.moc"
