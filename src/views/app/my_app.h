#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/user/user_bloc.h"
#include "shared/extensions/app_context.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The root of the window: owns the state holders every screen shares for the whole run, picks
// the display language, answers window-close requests with the exit confirmation and carries
// the navigation requests of the repositories to the window's page stack.
class MyApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialLanguageCode READ initialLanguageCode CONSTANT)
    Q_PROPERTY(QString displayLocaleName READ displayLocaleName NOTIFY displayLocaleChanged)
public:
    explicit MyApp(QObject* parent = nullptr);

    static const QStringList& supportedLanguageCodes();
    // The stored code when there is one; else the system language when supported (empty when
    // not); "en" when the system locale cannot be read.
    static QString chooseInitialLanguage(const QString& stored, const QString& systemLanguage);
    // "pt_br" is Portuguese of Brazil, "pt" of Portugal, any other code its language alone.
    static QString displayLocaleFor(const QString& selectedCode, const QString& initialCode);

    QString initialLanguageCode() const { return m_initialLanguageCode; }
    QString displayLocaleName() const;

    LocalizationBloc& localizationBloc() { return m_localizationBloc; }
    EpisodsBloc& episodsBloc() { return m_episodsBloc; }
    AppContext context();

    // Asks `exit` / `exit_description`; Yes ends the process with exit code 0.
    Q_INVOKABLE void onExit();
    // Installs the texts of the current display locale (at start and after each language change).
    Q_INVOKABLE void applyLocale();
    // The no-connection dialog's reload button: runs the retry action the portal client gave.
    Q_INVOKABLE void retryConnect();
    Q_INVOKABLE void exitApp();
    // Starts everything again from a new splash screen (the home menu's reload).
    Q_INVOKABLE void reloadPortal();

Q_SIGNALS:
    void displayLocaleChanged();
    void homeScreenRequested();
    void splashScreenRequested();
    void noConnectRequested();

private:
    QString m_initialLanguageCode;
    LocalizationBloc m_localizationBloc;
    PlayListBloc m_playListBloc;
    UserBloc m_userBloc;
    ContentBloc m_contentBloc;
    EpisodsBloc m_episodsBloc;
    std::function<void()> m_retry;
};
