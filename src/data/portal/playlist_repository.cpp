#include "data/portal/playlist_repository.h"

#include "core/codec/data_encode_repository.h"
#include "core/config/app_configuration.h"
#include "data/portal/launch_playlist.h"
#include "data/session/device_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

// The storage, encoder, configuration and device session are kept as references and must outlive
// this object.
PlaylistRepository::PlaylistRepository(StorageRepository& storage, const DataEncodeRepository& encoder,
                                       const AppConfiguration& configuration, const DeviceSession& device,
                                       int portalTimeout, int panelTimeout)
    : m_storage(storage), m_encoder(encoder), m_configuration(configuration), m_device(device),
      m_portalTimeoutMs(portalTimeout), m_panelTimeoutMs(panelTimeout) {}

PlaylistRepository::~PlaylistRepository() = default;

QString PlaylistRepository::encodedDeviceId() const {
    // Base64 output is plain ASCII, so reading it as Latin-1 loses nothing, whatever characters
    // the id holds.
    return QString::fromLatin1(m_device.deviceId().toUtf8().toBase64());
}

// Path and payload are taken by value: a reference could dangle while the coroutine is suspended.
QCoro::Task<std::optional<QByteArray>> PlaylistRepository::postScrambled(QString path, QJsonObject payload) {
    QString scrambled;
    try {
        // The whole payload is scrambled as one compact JSON text and then travels as a single
        // string member. If the encoder throws, nothing is sent.
        scrambled =
            m_encoder.customEncode(QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("data"), scrambled}}).toJson(QJsonDocument::Compact);
    auto request = m_http.post(QUrl(m_configuration.apiUrl() + path), body,
                               QStringLiteral("application/json"), m_portalTimeoutMs, answerMaxBytes);
    co_return co_await request;
}

QCoro::Task<std::optional<PortalAnswer>> PlaylistRepository::authenticate() {
    const QJsonObject payload{
        {QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("app_type"), m_configuration.appType()},
        {QStringLiteral("version"), m_configuration.appVersion()},
    };
    auto request = postScrambled(QStringLiteral("authenticate"), payload);
    const std::optional<QByteArray> answer = co_await request;
    if (!answer)
        co_return std::nullopt;
    // Covers the decoding, the record parser, which throws on malformed members, and the storage
    // writes.
    try {
        const QJsonValue data = QJsonDocument::fromJson(*answer).object().value(QLatin1String("data"));
        if (!data.isString())
            co_return std::nullopt;
        // The reply wraps its content as the request does: "data" holds a scrambled text, which
        // must decode to an object.
        const std::optional<QJsonValue> value = m_encoder.customDecode(data.toString());
        if (!value || !value->isObject())
            co_return std::nullopt;
        // Parsing comes before both writes, so a malformed answer changes nothing in the storage.
        PortalAnswer decoded = PortalAnswer::fromJson(value->toObject());
        // An empty value is not written, so a key or address stored earlier survives an answer
        // that leaves it out.
        if (!decoded.deviceKey.isEmpty())
            m_storage.saveCoreData(StorageKeys::deviceKey, decoded.deviceKey);
        if (!decoded.macAddress.isEmpty())
            m_storage.saveCoreData(StorageKeys::macAddress, decoded.macAddress);
        co_return decoded;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString code) {
    // The device id goes along so the portal can check that the MAC address is this device's.
    const QJsonObject payload{
        {QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("mac_address"), m_device.macAddress()},
        {QStringLiteral("parent_control"), code},
        {QStringLiteral("app_type"), m_configuration.appType()},
        {QStringLiteral("version"), m_configuration.appVersion()},
    };
    auto request = postScrambled(QStringLiteral("/parent-control/update"), payload);
    const std::optional<QByteArray> answer = co_await request;
    // The content of the reply is not read; having one is what counts.
    co_return answer.has_value();
}

QJsonObject PlaylistRepository::devicePayload() const {
    return {
        {QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("app_type"), m_configuration.appType()},
        {QStringLiteral("version"), m_configuration.appVersion()},
        {QStringLiteral("mac_address"), m_device.macAddress()},
    };
}

QCoro::Task<std::optional<PlayListModel>> PlaylistRepository::editPlaylist(QString playlistId, QString name,
                                                                           QString address) {
    // The portal stores web addresses; an address of another kind is taken as a web one.
    if (!address.contains(QLatin1String("http://")) && !address.contains(QLatin1String("https://")))
        address.prepend(QStringLiteral("http://"));
    QJsonObject payload = devicePayload();
    payload.insert(QStringLiteral("playlist_id"), playlistId);
    payload.insert(QStringLiteral("playlist_name"), name);
    payload.insert(QStringLiteral("playlist_url"), address);
    payload.insert(QStringLiteral("playlist_type"), QStringLiteral("general"));
    auto request = postScrambled(QStringLiteral("/playlists"), payload);
    const std::optional<QByteArray> answer = co_await request;
    if (!answer)
        co_return std::nullopt;
    // This reply is not scrambled. Text that is no JSON gives a null document, which fails the
    // object test below.
    const QJsonDocument document = QJsonDocument::fromJson(*answer);
    if (!document.isObject())
        co_return std::nullopt;
    try {
        co_return PlayListModel::fromJson(document.object());
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId) {
    QJsonObject payload = devicePayload();
    payload.insert(QStringLiteral("playlist_id"), playlistId);
    auto request = postScrambled(QStringLiteral("/playlists/delete"), payload);
    const std::optional<QByteArray> answer = co_await request;
    if (!answer)
        co_return false;
    const QJsonValue status = QJsonDocument::fromJson(*answer).object().value(QLatin1String("status"));
    // Only a JSON true counts; an unreadable reply, a missing member, 1 or "true" all give false.
    co_return status.isBool() && status.toBool();
}

std::optional<QList<PlayListModel>> PlaylistRepository::saveData(const QJsonArray& urls) {
    QList<PlayListModel> list;
    list.reserve(urls.size());
    try {
        // Every entry is parsed before anything is written, so one bad entry leaves the list
        // stored earlier as it was.
        for (const QJsonValue& entry : urls)
            list.append(PlayListModel::fromJson(entry));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The portal's own JSON is stored, not the parsed records, so members the record does not know
    // are kept too.
    m_storage.saveCoreData(StorageKeys::playlists,
                           QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact)));
    return list;
}

std::optional<QList<PlayListModel>> PlaylistRepository::loadLocalContents() const {
    const QString stored = m_storage.getCoreData(StorageKeys::playlists);
    if (stored.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    // A stored "[]" passes and gives an empty list, not nothing; a caller must check for that
    // before it selects a playlist.
    if (!document.isArray())
        return std::nullopt;
    QList<PlayListModel> list;
    try {
        for (const QJsonValue& entry : document.array())
            list.append(PlayListModel::fromJson(entry));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return list;
}

QString PlaylistRepository::storedMacAddress() const {
    return m_storage.getCoreData(StorageKeys::macAddress);
}

QString PlaylistRepository::storedDeviceKey() const {
    return m_storage.getCoreData(StorageKeys::deviceKey);
}

PlayListModel PlaylistRepository::select(const QList<PlayListModel>& playlists, const QString& playlistId) {
    QString id = playlistId;
    if (id.isEmpty())
        id = m_storage.getCoreData(StorageKeys::recentPlaylistId);
    PlayListModel chosen = playlists.first();
    for (const PlayListModel& playlist : playlists) {
        if (playlist.id == id) {
            chosen = playlist;
            break;
        }
    }
    if (!chosen.isLocal)
        m_storage.saveCoreData(StorageKeys::recentPlaylistId, chosen.id);
    return chosen;
}

std::optional<PlayListModel> PlaylistRepository::launchPlaylist() const {
    const QString address = m_configuration.launchPlaylist();
    if (address.isEmpty())
        return std::nullopt;
    return LaunchPlaylist::playlist(address);
}

QCoro::Task<bool> PlaylistRepository::openPlaylistData(QString playlistId) {
    try {
        auto open = m_storage.initDataStorage(playlistId);
        co_await open;
    } catch (const std::exception&) {
        co_return false;
    }
    co_return true;
}

QString PlaylistRepository::playlistUserAgent() const {
    return m_storage.getStringData(StorageKeys::userAgent);
}

std::optional<PanelSession::Account> PlaylistRepository::panelAccount(const QString& url) {
    PanelSession::Account account;
    // Both names must occur for the query form; with only one of them the address goes on to the
    // tests below.
    if (url.contains(QLatin1String("username="), Qt::CaseInsensitive) &&
        url.contains(QLatin1String("password="), Qt::CaseInsensitive)) {
        const QUrl uri(url);
        if (!uri.isValid() || uri.scheme().isEmpty() || uri.host().isEmpty())
            return std::nullopt;
        account.baseUrl = uri.scheme() + QStringLiteral("://") + uri.host();
        // The port is -1 when the address names none, and the base then stays without one.
        if (uri.port() != -1)
            account.baseUrl += QLatin1Char(':') + QString::number(uri.port());
        // The path starts with a slash, so the first piece is empty: "/a/get.php" gives "", "a"
        // and "get.php" and adds "/a/" to the base, while "/get.php" gives two pieces and adds
        // nothing.
        const QStringList pieces = uri.path().split(QLatin1Char('/'));
        if (pieces.size() >= 3)
            account.baseUrl += QLatin1Char('/') + pieces.at(1) + QLatin1Char('/');

        // Each key with its first value, in order of first appearance.
        QStringList keys;
        QHash<QString, QString> firstValues;
        const QList<QPair<QString, QString>> items = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
        for (const auto& [key, value] : items) {
            // Keys are told apart by case here but matched without it below, so "username" and
            // "USERNAME" are two entries, and the later one wins if it has a value.
            if (!firstValues.contains(key)) {
                keys.append(key);
                firstValues.insert(key, value);
            }
        }
        for (const QString& key : keys) {
            const QString value = firstValues.value(key);
            // Skipping empty values keeps "username=a&USERNAME=" at "a".
            if (value.isEmpty())
                continue;
            if (key.toLower() == QLatin1String("username"))
                account.username = value;
            else if (key.toLower() == QLatin1String("password"))
                account.password = value;
        }
    } else if (url.contains(QLatin1String("/playlist/"))) {
        // The test above guarantees a second half, so at(1) is valid.
        const QStringList halves = url.split(QStringLiteral("/playlist/"));
        const QStringList credentials = halves.at(1).split(QLatin1Char('/'));
        // Without a password piece the address is no panel login; logging in with another
        // playlist's account would load that playlist's content.
        if (credentials.size() < 2)
            return std::nullopt;
        account.baseUrl = halves.at(0);
        // Decoding comes after the split, so an encoded slash (%2F) inside a name or password does
        // not cut it in two.
        account.username = QUrl::fromPercentEncoding(credentials.at(0).toUtf8());
        account.password = QUrl::fromPercentEncoding(credentials.at(1).toUtf8());
    } else {
        // User name and password stay empty here; whether the address is a panel shows only in the
        // login.
        account.baseUrl = url;
    }
    return account;
}

QCoro::Task<std::optional<PanelLogin>> PlaylistRepository::checkIsXtreme(QString url) {
    const std::optional<PanelSession::Account> account = panelAccount(url);
    // An address that yields no account ends here, before any request is sent.
    if (!account)
        co_return std::nullopt;
    auto panel = login(*account);
    co_return co_await panel;
}

std::optional<qint64> PlaylistRepository::panelTimeOffset(const QString& timeNow, qint64 timestampNow) {
    // The text carries no zone, so it is read in this device's time zone; the offset thus includes
    // the difference between the two zones.
    const QDateTime local = QDateTime::fromString(timeNow, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    // With a timestamp of 7200 and a text that reads as 10800 here, the result is -3600.
    return timestampNow - local.toSecsSinceEpoch();
}

int PlaylistRepository::connectionCount(const QJsonValue& value) {
    bool isNumber = false;
    // A number goes through its text form so that one integer check serves both kinds: 2.0 becomes
    // "2" and passes, 2.5 fails. Any other JSON type gives an empty text, which fails as well.
    const int count = value.isDouble() ? QString::number(value.toDouble(), 'g', 15).toInt(&isNumber)
                                       : value.toString().trimmed().toInt(&isNumber);
    return isNumber && count > 0 ? count : 0;
}

QCoro::Task<std::optional<PanelLogin>> PlaylistRepository::login(PanelSession::Account account) {
    auto request = m_http.get(QUrl(PanelSession::apiUrlOf(account)), m_panelTimeoutMs, answerMaxBytes);
    const std::optional<QByteArray> body = co_await request;
    if (!body)
        co_return std::nullopt;

    // A body that is no JSON object becomes an empty one, so both lookups are undefined and the
    // test below ends the login.
    const QJsonObject answer = QJsonDocument::fromJson(*body).object();
    const QJsonValue userInfo = answer.value(QLatin1String("user_info"));
    const QJsonValue serverInfo = answer.value(QLatin1String("server_info"));
    if (userInfo.isUndefined() || userInfo.isNull() || !serverInfo.isObject())
        co_return std::nullopt;

    const QJsonValue timeNow = serverInfo.toObject().value(QLatin1String("time_now"));
    const QJsonValue timestampNow = serverInfo.toObject().value(QLatin1String("timestamp_now"));
    bool isNumber = timestampNow.isDouble();
    // The timestamp may be a number or its text; in the second case toLongLong sets the flag anew,
    // so the test below holds for both.
    const qint64 timestamp =
        isNumber ? qint64(timestampNow.toDouble()) : timestampNow.toString().toLongLong(&isNumber);
    if (!timeNow.isString() || !isNumber)
        co_return std::nullopt;
    const std::optional<qint64> offset = panelTimeOffset(timeNow.toString(), timestamp);
    if (!offset)
        co_return std::nullopt;

    // If the member is no object this is empty, which leaves both counts at 0 and the expiry
    // unset.
    const QJsonObject user = userInfo.toObject();
    // The values follow the order of the struct's members; a member added in the middle shifts
    // them.
    PanelLogin login{account, *offset, std::nullopt,
                     connectionCount(user.value(QLatin1String("max_connections"))),
                     connectionCount(user.value(QLatin1String("active_cons")))};
    const QJsonValue expDate = user.value(QLatin1String("exp_date"));
    // A missing or null expiry stays unset; a number and a text both end up as text.
    if (!expDate.isUndefined() && !expDate.isNull())
        login.expireAt = expDate.toVariant().toString();
    co_return login;
}

void PlaylistRepository::endRequests() {
    // Portal and panel requests share this client, so one call ends both kinds.
    m_http.close();
}
