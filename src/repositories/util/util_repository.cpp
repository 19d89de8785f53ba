/*
 * Gathers helpers for screen size, dialogs, time and text formats, the parental code and the
 * device id, and runs the application's update. Most helpers are stateless or forward to the
 * DialogService, while settings are read from the store on each call. For an update, updateApp()
 * awaits installUpdate(), which either opens the store page or downloads, verifies and runs an
 * installer, and then turns the outcome into a toast or an exit. Downloads go through m_http,
 * which endRequests() closes.
 */
#include "repositories/util/util_repository.h"

#include "gen/l10n/untranslated_texts.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/device_identity.h"
#include "shared/config/app_configuration.h"
#include "shared/session/device_session.h"
#include "shared/widgets/dialog_service.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// An installer is a download of a hundred megabytes or so: it may take minutes on a slow line,
// but not half a minute without a byte, and never more than a generous cap.
constexpr int updateIdleTimeoutMs = 30000;
// 1,800,000 ms, which fits an int. The byte cap below is 1 GiB, computed in 64 bits.
constexpr int updateTimeoutMs = 30 * 60 * 1000;
constexpr qint64 updateMaxBytes = 1LL << 30;
// Limits the run of the installer, not its download.
constexpr auto installerTimeout = 1h;

// An installer is fetched only over HTTPS, or from this machine (the demo portal).
bool isTrustedDownload(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // QUrl lower-cases the scheme while parsing, so "HTTPS" matches as well.
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// The version names a file; it must not be able to leave the download directory.
// Anchored as a whole: a plain "$" would also accept a line break at the end.
bool isSafeVersion(const QString& version) {
    // Allows 1 to 64 characters, the first a letter or digit. The pattern alone would accept
    // "1..2", hence the separate test for "..".
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z][0-9A-Za-z._-]{0,63}")));
    return pattern.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

// A SHA-256 digest is 32 bytes, so 64 hex digits. An empty digest fails, which stops
// installUpdate() before the download.
bool isSha256Hex(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{64}")));
    return pattern.match(text).hasMatch();
}

} // namespace

bool UtilRepository::isLargeDisplay(const QScreen* screen) {
    if (!screen)
        return false;
    // Sizes are in device-independent pixels: a 3840x2160 screen scaled to 200% reports 1920x1080
    // and does not count as large.
    const QSize size = screen->size();
    return size.width() >= 2200 && size.height() >= 1300;
}

QSize UtilRepository::getDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result is an invalid size of -1 by -1.
    return screen ? screen->size() : QSize();
}

// The four dependencies are kept as references, so they must outlive this object.
UtilRepository::UtilRepository(StorageRepository& storage, DialogService& dialogs,
                               const AppConfiguration& configuration, const DeviceSession& device)
    : m_storage(storage), m_dialogs(dialogs), m_configuration(configuration), m_device(device),
      m_http(updateIdleTimeoutMs) {}

bool UtilRepository::isFullScreen(QSizeF windowSize) {
    // Both limits are exclusive: a window of exactly 1400 by 1000 is not full screen.
    return windowSize.width() > 1400 && windowSize.height() > 1000;
}

void UtilRepository::showToast(const QString& text, qreal bottomPadding, qreal width) const {
    m_dialogs.showToast(text, bottomPadding, width);
}

void UtilRepository::showYesNoAlertDialog(std::function<void()> onYes, const QString& description,
                                          const QString& title, qreal height,
                                          std::function<void()> onCancel) const {
    m_dialogs.showYesNo(title, description, height, std::move(onYes), std::move(onCancel));
}

void UtilRepository::showAlertDialog(const QUrl& content, const QString& title, qreal height, qreal width,
                                     const QVariantMap& contentProperties) const {
    DialogService::AlertOptions options;
    options.contentProperties = contentProperties;
    m_dialogs.showAlert(content, title, height, width, options);
}

void UtilRepository::showLockAlert(std::function<void()> done, const QVariantMap& contentProperties) const {
    // The dialog is shown first and the callback attached afterwards, because showAlertDialog()
    // has no parameter for it.
    showAlertDialog(QUrl(QStringLiteral("qrc:/Vexora/PinCodeWidget.qml")), qtTrId("parent_control").toUpper(),
                    350, 400, contentProperties);
    m_dialogs.setAlertDone(std::move(done));
}

void UtilRepository::showProgressing() const {
    m_dialogs.showProgressing();
}

void UtilRepository::closeProgressing() const {
    m_dialogs.closeProgressing();
}

QString UtilRepository::timeFormatPattern(const QString& timeFormatSetting, bool visiableDate) {
    // Any setting other than "24-hour", an empty one included, gives the 12-hour form: five past
    // three in the afternoon is "15:05" or "03:05 PM".
    const bool is24 = timeFormatSetting == QLatin1String("24-hour");
    const QString time = is24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AP");
    return visiableDate ? QStringLiteral("MMM dd . ") + time : time;
}

QString UtilRepository::getTimeFormat(bool visiableDate) const {
    return timeFormatPattern(m_storage.getCoreData(StorageKeys::timeFormat), visiableDate);
}

QString UtilRepository::formatTime(const QDateTime& time, bool visiableDate) const {
    // Month names and AM/PM in English whatever the system locale, like the rest of the clock.
    return QLocale::c().toString(time, getTimeFormat(visiableDate));
}

std::optional<QString> UtilRepository::getProgramTime(const QString& seconds) const {
    bool ok = false;
    // Surrounding blanks are accepted; empty or non-numeric text gives no time. The seconds count
    // from the epoch and are shown in the local time zone.
    const qint64 value = seconds.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return formatTime(QDateTime::fromSecsSinceEpoch(value));
}

// 65 gives "01 : 05" and 3661 gives "01 : 01 : 01": the hours appear only when they are not zero.
QString UtilRepository::getTimeStrFromSeconds(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 secs = seconds % 60;
    const auto twoDigits = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString rest = twoDigits(minutes) + QStringLiteral(" : ") + twoDigits(secs);
    return hours == 0 ? rest : twoDigits(hours) + QStringLiteral(" : ") + rest;
}

QString UtilRepository::getLockCode() const {
    const QString stored = m_storage.getCoreData(StorageKeys::lockCode);
    // The configured default applies until a code is stored; PlaylistRepository::load() sends
    // whichever results to the portal.
    return stored.isEmpty() ? m_configuration.defaultLockCode() : stored;
}

// A plain substring search that ignores case, so "Adults" matches too.
bool UtilRepository::isAdult(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("adult")) || lower.contains(QLatin1String("xxx")) ||
           lower.contains(QLatin1String("porn"));
}

bool UtilRepository::isValidURL(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // An authority is present when "//" follows the scheme, even if it is empty (file:///).
    return text.mid(url.scheme().size() + 1).startsWith(QLatin1String("//"));
}

bool UtilRepository::isSvgFile(const QString& path) {
    return path.toLower().endsWith(QLatin1String(".svg"));
}

std::optional<QString> UtilRepository::decodeBase64(const QString& text) {
    // Decoding stops at the first illegal character instead of skipping it. Characters outside
    // Latin-1 become '?', which is not in the Base64 alphabet and so fails as well.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder toUtf16(QStringDecoder::Utf8);
    // The conversion takes place during this assignment, so hasError() is meaningful only after
    // it.
    QString result = toUtf16(*decoded);
    if (toUtf16.hasError())
        return std::nullopt;
    return result;
}

// Order and repetition do not count: "a, a, b" equals "b, a".
bool UtilRepository::isEqualLists(const QStringList& a, const QStringList& b) {
    const QSet<QString> left(a.begin(), a.end());
    const QSet<QString> right(b.begin(), b.end());
    return left == right;
}

QCoro::Task<UtilRepository::UpdateOutcome> UtilRepository::installUpdate() const {
    if (m_configuration.appVersion() == m_device.latestVersion())
        co_return UpdateOutcome::AlreadyLatest;
    // Store builds end here on both paths and do not reach the download.
    if (m_configuration.isStoreBuild()) {
        const QUrl storePage(m_configuration.storePageUrl());
        if (storePage.isValid() && !storePage.isEmpty() && QDesktopServices::openUrl(storePage))
            co_return UpdateOutcome::StoreOpened;
        co_return UpdateOutcome::Failed;
    }
    const QUrl link(m_device.updateLink());
    // Lower-cased because toHex() below produces lower-case digits and the comparison is exact.
    const QString expectedSha = m_device.updateSha256().toLower();
    const QString version = m_device.latestVersion();
    // Link, version and digest are all checked before the progress dialog opens or a request is
    // sent.
    if (!isTrustedDownload(link) || !isSafeVersion(version) || !isSha256Hex(expectedSha))
        co_return UpdateOutcome::Failed;

    showProgressing();
    auto download = m_http.get(link, updateTimeoutMs, updateMaxBytes);
    const std::optional<QByteArray> answer = co_await download;
    // Closed before the answer is examined, so no later return leaves the progress dialog open.
    closeProgressing();
    if (!answer)
        co_return UpdateOutcome::Failed;
    const QByteArray& body = *answer;
    // The digest covers the bytes in memory, and those same bytes are written to the file below.
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() != expectedSha.toLatin1())
        co_return UpdateOutcome::Failed;

    // The directory and the installer in it are deleted when this object goes out of scope, so it
    // has to live until the process has finished.
    QTemporaryDir directory;
    if (!directory.isValid())
        co_return UpdateOutcome::Failed;
    const QString path =
        directory.filePath(QStringLiteral("Vexora 4K Player v") + version + QStringLiteral(".AppImage"));
    {
        // The inner scope closes the file before it is started; Linux refuses to execute a file
        // that is still open for writing.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            co_return UpdateOutcome::Failed;
        // A newly created file has no execute permission, and without it the start below would
        // fail.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcess process;
    process.setProgram(path);
    process.start();
    auto waitStarted = qCoro(process).waitForStarted();
    const bool started = co_await waitStarted;
    if (!started)
        co_return UpdateOutcome::Failed;
    auto waitFinished = qCoro(process).waitForFinished(installerTimeout);
    const bool finished = co_await waitFinished;
    // A timeout, a crash and a non-zero exit code all count as failure. After a timeout the
    // process is still running, and QProcess kills it when destroyed.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return UpdateOutcome::Failed;
    co_return UpdateOutcome::Installed;
}

QCoro::Task<> UtilRepository::updateApp() const {
    auto install = installUpdate();
    const UpdateOutcome outcome = co_await install;
    switch (outcome) {
    case UpdateOutcome::AlreadyLatest:
        showToast(qtTrId("current_is_latest_version"), 50);
        break;
    // No toast is needed, as the store page has already been opened.
    case UpdateOutcome::StoreOpened:
        break;
    case UpdateOutcome::Installed: {
        showToast(UntranslatedTexts::restartToUpdate());
        // Let the toast be read before the process ends.
        auto toastShown = QCoro::sleepFor(std::chrono::milliseconds(DialogService::toastDurationMs));
        co_await toastShown;
        // Only asks the event loop to end, so this coroutine still runs to its end.
        QCoreApplication::exit(0);
        break;
    }
    case UpdateOutcome::Failed:
        showToast(UntranslatedTexts::updateFailed());
        break;
    }
}

QCoro::Task<QString> UtilRepository::getDeviceId() {
    StorageRepository& storage = m_storage;
    QString id = storage.getCoreData(StorageKeys::deviceId);
    // The id is computed only while none is stored, then saved so that later calls and later
    // starts get the same one.
    if (id.isEmpty()) {
        const DeviceIdentity identity;
        auto computed = identity.compute();
        id = co_await computed;
        storage.saveCoreData(StorageKeys::deviceId, id);
    }
    co_return id;
}

void UtilRepository::endRequests() {
    m_http.close();
}
