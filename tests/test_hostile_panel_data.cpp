/*
 * Feeds awkward panel answers through the content repository and checks the models that come out:
 * missing, huge or non-Latin names, odd icons and numbers, and broken programme listings. A local
 * HTTP server, started once, picks a fixture by the request's action. Each test and each data row
 * gets a new composition whose panel account points at that server. Client and server share one
 * thread, so QCoro::waitFor() has to keep the event loop turning for a request to be answered.
 * Expected texts are either written out or read from the same fixture.
 */
#include "core/codec/base64_text.h"
#include "data/content/content_repository.h"
#include "data/storage/storage_repository.h"
#include "support/test_composition.h"

#include <QDateTime>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

namespace {

// Gives an empty array when the file cannot be opened, which initTestCase() turns into a failure.
// The directory macro has to be a string literal, since it is joined to the path at compile time.
QByteArray hostile(const QString& name) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/hostile/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's own value of `key` in the element whose `idKey` is `id`.
QString fixtureText(const QByteArray& body, const char* idKey, const QString& id, const char* key) {
    for (const QJsonValue& element : QJsonDocument::fromJson(body).array()) {
        const QJsonObject object = element.toObject();
        // Going through QVariant makes the id comparable whether the fixture has it as a number or
        // as text: 103 and "103" both match.
        if (object.value(idKey).toVariant().toString() == id)
            return object.value(key).toString();
    }
    // An unknown id gives empty text, and so does a value that is not a string, so callers cannot
    // tell the two apart.
    return {};
}

// The panel time the EPG fixture's listings are written around.
const QString kReference = QStringLiteral("2024-01-15 12:00:00");

} // namespace

// The hostile panel answers of tests/fixtures/hostile through the real content client, served
// by a panel stand-in on loopback.
class TestHostilePanelData : public QObject {
    Q_OBJECT

private:
    QHttpServer m_http;
    // Picked by the system when the server starts, so that parallel runs do not collide.
    quint16 m_port = 0;
    std::unique_ptr<TestComposition> m_app;

    ContentRepository& repo() { return m_app->services().contents; }

private Q_SLOTS:
    void initTestCase() {
        const QHash<QString, QString> files{{"get_live_categories", "live_categories.json"},
                                            {"get_live_streams", "live_streams.json"},
                                            {"get_simple_data_table", "epg_table.json"}};
        // Iterating a QHash yields its values, here the file names. A missing fixture stops the
        // run at once instead of showing up later as an empty list.
        for (const QString& file : files)
            QVERIFY2(!hostile(file).isEmpty(), qPrintable(file));
        // The map is captured by value because the handler is still called after this function has
        // returned.
        m_http.route("/player_api.php", [files](const QHttpServerRequest& request) {
            const QString action = QUrlQuery(request.url()).queryItemValue("action");
            // Any action without a fixture gets a 404.
            if (!files.contains(action))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("application/json", hostile(files.value(action)));
        });
        // Port 0 asks the system for a free port; a result of 0 means that listening failed.
        m_port = m_http.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }

    void init() {
        // Runs before every test and every data row, so the clock offset set in programGuide()
        // cannot reach another test.
        m_app = std::make_unique<TestComposition>();
        QCoro::waitFor(m_app->services().storage.initDataStorage("P1"));
        // The user name and password are arbitrary, as the server looks only at the action.
        m_app->services().panel.setAccount({QStringLiteral("http://127.0.0.1:%1").arg(m_port), "u", "p"});
    }

    void cleanup() { m_app.reset(); }

    void liveCategories() {
        const auto categories = QCoro::waitFor(repo().getCategories(ContentsType::channel));
        QStringList ids;
        for (const auto& category : categories)
            ids << category->id;
        // Three entries of the app's own come first, so the panel's category n sits at index n +
        // 2: category 2 is at index 4, category 7 at index 9. The index checks below rely on this.
        QCOMPARE(ids, (QStringList{"recent", "all", "favorites", "1", "2", "3", "4", "5", "6", "7"}));
        const QByteArray body = hostile("live_categories.json");
        // Category 1 gets a substitute title, as does category 7 at the end of this test.
        QCOMPARE(categories[3]->title, QStringLiteral("Unknown"));
        // The huge name has to arrive uncut; the next check compares its content as well.
        QCOMPARE(categories[4]->title.size(), 10000);
        QCOMPARE(categories[4]->title, fixtureText(body, "category_id", "2", "category_name"));
        for (int i : {5, 6, 7})
            QCOMPARE(categories[i]->title, fixtureText(body, "category_id", ids[i], "category_name"));
        // Written out here so that the Arabic text is also checked against something other than
        // the fixture read through the JSON parser.
        QCOMPARE(categories[5]->title, QStringLiteral("قنوات عربية"));
        QCOMPARE(categories[8]->title, QStringLiteral("Adult XXX"));
        QCOMPARE(categories[9]->title, QStringLiteral("Unknown"));
    }

    // One row for each channel in the fixture. The expected values show what is replaced (a
    // missing name), what is emptied (a null icon or category) and what is passed on as sent (icon
    // text that is no web address).
    void liveChannels_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title"); // empty: the fixture's own name
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<bool>("archive");
        // "num": kept when positive (a sub-channel too, leading zeros as written), else empty.
        QTest::addColumn<QString>("number");
        QTest::newRow("empty name, no icon") << "101"
                                             << "Unknown"
                                             << ""
                                             << "1" << false << "1";
        // The number is text, not an integer, so the sub-channel 10.1 keeps its fraction.
        QTest::newRow("enormous name") << "102"
                                       << ""
                                       << "http://127.0.0.1:1/logo/102.png"
                                       << "2" << false << "10.1";
        QTest::newRow("Arabic") << "103"
                                << ""
                                << "http://127.0.0.1:1/logo/103.png"
                                << "3" << false << "";
        QTest::newRow("Hebrew, icon not an address") << "104"
                                                     << ""
                                                     << "not a url"
                                                     << "4" << false << "";
        QTest::newRow("Chinese, empty icon") << "105"
                                             << ""
                                             << ""
                                             << "5" << false << "";
        QTest::newRow("Japanese, nulls") << "106"
                                         << ""
                                         << ""
                                         << "5" << false << "";
        // A null category becomes empty text rather than dropping the channel, and 007 keeps its
        // zeros.
        QTest::newRow("null name and category") << "107"
                                                << "Unknown"
                                                << ""
                                                << "" << false << "007";
        QTest::newRow("adult") << "108"
                               << ""
                               << "http://127.0.0.1:1/logo/108.png"
                               << "6" << true << "";
        // The icon is carried as plain text whatever its scheme; this row covers only the model's
        // value.
        QTest::newRow("text id, script icon") << "109"
                                              << ""
                                              << "javascript:alert(1)"
                                              << "3" << false << "12";
    }
    void liveChannels() {
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, categoryId);
        QFETCH(bool, archive);
        QFETCH(QString, number);
        const auto channels = QCoro::waitFor(repo().getChannels());
        // Every record converts, in the panel's order.
        QCOMPARE(channels.size(), 9);
        const auto found = std::find_if(channels.cbegin(), channels.cend(),
                                        [&id](const auto& channel) { return channel->id == id; });
        QVERIFY(found != channels.cend());
        const ChannelModel& channel = **found;
        // The fixture's ids run from 101 to 109 in order, so the id gives the expected position:
        // 105 has to be at index 4.
        QCOMPARE(found - channels.cbegin(), id.toInt() - 101);
        QCOMPARE(channel.title, title.isEmpty()
                                    ? fixtureText(hostile("live_streams.json"), "stream_id", id, "name")
                                    : title);
        // Needed because fixtureText() gives empty text when it finds nothing; an empty title
        // would then pass the comparison above.
        QVERIFY(!channel.title.isEmpty());
        QCOMPARE(channel.icon, icon);
        QCOMPARE(channel.categoryId, categoryId);
        QCOMPARE(channel.tvArchived, archive);
        QCOMPARE(channel.number, number);
    }

    // Out of order, overlapping, past and future listings, broken times and titles.
    void programGuide() {
        // Shifts the fixture's fixed times to the present. The offset is this machine's time minus
        // the panel's, so a listing that starts at the reference time starts about now on this
        // machine, and the checks do not depend on the day they run.
        const qint64 reference = QDateTime::fromString(kReference, "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch();
        // The panel's clock says the reference time now.
        m_app->services().panel.setTimeOffset(QDateTime::currentSecsSinceEpoch() - reference);
        const ChannelPrograms guide = QCoro::waitFor(repo().getPrograms("103"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();

        // Built in step with guide.programs, so a position found in this list can be used as an
        // index there.
        QStringList ids;
        for (const auto& program : guide.programs)
            ids << program->id;
        // Listings without a readable start are left out; the rest come in time order.
        QCOMPARE(ids, (QStringList{"yesterday", "past", "on-air", "overlap", "broken-title", "later",
                                   "tomorrow"}));
        // The timestamps are text and are converted first, so that they compare as numbers.
        for (qsizetype i = 1; i < guide.programs.size(); ++i)
            QVERIFY(guide.programs[i - 1]->startTimestamp.toLongLong() <=
                    guide.programs[i]->startTimestamp.toLongLong());

        // Two listings are on air; the first in time order is the current one.
        QVERIFY(guide.currentProgram);
        QCOMPARE(guide.currentProgram->id, QStringLiteral("on-air"));
        // The start counts as on air and the stop does not, so of two back-to-back listings only
        // the later one is current at the moment they meet.
        QVERIFY(guide.currentProgram->startTimestamp.toLongLong() <= now);
        QVERIFY(now < guide.currentProgram->stopTimestamp.toLongLong());
        // The model keeps the title in base64 as the panel sent it; whoever shows it has to decode
        // it.
        QCOMPARE(Base64Text::decode(guide.currentProgram->title), QStringLiteral("نشرة الأخبار"));
        // A title that is not base64 stays as sent; decoding it gives nothing instead of noise.
        const auto broken = guide.programs[ids.indexOf("broken-title")];
        QCOMPARE(broken->title, QStringLiteral("@@not base64!"));
        // Failure is a missing value, not empty text, so a caller can tell a broken title from a
        // blank one.
        QCOMPARE(Base64Text::decode(broken->title), std::nullopt);

        // The archive list keeps the listings with archive, and still knows what is on air.
        const ChannelPrograms archive = QCoro::waitFor(repo().getPrograms("103", true));
        QStringList archiveIds;
        for (const auto& program : archive.programs)
            archiveIds << program->id;
        // The listing on air is not in this list, yet it is still the current programme below, so
        // the current one must not be looked up among the filtered listings.
        QCOMPARE(archiveIds, (QStringList{"yesterday", "past", "overlap"}));
        QVERIFY(archive.currentProgram);
        QCOMPARE(archive.currentProgram->id, QStringLiteral("on-air"));
    }
};

// No GUI is needed, but the core application this creates is: the server and the coroutines depend
// on its event loop.
QTEST_GUILESS_MAIN(TestHostilePanelData)
#include "test_hostile_panel_data.moc"
