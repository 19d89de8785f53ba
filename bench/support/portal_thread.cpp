/*
 * Runs the demo server on its own thread by sending its construction, route setup and teardown
 * there as blocking calls through m_context. The caller waits for each, so m_baseUrl is set before
 * the constructor returns and can be read without a lock.
 */
#include "portal_thread.h"

#include "dev_portal_server.h"
#include "media_fixtures.h"
#include "panel_api.h"
#include "panel_images.h"
#include "stream_routes.h"

#include <QCoreApplication>

PortalThread::PortalThread(DevPortalOptions options, int routes) {
    m_thread.start();
    m_context.moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        &m_context,
        [&] {
            // Created inside the call so that the server belongs to the new thread. Capturing the
            // parameters by reference works because the constructor is blocked until this ends.
            m_server = std::make_unique<DevPortalServer>(std::move(options));
            if (routes & Panel)
                PanelApi::install(*m_server);
            if (routes & Streams)
                StreamRoutes::install(*m_server);
            if (routes & Pictures)
                PanelImages::install(*m_server);
            // Listening comes last, when the chosen routes are already installed for the first
            // request.
            if (m_server->listen() != 0)
                m_baseUrl = m_server->baseUrl();
        },
        Qt::BlockingQueuedConnection);
}

PortalThread::~PortalThread() {
    // The server's sockets belong to its thread: it is taken down there.
    QMetaObject::invokeMethod(
        &m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
    // The thread's event loop has to run until the server is gone, since the blocking call above
    // is delivered through it.
    m_thread.quit();
    m_thread.wait();
}

QString PortalThread::media(QString* error) {
    const QString dir =
        qEnvironmentVariable("VEXORA_MEDIA_DIR", QCoreApplication::applicationDirPath() + "/../media");
    if (!MediaFixtures::ensure(QStringLiteral(VEXORA_SOURCE_DIR "/scripts/make-media-fixtures"), dir, error))
        return {};
    return dir;
}
