/*
 * Fetches the device's identity and playlists from the portal, keeps a stored copy, and turns the
 * chosen playlist into loaded content. load() posts a scrambled payload, applies the identity and
 * passes the decoded answer to loadData(); an unusable answer goes to loadLocalContents(), which
 * publishes the stored list or tries load() again. loadData() ends in select(), which opens the
 * playlist's store, lets checkIsXtreme() and login() decide whether the address is a panel, and
 * starts the matching content load. The steps share their results through AppGlobals, so order
 * matters: identity before the PIN update, panel addresses before login().
 */
#include "repositories/playlist/playlist_repository.h"

#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_constants.h"
#include "shared/utils/app_globals.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr int portalTimeoutMs = 60000;
constexpr int panelTimeoutMs = 60000;

// Lets a member arrive as number or text: both 1 and "1" come out as "1". Missing and null give an
// empty text.
QString textForm(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant().toString();
}

// A member that must be a text when present.
QString optionalText(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    // The exception passes through applyIdentity() to load(), which then drops the whole answer
    // and takes the fallback.
    if (!value.isString())
        throw std::invalid_argument("member is not a text");
    return value.toString();
}

// Both tests are needed, since a reply can end without a network error and still carry a status
// such as 304. When there is no HTTP status the attribute converts to 0, which also counts as
// failure.
bool isSuccess(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// Credentials go into the panel address as query values: a '&', '#', '/' or '?' in a password
// must not change the request.
QString queryValue(const QString& value) {
    // The encoded form is pure ASCII, so the Latin-1 conversion loses nothing: "a&b" becomes
    // "a%26b", and a literal '%' becomes "%25".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

PlaylistRepository::PlaylistRepository() : m_http(MyHttpOverrides::createHttpClient()) {}

// Defined here because the header only forward-declares QNetworkAccessManager, and the unique_ptr
// needs the complete type to delete it.
PlaylistRepository::~PlaylistRepository() = default;

QCoro::Task<std::optional<QByteArray>> PlaylistRepository::postScrambled(QString path, QJsonObject payload) {
    QString scrambled;
    try {
        const QString json = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
        scrambled = locate<DataEncodeRepository>().customEncode(json);
    } catch (const std::exception&) {
        // Encoding comes before the request is built, so a failure here sends nothing and looks to
        // the caller like a failed exchange.
        co_return std::nullopt;
    }
    QNetworkRequest request(QUrl(AppGlobals::apiUrl + path));
    request.setTransferTimeout(portalTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("data"), scrambled}}).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = m_http->post(request, body);
    co_await reply;
    // Deletion is deferred to the event loop, so the reply can still be read below, and both
    // return paths are covered.
    reply->deleteLater();
    if (!isSuccess(reply))
        co_return std::nullopt;
    co_return reply->readAll();
}

QCoro::Task<> PlaylistRepository::load(AppContext context) {
    const QJsonObject payload{
        {QStringLiteral("app_device_id"), QString::fromLatin1(AppGlobals::deviceId.toUtf8().toBase64())},
        {QStringLiteral("app_type"), AppGlobals::appType},
        {QStringLiteral("version"), AppGlobals::appVersion},
    };
    auto request = postScrambled(QStringLiteral("authenticate"), payload);
    const std::optional<QByteArray> answer = co_await request;

    std::optional<QJsonObject> decoded;
    try {
        if (answer) {
            // Bad input passes through without an exception: text that is not JSON gives a null
            // document, whose object is empty, so "data" is no string and `decoded` stays unset.
            const QJsonValue data = QJsonDocument::fromJson(*answer).object().value(QLatin1String("data"));
            if (data.isString()) {
                const std::optional<QJsonValue> value =
                    locate<DataEncodeRepository>().customDecode(data.toString());
                if (value && value->isObject()) {
                    // The identity is applied before `decoded` is set, so a throw in
                    // applyIdentity() leaves no answer to publish.
                    applyIdentity(value->toObject());
                    decoded = value->toObject();
                }
            }
        }
    } catch (const std::exception&) {
        decoded.reset();
    }
    // The fallback is awaited here and not in the handler above, because C++ forbids co_await
    // inside a catch block.
    if (!decoded) {
        auto fallback = loadLocalContents(context);
        co_await fallback;
        co_return;
    }

    // Anything but 1 or "1", a missing member included, sends the local PIN. This must follow
    // applyIdentity(), because updatePin() puts AppGlobals::macAddress in its payload. Its result
    // is not checked, so a failed update does not hold back the playlists.
    if (textForm(decoded->value(QLatin1String("parent_synced"))) != QLatin1String("1")) {
        auto pin = updatePin(locate<UtilRepository>().getLockCode());
        co_await pin;
    }
    auto publish = loadData(context, false, *decoded);
    co_await publish;
}

void PlaylistRepository::applyIdentity(const QJsonObject& answer) {
    StorageRepository& storage = locate<StorageRepository>();
    AppGlobals::deviceKey = textForm(answer.value(QLatin1String("device_key")));
    // An empty key is not stored, so an earlier stored one survives for loadLocalContents() to
    // restore. The MAC address below follows the same rule.
    if (!AppGlobals::deviceKey.isEmpty())
        storage.saveCoreData(StorageKeys::deviceKey, AppGlobals::deviceKey);
    AppGlobals::macAddress = textForm(answer.value(QLatin1String("mac_address")));
    if (!AppGlobals::macAddress.isEmpty())
        storage.saveCoreData(StorageKeys::macAddress, AppGlobals::macAddress);

    // The windows object is mandatory. Without it load() falls back to the store, even though the
    // device key and MAC address above have already been set.
    const QJsonValue windows = answer.value(QLatin1String("windows"));
    if (!windows.isObject())
        throw std::invalid_argument("answer without a windows object");
    AppGlobals::latestVersion = optionalText(windows.toObject(), QLatin1String("version"));
    AppGlobals::updateLink = optionalText(windows.toObject(), QLatin1String("link"));
    AppGlobals::updateSha256 = optionalText(windows.toObject(), QLatin1String("sha256"));
    AppGlobals::hasUpdate = isNewerVersion(AppGlobals::appVersion, AppGlobals::latestVersion);

    // Unlike the members above, an absent or null key keeps the value already held.
    const QJsonValue tmdbKey = answer.value(QLatin1String("tmdbKey"));
    if (!tmdbKey.isUndefined() && !tmdbKey.isNull())
        AppGlobals::tmdbKey = textForm(tmdbKey);
}

bool PlaylistRepository::isNewerVersion(const QString& appVersion, const QString& latestVersion) {
    // A missing announcement, or one equal to the running version, is no update.
    if (latestVersion.isEmpty() || latestVersion == appVersion)
        return false;
    const qint64 running = QString(appVersion).remove(QLatin1Char('.')).toLongLong();
    const qint64 announced = QString(latestVersion).remove(QLatin1Char('.')).toLongLong();
    return running < announced;
}

QCoro::Task<> PlaylistRepository::loadData(AppContext context, bool isFromLocal, QJsonObject data) {
    try {
        StorageRepository& storage = locate<StorageRepository>();
        QJsonArray array;
        if (isFromLocal) {
            const QString stored = storage.getCoreData(StorageKeys::playlists);
            // Nothing stored, or stored text that is not an array, ends the step before anything
            // is published or saved.
            if (stored.isEmpty())
                co_return;
            const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
            if (!document.isArray())
                co_return;
            array = document.array();
        } else {
            const QJsonValue urls = data.value(QLatin1String("urls"));
            if (!urls.isArray())
                co_return;
            array = urls.toArray();
        }

        // The entries are converted before the array is saved, so an exception during conversion
        // leaves the stored list as it was.
        QList<PlayListModel> list;
        list.reserve(array.size());
        for (const QJsonValue& entry : array)
            list.append(PlayListModel::fromJson(entry));
        // The raw array is stored, not the models, so a later local load runs the same conversion
        // on the same JSON.
        storage.saveCoreData(StorageKeys::playlists,
                             QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));

        if (context.playListBloc) {
            auto update = context.playListBloc->updatePlayLists(list);
            co_await update;
        }
        // Control goes back to the event loop for a moment before select() reads the list back
        // from the bloc's state.
        co_await QCoro::sleepFor(50ms);
        // With an empty id, select() takes the most recently used playlist or else the first one.
        auto selection = select(context, QString(), true);
        co_await selection;
    } catch (const std::exception&) {
        // A malformed list publishes nothing; the splash screen keeps showing the device.
    }
}

QCoro::Task<> PlaylistRepository::loadLocalContents(AppContext context) {
    StorageRepository& storage = locate<StorageRepository>();
    if (!storage.getCoreData(StorageKeys::playlists).isEmpty()) {
        // No portal answer supplied the identity on this path, so the values saved by an earlier
        // applyIdentity() are restored before the list is published.
        AppGlobals::deviceKey = storage.getCoreData(StorageKeys::deviceKey);
        AppGlobals::macAddress = storage.getCoreData(StorageKeys::macAddress);
        auto local = loadData(context, true);
        co_await local;
        co_return;
    }
    // With nothing stored, load() and this method call each other. Starting from 0, the first two
    // failures raise the count to 1 and 2 and try again; the third finds 2, resets the count and
    // shows the dialog, whose reload button starts a new round.
    if (m_retryCount == 2) {
        m_retryCount = 0;
        showNoConnectAlert(context, [this, context] { load(context); });
        co_return;
    }
    ++m_retryCount;
    auto again = load(context);
    co_await again;
}

void PlaylistRepository::showNoConnectAlert(const AppContext& context, std::function<void()> retry) {
    // Without the hook no dialog appears and `retry` is dropped.
    if (context.showNoConnectDialog)
        context.showNoConnectDialog(std::move(retry));
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString code) {
    // The device id goes along so the portal can check that the MAC address is this device's.
    const QJsonObject payload{
        {QStringLiteral("app_device_id"), QString::fromLatin1(AppGlobals::deviceId.toUtf8().toBase64())},
        {QStringLiteral("mac_address"), AppGlobals::macAddress},
        {QStringLiteral("parent_control"), code},
        {QStringLiteral("app_type"), AppGlobals::appType},
        {QStringLiteral("version"), AppGlobals::appVersion},
    };
    auto request = postScrambled(QStringLiteral("/parent-control/update"), payload);
    const std::optional<QByteArray> answer = co_await request;
    co_return answer.has_value();
}

QCoro::Task<> PlaylistRepository::select(AppContext context, QString playlistId, bool isFirst) {
    if (!context.playListBloc)
        co_return;
    // A copy of the list, so changes to the bloc's state during the waits below do not affect this
    // selection.
    const QList<PlayListModel> playlists =
        context.playListBloc->state().playlists.value_or(QList<PlayListModel>());
    if (playlists.isEmpty())
        co_return;

    StorageRepository& storage = locate<StorageRepository>();
    QString id = playlistId;
    if (id.isEmpty())
        id = storage.getCoreData(StorageKeys::recentPlaylistId);
    if (id.isEmpty())
        id = playlists.first().id;
    // The first playlist stands in when the wanted id is no longer in the list, for example after
    // the portal removed it.
    PlayListModel chosen = playlists.first();
    for (const PlayListModel& playlist : playlists) {
        if (playlist.id == id) {
            chosen = playlist;
            break;
        }
    }
    // Saves the id actually chosen, so a remembered id that no longer exists is replaced.
    storage.saveCoreData(StorageKeys::recentPlaylistId, chosen.id);

    try {
        // The playlist's own store must be open before the steps below run. If opening throws, the
        // selection ends here, with the recent id already saved but no content loaded.
        auto open = storage.initDataStroage(chosen.id);
        co_await open;
    } catch (const std::exception&) {
        co_return;
    }
    if (isFirst && context.playListBloc) {
        auto selected = context.playListBloc->selectPlayList(context, chosen.id, true);
        co_await selected;
    }

    const QString userAgent = storage.getStringData(StorageKeys::userAgent);
    // Set anew on each selection, so a playlist without its own user agent returns to the default
    // and does not inherit the previous one's.
    AppConstants::USER_AGENT = userAgent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : userAgent;

    auto check = checkIsXtreme(context, chosen.url);
    // Besides its answer, the check fills the panel globals. isM3u is set before the content load
    // starts; a panel load gets no address, an M3U load gets the playlist's own.
    const bool isPanel = co_await check;
    AppGlobals::isM3u = !isPanel;
    if (context.contentBloc) {
        auto contents =
            isPanel ? context.contentBloc->loadContents() : context.contentBloc->loadContents(chosen.url);
        co_await contents;
    }

    if (isFirst) {
        co_await QCoro::sleepFor(2s);
        if (context.showHomeScreen)
            context.showHomeScreen();
    }
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(AppContext context, QString url) {
    QString base;
    QString username;
    QString password;
    if (url.contains(QLatin1String("username="), Qt::CaseInsensitive) &&
        url.contains(QLatin1String("password="), Qt::CaseInsensitive)) {
        const QUrl uri(url);
        // An address that cannot be split into scheme and host is no panel, and the panel globals
        // stay untouched.
        if (!uri.isValid() || uri.scheme().isEmpty() || uri.host().isEmpty())
            co_return false;
        base = uri.scheme() + QStringLiteral("://") + uri.host();
        // QUrl reports -1 when the address names no port.
        if (uri.port() != -1)
            base += QLatin1Char(':') + QString::number(uri.port());
        // The path starts with '/', so the first piece is empty: "/get.php" gives two pieces and
        // adds nothing, while "/panel/get.php" gives three and adds "/panel/" to the base.
        const QStringList pieces = uri.path().split(QLatin1Char('/'));
        if (pieces.size() >= 3)
            base += QLatin1Char('/') + pieces.at(1) + QLatin1Char('/');

        // Each key with its first value, in order of first appearance.
        QStringList keys;
        QHash<QString, QString> firstValues;
        // Values are fully decoded here because queryValue() encodes them again; otherwise "%26"
        // would turn into "%2526".
        const QList<QPair<QString, QString>> items = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
        for (const auto& [key, value] : items) {
            if (!firstValues.contains(key)) {
                keys.append(key);
                firstValues.insert(key, value);
            }
        }
        // Keys were collected case-sensitively but are matched without case, so "username" and
        // "USERNAME" can both occur; the later one with a value wins, and an empty value replaces
        // nothing.
        for (const QString& key : keys) {
            const QString value = firstValues.value(key);
            if (value.isEmpty())
                continue;
            if (key.toLower() == QLatin1String("username"))
                username = value;
            else if (key.toLower() == QLatin1String("password"))
                password = value;
        }
    } else if (url.contains(QLatin1String("/playlist/"))) {
        // For "/playlist/u1/p1/x" the part after the marker splits into "u1", "p1" and "x", giving
        // user name and password. The pieces are cut from raw text, so they are percent-decoded by
        // hand below.
        const QStringList halves = url.split(QStringLiteral("/playlist/"));
        const QStringList credentials = halves.at(1).split(QLatin1Char('/'));
        // Without a password piece the address is no panel login; reusing the addresses of the
        // previous playlist would load another playlist's content.
        if (credentials.size() < 2)
            co_return false;
        base = halves.at(0);
        username = QUrl::fromPercentEncoding(credentials.at(0).toUtf8());
        password = QUrl::fromPercentEncoding(credentials.at(1).toUtf8());
    } else {
        // No credentials are recognised, yet the login is still tried with empty ones; an ordinary
        // M3U address is told apart by that login failing.
        base = url;
    }

    // login() takes its address from these globals, so they must be set first. They stay set after
    // a failed login; isM3u tells which kind of playlist is active.
    AppGlobals::panelBaseUrl = base;
    AppGlobals::panelUsername = username;
    AppGlobals::panelPassword = password;
    AppGlobals::panelApiUrl = base + QStringLiteral("/player_api.php?username=") + queryValue(username) +
                              QStringLiteral("&password=") + queryValue(password);
    auto panel = login(context);
    co_return co_await panel;
}

std::optional<qint64> PlaylistRepository::panelTimeOffset(const QString& timeNow, qint64 timestampNow) {
    // The text carries no zone, so Qt reads it in this machine's zone. If that reading gives
    // 1700003600 while the panel's timestamp is 1700000000, the offset is -3600.
    const QDateTime local = QDateTime::fromString(timeNow, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    return timestampNow - local.toSecsSinceEpoch();
}

QCoro::Task<bool> PlaylistRepository::login(AppContext context) {
    QNetworkRequest request(QUrl(AppGlobals::panelApiUrl));
    request.setTransferTimeout(panelTimeoutMs);
    QNetworkReply* reply = m_http->get(request);
    co_await reply;
    reply->deleteLater();
    if (!isSuccess(reply))
        co_return false;

    // A successful reply that is not JSON, such as a playlist text, yields an empty object and
    // fails the next check.
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    const QJsonValue userInfo = answer.value(QLatin1String("user_info"));
    const QJsonValue serverInfo = answer.value(QLatin1String("server_info"));
    if (userInfo.isUndefined() || userInfo.isNull() || !serverInfo.isObject())
        co_return false;

    const QJsonValue timeNow = serverInfo.toObject().value(QLatin1String("time_now"));
    const QJsonValue timestampNow = serverInfo.toObject().value(QLatin1String("timestamp_now"));
    bool isNumber = timestampNow.isDouble();
    // Takes the timestamp as a number or as numeric text. For text, `isNumber` is overwritten with
    // the outcome of the conversion, so a missing member ends as false.
    const qint64 timestamp =
        isNumber ? qint64(timestampNow.toDouble()) : timestampNow.toString().toLongLong(&isNumber);
    if (!timeNow.isString() || !isNumber)
        co_return false;
    const std::optional<qint64> offset = panelTimeOffset(timeNow.toString(), timestamp);
    if (!offset)
        co_return false;
    // Written only after all checks have passed, so a rejected answer leaves the previous offset
    // in place.
    AppGlobals::panelTimeOffset = *offset;

    const QJsonValue expDate = userInfo.toObject().value(QLatin1String("exp_date"));
    // Without an expiry date the bloc is not called, and the login still succeeds.
    if (!expDate.isUndefined() && !expDate.isNull() && context.userBloc)
        context.userBloc->updateExpired(textForm(expDate));
    co_return true;
}

// Returns a copy. It throws when there is no bloc or list, nothing is selected, or the selected id
// is not in the list.
PlayListModel PlaylistRepository::getCurrentPlaylst(const AppContext& context) const {
    if (context.playListBloc) {
        const PlayListState& state = context.playListBloc->state();
        for (const PlayListModel& playlist : state.playlists.value_or(QList<PlayListModel>())) {
            if (state.selectedPlaylistId && playlist.id == *state.selectedPlaylistId)
                return playlist;
        }
    }
    throw std::logic_error("no selected playlist");
}
