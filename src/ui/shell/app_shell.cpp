/*
 * Settles the language at construction and then answers for the services and the display locale.
 * The constructor picks a code, stores it and connects the signals but installs no texts;
 * applyLocale() does that, when called or when the selected code changes. The display name is
 * worked out on each read from the selected code, with the initial one as fallback. The services
 * are held as references, so they must outlive this object.
 */
#include "ui/shell/app_shell.h"

#include "core/config/app_configuration.h"
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/app_localizations.h"
#include "state/localization/locale_switcher.h"
#include "state/localization/localization_store.h"
#include "state/preferences/time_format.h"
#include "ui/controls/dialog_service.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>

AppShell::AppShell(const AppServices& services, QObject* parent) : QObject(parent), m_services(services) {
    StorageRepository& storage = m_services.storage;
    const QLocale system = QLocale::system();
    // The C locale is what Qt reports when the system gives none.
    const QString systemLanguage =
        system.language() == QLocale::C ? QString() : system.name().section(QLatin1Char('_'), 0, 0);
    m_initialLanguageCode =
        chooseInitialLanguage(storage.getCoreData(StorageKeys::languageCode), systemLanguage);
    // Written back on each start, so the next one finds the code and no longer consults the
    // system, unless the choice was empty.
    storage.saveCoreData(StorageKeys::languageCode, m_initialLanguageCode);
    connect(&m_services.localization, &LocalizationStore::selectedCodeChanged, this, &AppShell::applyLocale);
    connect(&m_services.timeFormat, &TimeFormat::changed, this, &AppShell::timeFormatChanged);
}

const QStringList& AppShell::supportedLanguageCodes() {
    return AppLocalizations::selectableLanguageCodes();
}

// The system language arrives without its country, "de" for "de_AT", and is compared with the
// supported codes in that form.
QString AppShell::chooseInitialLanguage(const QString& stored, const QString& systemLanguage) {
    if (!stored.isEmpty())
        return stored;
    if (systemLanguage.isEmpty())
        return QStringLiteral("en");
    return supportedLanguageCodes().contains(systemLanguage) ? systemLanguage : QString();
}

// The selected code wins over the initial one, and lowercasing makes "pt_BR" and "pt_br" the same;
// with both empty the result is empty.
QString AppShell::displayLocaleFor(const QString& selectedCode, const QString& initialCode) {
    const QString code = (selectedCode.isEmpty() ? initialCode : selectedCode).toLower();
    if (code == QLatin1String("pt_br"))
        return QStringLiteral("pt_BR");
    if (code == QLatin1String("pt"))
        return QStringLiteral("pt_PT");
    return code;
}

QString AppShell::displayLocaleName() const {
    return displayLocaleFor(m_services.localization.selectedCode(), m_initialLanguageCode);
}

void AppShell::applyLocale() {
    // Loaded before the signal, so whatever re-reads on displayLocaleChanged does so after the
    // switch.
    m_services.localeSwitcher.load(displayLocaleName(), qmlEngine(this));
    Q_EMIT displayLocaleChanged();
}

void AppShell::exitApp() {
    QCoreApplication::exit(0);
}

GuideRepository* AppShell::guide() const {
    return &m_services.contents.guide();
}

LoadProgress* AppShell::loadProgress() const {
    return &m_services.contents.progress();
}

void AppShell::reloadPortal() {
    m_services.contents.requestRefresh();
    Q_EMIT splashScreenRequested();
}

void AppShell::onExit() {
    m_services.dialogs.showYesNo(qtTrId("exit"), qtTrId("exit_description"), 250, [] { QCoreApplication::exit(0); });
}

QString AppShell::timeFormat(bool withDate) const {
    return m_services.timeFormat.pattern(withDate);
}
