#include "panel_api.h"

#include "dev_portal_server.h"
#include "panel_catalogue.h"
#include "panel_lists.h"

#include <QDateTime>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

const QByteArray jsonType = "application/json";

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

QByteArray loginAnswer(const DevPortalOptions& options, const QString& base) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QUrl url(base);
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
                                  {"active_cons", "0"},
                                  {"created_at", QString::number(now.addYears(-1).toSecsSinceEpoch())},
                                  {"max_connections", "2"},
                                  {"allowed_output_formats", QJsonArray{QStringLiteral("m3u8"), QStringLiteral("ts")}},
                              }},
                             {"server_info",
                              QJsonObject{
                                  {"url", url.host()},
                                  {"port", QString::number(url.port(80))},
                                  {"https_port", ""},
                                  {"server_protocol", "http"},
                                  {"rtmp_port", ""},
                                  {"timezone", "UTC"},
                                  {"timestamp_now", now.toSecsSinceEpoch()},
                                  {"time_now", now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                              }},
                         })
        .toJson(QJsonDocument::Compact);
}

QHttpServerResponse json(const QByteArray& body) {
    return QHttpServerResponse(jsonType, body);
}

QHttpServerResponse playerApi(const QHttpServerRequest& request, DevPortalServer& server, PanelState& state) {
    const QUrlQuery query(request.url());
    const DevPortalOptions& options = server.options();
    if (query.queryItemValue("username", QUrl::FullyDecoded) != options.panelUser ||
        query.queryItemValue("password", QUrl::FullyDecoded) != options.panelPassword)
        return json(R"({"user_info":{"auth":0}})");

    const QString base = baseOf(request, server);
    const PanelCatalogue& catalogue = *state.catalogue;
    const QString action = query.queryItemValue("action", QUrl::FullyDecoded);
    if (action.isEmpty())
        return json(loginAnswer(options, base));
    if (action == QLatin1String("get_vod_info"))
        return json(catalogue.vodInfo(base, query.queryItemValue("vod_id", QUrl::FullyDecoded)));
    if (action == QLatin1String("get_series_info"))
        return json(catalogue.seriesInfo(base, query.queryItemValue("series_id", QUrl::FullyDecoded)));
    if (action == QLatin1String("get_simple_data_table"))
        return json(catalogue.simpleDataTable(query.queryItemValue("stream_id", QUrl::FullyDecoded),
                                              QDateTime::currentDateTimeUtc()));

    if (const std::optional<QByteArray> list = state.lists->answer(action, base))
        return json(*list);
    return json("[]");
}

QHttpServerResponse playlist(const QString& user, const QString& password, const QHttpServerRequest& request,
                             DevPortalServer& server, PanelState& state) {
    const DevPortalOptions& options = server.options();
    if (user != options.panelUser || password != options.panelPassword)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::Unauthorized);
    return QHttpServerResponse("audio/x-mpegurl",
                               state.catalogue->m3u(baseOf(request, server), user, password));
}

} // namespace

std::shared_ptr<PanelLists> PanelApi::install(DevPortalServer& server) {
    auto state = std::make_shared<PanelState>();
    state->catalogue = PanelCatalogue::shared(server.options());
    state->lists = std::make_shared<PanelLists>(state->catalogue);
    QHttpServer& http = server.http();
    http.route("/player_api.php", [&server, state](const QHttpServerRequest& request) {
        return playerApi(request, server, *state);
    });
    http.route("/get.php", [&server, state](const QHttpServerRequest& request) {
        const QUrlQuery query(request.url());
        return playlist(query.queryItemValue("username", QUrl::FullyDecoded),
                        query.queryItemValue("password", QUrl::FullyDecoded), request, server, *state);
    });
    http.route(
        "/playlist/<arg>/<arg>/m3u_plus",
        [&server, state](const QString& user, const QString& password, const QHttpServerRequest& request) {
            return playlist(user, password, request, server, *state);
        });
    return state->lists;
}
