/*
 * Runs the player's own ContentRepository against TMDB look-alikes: a portal in this process with
 * PanelApi and TmdbApi installed, and HostileServer, which sends whatever bytes a test gives it.
 * player() builds the program's graph with both TMDB addresses pointed at one server, and
 * getCasts() and getMoviesOfCast() then lead from movies to people and back. The calls are
 * coroutines; QCoro::waitFor() keeps the event loop running until they finish, so HostileServer
 * can answer from the same thread. Where a server fails or answers wrongly, the client is expected
 * to give an empty or shorter list.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "support/test_composition.h"
#include "tmdb_api.h"

#include <QCoroNetworkReply>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Has lower-case letters, which the "key of another case" row needs: toUpper() must give a
// different key.
const QString portalKey = QStringLiteral("portal-tmdb-key");

struct Answer {
    int status = 0;
    QByteArray body;
};

// The address is taken by value because the coroutine is suspended while the reply runs; the
// manager is only referred to and has to outlive the task.
QCoro::Task<Answer> download(QNetworkAccessManager& http, QUrl url) {
    QNetworkReply* reply = http.get(QNetworkRequest(url));
    co_await reply;
    // deleteLater() acts only when control is back in the event loop, so the status and body can
    // still be read on the next line.
    reply->deleteLater();
    co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// A TMDB server gone wrong on loopback: every request gets `response` as raw bytes and the
// connection closes; with `silent` it is read and never answered.
class HostileServer {
public:
    HostileServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so the queue is
            // emptied.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    // A request may come in pieces; the blank line ends its headers, and a GET has
                    // no body to wait for.
                    if (silent || !request->contains("\r\n\r\n"))
                        return;
                    socket->write(response);
                    // Closes only after the pending bytes have been written, so the whole response
                    // goes out.
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QByteArray response;
    bool silent = false;

private:
    QTcpServer m_server;
};

QByteArray rawAnswer(const QByteArray& status, const QByteArray& contentType, const QByteArray& body) {
    // The length is that of the body given, so even a cut JSON text arrives as a complete HTTP
    // message and the client's JSON handling is what gets tested.
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QStringList idsOf(const auto& records) {
    // Order and duplicates are kept, so comparing with a list of ids also checks the order of the
    // records.
    QStringList ids;
    for (const auto& record : records)
        ids.append(record->id);
    return ids;
}

} // namespace

class TestTmdbClient : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevPortalServer> m_portal;
    QNetworkAccessManager m_http;

    // Drops the closing slash of the base address, since the paths added to it begin with one.
    QString portalBase() const { return m_portal->baseUrl().chopped(1); }

    // The program's graph with TMDB at `base` and the given key.
    static std::unique_ptr<TestComposition> player(const QString& base, const QString& key) {
        auto app = std::make_unique<TestComposition>(
            QHash<QString, QString>{{"TMDB_KEY", key}, {"TMDB_API_URL", base}, {"TMDB_IMAGE_URL", base}});
        QCoro::waitFor(app->services().storage.initDataStorage("P1"));
        return app;
    }

    Answer get(const QString& url) {
        auto task = download(m_http, QUrl(url));
        return QCoro::waitFor(task);
    }

    // Whether the picture at `url` is served and decodes, at the size of TMDB's face pictures.
    bool servesPicture(const QString& url) {
        const Answer answer = get(url);
        // Data that cannot be decoded gives a null image of size 0 × 0, so the size check covers a
        // failed decoding too.
        return answer.status == 200 && QImage::fromData(answer.body).size() == QSize(220, 330);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        DevPortalOptions options;
        options.dataDir = m_dir.path() + "/portal";
        options.tmdbKey = portalKey;
        m_portal = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_portal);
        TmdbApi::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);
    }

    // Through the player's own clients: the demo panel's movies, their cast from the portal's
    // TMDB, and each person's movies, which the playlist's search can find.
    void demoCastAndTheirMovies() {
        const auto app = player(portalBase(), portalKey);
        ContentRepository& contents = app->services().contents;
        app->services().panel.setAccount({m_portal->baseUrl().chopped(1), "demo", "demo"});
        const auto movies = QCoro::waitFor(contents.getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 30);
        // Asks whether a panel title contains the TMDB title, not whether they are equal, so extra
        // text around the title in the panel does no harm.
        const auto inCatalogue = [&movies](const QString& title) {
            return std::any_of(movies.begin(), movies.end(),
                               [&title](const auto& movie) { return movie->title.contains(title); });
        };

        QHash<QString, QString> people; // id → the tmdb id of a movie they are cast in
        int withTmdb = 0;
        for (const auto& movie : movies) {
            if (movie->tmdb.isEmpty())
                continue;
            ++withTmdb;
            const auto cast = QCoro::waitFor(contents.getCasts(movie->tmdb));
            QVERIFY2(cast.size() >= 4 && cast.size() <= 8, qPrintable(movie->tmdb));
            const QStringList ids = idsOf(cast);
            QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), cast.size());
            for (const auto& member : cast) {
                QVERIFY(!member->name.isEmpty());
                people.insert(member->id, movie->tmdb);
                const QString prefix = portalBase() + "/t/p/w220_and_h330_face";
                QVERIFY(member->icon.startsWith(prefix));
                if (member->icon != prefix) // some people have no photo, as on TMDB
                    QVERIFY2(servesPicture(member->icon), qPrintable(member->icon));
            }
        }
        QCOMPARE(withTmdb, 20); // numbers and texts alike

        int newcomers = 0;
        for (auto person = people.cbegin(); person != people.cend(); ++person) {
            const auto credits = QCoro::waitFor(contents.getMoviesOfCast(person.key()));
            if (credits.isEmpty()) {
                ++newcomers;
                continue;
            }
            QStringList known;
            QStringList unknown;
            for (const auto& credit : credits)
                (inCatalogue(credit->title) ? known : unknown).append(credit->title);
            QVERIFY2(known.size() >= 2, qPrintable(person.key()));
            QVERIFY2(unknown.size() >= 1 && unknown.size() <= 2, qPrintable(unknown.join(", ")));
            // The way back: the movie that led to this person has to be among their credits.
            QVERIFY2(idsOf(credits).contains(person.value()), qPrintable(person.key()));
            QVERIFY(!credits.first()->releaseDate.isEmpty());
            QVERIFY(credits.first()->voteAverage.toDouble() > 0);
            QVERIFY2(servesPicture(credits.first()->icon), qPrintable(credits.first()->icon));
            QVERIFY2(servesPicture(credits.last()->icon), qPrintable(credits.last()->icon));
        }
        QVERIFY(newcomers >= 1);
        // Without this bound, a portal that gave empty credits for everybody would skip every
        // check in the loop and still pass.
        QVERIFY(newcomers < people.size());
    }

    // A large generated catalogue: a person's credits name only movies whose cast lists them,
    // a few of them, and far ids are as known as near ones.
    void generatedCatalogueCreditsAgree() {
        DevPortalOptions options;
        options.dataDir = m_dir.path() + "/large";
        options.catalogueSizes = {50000, 50000, 50000};
        options.tmdbKey = portalKey;
        DevPortalServer large(options);
        TmdbApi::install(large);
        QVERIFY(large.listen() != 0);
        const auto app = player(large.baseUrl().chopped(1), portalKey);
        ContentRepository& contents = app->services().contents;

        for (const QString movieId : {"550", "49549", "50548"}) {
            const auto cast = QCoro::waitFor(contents.getCasts(movieId));
            QVERIFY2(cast.size() >= 4 && cast.size() <= 8, qPrintable(movieId));
            // At most 3 movies × 8 people × 8 credits = 192 further casts are fetched, so the
            // limits on list sizes also bound the work done here.
            for (const auto& member : cast) {
                const auto credits = QCoro::waitFor(contents.getMoviesOfCast(member->id));
                QVERIFY(credits.size() <= 8);
                for (const auto& credit : credits) {
                    // Catalogue ids have at most five digits here, so a length of ten or more
                    // marks a film from outside it, whose cast is not asked for.
                    if (credit->id.size() >= 10) // a film the catalogue does not carry
                        continue;
                    const auto theirCast = QCoro::waitFor(contents.getCasts(credit->id));
                    QVERIFY2(idsOf(theirCast).contains(member->id),
                             qPrintable(credit->id + " " + member->id));
                }
            }
        }
        // Fits ids counted from 550: 550 + 50,000 = 50,550 is the first number after the last
        // movie.
        QVERIFY(QCoro::waitFor(contents.getCasts("50550")).isEmpty()); // past the catalogue
        QVERIFY(QCoro::waitFor(contents.getCasts("552")).isEmpty());   // a movie without a TMDB id
    }

    // TMDB's own error answers, and the client's empty lists for them.
    void portalRefusals_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong key") << "/3/movie/550/credits"
                                   << "not-the-key" << 401 << 7;
        // Person 5001 exists, so only the key can be the reason for this refusal.
        QTest::newRow("empty key") << "/3/person/5001/movie_credits"
                                   << "" << 401 << 7;
        QTest::newRow("key of another case") << "/3/movie/550/credits" << portalKey.toUpper() << 401 << 7;
        QTest::newRow("movie without tmdb id") << "/3/movie/552/credits" << portalKey << 404 << 34;
        // The demo panel's 30 movies, counted from 550, end at 579, so 580 is the first one
        // outside.
        QTest::newRow("movie past the catalogue") << "/3/movie/580/credits" << portalKey << 404 << 34;
        QTest::newRow("movie id text") << "/3/movie/abc/credits" << portalKey << 404 << 34;
        // With 5000 in the next row this marks both edges of the pool, which runs from 5001 to
        // 5030.
        QTest::newRow("person past the pool") << "/3/person/5031/movie_credits" << portalKey << 404 << 34;
        QTest::newRow("person before the pool") << "/3/person/5000/movie_credits" << portalKey << 404 << 34;
    }
    void portalRefusals() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(int, code);
        const Answer answer = get(portalBase() + path + "?api_key=" + key + "&language=en-US");
        QCOMPARE(answer.status, status);
        const QJsonObject body = QJsonDocument::fromJson(answer.body).object();
        QCOMPARE(body.value("status_code").toInt(), code);
        // Comparing with a JSON false tells it from a missing field, for which toBool() would give
        // false as well.
        QCOMPARE(body.value("success"), QJsonValue(false));
        QVERIFY(!body.value("status_message").toString().isEmpty());

        const auto app = player(portalBase(), key);
        // The empty text before the first slash counts as section 0, so "/3/movie/550/credits"
        // gives "3", "movie" and then "550" as section 3.
        const QString id = path.section('/', 3, 3);
        if (path.startsWith("/3/movie/"))
            QVERIFY(QCoro::waitFor(app->services().contents.getCasts(id)).isEmpty());
        else
            QVERIFY(QCoro::waitFor(app->services().contents.getMoviesOfCast(id)).isEmpty());
    }

    void portalPicturesRefuseOtherNames_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown person") << "/t/p/w220_and_h330_face/person-99.svg";
        QTest::newRow("unknown movie") << "/t/p/w220_and_h330_face/movie-552.svg";
        // Person 5001 is known; only the ending differs from the .svg that is served below.
        QTest::newRow("other file form") << "/t/p/w220_and_h330_face/person-5001.png";
    }
    void portalPicturesRefuseOtherNames() {
        QFETCH(QString, path);
        QCOMPARE(get(portalBase() + path).status, 404);
        // Shows that a correct name is served, so the 404 comes from the name and not from
        // pictures failing altogether.
        QVERIFY(servesPicture(portalBase() + "/t/p/original/person-5001.svg"));
    }

    // An empty key would let requests without one through.
    void tmdbKeyOption() {
        DevPortalOptions options;
        QString error;
        QVERIFY(DevPortalOptions::parse({"--data", "d", "--tmdb-key", "k1"}, options, error));
        QCOMPARE(options.tmdbKey, QStringLiteral("k1"));
        QVERIFY(!DevPortalOptions::parse({"--data", "d", "--tmdb-key", ""}, options, error));
        QVERIFY2(error.contains("--tmdb-key"), qPrintable(error));
    }

    // TMDB servers that answer wrongly: the client gives the records it can read, never more.
    void hostileAnswers_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QStringList>("castIds");
        QTest::addColumn<QStringList>("movieIds");
        const QByteArray json = "application/json";
        QTest::newRow("401") << rawAnswer(
                                    "401 Unauthorized", json,
                                    R"({"status_code":7,"status_message":"Invalid API key","success":false})")
                             << QStringList() << QStringList();
        QTest::newRow("404") << rawAnswer("404 Not Found", json, R"({"status_code":34,"success":false})")
                             << QStringList() << QStringList();
        // The cast in this body is readable; the expected empty lists show that the status decides
        // first.
        QTest::newRow("500 with cast")
            << rawAnswer("500 Internal Server Error", json, R"({"cast":[{"id":1}]})") << QStringList()
            << QStringList();
        // The length is given because the first byte is zero: read as a C string, the text would
        // be empty.
        QTest::newRow("garbage") << rawAnswer("200 OK", json, QByteArray("\x00\xff\x13{\"cast\"\x01", 10))
                                 << QStringList() << QStringList();
        QTest::newRow("html") << rawAnswer("200 OK", "text/html",
                                           "<html><body><h1>Gateway</h1></body></html>")
                              << QStringList() << QStringList();
        QTest::newRow("empty body") << rawAnswer("200 OK", json, "") << QStringList() << QStringList();
        QTest::newRow("cut short") << rawAnswer("200 OK", json, R"({"cast":[{"id":1,"name":"Ann"})")
                                   << QStringList() << QStringList();
        QTest::newRow("list at the top")
            << rawAnswer("200 OK", json, R"([{"id":1,"name":"Ann"}])") << QStringList() << QStringList();
        QTest::newRow("cast is an object")
            << rawAnswer("200 OK", json, R"({"id":550,"cast":{}})") << QStringList() << QStringList();
        QTest::newRow("cast is text")
            << rawAnswer("200 OK", json, R"({"id":550,"cast":"Ann, Bob"})") << QStringList() << QStringList();
        QTest::newRow("elements not objects")
            << rawAnswer("200 OK", json, R"({"cast":[1,null,"Ann",[{"id":2}],true]})") << QStringList()
            << QStringList();
        // A wrongly typed field drops a record only from the list that reads it. Record 2 has a
        // number as its name: no cast member, but a movie. Record 3 has an object as its title:
        // the reverse, and its id may be text. Record 4 loses its cast entry to the numeric
        // profile_path, while the text in vote_average does no harm; record 5 loses its movie
        // entry to the overview list. Absent fields are accepted, as 2 has no title and 3 no name.
        QTest::newRow("some elements readable")
            << rawAnswer(
                   "200 OK", json,
                   R"({"cast":[{"id":1,"name":"Ann","title":"Film","profile_path":"/a.svg"},)"
                   R"(5,null,{"id":2,"name":7},{"id":"3","title":{"x":1}},)"
                   R"({"id":4,"profile_path":12,"vote_average":"high"},{"id":5,"name":"Eve","overview":[]}]})")
            << QStringList{"1", "3", "5"} << QStringList{"1", "2", "4"};
    }
    void hostileAnswers() {
        QFETCH(QByteArray, response);
        QFETCH(QStringList, castIds);
        QFETCH(QStringList, movieIds);
        HostileServer server;
        server.response = response;
        const auto app = player(server.base(), "k");
        QCOMPARE(idsOf(QCoro::waitFor(app->services().contents.getCasts("550"))), castIds);
        QCOMPARE(idsOf(QCoro::waitFor(app->services().contents.getMoviesOfCast("5001"))), movieIds);
    }

    void unreachableServer() {
        // Listening and closing again yields a port number on which nothing listens, so the
        // connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        const auto app = player(base, "k");
        QVERIFY(QCoro::waitFor(app->services().contents.getCasts("550")).isEmpty());
        QVERIFY(QCoro::waitFor(app->services().contents.getMoviesOfCast("5001")).isEmpty());
    }

    // A server that takes the request and never answers: the client's transfer time-out ends
    // the call with an empty list. The player's own client waits 180 s; this one is given 2 s.
    void silentServerEndsByTimeOut() {
        HostileServer server;
        server.silent = true;
        const auto app = player(server.base(), "k");
        const AppServices services = app->services();
        ContentRepository client(services.storage, services.panel, services.device, services.configuration,
                                 2000);

        bool done = false;
        // Starts at -1, so that 0 can come only from the callback.
        qsizetype found = -1;
        auto call = client.getCasts("550");
        // waitFor() would set no limit of its own if the time-out failed to come; instead the
        // callback sets done, which the bounded wait below polls.
        auto finished = call.then([&](const QList<std::shared_ptr<CastModel>>& cast) {
            found = cast.size();
            done = true;
        });
        // 60 s is far above the 2 s given to this client but below the player's 180 s, so a client
        // that ignored its argument would fail.
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QCOMPARE(found, 0);
    }
};

QTEST_MAIN(TestTmdbClient)
#include "test_tmdb_client.moc"
