/*
 * Ties a QML item to a media engine on one side and to its window on the other. Painting takes one
 * of two routes, chosen by the graphics API; on the software route a newly made render context is
 * reported through the relay to the GUI thread, where the engine attaches to it. The subtitle
 * setters meet in one function that keeps the style in item pixels, while the engine receives a
 * scaled copy. Window visibility drives pausing, and the item's own visibility drives the
 * screen-saver inhibitor.
 */
#include "ui/video/video_surface.h"

#include "player/media_engine.h"
#include "ui/video/mpv_gl_renderer.h"
#include "ui/video/software_video_node.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {
// libmpv sizes subtitles and their margins for a picture 720 pixels high.
constexpr qreal kSubtitleReferenceHeight = 720;
} // namespace

VideoSurface::VideoSurface(QQuickItem* parent)
    : QQuickFramebufferObject(parent), m_relay(std::make_shared<RenderUpdateRelay>(this)),
      m_inhibitor(new ScreenSaverInhibitor(this)) {
    // The base constructor may already have placed the item in a window.
    watchWindow(window());
    connect(this, &QQuickItem::windowChanged, this, &VideoSurface::watchWindow);
    connect(this, &QQuickItem::windowChanged, this, &VideoSurface::updateInhibitor);
    connect(this, &QQuickItem::visibleChanged, this, &VideoSurface::updateInhibitor);
    // Sets the starting state by hand, since the signals report only later changes.
    updateInhibitor();
}

void VideoSurface::updateInhibitor() {
    m_inhibitor->setActive(window() && isVisible());
}

VideoSurface::~VideoSurface() {
    // Waits for the relay's lock, so a post under way on another thread finishes before the item
    // goes.
    m_relay->forgetItem();
    // The item base still reports leaving its window while it is destroyed, when this part of
    // the object is gone already.
    disconnect(this, nullptr, this, nullptr);
}

void VideoSurface::setEngine(MediaEngine* engine) {
    if (engine == m_engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (m_engine) {
        connect(m_engine, &MediaEngine::disposed, this, &QQuickItem::update);
        // By then the QPointer is null and renderCore() gives no core, so this repaint makes the
        // software node free its context and turn black.
        connect(m_engine, &QObject::destroyed, this, &QQuickItem::update);
        applySubtitleStyle();
    }
    update();
    Q_EMIT engineChanged();
}

MpvCorePtr VideoSurface::renderCore() const {
    return m_engine ? m_engine->core() : nullptr;
}

void VideoSurface::renderContextReady(const void* handle) {
    // The notice is queued, so the engine or its core may have changed since it was sent. The
    // handle is only compared with that of the present core, and a stale one is ignored.
    if (m_engine && m_engine->core() && m_engine->core()->handle() == handle)
        m_engine->attachRenderContext();
}

QQuickFramebufferObject::Renderer* VideoSurface::createRenderer() const {
    return new MpvGlRenderer(m_relay);
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
        return QQuickFramebufferObject::updatePaintNode(oldNode, data);

    auto* node = static_cast<SoftwareVideoNode*>(oldNode);
    if (!node)
        node = new SoftwareVideoNode(window(), m_relay);
    const MpvCorePtr core = renderCore();
    if (node->render(core, boundingRect()) && core) {
        // Only the bare handle travels with the notice, so a queued call does not prolong the life
        // of the core.
        const void* handle = core->handle();
        m_relay->post(
            [handle](QQuickItem* item) { static_cast<VideoSurface*>(item)->renderContextReady(handle); });
    }
    return node;
}

void VideoSurface::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
    // The subtitle scale depends on the height alone; a change of width needs just the repaint.
    if (newGeometry.height() != oldGeometry.height())
        applySubtitleStyle();
    update();
}

void VideoSurface::watchWindow(QQuickWindow* window) {
    // One window is watched at a time, so the link to the former one goes first. On the first call
    // the connection is still empty and this does nothing.
    disconnect(m_visibilityConnection);
    if (window) {
        m_visibilityConnection =
            connect(window, &QWindow::visibilityChanged, this, &VideoSurface::onVisibilityChanged);
    }
}

void VideoSurface::onVisibilityChanged(QWindow::Visibility visibility) {
    if ((visibility == QWindow::Minimized || visibility == QWindow::Hidden) && m_engine)
        m_engine->pause();
    // Emitted on every change of visibility, even one such as windowed to maximized that leaves
    // the full-screen value as it was.
    Q_EMIT fullScreenChanged();
}

bool VideoSurface::fullScreen() const {
    return window() && window()->visibility() == QWindow::FullScreen;
}

void VideoSurface::setFullScreen(bool fullScreen) {
    if (!window() || fullScreen == this->fullScreen())
        return;
    if (fullScreen) {
        // Must be read before the switch, as the window reports FullScreen afterwards.
        m_visibilityBeforeFullScreen = window()->visibility();
        window()->showFullScreen();
    } else if (m_visibilityBeforeFullScreen == QWindow::Maximized) {
        window()->showMaximized();
    } else {
        window()->showNormal();
    }
}

void VideoSurface::setSubtitleStyle(const SubtitleStyle& style) {
    if (style == m_subtitleStyle)
        return;
    m_subtitleStyle = style;
    applySubtitleStyle();
    Q_EMIT subtitleStyleChanged();
}

void VideoSurface::applySubtitleStyle() {
    // Without a height there is no scale to compute; geometryChange() comes back here once the
    // item has one.
    if (!m_engine || height() <= 0)
        return;
    // For an item 1080 pixels high the scale is 2/3: a size of 30 is passed on as 20 and a padding
    // of 9 as 6.
    const qreal scale = kSubtitleReferenceHeight / height();
    SubtitleStyle scaled = m_subtitleStyle;
    scaled.size = m_subtitleStyle.size * scale;
    scaled.padding = qRound(m_subtitleStyle.padding * scale);
    m_engine->setSubtitleStyle(scaled);
}

void VideoSurface::setSubtitleVisible(bool visible) {
    // The setters change a copy, so that setSubtitleStyle() can compare it with the stored style
    // and stay silent when nothing differs.
    SubtitleStyle style = m_subtitleStyle;
    style.visible = visible;
    setSubtitleStyle(style);
}

void VideoSurface::setSubtitleSize(qreal size) {
    SubtitleStyle style = m_subtitleStyle;
    style.size = size;
    setSubtitleStyle(style);
}

void VideoSurface::setSubtitleColor(const QColor& color) {
    SubtitleStyle style = m_subtitleStyle;
    style.color = color.rgba();
    setSubtitleStyle(style);
}

void VideoSurface::setSubtitleBackgroundColor(const QColor& color) {
    SubtitleStyle style = m_subtitleStyle;
    style.background = color.rgba();
    setSubtitleStyle(style);
}

void VideoSurface::setSubtitlePadding(int padding) {
    SubtitleStyle style = m_subtitleStyle;
    style.padding = padding;
    setSubtitleStyle(style);
}
