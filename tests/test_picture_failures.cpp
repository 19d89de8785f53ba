/*
 * Loads pictures from loopback servers through managers made by QmlNetworkFactory and counts what
 * reaches the servers, which tells a remembered failure from a new request. HTTP errors, dropped
 * connections and refused ones are each provoked once, then asked for again through the same
 * manager, a sibling or QML's engine. The servers run in the test's own thread, so they answer
 * only while a wait keeps the event loop turning. The hit counts are shared by the tests and
 * cleared before each one.
 */
#include "ui/net/qml_network_factory.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Pulls the statically linked plugin into the test program, so that "import Vexora" in the inline
// QML below can be resolved.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// An upper limit only: the waits return as soon as their condition holds, so a generous value
// costs time just when something fails.
constexpr int kWaitMs = 20'000;

QByteArray tinyPng() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct Load {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString message;
    QByteArray body;
};

// Polls isFinished() instead of waiting for the finished signal, because a reply answered from
// memory may be done before anyone could connect to it. The result is copied out before the reply
// is deleted, and a wait that runs out is reported as TimeoutError.
Load load(QNetworkAccessManager& manager, const QUrl& address) {
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(address)));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs))
        return {QNetworkReply::TimeoutError, {}, {}};
    return {reply->error(), reply->errorString(), reply->readAll()};
}

// Counts the connections made to it and closes each at once.
class SlammingServer : public QTcpServer {
public:
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override {
        ++connections;
        auto* socket = new QTcpSocket(this);
        // The socket has to take over the descriptor before abort(), otherwise there would be
        // nothing to close and the client would keep an open connection.
        socket->setSocketDescriptor(descriptor);
        socket->abort();
        socket->deleteLater();
    }
};

} // namespace

// QML pictures whose address failed are asked for once per session, through every manager the
// factory makes, QML's own included; good addresses keep loading.
class TestPictureFailures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_cache;
    QHttpServer m_http;
    // Requests that reached the handler, keyed by the path without its leading slash, such as
    // "missing.png". A failure answered from memory leaves its count unchanged.
    QHash<QString, int> m_hits;
    QByteArray m_png = tinyPng();
    quint16 m_port = 0;

    QUrl address(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_cache.isValid());
        // The factory's disk caches go under the cache location.
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
        // The start of the name picks the answer: "good.png" gets the picture, "broken.png" a 500,
        // and other names such as "gone.png" a 404. The hit is counted first, so failed requests
        // count too.
        m_http.route("/<arg>", [this](const QString& name) {
            ++m_hits[name];
            if (name.startsWith(QLatin1String("good")))
                return QHttpServerResponse("image/png", m_png);
            if (name.startsWith(QLatin1String("broken")))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
        m_port = m_http.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }

    // Runs before each test and each data row. Names such as "missing.png" are used by more than
    // one test, so counts left over would break the exact comparisons.
    void init() { m_hits.clear(); }

    void failedAddressIsAskedOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::newRow("404") << "missing.png" << QNetworkReply::ContentNotFoundError;
        QTest::newRow("500") << "broken.png" << QNetworkReply::InternalServerError;
    }
    void failedAddressIsAskedOnce() {
        QFETCH(QString, name);
        QFETCH(QNetworkReply::NetworkError, error);
        QmlNetworkFactory factory;
        // create(nullptr) gives the manager no parent, so the test owns it. Being declared after
        // the factory, the managers are destroyed before it.
        std::unique_ptr<QNetworkAccessManager> first(factory.create(nullptr));
        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        const Load answer = load(*first, address("/" + name));
        QCOMPARE(answer.error, error);
        for (QNetworkAccessManager* manager : {second.get(), first.get(), second.get()}) {
            const Load again = load(*manager, address("/" + name));
            QCOMPARE(again.error, error);
            QCOMPARE(again.message, answer.message);
        }
        // Four loads through two managers, one hit: the first went to the server and the other
        // three were answered with the same error and text.
        QCOMPARE(m_hits.value(name), 1);

        // Another factory (another session) asks again.
        QmlNetworkFactory later;
        std::unique_ptr<QNetworkAccessManager> fresh(later.create(nullptr));
        QCOMPARE(load(*fresh, address("/" + name)).error, error);
        QCOMPARE(m_hits.value(name), 2);
    }

    void goodAddressKeepsLoading() {
        QmlNetworkFactory factory;
        std::unique_ptr<QNetworkAccessManager> first(factory.create(nullptr));
        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        QCOMPARE(load(*first, address("/missing.png")).error, QNetworkReply::ContentNotFoundError);
        // A load given up before its answer says nothing about the address.
        std::unique_ptr<QNetworkReply> abandoned(first->get(QNetworkRequest(address("/good.png"))));
        // abort() ends the reply with an error of its own. If that were remembered like a 404, the
        // three loads below would fail.
        abandoned->abort();
        for (QNetworkAccessManager* manager : {first.get(), second.get(), first.get()}) {
            const Load answer = load(*manager, address("/good.png"));
            QCOMPARE(answer.error, QNetworkReply::NoError);
            QCOMPARE(answer.body, m_png);
        }
        // At most four requests can arrive, the abandoned one and the three loads. Fewer are fine,
        // since the abandoned one may never get out and a cache may answer later loads, but the
        // picture must have come from the server once.
        QVERIFY(m_hits.value("good.png") >= 1 && m_hits.value("good.png") <= 4);
    }

    void connectionFailuresAreRemembered() {
        QmlNetworkFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));

        SlammingServer slamming;
        QVERIFY(slamming.listen(QHostAddress::LocalHost, 0));
        const QUrl closing(QStringLiteral("http://127.0.0.1:%1/logo.png").arg(slamming.serverPort()));
        QCOMPARE(load(*manager, closing).error, QNetworkReply::RemoteHostClosedError);
        // Qt tries a closed connection again by itself within one request.
        const int firstLoad = slamming.connections;
        QVERIFY(firstLoad >= 1);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(load(*manager, closing).error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(slamming.connections, firstLoad);

        // Refused first; a server that appears on the port later is not asked in this session.
        SlammingServer late;
        QVERIFY(late.listen(QHostAddress::LocalHost, 0));
        const quint16 port = late.serverPort();
        // Listening and closing again yields a port number that was free a moment ago and now
        // refuses connections. The same server can then reopen it to show that no further attempt
        // arrives.
        late.close();
        const QUrl refused(QStringLiteral("http://127.0.0.1:%1/logo.png").arg(port));
        QCOMPARE(load(*manager, refused).error, QNetworkReply::ConnectionRefusedError);
        QVERIFY(late.listen(QHostAddress::LocalHost, port));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(load(*manager, refused).error, QNetworkReply::ConnectionRefusedError);
        QCOMPARE(late.connections, 0);
    }

    // QML's images go through the factory's managers and meet the same memory; NetworkPicture
    // shows its error picture for an address it is refused at once.
    void qmlImagesAskOnce() {
        QmlNetworkFactory factory;
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // The engine does not own the factory, which is therefore declared before the view and
        // outlives it. It has to be set before the engine loads anything over the network.
        view.engine()->setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(view.engine());
        // "cache: false" keeps Image from reusing a picture out of its own pixmap cache, so each
        // new instance has to go through the factory's manager.
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { required property url address; width: 100; height: 100\n"
                          "  Image { objectName: 'plain'; source: parent.address; cache: false }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/test/Pictures.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Image.Ready and Image.Error
        constexpr int ready = 1;
        constexpr int error = 3;
        // Builds a new Image for each call and destroys it on return, so asking twice for one path
        // means two separate loads. The result is the final status, or -1 on a timeout.
        const auto statusOf = [&](const QString& path) {
            std::unique_ptr<QObject> root(
                component.createWithInitialProperties({{"address", address(path)}}));
            auto* image = root->findChild<QObject*>(QStringLiteral("plain"));
            const auto status = [image] { return image->property("status").toInt(); };
            // Still loading when the wait runs out: neither answer.
            return QTest::qWaitFor([&] { return status() == ready || status() == error; }, kWaitMs) ? status()
                                                                                                    : -1;
        };
        // QML reports every failure with the text of the first.
        for (int i = 0; i < 3; ++i) {
            // Each call covers one warning and must come before the load that prints it. A warning
            // that never appears fails the test, so all three loads have to report the failure.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gone.png - server replied: Not Found$"));
            QCOMPARE(statusOf("/gone.png"), error);
        }
        QCOMPARE(m_hits.value("gone.png"), 1);
        QCOMPARE(statusOf("/good.png"), ready);

        // Failed through a manager of the factory before QML ever asked.
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QCOMPARE(load(*manager, address("/lost.png")).error, QNetworkReply::ContentNotFoundError);
        QQmlComponent picture(view.engine());
        picture.setData("import QtQuick\nimport Vexora\n"
                        "NetworkPicture { width: 100; height: 150 }",
                        QUrl(QStringLiteral("qrc:/test/Picture.qml")));
        QVERIFY2(picture.isReady(), qPrintable(picture.errorString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lost.png - server replied: Not Found$"));
        std::unique_ptr<QObject> shown(
            picture.createWithInitialProperties({{"source", address("/lost.png")}}));
        // Only places the item in the view's scene. Ownership stays with the unique_ptr, which is
        // declared after the view and so deletes the item first.
        qobject_cast<QQuickItem*>(shown.get())->setParentItem(view.contentItem());
        // Searches the whole object tree again on each poll, since the error picture may be
        // created late. It must also be visible, as a hidden item with that name would prove
        // nothing.
        const auto errorPictureShown = [&] {
            for (QQuickItem* item : shown->findChildren<QQuickItem*>()) {
                if (item->property("name").toString() == QLatin1String("err_image.svg") && item->isVisible())
                    return true;
            }
            return false;
        };
        QVERIFY(QTest::qWaitFor(errorPictureShown, kWaitMs));
        QCOMPARE(m_hits.value("lost.png"), 1);
    }
};

QTEST_MAIN(TestPictureFailures)
#include "test_picture_failures.moc"
