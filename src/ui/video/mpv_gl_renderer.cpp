/*
 * Draws mpv video into the framebuffer object of a Qt Quick item. synchronize() compares the
 * surface's core with the one in use and, when it differs, frees the old render context and
 * creates one for the new core; render() then draws through it, or paints black while there is
 * none. The relay receives mpv's update callback and also tells the surface when its context is
 * ready.
 */
#include "ui/video/mpv_gl_renderer.h"

#include "player/media_engine.h"
#include "ui/video/video_surface.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>

#include <mpv/render_gl.h>

namespace {

void* procAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

MpvGlRenderer::MpvGlRenderer(RenderUpdateRelayPtr relay) : m_relay(std::move(relay)) {}

MpvGlRenderer::~MpvGlRenderer() {
    releaseContext();
}

// Context before core: mpv requires the render context to be freed before the player it belongs to
// is destroyed, and m_core may hold the last share of it.
void MpvGlRenderer::releaseContext() {
    if (m_context) {
        mpv_render_context_free(m_context);
        m_context = nullptr;
    }
    m_core.reset();
}

QOpenGLFramebufferObject* MpvGlRenderer::createFramebufferObject(const QSize& size) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    return new QOpenGLFramebufferObject(size, format);
}

// Runs while the GUI thread waits, with the scene graph's OpenGL context current.
void MpvGlRenderer::synchronize(QQuickFramebufferObject* item) {
    const MpvCorePtr core = static_cast<VideoSurface*>(item)->renderCore();
    if (core == m_core)
        return;
    releaseContext();
    if (!core)
        return;
    mpv_opengl_init_params glInit{&procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // On failure m_core stays empty, so the next synchronize() with this core tries again.
    if (mpv_render_context_create(&m_context, core->handle(), params) < 0) {
        m_context = nullptr;
        return;
    }
    m_core = core;
    // mpv keeps a bare pointer to the relay; m_relay holds it until the destructor has freed the
    // context.
    mpv_render_context_set_update_callback(m_context, &RenderUpdateRelay::mpvUpdateCallback, m_relay.get());
    const mpv_handle* key = core->handle();
    m_relay->post(
        [key](QQuickItem* surface) { static_cast<VideoSurface*>(surface)->renderContextReady(key); });
}

void MpvGlRenderer::render() {
    QOpenGLFramebufferObject* target = framebufferObject();
    if (!m_context) {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    mpv_opengl_fbo fbo{int(target->handle()), target->width(), target->height(), 0};
    int flipY = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(m_context, params);
    // mpv leaves OpenGL state changed, and the scene graph goes on drawing in the same context.
    QQuickOpenGLUtils::resetOpenGLState();
}
