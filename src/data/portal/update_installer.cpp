#include "data/portal/update_installer.h"

#include "core/config/app_configuration.h"
#include "data/session/device_session.h"

#include <QCoroProcess>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// An installer is a download of a hundred megabytes or so: it may take minutes on a slow line,
// but not half a minute without a byte, and never more than a generous cap.
constexpr int updateIdleTimeoutMs = 30000;
constexpr int updateTimeoutMs = 30 * 60 * 1000;
constexpr qint64 updateMaxBytes = 1LL << 30;
constexpr auto installerTimeout = 1h;

// An installer is fetched only over HTTPS, or from this machine (the demo portal).
bool isTrustedDownload(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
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
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z][0-9A-Za-z._-]{0,63}")));
    return pattern.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

bool isSha256Hex(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{64}")));
    return pattern.match(text).hasMatch();
}

} // namespace

UpdateInstaller::UpdateInstaller(const AppConfiguration& configuration, const DeviceSession& device,
                                 std::function<bool(const QUrl&)> openUrl)
    : m_configuration(configuration), m_device(device), m_openUrl(std::move(openUrl)),
      m_http(updateIdleTimeoutMs) {}

QCoro::Task<UpdateInstaller::Outcome> UpdateInstaller::install(std::function<void(bool)> downloading) {
    if (m_configuration.appVersion() == m_device.latestVersion())
        co_return Outcome::AlreadyLatest;
    if (m_configuration.isStoreBuild()) {
        const QUrl storePage(m_configuration.storePageUrl());
        if (storePage.isValid() && !storePage.isEmpty() && m_openUrl(storePage))
            co_return Outcome::StoreOpened;
        co_return Outcome::Failed;
    }
    const QUrl link(m_device.updateLink());
    const QString expectedSha = m_device.updateSha256().toLower();
    const QString version = m_device.latestVersion();
    if (!isTrustedDownload(link) || !isSafeVersion(version) || !isSha256Hex(expectedSha))
        co_return Outcome::Refused;

    if (downloading)
        downloading(true);
    auto download = m_http.get(link, updateTimeoutMs, updateMaxBytes);
    const std::optional<QByteArray> answer = co_await download;
    if (downloading)
        downloading(false);
    if (!answer)
        co_return Outcome::Failed;
    const QByteArray& body = *answer;
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() != expectedSha.toLatin1())
        co_return Outcome::Refused;

    QTemporaryDir directory;
    if (!directory.isValid())
        co_return Outcome::Failed;
    const QString path =
        directory.filePath(QStringLiteral("Vexora 4K Player v") + version + QStringLiteral(".AppImage"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            co_return Outcome::Failed;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcess process;
    process.setProgram(path);
    process.start();
    auto waitStarted = qCoro(process).waitForStarted();
    const bool started = co_await waitStarted;
    if (!started)
        co_return Outcome::Failed;
    auto waitFinished = qCoro(process).waitForFinished(installerTimeout);
    const bool finished = co_await waitFinished;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return Outcome::Failed;
    co_return Outcome::Installed;
}

void UpdateInstaller::endRequests() {
    m_http.close();
}
