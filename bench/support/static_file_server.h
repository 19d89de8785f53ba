#pragma once

#include <QString>
#include <QThread>

#include <memory>

class QTcpServer;

// Serves one file at every address, from a thread of its own on 127.0.0.1, as fast as the
// client reads it: a provider's static guide file, without the demo portal's cost of making it.
class StaticFileServer {
public:
    explicit StaticFileServer(QString path);
    ~StaticFileServer();

    // http://127.0.0.1:PORT/; empty when it could not listen.
    QString baseUrl() const { return m_baseUrl; }

private:
    QThread m_thread;
    std::unique_ptr<QTcpServer> m_server;
    QString m_baseUrl;
};
