#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "shared/extensions/http_client.h"

class AppConfiguration;
class DeviceSession;
class DialogService;
class QScreen;
class StorageRepository;

// Display, time and dialog helpers shared by every screen.
class UtilRepository {
public:
    UtilRepository(StorageRepository& storage, DialogService& dialogs, const AppConfiguration& configuration,
                   const DeviceSession& device);

    // Ends the requests in flight as failures and fails later ones (see HttpClient::close); the
    // program calls it as it shuts down.
    void endRequests();

    // The stored "device-id", or one derived now and stored, so it is never recomputed.
    QCoro::Task<QString> getDeviceId();

    // True when the display is at least 2200 × 1300; false when it cannot be queried.
    static bool isLargeDisplay(const QScreen* screen);
    // The primary display's size; empty when there is none.
    static QSize getDisplaySize();
    // Screens pick their larger layout in a window wider than 1400 and higher than 1000.
    static bool isFullScreen(QSizeF windowSize);

    // Messages and dialogs, drawn by the window's dialog host.
    void showToast(const QString& text, qreal bottomPadding = -1, qreal width = 300) const;
    void showYesNoAlertDialog(std::function<void()> onYes, const QString& description, const QString& title,
                              qreal height, std::function<void()> onCancel = {}) const;
    // `contentProperties` are the content's initial properties besides the dialog service.
    void showAlertDialog(const QUrl& content, const QString& title, qreal height, qreal width,
                         const QVariantMap& contentProperties = {}) const;
    // The PIN prompt; `done` runs once the right PIN was entered in the prompt's content, which
    // is given `contentProperties` (what it checks the code with).
    void showLockAlert(std::function<void()> done, const QVariantMap& contentProperties) const;
    void showProgressing() const;
    void closeProgressing() const;

    // Date-time pattern after the "time-format" preference: 24-hour or 12-hour with AM/PM.
    QString getTimeFormat(bool visiableDate = false) const;
    QString formatTime(const QDateTime& time, bool visiableDate = false) const;
    static QString timeFormatPattern(const QString& timeFormatSetting, bool visiableDate);
    // The local time of an epoch-seconds text; nothing for a text that is not a number.
    std::optional<QString> getProgramTime(const QString& seconds) const;
    // "01 : 02 : 05", or "01 : 05" below an hour.
    static QString getTimeStrFromSeconds(qint64 seconds);

    // The stored parental PIN, or the configured default (DEFAULT_LOCK_CODE, normally 9263).
    QString getLockCode() const;
    static bool isAdult(const QString& name);
    static bool isValidURL(const QString& text);
    static bool isSvgFile(const QString& path);
    // Base64 of UTF-8 text; nothing when either layer is malformed.
    static std::optional<QString> decodeBase64(const QString& text);
    // The same elements, ignoring order and repetitions.
    static bool isEqualLists(const QStringList& a, const QStringList& b);

    enum class UpdateOutcome { AlreadyLatest, StoreOpened, Installed, Failed };
    // Downloads and runs the announced installer; the portal's checksum must match and the
    // address must be HTTPS (or loopback), otherwise nothing is run.
    QCoro::Task<UpdateOutcome> installUpdate() const;
    // The user-facing update: installUpdate() and its toasts; ends the process after an install.
    QCoro::Task<> updateApp() const;

private:
    StorageRepository& m_storage;
    DialogService& m_dialogs;
    const AppConfiguration& m_configuration;
    const DeviceSession& m_device;
    mutable HttpClient m_http;
};
