/*
 * Handles the portal's POST requests by unscrambling the payload, finding the device in the
 * database and answering in JSON. A device must authenticate first, which registers it and tells
 * it its MAC address; the PIN and playlist requests must then send that address back with the
 * device id. PortalApi::install opens the database and prepares the update before it adds the
 * routes, which share one handler object.
 */
#include "portal_api.h"

#include "core/codec/data_encode_repository.h"
#include "dev_portal_server.h"
#include "form_body.h"
#include "portal_database.h"
#include "update_download.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

using Status = QHttpServerResponse::StatusCode;

// Every refusal has this shape: "status" is false and "message" gives the reason, next to the HTTP
// status code.
QHttpServerResponse failure(Status status, const QString& message) {
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("status"), false}, {QStringLiteral("message"), message}}, status);
}

// The scrambled "data" field of a JSON or form body, unscrambled.
std::optional<QJsonObject> payloadOf(const QHttpServerRequest& request) {
    // A form body does not parse as a JSON object, so it falls through to the form parser. A JSON
    // object without "data" gives empty text and is not tried as a form.
    const QByteArray body = request.body();
    QString scrambled;
    const QJsonDocument json = QJsonDocument::fromJson(body);
    if (json.isObject())
        scrambled = json.object().value(QLatin1String("data")).toString();
    else
        scrambled = FormBody::parse(body).value(QStringLiteral("data"));
    // A decoder that throws, gives nothing or gives something other than an object leads to the
    // same empty result, which callers answer with 400.
    try {
        const std::optional<QJsonValue> value = DataEncodeRepository().customDecode(scrambled);
        if (value && value->isObject())
            return value->toObject();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A missing key and a value that is not text both read as empty: "7" is a value here, while the
// JSON number 7 counts as none.
QString text(const QJsonObject& payload, QLatin1StringView key) {
    return payload.value(key).toString();
}

// Holds the database and the update for as long as a route refers to it. The server is held by
// reference and must outlive the handler.
class PortalApiHandler {
public:
    PortalApiHandler(std::unique_ptr<PortalDatabase> db, const DevPortalServer& server, UpdateDownload update)
        : m_db(std::move(db)), m_server(server), m_update(std::move(update)) {}

    // The one request that needs no known device: an unseen id is registered on the spot, so a
    // repeated call finds the same device instead of adding another.
    QHttpServerResponse authenticate(const QHttpServerRequest& request) {
        const std::optional<QJsonObject> payload = payloadOf(request);
        if (!payload)
            return failure(Status::BadRequest, QStringLiteral("undecodable data"));
        const QString appDeviceId = text(*payload, QLatin1String("app_device_id"));
        if (appDeviceId.isEmpty())
            return failure(Status::BadRequest, QStringLiteral("app_device_id is required"));
        std::optional<PortalDevice> device = m_db->deviceById(appDeviceId);
        if (!device)
            device = m_db->registerDevice(appDeviceId);
        if (!device)
            return failure(Status::InternalServerError, QStringLiteral("cannot register the device"));

        QJsonArray urls;
        const QList<PortalPlaylist> playlists = m_db->playlists(device->rowId);
        for (const PortalPlaylist& playlist : playlists)
            urls.append(playlist.toJson());
        // Made anew for each answer, from the server's base address at that moment.
        const PortalApi::Announcement announcement = m_update.announcement(m_server.baseUrl());
        const QJsonObject answer{
            {QStringLiteral("mac_address"), device->macAddress},
            {QStringLiteral("device_key"), device->deviceKey},
            {QStringLiteral("windows"), QJsonObject{{QStringLiteral("version"), announcement.version},
                                                    {QStringLiteral("link"), announcement.link},
                                                    {QStringLiteral("sha256"), announcement.sha256}}},
            {QStringLiteral("tmdbKey"), QJsonValue::Null},
            {QStringLiteral("parent_synced"), device->pinSynced ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("urls"), urls},
        };
        // The answer goes out the way requests come in: compact JSON text, scrambled, as the
        // "data" member of a plain object.
        const QString json = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        return QHttpServerResponse(
            QJsonObject{{QStringLiteral("data"), DataEncodeRepository().customEncode(json)}});
    }

    QHttpServerResponse updatePin(const QHttpServerRequest& request) {
        std::optional<QJsonObject> payload;
        // Fills `payload` as well, so refusal can tell an unreadable body from an unknown device.
        // Once a device is returned the payload is set and may be dereferenced.
        const std::optional<PortalDevice> device = authorizedDevice(request, payload);
        if (!device)
            return refusal(payload);
        const QString pin = text(*payload, QLatin1String("parent_control"));
        if (pin.isEmpty())
            return failure(Status::BadRequest, QStringLiteral("parent_control is required"));
        if (!m_db->setPin(device->rowId, pin))
            return failure(Status::InternalServerError, QStringLiteral("cannot store the PIN"));
        return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), true}});
    }

    QHttpServerResponse editPlaylist(const QHttpServerRequest& request) {
        std::optional<QJsonObject> payload;
        const std::optional<PortalDevice> device = authorizedDevice(request, payload);
        if (!device)
            return refusal(payload);
        const QString name = text(*payload, QLatin1String("playlist_name")).trimmed();
        const QString url = text(*payload, QLatin1String("playlist_url")).trimmed();
        if (name.isEmpty() || url.isEmpty())
            return failure(Status::BadRequest, QStringLiteral("playlist_name and playlist_url are required"));
        // An empty id adds a playlist; any other id must name an existing one.
        const QString id = text(*payload, QLatin1String("playlist_id"));
        std::optional<PortalPlaylist> stored;
        if (id.isEmpty()) {
            stored = m_db->addPlaylist(device->rowId, name, url);
        } else {
            bool isNumber = false;
            // Text such as "12a" is not a number, so `stored` stays empty and the answer is 404,
            // just as for a number the update does not find.
            const qint64 playlistId = id.toLongLong(&isNumber);
            if (isNumber)
                stored = m_db->updatePlaylist(device->rowId, playlistId, name, url);
            if (!stored)
                return failure(Status::NotFound, QStringLiteral("no such playlist"));
        }
        // Only a failed add gets here with nothing stored, because the failed update has already
        // returned.
        if (!stored)
            return failure(Status::InternalServerError, QStringLiteral("cannot store the playlist"));
        return QHttpServerResponse(stored->toJson());
    }

    QHttpServerResponse deletePlaylist(const QHttpServerRequest& request) {
        std::optional<QJsonObject> payload;
        const std::optional<PortalDevice> device = authorizedDevice(request, payload);
        if (!device)
            return refusal(payload);
        bool isNumber = false;
        const qint64 playlistId = text(*payload, QLatin1String("playlist_id")).toLongLong(&isNumber);
        // The number is checked first, so the database is not asked to delete anything for an id
        // that did not parse. The row id of the device goes along with the playlist id.
        if (!isNumber || !m_db->deletePlaylist(device->rowId, playlistId))
            return failure(Status::NotFound, QStringLiteral("no such playlist"));
        return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), true}});
    }

private:
    // The device a PIN or playlist request names: its "app_device_id" must be known and its
    // "mac_address" must be that same device's, so one device never reaches another's data.
    std::optional<PortalDevice> authorizedDevice(const QHttpServerRequest& request,
                                                 std::optional<QJsonObject>& payload) const {
        payload = payloadOf(request);
        if (!payload)
            return std::nullopt;
        const std::optional<PortalDevice> device =
            m_db->deviceById(text(*payload, QLatin1String("app_device_id")));
        // Letter case is ignored, so "0A" and "0a" match. A wrong address gives the same empty
        // result as an unknown id, and the client cannot tell them apart.
        if (!device || device->macAddress.compare(text(*payload, QLatin1String("mac_address")),
                                                  Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return device;
    }

    // Without a payload the body was unreadable, which is 400; with one, the device check failed,
    // which is 403.
    static QHttpServerResponse refusal(const std::optional<QJsonObject>& payload) {
        if (!payload)
            return failure(Status::BadRequest, QStringLiteral("undecodable data"));
        return failure(Status::Forbidden, QStringLiteral("unknown device"));
    }

    std::unique_ptr<PortalDatabase> m_db;
    const DevPortalServer& m_server;
    UpdateDownload m_update;
};

} // namespace

// Both steps that can fail come before the API's own routes are added, so a false return leaves
// none of those routes on the server.
bool PortalApi::install(DevPortalServer& server, QString* error) {
    auto db = std::make_unique<PortalDatabase>(server.options().dataDir, server.options().playlists);
    if (!db->open(error))
        return false;
    UpdateDownload update;
    if (!update.install(server, error))
        return false;
    // Takes over the database and the update. Each route's function holds a shared pointer to it,
    // which keeps it alive after this method returns.
    auto handler = std::make_shared<PortalApiHandler>(std::move(db), server, std::move(update));

    using Handler = QHttpServerResponse (PortalApiHandler::*)(const QHttpServerRequest&);
    // Registers a path under both prefixes, for POST only: "playlists" answers at /api/playlists
    // and /api//playlists. The server reference is used only while installing; the stored function
    // keeps just the handler and the method pointer.
    const auto post = [&server, handler](const QString& path, Handler method) {
        for (const QString& prefix : {QStringLiteral("/api/"), QStringLiteral("/api//")}) {
            server.http().route(prefix + path, QHttpServerRequest::Method::Post,
                                [handler, method](const QHttpServerRequest& request) {
                                    return ((*handler).*method)(request);
                                });
        }
    };
    post(QStringLiteral("authenticate"), &PortalApiHandler::authenticate);
    post(QStringLiteral("parent-control/update"), &PortalApiHandler::updatePin);
    post(QStringLiteral("playlists"), &PortalApiHandler::editPlaylist);
    post(QStringLiteral("playlists/delete"), &PortalApiHandler::deletePlaylist);
    return true;
}
