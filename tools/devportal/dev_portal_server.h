#pragma once

#include "dev_portal_options.h"

#include <QHttpServer>

// The HTTP server of the demo portal: every request is logged as one line (method, path,
// status); query strings are left out so credentials never reach the log.
class DevPortalServer {
public:
    explicit DevPortalServer(DevPortalOptions options);

    QHttpServer& http() { return m_http; }
    const DevPortalOptions& options() const { return m_options; }

    // Starts listening; returns the port, 0 on failure.
    quint16 listen();
    quint16 port() const { return m_port; }
    QString baseUrl() const;

private:
    DevPortalOptions m_options;
    QHttpServer m_http;
    quint16 m_port = 0;
};
