#pragma once

#include "ui/theme/theme_palette.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The toast and the modal dialogs of the window. C++ asks for a message or a dialog here; the
// window's dialog host (DialogHost.qml) draws what these properties describe and reports the
// user's answer back. Start-up owns the one instance and hands it to the screens and the host.
class DialogService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(bool toastVisible READ toastVisible NOTIFY toastChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(qreal toastWidth READ toastWidth NOTIFY toastChanged)

    Q_PROPERTY(bool yesNoVisible READ yesNoVisible NOTIFY yesNoChanged)
    Q_PROPERTY(QString yesNoTitle READ yesNoTitle NOTIFY yesNoChanged)
    Q_PROPERTY(QString yesNoDescription READ yesNoDescription NOTIFY yesNoChanged)
    Q_PROPERTY(qreal yesNoHeight READ yesNoHeight NOTIFY yesNoChanged)

    Q_PROPERTY(bool alertVisible READ alertVisible NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QUrl alertContent READ alertContent NOTIFY alertChanged)
    Q_PROPERTY(QVariantMap alertProperties READ alertProperties NOTIFY alertChanged)
    Q_PROPERTY(qreal alertHeight READ alertHeight NOTIFY alertChanged)
    Q_PROPERTY(qreal alertWidth READ alertWidth NOTIFY alertChanged)
    Q_PROPERTY(QColor alertColor READ alertColor NOTIFY alertChanged)
    Q_PROPERTY(QFont alertTitleFont READ alertTitleFont NOTIFY alertChanged)
    Q_PROPERTY(qreal alertPaddingLeft READ alertPaddingLeft NOTIFY alertChanged)
    Q_PROPERTY(qreal alertPaddingTop READ alertPaddingTop NOTIFY alertChanged)
    Q_PROPERTY(qreal alertPaddingRight READ alertPaddingRight NOTIFY alertChanged)
    Q_PROPERTY(qreal alertPaddingBottom READ alertPaddingBottom NOTIFY alertChanged)

    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY progressChanged)

public:
    static constexpr int toastDurationMs = 1000;
    static constexpr qreal defaultToastWidth = 300;

    explicit DialogService(QObject* parent = nullptr);

    // Where a toast of the given height sits in a window: `width` wide, centred horizontally,
    // `bottomPadding` above the bottom edge, or near the middle when none is given (negative).
    static QRectF toastRect(QSizeF window, qreal width, qreal bottomPadding, qreal toastHeight);
    Q_INVOKABLE QRectF toastRectIn(qreal windowWidth, qreal windowHeight, qreal toastHeight) const;

    void showToast(const QString& text, qreal bottomPadding = -1, qreal width = defaultToastWidth);

    void showYesNo(const QString& title, const QString& description, qreal height,
                   std::function<void()> onYes, std::function<void()> onCancel = {});

    struct AlertOptions {
        QColor color = ThemePalette::surface();
        QMarginsF contentPadding = QMarginsF(15, 30, 15, 10);
        QFont titleFont;
        // The content's initial properties. The host always adds this service as `dialogs`, so
        // every content declares `required property DialogService dialogs` and closes itself.
        QVariantMap contentProperties;
    };
    // The height the host gives an alert that is as tall as its title and content want (the
    // content's implicitHeight).
    static constexpr qreal fitContent = 0;
    void showAlert(const QUrl& content, const QString& title, qreal height, qreal width,
                   const AlertOptions& options);
    // The done action of an alert's content (the PIN entry calls it on the right code).
    void setAlertDone(std::function<void()> done);
    // The PIN prompt; `done` runs once the right PIN was entered in the prompt's content, which
    // is given `contentProperties` (what it checks the code with).
    void showPinPrompt(std::function<void()> done, const QVariantMap& contentProperties);
    Q_INVOKABLE void finishAlert();

    Q_INVOKABLE void showProgressing();
    Q_INVOKABLE void closeProgressing();

    // The dialog host's reports.
    Q_INVOKABLE void answerYes();
    Q_INVOKABLE void answerNo();
    Q_INVOKABLE void dismissYesNo();
    Q_INVOKABLE void dismissAlert();
    // Copies a text to the clipboard and, when a toast text is given, confirms with a toast.
    Q_INVOKABLE void copyText(const QString& text, const QString& toast = {});

    bool toastVisible() const { return m_toastVisible; }
    QString toastText() const { return m_toastText; }
    qreal toastWidth() const { return m_toastWidth; }
    qreal toastBottomPadding() const { return m_toastBottomPadding; }
    bool yesNoVisible() const { return m_yesNoVisible; }
    QString yesNoTitle() const { return m_yesNoTitle; }
    QString yesNoDescription() const { return m_yesNoDescription; }
    qreal yesNoHeight() const { return m_yesNoHeight; }
    bool alertVisible() const { return m_alertVisible; }
    QString alertTitle() const { return m_alertTitle; }
    QUrl alertContent() const { return m_alertContent; }
    QVariantMap alertProperties() const { return m_alertOptions.contentProperties; }
    qreal alertHeight() const { return m_alertHeight; }
    qreal alertWidth() const { return m_alertWidth; }
    QColor alertColor() const { return m_alertOptions.color; }
    QFont alertTitleFont() const { return m_alertOptions.titleFont; }
    qreal alertPaddingLeft() const { return m_alertOptions.contentPadding.left(); }
    qreal alertPaddingTop() const { return m_alertOptions.contentPadding.top(); }
    qreal alertPaddingRight() const { return m_alertOptions.contentPadding.right(); }
    qreal alertPaddingBottom() const { return m_alertOptions.contentPadding.bottom(); }
    bool progressVisible() const { return m_progressVisible; }

Q_SIGNALS:
    void toastChanged();
    void yesNoChanged();
    void alertChanged();
    void progressChanged();

private:
    void closeYesNo();

    QTimer m_toastTimer;
    bool m_toastVisible = false;
    QString m_toastText;
    qreal m_toastWidth = defaultToastWidth;
    qreal m_toastBottomPadding = -1;

    bool m_yesNoVisible = false;
    QString m_yesNoTitle;
    QString m_yesNoDescription;
    qreal m_yesNoHeight = 0;
    std::function<void()> m_onYes;
    std::function<void()> m_onCancel;

    bool m_alertVisible = false;
    QString m_alertTitle;
    QUrl m_alertContent;
    qreal m_alertHeight = 0;
    qreal m_alertWidth = 0;
    AlertOptions m_alertOptions;
    std::function<void()> m_alertDone;

    bool m_progressVisible = false;
};
