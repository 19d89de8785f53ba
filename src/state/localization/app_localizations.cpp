/*
 * Maps a locale name to one of the offered languages and looks texts up in its compiled
 * catalogues. The name is first split and normalised; an unsupported language throws, otherwise an
 * object loads a chain of catalogues from English up to the most specific one. Text lookup walks
 * that chain backwards and ends at the key itself, so a missing translation still shows something.
 * The language lists are built once, on first use.
 */
#include "state/localization/app_localizations.h"

#include "state/localization/unsupported_locale_error.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcL10n, "vexora.l10n", QtWarningMsg)

namespace {

const QString english = QStringLiteral("en");
const QString portuguese = QStringLiteral("pt");
const QString brazilianPortuguese = QStringLiteral("pt_BR");

struct LocaleParts {
    QString language;
    QString country;
};

// "pt_BR", "pt-BR", "zh_Hant_TW", "en_US.UTF-8@euro" → language and country codes. The language
// is put in the canonical form the platform reports ("iw" → "he"); a script part is no country.
LocaleParts splitLocale(const QString& name) {
    // Everything from the first dot or at sign goes before the split: "en_US.UTF-8@euro" becomes
    // "en_US", then "en" and "US".
    static const QRegularExpression encodingOrModifier(QStringLiteral("[.@].*$"));
    static const QRegularExpression separator(QStringLiteral("[_-]"));
    const QStringList parts = QString(name).remove(encodingOrModifier).split(separator);

    LocaleParts result;
    // split returns at least one part, so an empty name gives an empty language, which then counts
    // as unsupported.
    result.language = parts.first().toLower();
    const QLocale::Language language = QLocale::codeToLanguage(result.language);
    // An unknown code maps to AnyLanguage and is kept as written, so it fails the support check
    // later instead of turning into another code.
    if (language != QLocale::AnyLanguage && language != QLocale::C)
        result.language = QLocale::languageToCode(language);
    // The last part counts as the country unless it has four letters: "zh_Hant_TW" gives TW,
    // "zh_Hant" gives none.
    if (parts.size() > 1 && parts.last().size() != 4)
        result.country = parts.last().toUpper();
    return result;
}

} // namespace

const QList<AppLocalizations::Language>& AppLocalizations::selectableLanguages() {
    static const QList<Language> languages{
        {QStringLiteral("العربية"), QStringLiteral("ar")},
        {QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("Brasil"), QStringLiteral("pt_BR")},
        {QStringLiteral("Português"), QStringLiteral("pt")},
        {QStringLiteral("Español"), QStringLiteral("es")},
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Italiano"), QStringLiteral("it")},
        {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Thai"), QStringLiteral("th")},
        {QStringLiteral("Türkce"), QStringLiteral("tr")},
        {QStringLiteral("Ελληνικά"), QStringLiteral("el")},
        {QStringLiteral("Slovák"), QStringLiteral("sk")},
        {QStringLiteral("Danska"), QStringLiteral("da")},
        {QStringLiteral("Српски"), QStringLiteral("sr")},
        {QStringLiteral("हिन्दी"), QStringLiteral("hi")},
        {QStringLiteral("עברית"), QStringLiteral("he")},
        {QStringLiteral("Polskie"), QStringLiteral("pl")},
        {QStringLiteral("Shqiptare"), QStringLiteral("sq")},
        {QStringLiteral("български"), QStringLiteral("bg")},
        {QStringLiteral("Український"), QStringLiteral("uk")},
        {QStringLiteral("Nederlands"), QStringLiteral("nl")},
        {QStringLiteral("bahasa Indonesia"), QStringLiteral("id")},
        {QStringLiteral("Русский"), QStringLiteral("ru")},
        {QStringLiteral("Svenska"), QStringLiteral("sv")},
        {QStringLiteral("中文"), QStringLiteral("zh")},
    };
    return languages;
}

const QStringList& AppLocalizations::selectableLanguageCodes() {
    static const QStringList codes = [] {
        QStringList list;
        for (const Language& language : selectableLanguages())
            list.append(language.code);
        return list;
    }();
    return codes;
}

const QStringList& AppLocalizations::supportedLanguageCodes() {
    static const QStringList codes = [] {
        QStringList languages;
        // "pt_BR" and "pt" both shorten to "pt", so the 25 offered languages leave 24 codes.
        for (const QString& code : selectableLanguageCodes())
            languages.append(code.section(QLatin1Char('_'), 0, 0));
        languages.removeDuplicates();
        languages.sort();
        return languages;
    }();
    return codes;
}

// The country is ignored: "fr_CA" is supported because "fr" is.
bool AppLocalizations::isSupported(const QString& locale) {
    return supportedLanguageCodes().contains(splitLocale(locale).language);
}

std::shared_ptr<const AppLocalizations> AppLocalizations::lookupAppLocalizations(const QString& locale) {
    const LocaleParts parts = splitLocale(locale);
    if (!supportedLanguageCodes().contains(parts.language))
        throw UnsupportedLocaleError(locale);
    // Only Brazil selects a country catalogue: "pt-br" picks pt_BR, while "pt_AO" falls to pt and
    // "de_AT" to de.
    const bool brazil = parts.language == portuguese && parts.country == QLatin1String("BR");
    return std::shared_ptr<const AppLocalizations>(
        new AppLocalizations(brazil ? brazilianPortuguese : parts.language));
}

QString AppLocalizations::catalogueFile(const QString& localeName) {
    return QStringLiteral(":/i18n/vexora_%1.qm").arg(localeName);
}

// Takes the text by value because replace works in place; every "@version" is replaced, and a text
// without one comes back unchanged.
QString AppLocalizations::replaceVersion(QString text, const QString& version) {
    return text.replace(QStringLiteral("@version"), version);
}

AppLocalizations::AppLocalizations(QString localeName) : m_localeName(std::move(localeName)) {
    // Ordered from general to specific: "pt_BR" loads en, pt, pt_BR; "de" loads en, de; "en" loads
    // just itself.
    QStringList chain = {english};
    if (m_localeName == brazilianPortuguese)
        chain << portuguese;
    if (m_localeName != english)
        chain << m_localeName;

    for (const QString& name : chain) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that fails to load is logged and left out; lookups then fall through to the
        // more general ones.
        if (translator->load(catalogueFile(name)))
            m_translators.push_back(std::move(translator));
        else
            qCWarning(lcL10n) << "no compiled catalogue for" << name;
    }
}

QLocale AppLocalizations::locale() const {
    // Portuguese gets its country spelled out, since a bare "pt" makes QLocale choose Brazil.
    if (m_localeName == brazilianPortuguese)
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (m_localeName == portuguese)
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return QLocale(m_localeName);
}

Qt::LayoutDirection AppLocalizations::layoutDirection() const {
    return locale().textDirection();
}

QString AppLocalizations::text(const char* key) const {
    // Id-based catalogues keep their messages without a context.
    for (auto it = m_translators.rbegin(); it != m_translators.rend(); ++it) {
        // An empty result counts as missing. For pt_BR the order is pt_BR, pt, en, then the key.
        const QString found = (*it)->translate(nullptr, key);
        if (!found.isEmpty())
            return found;
    }
    return QString::fromUtf8(key);
}

QString AppLocalizations::updateDescr(const QString& version) const {
    return replaceVersion(text("update_descr"), version);
}
