/*
 * Keeps one image node as its child and gives it a new texture on each render call: libmpv writes
 * into an aligned buffer, and a copy of that becomes the texture. A render context belongs to one
 * core, so a change of core frees the old context before another is made. The buffer is replaced
 * only when the size in whole pixels changes.
 */
#include "ui/video/software_video_node.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <mpv/render.h>

#include <cstdlib>
#include <cstring>

namespace {
// libmpv's software renderer wants 64-byte aligned rows.
constexpr size_t kAlignment = 64;
} // namespace

void SoftwareVideoNode::AlignedFree::operator()(unsigned char* data) const {
    std::free(data);
}

SoftwareVideoNode::SoftwareVideoNode(QQuickWindow* window, RenderUpdateRelayPtr relay)
    : m_window(window), m_relay(std::move(relay)), m_image(window->createImageNode()) {
    m_image->setFiltering(QSGTexture::Linear);
    // With ownership set, the image node deletes the previous texture when render() installs the
    // next one.
    m_image->setOwnsTexture(true);
    appendChildNode(m_image);
}

SoftwareVideoNode::~SoftwareVideoNode() {
    releaseContext();
}

void SoftwareVideoNode::releaseContext() {
    if (m_context) {
        mpv_render_context_free(m_context);
        m_context = nullptr;
    }
    m_core.reset();
}

bool SoftwareVideoNode::render(const MpvCorePtr& core, const QRectF& rect) {
    bool created = false;
    if (core != m_core) {
        releaseContext();
        if (core) {
            mpv_render_param params[] = {
                {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                {MPV_RENDER_PARAM_INVALID, nullptr},
            };
            if (mpv_render_context_create(&m_context, core->handle(), params) >= 0) {
                // Set only on success: after a failure m_core stays null, so the next call with
                // the same core tries again.
                m_core = core;
                mpv_render_context_set_update_callback(m_context, &RenderUpdateRelay::mpvUpdateCallback,
                                                       m_relay.get());
                created = true;
            } else {
                m_context = nullptr;
            }
        }
    }

    // An empty item still gets a buffer of one pixel, so neither the allocation nor the image has
    // zero size.
    const QSize size = rect.size().toSize().expandedTo(QSize(1, 1));
    if (size != m_bufferSize) {
        // Four bytes per pixel, rounded up to a multiple of 64: a width of 100 needs 400 bytes and
        // gets a stride of 448. The total is then a multiple of the alignment too, as
        // std::aligned_alloc expects.
        m_stride = (size_t(size.width()) * 4 + kAlignment - 1) / kAlignment * kAlignment;
        m_buffer.reset(static_cast<unsigned char*>(std::aligned_alloc(kAlignment, m_stride * size.height())));
        m_bufferSize = size;
    }
    if (m_context) {
        int swSize[2] = {size.width(), size.height()};
        char format[] = "rgb0";
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, swSize},      {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &m_stride}, {MPV_RENDER_PARAM_SW_POINTER, m_buffer.get()},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, params);
    } else {
        std::memset(m_buffer.get(), 0, m_stride * size.height());
    }

    // The texture takes a copy, so the buffer can be rendered into again at once.
    const QImage frame(m_buffer.get(), size.width(), size.height(), qsizetype(m_stride),
                       QImage::Format_RGBX8888);
    m_image->setTexture(m_window->createTextureFromImage(frame.copy()));
    m_image->setRect(rect);
    m_image->markDirty(QSGNode::DirtyMaterial);
    return created;
}
