/*
 * Holds the state of the toast, the yes/no question, the alert and the progress display, and tells
 * the views of changes through one signal for each. There is one set of fields per kind, so
 * showing a second one overwrites the first. Callbacks are kept until an answer arrives and are
 * let go on closing, so what they capture is not held longer.
 */
#include "ui/controls/dialog_service.h"

#include "ui/theme/app_fonts.h"

#include <QClipboard>
#include <QGuiApplication>

DialogService::DialogService(QObject* parent) : QObject(parent) {
    m_toastTimer.setSingleShot(true);
    m_toastTimer.setInterval(toastDurationMs);
    connect(&m_toastTimer, &QTimer::timeout, this, [this] {
        m_toastVisible = false;
        Q_EMIT toastChanged();
    });
    m_alertOptions.titleFont = AppFonts::titleMedium();
    m_alertOptions.titleFont.setPixelSize(20);
}

QRectF DialogService::toastRect(QSizeF window, qreal width, qreal bottomPadding, qreal toastHeight) {
    // A negative padding places the toast near the middle: in a window 800 high the bottom gap is
    // 370, so a toast 40 high starts at 390 and ends at 430, 30 below the centre.
    const qreal bottom = bottomPadding >= 0 ? bottomPadding : window.height() / 2 - 30;
    return QRectF((window.width() - width) / 2, window.height() - bottom - toastHeight, width, toastHeight);
}

QRectF DialogService::toastRectIn(qreal windowWidth, qreal windowHeight, qreal toastHeight) const {
    return toastRect(QSizeF(windowWidth, windowHeight), m_toastWidth, m_toastBottomPadding, toastHeight);
}

void DialogService::showToast(const QString& text, qreal bottomPadding, qreal width) {
    m_toastText = text;
    m_toastBottomPadding = bottomPadding;
    m_toastWidth = width;
    m_toastVisible = true;
    // Restarts a running timer, so a new toast gets its full time.
    m_toastTimer.start();
    Q_EMIT toastChanged();
}

void DialogService::showYesNo(const QString& title, const QString& description, qreal height,
                              std::function<void()> onYes, std::function<void()> onCancel) {
    m_yesNoTitle = title;
    m_yesNoDescription = description;
    m_yesNoHeight = height;
    // Callbacks of a question still open are replaced without being run.
    m_onYes = std::move(onYes);
    m_onCancel = std::move(onCancel);
    m_yesNoVisible = true;
    Q_EMIT yesNoChanged();
}

void DialogService::closeYesNo() {
    m_yesNoVisible = false;
    m_onYes = nullptr;
    m_onCancel = nullptr;
    Q_EMIT yesNoChanged();
}

void DialogService::answerYes() {
    if (!m_yesNoVisible)
        return;
    // The dialog closes before the action runs, so an action may open the next dialog.
    auto action = std::move(m_onYes);
    // Clears both callbacks, so the action had to be moved out before this.
    closeYesNo();
    if (action)
        action();
}

void DialogService::answerNo() {
    if (!m_yesNoVisible)
        return;
    auto cancel = std::move(m_onCancel);
    if (cancel)
        cancel();
    closeYesNo();
}

// Closes the question without running either callback.
void DialogService::dismissYesNo() {
    if (m_yesNoVisible)
        closeYesNo();
}

void DialogService::showAlert(const QUrl& content, const QString& title, qreal height, qreal width,
                              const AlertOptions& options) {
    m_alertContent = content;
    m_alertTitle = title;
    m_alertHeight = height;
    m_alertWidth = width;
    m_alertOptions = options;
    // Drops the callback of an earlier alert, so setAlertDone has to be called after showAlert, as
    // showPinPrompt does.
    m_alertDone = nullptr;
    m_alertVisible = true;
    Q_EMIT alertChanged();
}

void DialogService::setAlertDone(std::function<void()> done) {
    m_alertDone = std::move(done);
}

void DialogService::showPinPrompt(std::function<void()> done, const QVariantMap& contentProperties) {
    AlertOptions options;
    options.contentProperties = contentProperties;
    showAlert(QUrl(QStringLiteral("qrc:/Vexora/PinCodeWidget.qml")), qtTrId("parent_control").toUpper(), fitContent,
              400, options);
    setAlertDone(std::move(done));
}

void DialogService::finishAlert() {
    // Taken out first because dismissAlert clears it. It runs after the alert has closed, so it
    // may show another one.
    auto done = std::move(m_alertDone);
    dismissAlert();
    if (done)
        done();
}

void DialogService::dismissAlert() {
    // Cleared even when no alert is visible, so a leftover callback cannot run later.
    m_alertDone = nullptr;
    if (!m_alertVisible)
        return;
    m_alertVisible = false;
    // The content's objects may go away with the dialog; keep no pointers to them.
    m_alertOptions.contentProperties.clear();
    Q_EMIT alertChanged();
}

void DialogService::showProgressing() {
    m_progressVisible = true;
    Q_EMIT progressChanged();
}

void DialogService::closeProgressing() {
    if (!m_progressVisible)
        return;
    m_progressVisible = false;
    Q_EMIT progressChanged();
}

void DialogService::copyText(const QString& text, const QString& toast) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (!toast.isEmpty())
        showToast(toast);
}
