#pragma once

#include "player/mpv_core.h"
#include "ui/video/render_update_relay.h"

#include <QSGNode>
#include <QSize>

#include <memory>

class QQuickWindow;
class QSGImageNode;
struct mpv_render_context;

// Draws a libmpv picture where Qt Quick runs without OpenGL: libmpv's software renderer
// writes into an aligned buffer that becomes the texture of an image node. Lives on the render
// thread and frees its render context before letting go of the libmpv core.
class SoftwareVideoNode : public QSGNode {
public:
    SoftwareVideoNode(QQuickWindow* window, RenderUpdateRelayPtr relay);
    ~SoftwareVideoNode() override;

    // Renders the current picture of `core` into `rect`; black without a core. Returns true
    // when a render context was created on this call.
    bool render(const MpvCorePtr& core, const QRectF& rect);

private:
    struct AlignedFree {
        void operator()(unsigned char* data) const;
    };

    void releaseContext();

    QQuickWindow* m_window;
    RenderUpdateRelayPtr m_relay;
    QSGImageNode* m_image;
    MpvCorePtr m_core;
    mpv_render_context* m_context = nullptr;
    std::unique_ptr<unsigned char, AlignedFree> m_buffer;
    QSize m_bufferSize;
    size_t m_stride = 0;
};
