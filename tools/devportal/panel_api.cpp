/*
 * Answers the panel's JSON calls and M3U lists. install() makes one state, with the catalogue and
 * the lists built over it, and shares it among the route functions. These check the account where
 * the route asks for one, build a complete response and pass it to send(), which logs it and sends
 * it at the given rate. Lists take the configured rate, while logins and details pass 0.
 */
#include "panel_api.h"

#include "demo_channels.h"
#include "dev_portal_server.h"
#include "panel_catalogue.h"
#include "panel_lists.h"
#include "trickle_writer.h"

#include <QDateTime>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

const QByteArray jsonType = "application/json";

// One instance serves all the routes below. The lists work on the same catalogue as the details,
// so the ids a client gets from a list can be looked up in vodInfo() or seriesInfo().
struct PanelState {
    std::shared_ptr<const PanelCatalogue> catalogue;
    std::shared_ptr<PanelLists> lists;
};

// The address clients reach us by, so picture and stream addresses work from their side.
QString baseOf(const QHttpServerRequest& request, const DevPortalServer& server) {
    const QByteArray host = request.value("Host");
    if (host.isEmpty())
        return server.baseUrl();
    return QStringLiteral("http://%1/").arg(QString::fromLatin1(host));
}

// Also the answer to an action the panel does not know: XUI panels answer so, and clients ask
// "get_profile" and "get_server_info" for it. The line's limit is --max-connections (2 without
// one) and its active connections the streams open now.
QByteArray loginAnswer(const DevPortalOptions& options, const PanelCatalogue& catalogue, const QString& base,
                       int activeConnections) {
    // The expiry is set a year after the moment of each request, so the account shown to clients
    // does not run out while the portal keeps running.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QUrl url(base);
    // With the catalogue's quirks on, the two connection counts are sent as text, "2" instead of
    // 2, so that clients can be tried against both forms.
    const auto count = [&catalogue](int value) {
        return catalogue.quirks() ? QJsonValue(QString::number(value)) : QJsonValue(value);
    };
    return QJsonDocument(QJsonObject{
                             {"user_info",
                              QJsonObject{
                                  {"username", options.panelUser},
                                  {"password", options.panelPassword},
                                  {"message", "Welcome to the Vexora demo panel"},
                                  {"auth", 1},
                                  {"status", "Active"},
                                  {"exp_date", QString::number(now.addYears(1).toSecsSinceEpoch())},
                                  {"is_trial", "0"},
                                  {"active_cons", count(activeConnections)},
                                  {"created_at", QString::number(now.addYears(-1).toSecsSinceEpoch())},
                                  {"max_connections", count(options.maxConnections > 0 ? options.maxConnections : 2)},
                                  {"allowed_output_formats", QJsonArray{QStringLiteral("m3u8"), QStringLiteral("ts"),
                                                                        QStringLiteral("rtmp")}},
                              }},
                             {"server_info",
                              QJsonObject{
                                  {"xui", true},
                                  {"version", "1.5.5"},
                                  {"revision", 2},
                                  {"url", url.host()},
                                  {"port", QString::number(url.port(80))},
                                  {"https_port", "443"},
                                  {"server_protocol", "http"},
                                  {"rtmp_port", "8484"},
                                  {"timezone", catalogue.timeZone()},
                                  {"timestamp_now", now.toSecsSinceEpoch()},
                                  {"time_now", catalogue.wallClock(now.toSecsSinceEpoch())},
                              }},
                         })
        .toJson(QJsonDocument::Compact);
}

// The short guide's length when the request names none or a bad one.
constexpr int defaultShortEpgLimit = 4;

// "10" gives 10, while "0", "-3", "abc" or no limit at all give 4.
int shortEpgLimit(const QUrlQuery& query) {
    bool isNumber = false;
    const int limit = query.queryItemValue("limit", QUrl::FullyDecoded).toInt(&isNumber);
    return isNumber && limit > 0 ? limit : defaultShortEpgLimit;
}

QHttpServerResponse json(const QByteArray& body) {
    return QHttpServerResponse(jsonType, body);
}

struct PanelAnswer {
    QHttpServerResponse response;
    // Lists go out at --list-rate; logins and details always at once.
    bool isList = false;
};

// The order matters: the account is checked first, then an empty action gives the login answer,
// then come the details that need an id or a time, and the lists last. Whatever none of them knows
// ends in the login answer again.
PanelAnswer playerApi(const QHttpServerRequest& request, DevPortalServer& server, PanelState& state) {
    const QUrlQuery query(request.url());
    const DevPortalOptions& options = server.options();
    // A wrong account gets a normal 200 answer whose JSON says auth 0, unlike playlist(), which
    // answers 401. Both values are fully decoded first, so a percent-encoded character in the
    // password still matches.
    if (query.queryItemValue("username", QUrl::FullyDecoded) != options.panelUser ||
        query.queryItemValue("password", QUrl::FullyDecoded) != options.panelPassword)
        return {json(R"({"user_info":{"auth":0}})")};

    const QString base = baseOf(request, server);
    const PanelCatalogue& catalogue = *state.catalogue;
    const QString action = query.queryItemValue("action", QUrl::FullyDecoded);
    // An absent action reads as an empty string, so a request with just the user and password
    // lands here too.
    if (action.isEmpty())
        return {json(loginAnswer(options, catalogue, base, server.connections().openCount(options.panelUser)))};
    if (action == QLatin1String("get_vod_info"))
        return {json(catalogue.vodInfo(base, query.queryItemValue("vod_id", QUrl::FullyDecoded)))};
    if (action == QLatin1String("get_series_info"))
        return {json(catalogue.seriesInfo(base, query.queryItemValue("series_id", QUrl::FullyDecoded)))};
    if (action == QLatin1String("get_simple_data_table"))
        return {json(catalogue.simpleDataTable(query.queryItemValue("stream_id", QUrl::FullyDecoded),
                                               QDateTime::currentDateTimeUtc()))};
    if (action == QLatin1String("get_short_epg"))
        return {json(catalogue.shortEpg(query.queryItemValue("stream_id", QUrl::FullyDecoded),
                                        QDateTime::currentDateTimeUtc(), shortEpgLimit(query)))};

    // An empty optional means the action is not one of the lists. The true marks the answer as a
    // list, which makes the route send it at the list rate.
    if (const std::optional<QByteArray> list = state.lists->answer(action, base))
        return {json(*list), true};
    return {json(loginAnswer(options, catalogue, base, server.connections().openCount(options.panelUser)))};
}

QHttpServerResponse m3uList(const PanelState& state, const QString& base, const QString& user,
                            const QString& password) {
    return QHttpServerResponse("audio/x-mpegurl", state.catalogue->m3u(base, user, password));
}

// Shared by the two addresses that carry the account, one in its query and one in its path. After
// the check, the same user and password go into the stream addresses of the list.
QHttpServerResponse playlist(const QString& user, const QString& password, const QHttpServerRequest& request,
                             DevPortalServer& server, PanelState& state) {
    const DevPortalOptions& options = server.options();
    if (user != options.panelUser || password != options.panelPassword)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::Unauthorized);
    return m3uList(state, baseOf(request, server), user, password);
}

// The response has to be complete here, since its status is logged before it goes out. The
// responder is moved on, so a caller must return after this and cannot answer again.
void send(const DevPortalServer& server, const QHttpServerRequest& request, QHttpServerResponder&& responder,
          const QHttpServerResponse& response, qint64 bytesPerSecond) {
    server.logAnswer(request, int(response.statusCode()));
    TrickleWriter::send(response, std::move(responder), bytesPerSecond);
}

// The catalogue as a plain M3U list: the panel's stream addresses, but no panel account in the
// list's own address; or, `rich`, the hand-made channels with guides, catch-up and headers
// before the catalogue's movies and episodes. "rate" in its query sends this one answer slowly.
void demoList(const QHttpServerRequest& request, QHttpServerResponder&& responder,
              const DevPortalServer& server, const PanelState& state, bool rich) {
    const QUrlQuery query(request.url());
    qint64 bytesPerSecond = server.options().listRate;
    // "rate=5000" sends this answer at 5000 bytes a second. A rate that is present but empty,
    // zero, negative or not a number gives a 400, while an absent one keeps the configured rate.
    if (query.hasQueryItem(QStringLiteral("rate"))) {
        bool isNumber = false;
        bytesPerSecond = query.queryItemValue(QStringLiteral("rate")).toLongLong(&isNumber);
        if (!isNumber || bytesPerSecond <= 0) {
            // Leaves before the list is built. The rate is 0 because the one asked for cannot be
            // used.
            return send(server, request, std::move(responder),
                        QHttpServerResponse("text/plain",
                                            "rate must be a positive number of bytes a second\n",
                                            QHttpServerResponse::StatusCode::BadRequest),
                        0);
        }
    }
    const DevPortalOptions& options = server.options();
    const QString base = baseOf(request, server);
    // The request carries no account, so the configured one goes into the stream addresses. For
    // the rich list, the catalogue's movie and episode entries are made first and handed to
    // DemoChannels::m3u(), which returns the full text.
    const QHttpServerResponse list =
        rich ? QHttpServerResponse(
                   "audio/x-mpegurl",
                   DemoChannels::m3u(base, options.panelUser, options.panelPassword,
                                     state.catalogue->m3uVodEntries(base, options.panelUser, options.panelPassword)))
             : m3uList(state, base, options.panelUser, options.panelPassword);
    send(server, request, std::move(responder), list, bytesPerSecond);
}

} // namespace

// The route functions hold the state by shared pointer but the server by reference, so the server
// must outlive them. The lists are returned so that the caller can start prepare() once the server
// has its address.
std::shared_ptr<PanelLists> PanelApi::install(DevPortalServer& server) {
    auto state = std::make_shared<PanelState>();
    state->catalogue = PanelCatalogue::shared(server.options());
    state->lists = std::make_shared<PanelLists>(state->catalogue);
    QHttpServer& http = server.http();
    http.route("/player_api.php",
               [&server, state](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                   // The answer is built in full before the responder is moved, and its isList
                   // flag then chooses between the configured rate and 0.
                   const PanelAnswer answer = playerApi(request, server, *state);
                   send(server, request, std::move(responder), answer.response,
                        answer.isList ? server.options().listRate : 0);
               });
    http.route(
        "/get.php", [&server, state](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const QUrlQuery query(request.url());
            send(server, request, std::move(responder),
                 playlist(query.queryItemValue("username", QUrl::FullyDecoded),
                          query.queryItemValue("password", QUrl::FullyDecoded), request, server, *state),
                 server.options().listRate);
        });
    // The two path parts arrive as user and password in that order. From there on the request
    // takes the same way as /get.php, at the same rate.
    http.route("/playlist/<arg>/<arg>/m3u_plus",
               [&server, state](const QString& user, const QString& password,
                                const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                   send(server, request, std::move(responder),
                        playlist(user, password, request, server, *state), server.options().listRate);
               });
    http.route("/lists/demo.m3u",
               [&server, state](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                   demoList(request, std::move(responder), server, *state, false);
               });
    http.route("/lists/rich.m3u",
               [&server, state](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                   demoList(request, std::move(responder), server, *state, true);
               });
    return state->lists;
}
