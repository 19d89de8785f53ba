/*
 * Runs the portal's HTTP server and writes its log lines. The options are fixed at construction,
 * which also sets up the stream connections and, when requests are logged, a hook that logs
 * returned responses. listen() must run before baseUrl() is useful, because it stores the port
 * really bound. Both kinds of request line pass their path through loggedPath().
 */
#include "dev_portal_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTextStream>
#include <QUrlQuery>

namespace {

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

// Where the stream connection lines go: the host's sink, else stdout beside the request lines.
StreamConnections::LogSink connectionLog(const DevPortalOptions& options) {
    // The host's sink is tested first, so it gets the connection lines even with request logging
    // off. With neither, an empty sink is returned.
    if (options.connectionLog)
        return options.connectionLog;
    if (!options.logRequests)
        return {};
    return [](const QString& line) { QTextStream(stdout) << line << Qt::endl; };
}

} // namespace

// The later initialisers read m_options, not the parameter, which has been moved from. This relies
// on m_options being declared first in the class, since members are initialised in declaration
// order.
DevPortalServer::DevPortalServer(DevPortalOptions options)
    : m_options(std::move(options)),
      m_connections(m_options.maxConnections, m_options.limitAnswer, connectionLog(m_options)) {
    if (!m_options.logRequests)
        return;
    m_http.afterRequest([this](QHttpServerResponse&& response, const QHttpServerRequest& request) {
        logAnswer(request, int(response.statusCode()));
        return std::move(response);
    });
}

void DevPortalServer::logAnswer(const QHttpServerRequest& request, int status) const {
    if (!m_options.logRequests)
        return;
    QTextStream out(stdout);
    out << methodName(request.method()) << ' ' << loggedPath(request.url().path()) << ' ' << status
        << Qt::endl;
}

void DevPortalServer::logStream(const QHttpServerRequest& request, int status, const QString& channel,
                                const QString& mode, const QString& note) const {
    if (!m_options.logRequests)
        return;
    // A query with the panel's password is left out, as in every other request line.
    const QUrlQuery query(request.url());
    QString path = loggedPath(request.url().path());
    // The query is dropped as a whole, not only its password item, so a user name beside it goes
    // too.
    if (!query.isEmpty() && !query.hasQueryItem(QStringLiteral("password")))
        path += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    QTextStream out(stdout);
    out << methodName(request.method()) << ' ' << path << ' ' << status;
    if (!note.isEmpty())
        out << ' ' << note;
    out << " channel=" << channel << " mode=" << mode << " user-agent=\"" << request.value("User-Agent")
        << "\" referer=\"" << request.value("Referer") << "\" origin=\"" << request.value("Origin") << '"'
        << Qt::endl;
}

quint16 DevPortalServer::listen() {
    // Keeps the port the server reports, which differs from the option when that is 0.
    m_port = m_http.listen(m_options.address, m_options.port);
    return m_port;
}

QString DevPortalServer::loggedPath(const QString& path) {
    static const QStringList withCredentials{QStringLiteral("live"), QStringLiteral("movie"),
                                             QStringLiteral("series"), QStringLiteral("playlist"),
                                             QStringLiteral("timeshift")};
    QStringList segments = path.split(QLatin1Char('/'));
    // "", KIND, USER, PASS, …
    if (segments.size() > 3 && withCredentials.contains(segments.at(1)))
        segments[3] = QStringLiteral("***");
    return segments.join(QLatin1Char('/'));
}

QString DevPortalServer::baseUrl() const {
    return QStringLiteral("http://%1:%2/").arg(m_options.address.toString()).arg(m_port);
}
