#pragma once

#include "ui/video/screen_saver_inhibitor.h"

#include "player/mpv_core.h"
#include "player/subtitle_style.h"
#include "ui/video/render_update_relay.h"

#include <QColor>
#include <QPointer>
#include <QQuickFramebufferObject>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("player/media_engine.h")

class MediaEngine;

// Shows the picture of a media engine, centred and fitted into the item on black, with the
// subtitles in the given style. Child items (the control overlay) are drawn over the picture.
// Renders through OpenGL when the scene graph does, else through libmpv's software renderer.
// Playback pauses when the window is minimised or hidden and does not resume by itself.
class VideoSurface : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool subtitleVisible READ subtitleVisible WRITE setSubtitleVisible NOTIFY subtitleStyleChanged)
    Q_PROPERTY(qreal subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor WRITE setSubtitleBackgroundColor
                   NOTIFY subtitleStyleChanged)
    Q_PROPERTY(int subtitlePadding READ subtitlePadding WRITE setSubtitlePadding NOTIFY subtitleStyleChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);
    ~VideoSurface() override;

    MediaEngine* engine() const { return m_engine; }
    void setEngine(MediaEngine* engine);

    bool subtitleVisible() const { return m_subtitleStyle.visible; }
    void setSubtitleVisible(bool visible);
    qreal subtitleSize() const { return m_subtitleStyle.size; }
    void setSubtitleSize(qreal size);
    QColor subtitleColor() const { return QColor::fromRgba(m_subtitleStyle.color); }
    void setSubtitleColor(const QColor& color);
    QColor subtitleBackgroundColor() const { return QColor::fromRgba(m_subtitleStyle.background); }
    void setSubtitleBackgroundColor(const QColor& color);
    int subtitlePadding() const { return m_subtitleStyle.padding; }
    void setSubtitlePadding(int padding);

    bool fullScreen() const;
    void setFullScreen(bool fullScreen);

    Renderer* createRenderer() const override;

    // For the renderers, on the render thread while the GUI thread waits.
    MpvCorePtr renderCore() const;
    // A render context now exists on the core with this handle.
    void renderContextReady(const void* handle);

Q_SIGNALS:
    void engineChanged();
    void subtitleStyleChanged();
    void fullScreenChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setSubtitleStyle(const SubtitleStyle& style);
    void applySubtitleStyle();
    void watchWindow(QQuickWindow* window);
    void onVisibilityChanged(QWindow::Visibility visibility);
    void updateInhibitor();

    QPointer<MediaEngine> m_engine;
    RenderUpdateRelayPtr m_relay;
    SubtitleStyle m_subtitleStyle;
    QMetaObject::Connection m_visibilityConnection;
    ScreenSaverInhibitor* m_inhibitor;
    // Leaving full screen gives back a maximized window as it was.
    QWindow::Visibility m_visibilityBeforeFullScreen = QWindow::Windowed;
};
