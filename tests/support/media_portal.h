#pragma once

#include "dev_portal_options.h"

#include <QString>

#include <memory>

class DevPortalServer;

// The demo portal in the test's own process over the generated stream media, which are made on
// first use ($VEXORA_MEDIA_DIR, else build/media).
class MediaPortal {
public:
    // Channels: the rich list's channel, catch-up and guide routes.
    enum Route { Panel = 0x1, Streams = 0x2, Channels = 0x4 };

    static QString mediaDir();
    // Makes the media when they are missing; false, with `error` set, when that fails.
    static bool ensureMedia(QString* error);
    // A listening server over the media with `options` and the routes asked for; null, with
    // `error` set, when the media cannot be made or the server cannot listen.
    static std::unique_ptr<DevPortalServer> start(DevPortalOptions options, int routes, QString* error);
};
