#pragma once

#include "dev_portal_options.h"

#include <QObject>
#include <QThread>

#include <memory>

class DevPortalServer;

// The demo portal's server answering from a thread of its own, as a panel on another machine
// would, so the bench's thread may block while it waits for a stream.
class PortalThread {
public:
    enum Route { Panel = 0x1, Streams = 0x2, Pictures = 0x4 };

    // Starts the server with `options` and the routes asked for; baseUrl() is empty when it
    // could not listen.
    PortalThread(DevPortalOptions options, int routes);
    ~PortalThread();

    QString baseUrl() const { return m_baseUrl; }

    // The generated stream media, made on first use; empty, with `error` set, when they cannot
    // be made.
    static QString media(QString* error);

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<DevPortalServer> m_server;
    QString m_baseUrl;
};
