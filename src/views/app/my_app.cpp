/*
 * Settles the start language once, in the constructor, and loads the matching texts again whenever
 * the localization state changes. The context it builds offers pointers to shared state holders,
 * and callbacks that turn requests into signals for the window. A retry action that comes with a
 * no-connection request waits here until retryConnect() takes it out.
 */
#include "views/app/my_app.h"

#include "gen/l10n/locale_switcher.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>

MyApp::MyApp(QObject* parent) : QObject(parent) {
    StorageRepository& storage = locate<StorageRepository>();
    // Only the part of its name before the first underscore counts below: de_AT is looked up as
    // de, and pt_BR as pt.
    const QLocale system = QLocale::system();
    // The C locale is what Qt reports when the system gives none.
    const QString systemLanguage =
        system.language() == QLocale::C ? QString() : system.name().section(QLatin1Char('_'), 0, 0);
    m_initialLanguageCode =
        chooseInitialLanguage(storage.getCoreData(StorageKeys::languageCode), systemLanguage);
    storage.saveCoreData(StorageKeys::languageCode, m_initialLanguageCode);
    connect(&m_localizationBloc, &BlocBase::changed, this, &MyApp::applyLocale);
}

const QStringList& MyApp::supportedLanguageCodes() {
    static const QStringList codes{"ar", "fr", "pt_BR", "es", "th", "tr", "el", "sk", "da",
                                   "en", "it", "sr",    "hi", "de", "he", "pl", "pt", "sq",
                                   "bg", "uk", "nl",    "id", "ru", "sv", "zh"};
    return codes;
}

QString MyApp::chooseInitialLanguage(const QString& stored, const QString& systemLanguage) {
    if (!stored.isEmpty())
        return stored;
    if (systemLanguage.isEmpty())
        return QStringLiteral("en");
    return supportedLanguageCodes().contains(systemLanguage) ? systemLanguage : QString();
}

QString MyApp::displayLocaleFor(const QString& selectedCode, const QString& initialCode) {
    // A selected language wins over the initial one. Lower-casing lets pt_BR and pt_br reach the
    // same branch, and both come out as pt_BR.
    const QString code = (selectedCode.isEmpty() ? initialCode : selectedCode).toLower();
    if (code == QLatin1String("pt_br"))
        return QStringLiteral("pt_BR");
    if (code == QLatin1String("pt"))
        return QStringLiteral("pt_PT");
    return code;
}

QString MyApp::displayLocaleName() const {
    return displayLocaleFor(m_localizationBloc.state().selectedCode, m_initialLanguageCode);
}

void MyApp::applyLocale() {
    LocaleSwitcher::instance().load(displayLocaleName(), qmlEngine(this));
    Q_EMIT displayLocaleChanged();
}

AppContext MyApp::context() {
    AppContext context;
    context.playListBloc = &m_playListBloc;
    context.userBloc = &m_userBloc;
    context.contentBloc = &m_contentBloc;
    // The callbacks may outlive this object, so they check a QPointer and then do nothing. The
    // bloc pointers have no such check and hold only as long as this object does.
    const QPointer<MyApp> self(this);
    context.showHomeScreen = [self] {
        if (self)
            Q_EMIT self->homeScreenRequested();
    };
    context.showNoConnectDialog = [self](std::function<void()> retry) {
        if (!self)
            return;
        // Stored before the signal, so a slot may call retryConnect() at once. A newer request
        // replaces an action still waiting.
        self->m_retry = std::move(retry);
        Q_EMIT self->noConnectRequested();
    };
    return context;
}

void MyApp::retryConnect() {
    // Taken out before it runs, because the retry may fail and store a new action, which clearing
    // afterwards would wipe out. The explicit reset is needed since a moved-from std::function has
    // no specified content.
    const std::function<void()> retry = std::move(m_retry);
    m_retry = nullptr;
    if (retry)
        retry();
}

void MyApp::exitApp() {
    QCoreApplication::exit(0);
}

void MyApp::reloadPortal() {
    locate<ContentRepository>().clearLocalContentsData();
    Q_EMIT splashScreenRequested();
}

void MyApp::onExit() {
    locate<UtilRepository>().showYesNoAlertDialog([] { QCoreApplication::exit(0); },
                                                  qtTrId("exit_description"), qtTrId("exit"), 250);
}
