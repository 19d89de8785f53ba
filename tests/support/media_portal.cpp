/*
 * Brings up a demo portal inside the calling process: fixtures first, then options, then the route
 * groups whose bits are set, and listening last, so routes are in place before a request can
 * arrive.
 */
#include "media_portal.h"

#include "channel_routes.h"
#include "dev_portal_server.h"
#include "guide_routes.h"
#include "media_fixtures.h"
#include "panel_api.h"
#include "stream_routes.h"

#include <QCoreApplication>

QString MediaPortal::mediaDir() {
    return qEnvironmentVariable("VEXORA_MEDIA_DIR", QCoreApplication::applicationDirPath() + "/../media");
}

bool MediaPortal::ensureMedia(QString* error) {
    return MediaFixtures::ensure(VEXORA_SOURCE_DIR "/scripts/make-media-fixtures", mediaDir(), error);
}

std::unique_ptr<DevPortalServer> MediaPortal::start(DevPortalOptions options, int routes, QString* error) {
    if (!ensureMedia(error))
        return nullptr;
    // Replaces a folder set by the caller, so the server reads where ensureMedia() wrote.
    options.mediaDir = mediaDir();
    auto server = std::make_unique<DevPortalServer>(std::move(options));
    if (routes & Panel)
        PanelApi::install(*server);
    if (routes & Streams)
        StreamRoutes::install(*server);
    if (routes & Channels) {
        GuideRoutes::install(*server);
        ChannelRoutes::install(*server);
    }
    // Zero means failure; returning null also destroys the server.
    if (server->listen() == 0) {
        *error = QStringLiteral("the demo portal could not listen");
        return nullptr;
    }
    return server;
}
