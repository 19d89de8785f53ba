#include "dev_portal_server.h"
#include "player/media_engine.h"
#include "support/media_portal.h"
#include "ui/video/video_surface.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <mpv/client.h>

#include <clocale>
#include <memory>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

constexpr int kWaitMs = 20'000;
constexpr QSize kWindowSize(320, 180);
constexpr MediaEngine::Configuration kSilent{MediaEngine::kDefaultCacheBytes, true, false};

// Share of pixels that are clearly not black.
double litShare(const QImage& image) {
    qsizetype lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.red() + color.green() + color.blue() > 60)
                ++lit;
        }
    }
    return double(lit) / double(image.width() * image.height());
}

} // namespace

class TestVideoSurface : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void drawsThePicture();
    void hidingTheWindowPauses();
    void subtitleStyleReachesTheEngine_data();
    void subtitleStyleReachesTheEngine();
    void hostsAControlLayerInQml();

private:
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<QQuickWindow> m_window;
    VideoSurface* m_surface = nullptr;
    QSGRendererInterface::GraphicsApi m_api = QSGRendererInterface::Software;
};

void TestVideoSurface::initTestCase() {
    // The software scene graph is what an offscreen machine without a GPU gets. Under a display
    // with OpenGL (xvfb-run, QT_QPA_PLATFORM=xcb) VEXORA_SURFACE_API=opengl checks the other path.
    m_api = qEnvironmentVariable("VEXORA_SURFACE_API") == QLatin1String("opengl")
                ? QSGRendererInterface::OpenGL
                : QSGRendererInterface::Software;
    QQuickWindow::setGraphicsApi(m_api);
    std::setlocale(LC_NUMERIC, "C");
    QString error;
    m_portal = MediaPortal::start({}, MediaPortal::Streams, &error);
    QVERIFY2(m_portal, qPrintable(error));
}

void TestVideoSurface::init() {
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(kWindowSize);
    m_surface = new VideoSurface(m_window->contentItem());
    m_surface->setSize(kWindowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestVideoSurface::cleanup() {
    m_window.reset();
    m_surface = nullptr;
}

void TestVideoSurface::drawsThePicture() {
    QCOMPARE(m_window->rendererInterface()->graphicsApi(), m_api);
    QCOMPARE(litShare(m_window->grabWindow()), 0.0);

    MediaEngine engine(kSilent);
    m_surface->setEngine(&engine);
    QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
    engine.open(MediaItem{m_portal->baseUrl() + "movie/demo/demo/1.mp4", {}});
    QVERIFY(restarted.wait(kWaitMs));
    // The test pattern covers the whole 16:9 picture.
    QTRY_VERIFY_WITH_TIMEOUT(litShare(m_window->grabWindow()) > 0.5, kWaitMs);
    // Upright: the pattern's dark time-code box is at the top left, its red bar below it.
    const QImage frame = m_window->grabWindow();
    const auto isRed = [](const QColor& color) {
        return color.red() > 150 && color.green() < 100 && color.blue() < 100;
    };
    QVERIFY(!isRed(frame.pixelColor(4, 4)));
    QVERIFY(isRed(frame.pixelColor(4, 176)));

    // A 4:3 window letterboxes the 16:9 picture: black above and below, picture in the middle.
    m_window->resize(240, 180);
    m_surface->setSize(QSizeF(240, 180));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->grabWindow().size() == QSize(240, 180) &&
                                 litShare(m_window->grabWindow().copy(0, 0, 240, 20)) == 0.0,
                             kWaitMs);
    QVERIFY(litShare(m_window->grabWindow().copy(0, 60, 240, 60)) > 0.5);

    // A disposed engine leaves black behind.
    engine.dispose();
    QTRY_COMPARE_WITH_TIMEOUT(litShare(m_window->grabWindow()), 0.0, kWaitMs);
}

void TestVideoSurface::hidingTheWindowPauses() {
    MediaEngine engine(kSilent);
    m_surface->setEngine(&engine);
    QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
    engine.open(MediaItem{m_portal->baseUrl() + "series/demo/demo/1.mkv", {}});
    QVERIFY(restarted.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(engine.playing(), kWaitMs);
    m_window->hide();
    QTRY_VERIFY(!engine.playing());
    m_window->show();
    QTest::qWait(500);
    QVERIFY(!engine.playing());
}

void TestVideoSurface::subtitleStyleReachesTheEngine_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("mpvColor");
    QTest::addColumn<QByteArray>("mpvBackground");
    QTest::addColumn<double>("mpvBorder");
    // The surface is 180 px high; libmpv measures subtitles against 720 px.
    QTest::newRow("preference defaults")
        << true << 40.0 << QColor(0xFF, 0xFF, 0xFF, 0xFF) << QColor(0, 0, 0, 0xDD) << 0
        << QByteArray("#FFFFFFFF") << QByteArray("#DD000000") << 0.0;
    QTest::newRow("yellow on nothing, hidden")
        << false << 25.5 << QColor(0xFF, 0xEE, 0x00, 0x80) << QColor(0, 0, 0, 0) << 10
        << QByteArray("#80FFEE00") << QByteArray("#00000000") << 3.0;
}

void TestVideoSurface::subtitleStyleReachesTheEngine() {
    QFETCH(bool, visible);
    QFETCH(qreal, size);
    QFETCH(QColor, color);
    QFETCH(QColor, background);
    QFETCH(int, padding);
    QFETCH(QByteArray, mpvColor);
    QFETCH(QByteArray, mpvBackground);
    QFETCH(double, mpvBorder);
    MediaEngine engine(kSilent);
    m_surface->setSubtitleVisible(visible);
    m_surface->setSubtitleSize(size);
    m_surface->setSubtitleColor(color);
    m_surface->setSubtitleBackgroundColor(background);
    m_surface->setSubtitlePadding(padding);
    m_surface->setEngine(&engine);
    const auto option = [&](const char* name) {
        char* value = mpv_get_property_string(engine.core()->handle(), name);
        const QByteArray text(value);
        mpv_free(value);
        return text;
    };
    // The engine applies the style asynchronously, one property at a time.
    QTRY_COMPARE(option("sub-font-size").toDouble(), size * 4);
    QTRY_COMPARE(option("sub-visibility"), visible ? QByteArray("yes") : QByteArray("no"));
    QTRY_COMPARE(option("sub-color").toUpper(), mpvColor);
    QTRY_COMPARE(option("sub-back-color").toUpper(), mpvBackground);
    QTRY_COMPARE(option("sub-border-size").toDouble(), mpvBorder);
    QTRY_COMPARE(option("sub-align-x"), QByteArray("center"));
    QTRY_COMPARE(option("sub-margin-x").toInt(), padding * 4);
    QTRY_COMPARE(option("sub-margin-y").toInt(), padding * 4);
}

void TestVideoSurface::hostsAControlLayerInQml() {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Vexora\n"
        "VideoSurface { width: 320; height: 180; subtitleSize: 30; subtitlePadding: 8\n"
        "  Rectangle { objectName: \"controls\"; anchors.fill: parent; color: \"#8000ff00\" } }",
        QUrl(QStringLiteral("qrc:/test/Surface.qml")));
    std::unique_ptr<QObject> created(component.create());
    QVERIFY2(created, qPrintable(component.errorString()));
    auto* surface = qobject_cast<VideoSurface*>(created.get());
    QVERIFY(surface);
    QCOMPARE(surface->subtitleSize(), 30.0);
    QCOMPARE(surface->subtitlePadding(), 8);

    // Drawn over the picture: the half-transparent green layer tints the black surface.
    surface->setParentItem(m_window->contentItem());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->grabWindow().pixelColor(160, 90).green() > 100, kWaitMs);
    QCOMPARE(m_window->grabWindow().pixelColor(160, 90).red(), 0);
    surface->setParentItem(nullptr);
}

QTEST_MAIN(TestVideoSurface)
#include "test_video_surface.moc"
