#pragma once

#include "dev_portal_options.h"
#include "stream_connections.h"
#include "stream_request_counter.h"

#include <QHttpServer>

// The HTTP server of the demo portal: every request is logged as one line (method, path,
// status); query strings are left out and passwords in paths masked, so credentials never
// reach the log.
class DevPortalServer {
public:
    explicit DevPortalServer(DevPortalOptions options);

    QHttpServer& http() { return m_http; }
    const DevPortalOptions& options() const { return m_options; }
    // The stream connections of each line, under --max-connections.
    StreamConnections& connections() { return m_connections; }
    StreamRequestCounter& streamRequests() { return m_streamRequests; }

    // Starts listening; returns the port, 0 on failure.
    quint16 listen();
    quint16 port() const { return m_port; }
    QString baseUrl() const;

    // The request's line in the log, when requests are logged. Routes that answer through a
    // responder log themselves: only returned responses pass the server's own hook.
    void logAnswer(const QHttpServerRequest& request, int status) const;

    // A stream request's line, when requests are logged: the request line (with the query, unless
    // it holds a password), the status, `note` when there is one, then the channel, how it was
    // asked for (`mode`: live or the catch-up mode) and the User-Agent, Referer and Origin it came
    // with:
    //   GET /channels/sport.ts?start=…&end=… 200 channel=sport mode=append user-agent="…" referer="…" origin="…"
    void logStream(const QHttpServerRequest& request, int status, const QString& channel, const QString& mode,
                   const QString& note = {}) const;

    // `path` as the log shows it: the password segment of the panel's stream and playlist
    // addresses (KIND/USER/PASS/…) replaced by "***".
    static QString loggedPath(const QString& path);

private:
    DevPortalOptions m_options;
    QHttpServer m_http;
    // Declared after the server, so destroyed before it and its sockets.
    StreamConnections m_connections;
    StreamRequestCounter m_streamRequests;
    quint16 m_port = 0;
};
