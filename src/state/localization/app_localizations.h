#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// One locale's table of user-visible texts, looked up by key. The keys are the text ids of the
// catalogues in i18n/vexora_<locale>.ts (English source text, compiled into the program with
// `lrelease -idbased -nounfinished`, at ":/i18n/vexora_<locale>.qm").
//
// A table is a chain of catalogues searched from the most specific one down to English, which
// answers every key:  en ← <language>  or, for Brazilian Portuguese,  en ← pt ← pt_BR.
// Untranslated entries are left out of the compiled catalogues, so a key that pt_BR does not
// translate reads the Portuguese text.
//
// Locales are given either as a QLocale or as a name such as "pt_BR", "pt-PT", "en_US.UTF-8" or
// "pt". Only the string form can say "no country": QLocale("pt") means Portuguese of Brazil.
//
//     if (AppLocalizations::isSupported(QLocale::system()))
//         auto table = AppLocalizations::lookupAppLocalizations(QLocale::system());
//     table->text("settings");                // C++ lookup in this table
//     table->updateDescr(announcedVersion);
//
// To make a table the one in force for qtTrId() and QML's qsTrId(), use LocaleSwitcher.
class AppLocalizations {
public:
    // One row of the language list: the language's own name for itself and its code.
    struct Language {
        QString name;
        QString code;
    };
    // The 25 languages a user can choose, in the order the language list shows them.
    static const QList<Language>& selectableLanguages();
    // Their codes, in the same order.
    static const QStringList& selectableLanguageCodes();
    // The 24 language codes with a catalogue, sorted; "pt" also has the variant "pt_BR".
    static const QStringList& supportedLanguageCodes();

    // True when the locale's language has a catalogue; the country is not examined. Obsolete
    // codes count as their successors ("iw" as "he", "in" as "id").
    static bool isSupported(const QString& locale);
    static bool isSupported(const QLocale& locale) { return isSupported(locale.name()); }

    // The table of a supported locale: Portuguese with country BR gives "pt_BR"; any other
    // country gives the table of the language alone. Throws UnsupportedLocaleError naming the
    // locale when its language has no catalogue.
    static std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QString& locale);
    static std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QLocale& locale) {
        return lookupAppLocalizations(locale.name());
    }

    // The compiled catalogue of one locale name ("en", "pt_BR", …) inside the program.
    static QString catalogueFile(const QString& localeName);

    // `text` with every "@version" replaced by `version`; the update prompt shows update_descr so.
    static QString replaceVersion(QString text, const QString& version);

    // "pt_BR" for Brazilian Portuguese, otherwise the language code ("en", "zh", …).
    const QString& localeName() const { return m_localeName; }
    // The locale the table speaks for: Portuguese of Portugal for "pt", of Brazil for "pt_BR".
    QLocale locale() const;
    // Right to left for Arabic and Hebrew, as their locale says.
    Qt::LayoutDirection layoutDirection() const;

    // The key's text in this table; the key itself when no catalogue knows it (as qtTrId does).
    QString text(const char* key) const;
    // The update_descr text announcing `version`.
    QString updateDescr(const QString& version) const;

    // The catalogues, English first. LocaleSwitcher installs them in this order, so the
    // application searches the most specific one first.
    const std::vector<std::unique_ptr<QTranslator>>& translators() const { return m_translators; }

private:
    explicit AppLocalizations(QString localeName);

    QString m_localeName;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
