#pragma once

#include "core/config/app_configuration.h"
#include "data/content/load_progress.h"
#include "data/guide/guide_repository.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "state/localization/locale_switcher.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/view_preferences.h"
#include "state/startup_flow.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/update_flow.h"
#include "ui/shell/app_services.h"
#include "ui/shell/navigator.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The application as the window sees it: the services and shared state every screen uses, the
// display language, the exit confirmation and the reload of the portal. Start-up builds it and
// hands it to the window; pages and controllers take it as their `appShell` property.
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by start-up")
    Q_PROPERTY(QString initialLanguageCode READ initialLanguageCode CONSTANT)
    Q_PROPERTY(QString displayLocaleName READ displayLocaleName NOTIFY displayLocaleChanged)
    Q_PROPERTY(AppConfiguration* configuration READ configuration CONSTANT)
    Q_PROPERTY(DeviceSession* deviceSession READ deviceSession CONSTANT)
    Q_PROPERTY(PanelSession* panelSession READ panelSession CONSTANT)
    Q_PROPERTY(ViewPreferences* preferences READ preferences CONSTANT)
    Q_PROPERTY(DialogService* dialogs READ dialogs CONSTANT)
    Q_PROPERTY(LocaleSwitcher* localeSwitcher READ localeSwitcher CONSTANT)
    Q_PROPERTY(StartupFlow* startupFlow READ startupFlow CONSTANT)
    Q_PROPERTY(LoadProgress* loadProgress READ loadProgress CONSTANT)
    Q_PROPERTY(GuideRepository* guide READ guide CONSTANT)
    Q_PROPERTY(ParentalControl* parental READ parental CONSTANT)
    Q_PROPERTY(Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(UpdateFlow* updateFlow READ updateFlow CONSTANT)
    // The clock patterns of the user's time format; clocks bind to them and follow a change.
    Q_PROPERTY(QString clockPattern READ clockPattern NOTIFY timeFormatChanged)
    Q_PROPERTY(QString clockPatternWithDate READ clockPatternWithDate NOTIFY timeFormatChanged)
public:
    explicit AppShell(const AppServices& services, QObject* parent = nullptr);

    static const QStringList& supportedLanguageCodes();
    // The stored code when there is one; else the system language when supported (empty when
    // not); "en" when the system locale cannot be read.
    static QString chooseInitialLanguage(const QString& stored, const QString& systemLanguage);
    // "pt_br" is Portuguese of Brazil, "pt" of Portugal, any other code its language alone.
    static QString displayLocaleFor(const QString& selectedCode, const QString& initialCode);

    const AppServices& services() const { return m_services; }

    QString initialLanguageCode() const { return m_initialLanguageCode; }
    QString displayLocaleName() const;
    AppConfiguration* configuration() const { return &m_services.configuration; }
    DeviceSession* deviceSession() const { return &m_services.device; }
    PanelSession* panelSession() const { return &m_services.panel; }
    ViewPreferences* preferences() const { return &m_services.preferences; }
    DialogService* dialogs() const { return &m_services.dialogs; }
    LocaleSwitcher* localeSwitcher() const { return &m_services.localeSwitcher; }
    StartupFlow* startupFlow() const { return &m_services.startupFlow; }
    LoadProgress* loadProgress() const;
    GuideRepository* guide() const;
    ParentalControl* parental() const { return &m_services.parental; }
    Navigator* navigator() const { return &m_services.navigator; }
    UpdateFlow* updateFlow() const { return &m_services.updateFlow; }
    QString clockPattern() const { return timeFormat(false); }
    QString clockPatternWithDate() const { return timeFormat(true); }

    // Asks `exit` / `exit_description`; Yes ends the process with exit code 0.
    Q_INVOKABLE void onExit();
    // Installs the texts of the current display locale (at start and after each language change).
    Q_INVOKABLE void applyLocale();
    Q_INVOKABLE void exitApp();
    // Starts everything again from a new splash screen (the home menu's reload).
    Q_INVOKABLE void reloadPortal();
    // The date-time pattern of the user's time format, for clocks.
    Q_INVOKABLE QString timeFormat(bool withDate = false) const;

Q_SIGNALS:
    void displayLocaleChanged();
    void timeFormatChanged();
    void splashScreenRequested();

private:
    AppServices m_services;
    QString m_initialLanguageCode;
};
