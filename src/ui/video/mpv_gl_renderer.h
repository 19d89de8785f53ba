#pragma once

#include "player/mpv_core.h"
#include "ui/video/render_update_relay.h"

#include <QQuickFramebufferObject>

struct mpv_render_context;

// Draws a libmpv picture into the framebuffer of a video item when Qt Quick runs on OpenGL.
// Lives on the render thread; frees its render context before letting go of the core.
class MpvGlRenderer : public QQuickFramebufferObject::Renderer {
public:
    explicit MpvGlRenderer(RenderUpdateRelayPtr relay);
    ~MpvGlRenderer() override;

protected:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override;
    void synchronize(QQuickFramebufferObject* item) override;
    void render() override;

private:
    void releaseContext();

    RenderUpdateRelayPtr m_relay;
    MpvCorePtr m_core;
    mpv_render_context* m_context = nullptr;
};
