/*
 * Swaps the application's translators when the language changes. load() settles on a table and
 * install() takes the old catalogues out, then installs Qt's own texts followed by the new
 * table's. m_current is shared with callers, who may keep an old table alive, so its translators
 * are removed explicitly.
 */
#include "state/localization/locale_switcher.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>

LocaleSwitcher::LocaleSwitcher(QObject* parent) : QObject(parent) {}

LocaleSwitcher::~LocaleSwitcher() {
    // Leave no translator of this instance installed in the application.
    if (m_current) {
        for (const auto& translator : m_current->translators())
            QCoreApplication::removeTranslator(translator.get());
    }
    if (m_toolkit)
        QCoreApplication::removeTranslator(m_toolkit.get());
}

std::shared_ptr<const AppLocalizations> LocaleSwitcher::load(const QString& locale, QQmlEngine* engine) {
    // Falling back to "en" here keeps the lookup from throwing UnsupportedLocaleError.
    const QString chosen = AppLocalizations::isSupported(locale) ? locale : QStringLiteral("en");
    install(AppLocalizations::lookupAppLocalizations(chosen));
    // Must follow install(), or the bindings would read the old texts again.
    if (engine)
        engine->retranslate();
    return m_current;
}

void LocaleSwitcher::install(std::shared_ptr<const AppLocalizations> table) {
    if (m_current) {
        // A table created by current() was never installed; removeTranslator() then just returns
        // false.
        for (const auto& translator : m_current->translators())
            QCoreApplication::removeTranslator(translator.get());
    }
    // Destroying a QTranslator also takes it out of the application.
    m_toolkit.reset();

    auto toolkit = std::make_unique<QTranslator>();
    // If Qt has no catalogue for this locale, m_toolkit stays null.
    if (toolkit->load(table->locale(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_toolkit = std::move(toolkit);
        QCoreApplication::installTranslator(m_toolkit.get());
    }
    // Installed last means searched first: pt_BR, then pt, then English.
    for (const auto& translator : table->translators())
        QCoreApplication::installTranslator(translator.get());

    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(table->layoutDirection());
    // Set before the signal, so slots reading localeName already get the new table.
    m_current = std::move(table);
    Q_EMIT localeChanged();
}

std::shared_ptr<const AppLocalizations> LocaleSwitcher::current() {
    // Not installed here: a getter read by QML bindings must not announce a change.
    if (!m_current)
        m_current = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    return m_current;
}

QString LocaleSwitcher::localeName() {
    return current()->localeName();
}

bool LocaleSwitcher::rightToLeft() {
    return current()->layoutDirection() == Qt::RightToLeft;
}

QString LocaleSwitcher::updateDescr(const QString& version) {
    return current()->updateDescr(version);
}
