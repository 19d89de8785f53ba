/*
 * Checks the app's translations against one fixed table of English texts, from the catalogue
 * source files through the compiled catalogues to the lookup and switching code. The table drives
 * most tests: each loops over its keys and compares what a source file, a loaded QTranslator or an
 * AppLocalizations table returns. Tests that run per locale take their rows from one shared list,
 * and those that loop over keys collect their problems so that one run reports every bad key of a
 * locale. The last test works on live state instead: it loads locales through a LocaleSwitcher and
 * reads the result from a QML scene, from qtTrId and from the application's layout direction.
 */
#include "state/localization/app_localizations.h"
#include "state/localization/locale_switcher.h"
#include "state/localization/unsupported_locale_error.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>

// The QML scene in the switching test imports this module by name. With a statically linked plugin
// nothing else refers to it, so without this line the import would fail and the component would
// not be created.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// One row of the reference table. Both members point at string literals, so rows can be copied and
// kept without any ownership.
struct EnglishText {
    // The message id, kept as a plain C string because text(), QTranslator::translate() and
    // qtTrId() are called with it directly.
    const char* key;
    // UTF-8, so convert it with QString::fromUtf8: "load_waiting" ends in an ellipsis character
    // that a Latin-1 conversion would garble.
    const char* text;
};

// Every key with its English text, exactly as the product shows it (misspellings included).
const EnglishText englishTexts[] = {
    {"account", "Account"},
    {"add_playlist", "Add Playlist"},
    {"all", "All"},
    {"aspect_rate", "Aspect Rate"},
    {"audio_track", "Audio Track"},
    {"auto", "Auto"},
    {"auto_update_2day", "Auto-Update Live,Movie, & Series after 2 days"},
    {"auto_update_everyday", "Auto-Update Live,Movie & Series everyday"},
    {"auto_update_everytime", "Auto-Update Live,Movie & Series everytime"},
    {"automatic", "Automatic"},
    {"back", "Back"},
    {"brightness", "Brightness"},
    {"cancel", "Cancel"},
    {"cant_delete_demo", "You can't delete demo playlist."},
    {"cant_edit_demo", "You can't edit demo playlist."},
    {"cast", "Cast"},
    {"catch_up", "Catch Up"},
    {"change_language", "Change Language"},
    {"channel_failed", "Did not play in this session"},
    {"clear", "Clear"},
    {"clear_history", "Clear History"},
    {"close", "Close"},
    {"confirm_password", "Confirm Password"},
    {"connect", "Connect"},
    {"copy", "Copy"},
    {"current_is_latest_version", "Curent version is already the latest version"},
    {"current_password_does_not_match", "Current password does not match"},
    {"current_password_is_required", "Please enter your current password"},
    {"delete", "Delete"},
    {"delete_playlist", "Delete Playlist"},
    {"delete_playlist_desc", "Click Yes to delete the playlist. Click No to cancel"},
    {"device_key", "Device Key"},
    {"edit", "Edit"},
    {"enable_subtitles", "Enable Subtitle"},
    {"enter_m3u", "Enter M3U"},
    {"epg", "EPG"},
    {"exit", "EXIT"},
    {"exit_description", "Click Yes to exit the app. Click No to cancel."},
    {"fast_forward", "Fast forward"},
    {"favorite", "Favorite"},
    {"find_movie", "Find Movie"},
    {"full_screen", "Full screen"},
    {"guide", "Guide"},
    {"guide_add_address", "Add a guide address"},
    {"guide_added", "added"},
    {"guide_address_empty", "Enter a guide address"},
    {"guide_address_host", "The address names no server"},
    {"guide_address_invalid", "This address is not valid"},
    {"guide_address_kind", "A guide address starts with http://, https:// or file://, or is the full path of a file"},
    {"guide_address_no_file", "There is no file at this path"},
    {"guide_address_present", "This address is already in the list"},
    {"guide_from_list", "from the list"},
    {"guide_loading", "Loading the guide: @size MB, @count programmes"},
    {"guide_not_imported", "Not imported yet"},
    {"guide_offset_earlier", "Half an hour earlier"},
    {"guide_offset_hours", "@hours h"},
    {"guide_offset_later", "Half an hour later"},
    {"guide_remove", "Remove"},
    {"guide_sources", "Guide sources"},
    {"hide_live_category", "Hide Live Categories"},
    {"hide_movie_category", "Hide Movie Categories"},
    {"hide_series_category", "Hide Series Categories"},
    {"home", "Home"},
    {"hour_format_12", "12 hour format"},
    {"hour_format_24", "24 hour format"},
    {"language", "Language"},
    {"last_added_movies", "Last Added Movies"},
    {"last_added_series", "Last Added Series"},
    {"live", "Live"},
    {"live_sort", "Live Channel Sort"},
    {"live_stream_format", "Live Stream Format"},
    {"live_tv", "Live TV"},
    {"load_read", "%1 read"},
    {"load_received", "%1 received"},
    {"load_waiting", "Waiting for the server…"},
    {"loop", "Repeat"},
    {"m3u_is_required", "Please enter m3u"},
    {"mac_address", "Mac Address"},
    {"maximize", "Maximize"},
    {"minimize", "Minimize"},
    {"movies", "Movies"},
    {"net_pass", "New Password"},
    {"new_password_is_required", "Please enter a new password"},
    {"next", "Next"},
    {"no", "No"},
    {"no_audio", "No audio tracks or not loading yet"},
    {"no_channel_number", "No channel @number"},
    {"no_movies_found", "No movies found"},
    {"no_subtitle", "No subtitle or not loading yet"},
    {"notification_body",
     "Vexora 4K Player is General Media Player and it doesnt include any content or playlists."},
    {"notification_title", "Vexora 4K Player doesnt sell playlist or subscriptions"},
    {"off", "Off"},
    {"ok", "OK"},
    {"open_website", "Open Website"},
    {"order_by_added", "Order by added"},
    {"order_by_number", "Order by number"},
    {"order_by_rating", "Order by rating"},
    {"parent_account_password_changed", "Failed to change parent account password"},
    {"parent_control", "Parental Control"},
    {"parent_pass_changed", "Parent password is changed successfully."},
    {"password", "Password"},
    {"password_confirm_is_required", "Please confirm new password"},
    {"password_not_match", "Password does not match"},
    {"pause", "Pause"},
    {"picture_in_picture", "Picture in picture"},
    {"pip_bottom_left", "Bottom Left"},
    {"pip_bottom_right", "Bottom Right"},
    {"pip_position", "PIP Position"},
    {"pip_top_left", "Top Left"},
    {"pip_top_right", "Top Right"},
    {"play", "Play"},
    {"play_speed", "Play Speed"},
    {"playback_connection_limit",
     "Your line has reached its connection limit. Stop watching on another device and try again."},
    {"playback_description", "Click YES to exit the play. Click NO to cancel"},
    {"playback_ended", "The stream has ended."},
    {"playback_not_found", "The provider has no stream at this address."},
    {"playback_provider_error", "The provider's server has a problem. Try again later."},
    {"playback_reconnecting", "Reconnecting (@attempt/@total)"},
    {"playback_refused", "The provider refused this stream."},
    {"playback_stalled", "The stream stopped sending pictures."},
    {"playback_unreachable", "Cannot reach the provider. Check your internet connection."},
    {"playback_unsupported", "This stream's format cannot be played."},
    {"playlist", "Playlist"},
    {"playlist_expire_date", "Playlist Expiry Date"},
    {"playlist_name", "Playlist Name"},
    {"previous", "Previous"},
    {"recently_viewed", "Recently Viewed"},
    {"reload_portal", "Reload"},
    {"remove_favorites", "Remove from Favorite"},
    {"resume", "Resume"},
    {"resume_plyaback_from_ast_position", "Resume playback from last position?"},
    {"resume_to_watch", "Resume to Watch"},
    {"rewind", "Rewind"},
    {"search", "Search"},
    {"search_category", "Search Category"},
    {"search_channels", "Search Channels"},
    {"search_movies", "Search Movies"},
    {"search_series", "Search Series"},
    {"season", "Season"},
    {"select_background_color", "Select Background Color"},
    {"select_subtitle_color", "Select Subtitle Color"},
    {"series", "Series"},
    {"settings", "Settings"},
    {"sort_a_z", "Order by A-Z"},
    {"sort_z_a", "Order by Z-A"},
    {"sorting", "Sorting"},
    {"stop_playback", "Stop Playback?"},
    {"str_edit_playlist", "Edit Playlist"},
    {"string_default", "Default"},
    {"subtitel_background", "Subtitle Background"},
    {"subtitel_color", "Subtitle Color"},
    {"subtitel_size", "Subtitle Size"},
    {"subtitle", "Subtitle Track"},
    {"subtitle_settings", "Subtitle Settings"},
    {"time_format", "Time Format"},
    {"to_add_manage", "To add/manage the playlists, use following values on website"},
    {"trailer", "Trailer"},
    {"unknown", "Unknown"},
    {"update_descr", "Version @version is available now. Please update your app version."},
    {"update_now", "Update Now"},
    {"update_refused", "The update was refused: its download could not be verified"},
    {"update_title", "New version is available now"},
    {"version", "Version"},
    {"volume", "Volume"},
    {"volume_down", "Volume down"},
    {"volume_up", "Volume up"},
    {"watch_now", "Watch Now"},
    {"yes", "Yes"},
};

// The locale names with a catalogue.
const QStringList locales = {
    "ar", "bg", "da",    "de", "el", "en", "es", "fr", "he", "hi", "id", "it", "nl",
    "pl", "pt", "pt_BR", "ru", "sk", "sq", "sr", "sv", "th", "tr", "uk", "zh",
};

// Keys that read the English text in every locale.
const char* const alwaysEnglish[] = {
    "clear_history", "hide_movie_category", "live", "m3u_is_required", "playlist", "sorting", "watch_now",
};

// Finds the reference text by an exact, case-sensitive scan of the table. The scan is linear,
// which is enough for a table of this size.
QString english(const char* key) {
    for (const EnglishText& entry : englishTexts) {
        if (qstrcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.text);
    }
    // A null string, not merely an empty one, marks an unknown key. catalogueSources() relies on
    // isNull() to tell the two apart.
    return QString();
}

// Shared by the data functions of the tests that run once per locale. The column name must stay
// "locale", because QFETCH looks it up by the name of the variable it declares.
void addLocaleRows() {
    QTest::addColumn<QString>("locale");
    // The locale doubles as the row name, so a failure shows which language broke and a single one
    // can be run from the command line.
    for (const QString& locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// The message ids and English source texts of one catalogue source file.
struct CatalogueSource {
    // The language attribute of the root element, in the same underscore form as the locale list,
    // such as pt_BR.
    QString language;
    // Pairs of id and source text in file order. A list rather than a map, so that a repeated id
    // survives for the duplicate check.
    QList<QPair<QString, QString>> messages;
    // Empty on success. When it is set, the messages may be missing or cut short, so test it
    // before using them.
    QString error;
};

// Streams through the XML once and reports failure through the error field instead of failing the
// test itself, because the QVERIFY macros return void and cannot be used in a function with a
// result.
CatalogueSource readCatalogueSource(const QString& path) {
    CatalogueSource result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open ") + path;
        return result;
    }
    // The reader pulls from the file as it goes, so the file object has to live as long as the
    // reader.
    QXmlStreamReader xml(&file);
    // Declared outside the loop because the id is an attribute of the message element while the
    // text sits in a later child element. It carries over from one to the other.
    QString id;
    while (!xml.atEnd()) {
        // End tags, whitespace and comments are passed over here. Elements with other names, such
        // as the translations, match no branch below and are ignored too.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS"))
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("source"))
            result.messages.append({id, xml.readElementText()});
    }
    // The loop also ends on malformed XML, since atEnd() turns true after an error. Without this
    // check a truncated file would look like one with fewer messages. Markup nested inside a
    // source element lands here as well, as readElementText() rejects child elements by default.
    if (xml.hasError())
        result.error = path + QStringLiteral(": ") + xml.errorString();
    return result;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name plus "_data" first
// to fill its rows. Renaming a test therefore means renaming its data slot as well, or QFETCH
// finds no data.
class TestLocalization : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void supportedLanguageCodes() {
        QStringList languages = locales;
        // The supported codes are bare languages, so the regional variant drops out while "pt"
        // stays. The comparison covers order too: a new language has to take the same position
        // here as in the application's list.
        languages.removeOne(QStringLiteral("pt_BR"));
        QCOMPARE(AppLocalizations::supportedLanguageCodes(), languages);
    }

    void englishTable() {
        const auto table = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
        QCOMPARE(table->localeName(), QStringLiteral("en"));
        for (const EnglishText& entry : englishTexts)
            QCOMPARE(table->text(entry.key), QString::fromUtf8(entry.text));
        // An unknown key comes back as the key itself. That is why everyKeyAnswers() counts a text
        // equal to its key as missing.
        QCOMPARE(table->text("no_such_key"), QStringLiteral("no_such_key"));
    }

    // Every catalogue source holds exactly the keys, each with its English source text.
    void catalogueSources_data() { addLocaleRows(); }
    // Checks the editable source files, not the compiled ones, in both directions: each message
    // must be a known key with the right English text, and each known key must appear.
    void catalogueSources() {
        QFETCH(QString, locale);
        // The directory macro has to be a string literal supplied by the build, as it is joined to
        // the rest of the path at compile time. For pt_BR the file name ends in vexora_pt_BR.ts.
        const QString path = QStringLiteral(VEXORA_SOURCE_DIR "/i18n/vexora_%1.ts").arg(locale);
        if (!QFile::exists(path))
            QFAIL(qPrintable(QStringLiteral("locale %1 has no catalogue %2").arg(locale, path)));
        const CatalogueSource source = readCatalogueSource(path);
        // A read error must stop the test here. Otherwise a half-read file would produce a long
        // and misleading list of missing keys.
        QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
        QCOMPARE(source.language, locale);

        QStringList problems;
        // Serves two checks: an id already in it is a duplicate, and after the loop a key that is
        // not in it is missing.
        QSet<QString> seen;
        for (const auto& [id, text] : source.messages) {
            if (seen.contains(id))
                problems << QStringLiteral("duplicate key %1").arg(id);
            seen.insert(id);
            // The texts may hold placeholders themselves, as "load_read" does with "%1 read". The
            // report below passes all three strings to a single arg() call, which does not
            // substitute again inside inserted text; chained calls would.
            const QString expected = english(id.toUtf8().constData());
            if (expected.isNull())
                problems << QStringLiteral("unknown key %1").arg(id);
            else if (text != expected)
                problems << QStringLiteral("%1: source \"%2\" instead of \"%3\"").arg(id, text, expected);
        }
        // The reverse direction. A message without a source element is never added by the reader,
        // so it shows up here as missing.
        for (const EnglishText& entry : englishTexts) {
            if (!seen.contains(QString::fromUtf8(entry.key)))
                problems << QStringLiteral("missing key %1").arg(QString::fromUtf8(entry.key));
        }
        // The verdict comes after both loops, so one run lists all the faulty keys of the locale.
        QVERIFY2(problems.isEmpty(),
                 qPrintable(locale + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
    }

    // Each compiled catalogue answers every key by itself, except Brazilian Portuguese, which may
    // leave keys to Portuguese; the rules every locale shares hold.
    void everyKeyAnswers_data() { addLocaleRows(); }
    void everyKeyAnswers() {
        QFETCH(QString, locale);
        const QString file = AppLocalizations::catalogueFile(locale);
        // Loaded on its own and not installed, so it answers from this one file. A table lookup
        // could hide a gap behind a fallback.
        QTranslator own;
        if (!own.load(file))
            QFAIL(qPrintable(QStringLiteral("locale %1 has no compiled catalogue %2").arg(locale, file)));
        const auto table = AppLocalizations::lookupAppLocalizations(locale);
        QCOMPARE(table->localeName(), locale);

        QStringList problems;
        for (const EnglishText& entry : englishTexts) {
            // Ids are looked up with a null context. QTranslator returns a null string for an id
            // it lacks, which the emptiness check below catches. Only pt_BR goes through the
            // table, which fills its gaps from Portuguese.
            const QString text =
                locale == QLatin1String("pt_BR") ? table->text(entry.key) : own.translate(nullptr, entry.key);
            if (text.trimmed().isEmpty() || text == QLatin1String(entry.key))
                problems << QStringLiteral("%1 has no text").arg(QString::fromUtf8(entry.key));
        }
        // Compared through the table for every locale, so a well-meant translation of one of these
        // keys fails the test.
        for (const char* key : alwaysEnglish) {
            if (table->text(key) != english(key))
                problems << QStringLiteral("%1 must stay English, reads \"%2\"")
                                .arg(QString::fromUtf8(key), table->text(key));
        }
        // Scripts without letter case pass unchanged through toUpper(), so the rule only bites
        // where upper case exists: "AUSGANG" passes, "Ausgang" would not.
        const QString exit = table->text("exit");
        if (exit != exit.toUpper())
            problems << QStringLiteral("exit \"%1\" is not upper-case").arg(exit);
        // Placeholders a translation must keep verbatim, since a text that lost one has no place
        // left for its value. A key with two placeholders has two rows, so each is reported
        // separately.
        const std::pair<const char*, QLatin1StringView> tokens[] = {
            {"update_descr", QLatin1StringView("@version")},
            {"no_channel_number", QLatin1StringView("@number")},
            {"guide_offset_hours", QLatin1StringView("@hours")},
            {"guide_loading", QLatin1StringView("@size")},
            {"guide_loading", QLatin1StringView("@count")},
            {"playback_reconnecting", QLatin1StringView("@attempt")},
            {"playback_reconnecting", QLatin1StringView("@total")},
        };
        for (const auto& [key, token] : tokens) {
            if (!table->text(key).contains(token))
                problems << QStringLiteral("%1 lost its %2 token").arg(QLatin1StringView(key), token);
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(locale + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
    }

    // Fixed samples written out by hand. The other catalogue tests would accept a wrong but
    // non-empty translation; these would not.
    void knownTranslations_data() {
        QTest::addColumn<QString>("locale");
        // A byte array rather than a QString, so the test can hand constData() to text() without
        // converting.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("de settings") << "de" << QByteArray("settings") << "Einstellungen";
        QTest::newRow("es settings") << "es" << QByteArray("settings") << "Configuración";
        QTest::newRow("fr settings") << "fr" << QByteArray("settings") << "Paramètres";
        QTest::newRow("it settings") << "it" << QByteArray("settings") << "Impostazioni";
        QTest::newRow("pt settings") << "pt" << QByteArray("settings") << "Configurações";
        QTest::newRow("ru settings") << "ru" << QByteArray("settings") << "Параметры";
        QTest::newRow("tr settings") << "tr" << QByteArray("settings") << "Ayarlar";
        QTest::newRow("zh settings") << "zh" << QByteArray("settings") << "设置";
        QTest::newRow("de exit") << "de" << QByteArray("exit") << "AUSGANG";
        QTest::newRow("fr exit") << "fr" << QByteArray("exit") << "SORTIE";
        QTest::newRow("ru exit") << "ru" << QByteArray("exit") << "ВЫХОД";
        // This row and the next two pin keys that read English in one particular language,
        // although they are not in the list of keys that stay English everywhere.
        QTest::newRow("es parent_control") << "es" << QByteArray("parent_control") << "Parental Control";
        QTest::newRow("fr pip_position") << "fr" << QByteArray("pip_position") << "PIP Position";
        QTest::newRow("sq live_tv") << "sq" << QByteArray("live_tv") << "Live TV";
    }
    void knownTranslations() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, key);
        QFETCH(QString, text);
        QCOMPARE(AppLocalizations::lookupAppLocalizations(locale)->text(key.constData()), text);
    }

    // Brazilian Portuguese answers with its own text where it has one and with the Portuguese
    // text elsewhere; at least one key takes the Portuguese text.
    void brazilianFallsBackToPortuguese() {
        // Both catalogues are loaded separately from the table under test, so the expected text is
        // worked out independently of its fallback code.
        QTranslator brazilian;
        QTranslator portuguese;
        QVERIFY(brazilian.load(AppLocalizations::catalogueFile(QStringLiteral("pt_BR"))));
        QVERIFY(portuguese.load(AppLocalizations::catalogueFile(QStringLiteral("pt"))));
        const auto table = AppLocalizations::lookupAppLocalizations(QStringLiteral("pt_BR"));
        int fallbacks = 0;
        for (const EnglishText& entry : englishTexts) {
            const QString own = brazilian.translate(nullptr, entry.key);
            // Counts the keys that really take the fallback path. With none, the comparisons below
            // would pass without testing it, hence the final check.
            if (own.isEmpty())
                ++fallbacks;
            const QString expected = own.isEmpty() ? portuguese.translate(nullptr, entry.key) : own;
            QCOMPARE(table->text(entry.key), expected);
        }
        QVERIFY2(fallbacks > 0, "pt_BR translates every key itself; nothing falls back to pt");
    }

    // Each row gives a requested name, the catalogue name it must resolve to and whether that
    // language is laid out right to left.
    void lookup_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_BR" << false;
        // A hyphen separates as well as an underscore, and the resulting name is in the underscore
        // form.
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR" << false;
        // Only Brazil has its own Portuguese catalogue; another region falls back to the plain
        // language.
        QTest::newRow("pt_PT") << "pt_PT"
                               << "pt" << false;
        QTest::newRow("pt") << "pt"
                            << "pt" << false;
        QTest::newRow("en_US") << "en_US"
                               << "en" << false;
        QTest::newRow("en_GB") << "en_GB"
                               << "en" << false;
        QTest::newRow("en") << "en"
                            << "en" << false;
        // The form found in POSIX environment variables: both the region and the encoding suffix
        // are dropped.
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                     << "en" << false;
        QTest::newRow("zh_TW") << "zh_TW"
                               << "zh" << false;
        // A script between language and region must not get in the way of finding the language.
        QTest::newRow("zh_Hant_TW") << "zh_Hant_TW"
                                    << "zh" << false;
        QTest::newRow("de_AT") << "de_AT"
                               << "de" << false;
        // The region BR selects the Brazilian catalogue only together with Portuguese.
        QTest::newRow("BR without pt") << "es_BR"
                                       << "es" << false;
        // "iw" and, in the next row, "in" are the older ISO codes for Hebrew and Indonesian, which
        // some systems still report. They must reach the catalogues named by the modern codes.
        QTest::newRow("iw is he") << "iw_IL"
                                  << "he" << true;
        QTest::newRow("in is id") << "in"
                                  << "id" << false;
        QTest::newRow("ar_EG") << "ar_EG"
                               << "ar" << true;
    }
    void lookup() {
        QFETCH(QString, locale);
        QFETCH(QString, localeName);
        QFETCH(bool, rightToLeft);
        QVERIFY(AppLocalizations::isSupported(locale));
        const auto table = AppLocalizations::lookupAppLocalizations(locale);
        QCOMPARE(table->localeName(), localeName);
        QCOMPARE(table->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // The QLocale overloads must follow the same rules as the string ones, including the split
    // between Brazil and the rest of Portuguese.
    void lookupOfQLocale() {
        const auto brazil =
            AppLocalizations::lookupAppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(brazil->localeName(), QStringLiteral("pt_BR"));
        const auto portugal =
            AppLocalizations::lookupAppLocalizations(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QCOMPARE(portugal->localeName(), QStringLiteral("pt"));
        // The table keeps the region in its locale even though its name is just "pt", so the two
        // are checked separately.
        QCOMPARE(portugal->locale(), QLocale(QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(!AppLocalizations::isSupported(QLocale(QLocale::Japanese, QLocale::Japan)));
    }

    void unsupported_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("ja") << "ja";
        QTest::newRow("ja_JP") << "ja_JP";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown code") << "xx_YY";
        // A region that belongs to a supported variant is still no language by itself.
        QTest::newRow("country only") << "BR";
    }
    void unsupported() {
        QFETCH(QString, locale);
        QVERIFY(!AppLocalizations::isSupported(locale));
        // isSupported() and the lookup must agree: a name the first rejects makes the second
        // throw. QFAIL is reached only if the lookup returns normally.
        try {
            AppLocalizations::lookupAppLocalizations(locale);
            QFAIL("an unsupported locale was looked up");
        } catch (const UnsupportedLocaleError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\"")
                         .arg(locale));
        }
    }

    void replaceVersion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english") << english("update_descr") << "2.5"
                                 << "Version 2.5 is available now. Please update your app version.";
        QTest::newRow("every token") << "@version/@version"
                                     << "3.0.1"
                                     << "3.0.1/3.0.1";
        QTest::newRow("no token") << "Version"
                                  << "2.5"
                                  << "Version";
        // The version must go in literally. A replacement that understood regular expression
        // references would expand "\1" or "$&" instead of printing them.
        QTest::newRow("version looks like a pattern") << "v@version"
                                                      << "\\1$&"
                                                      << "v\\1$&";
    }
    void replaceVersion() {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::replaceVersion(text, version), expected);
    }

    void updateDescrOfEveryLocale_data() { addLocaleRows(); }
    void updateDescrOfEveryLocale() {
        QFETCH(QString, locale);
        const auto table = AppLocalizations::lookupAppLocalizations(locale);
        const QString raw = table->text("update_descr");
        // Takes the path the application uses, lookup and replacement together, and compares it
        // with a replacement done by hand on the raw text.
        const QString shown = table->updateDescr(QStringLiteral("2.5"));
        QVERIFY(!shown.contains(QStringLiteral("@version")));
        QCOMPARE(shown, QString(raw).replace(QStringLiteral("@version"), QStringLiteral("2.5")));
        // Needed besides the two checks above: a translation without the token would pass both, as
        // replacing nothing leaves equal texts. Only the missing version number gives it away.
        QVERIFY2(shown.contains(QStringLiteral("2.5")), qPrintable(shown));
    }

    // Switching the language changes C++ lookups and every qsTrId binding of a live QML scene
    // at once.
    void switchingRetranslatesAtOnce() {
        // The order of these declarations matters: locals are destroyed in reverse, so the scene
        // object goes first, before the switcher it refers to and the engine it runs in.
        QQmlEngine engine;
        LocaleSwitcher switcher;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vexora\n"
                          "Text { required property LocaleSwitcher switcher\n"
                          "text: qsTrId(\"settings\"); property bool rtl: switcher.rightToLeft }",
                          QUrl(QStringLiteral("qrc:/TestLocalization.qml")));
        // The switcher is a required property of the scene, so it has to be supplied at creation.
        // Setting it afterwards would be too late and creation would fail.
        std::unique_ptr<QObject> text(component.createWithInitialProperties(
            {{QStringLiteral("switcher"), QVariant::fromValue(&switcher)}}));
        QVERIFY2(text, qPrintable(component.errorString()));

        QSignalSpy changed(&switcher, &LocaleSwitcher::localeChanged);
        // Reads the scene right after load() returns, without running the event loop, which is
        // what makes the change immediate. A failing QCOMPARE leaves only this lambda: the failure
        // is recorded, but the steps after the call still run.
        const auto expectSettings = [&](const QString& locale, const QString& expected) {
            switcher.load(locale, &engine);
            QCOMPARE(text->property("text").toString(), expected);
            QCOMPARE(qtTrId("settings"), expected);
        };
        // Takes the expected text from the locale's own table, for the case where no literal is
        // written out.
        const auto settingsOf = [](const char* locale) {
            return AppLocalizations::lookupAppLocalizations(QString::fromLatin1(locale))->text("settings");
        };

        expectSettings(QStringLiteral("de_DE"), QStringLiteral("Einstellungen"));
        QCOMPARE(switcher.localeName(), QStringLiteral("de"));
        expectSettings(QStringLiteral("fr"), QStringLiteral("Paramètres"));
        expectSettings(QStringLiteral("ar"), settingsOf("ar"));
        QVERIFY(text->property("rtl").toBool());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Where the plain lookup throws for Japanese, the switcher falls back to English and also
        // restores the left-to-right layout left over from Arabic.
        expectSettings(QStringLiteral("ja_JP"), QStringLiteral("Settings"));
        QCOMPARE(switcher.localeName(), QStringLiteral("en"));
        QVERIFY(!text->property("rtl").toBool());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // One signal for each load so far: German, French, Arabic and the fallback to English.
        QCOMPARE(changed.count(), 4);

        // Leaving Brazilian Portuguese for Portuguese removes the Brazilian texts.
        switcher.load(QStringLiteral("pt_BR"), &engine);
        // Kept for comparison after two further loads, so the table must stay usable once it is no
        // longer the current one.
        const auto brazilian = switcher.current();
        switcher.load(QStringLiteral("pt_PT"), &engine);
        const auto portuguese = switcher.current();
        QCOMPARE(portuguese->localeName(), QStringLiteral("pt"));
        // Every key is compared because a Brazilian translator left installed would show only in
        // the keys where the two catalogues differ.
        for (const EnglishText& entry : englishTexts)
            QCOMPARE(qtTrId(entry.key), portuguese->text(entry.key));
        // The way back checks the opposite layering: Brazilian texts must win over the Portuguese
        // ones, which may answer only where Brazilian has none.
        switcher.load(QStringLiteral("pt_BR"), &engine);
        for (const EnglishText& entry : englishTexts)
            QCOMPARE(qtTrId(entry.key), brazilian->text(entry.key));
        QCOMPARE(switcher.updateDescr(QStringLiteral("2.5")), brazilian->updateDescr(QStringLiteral("2.5")));
    }
};

// This main creates a GUI application, which the Text item and the application-wide layout
// direction need; the guiless variant would not do.
QTEST_MAIN(TestLocalization)
#include "test_localization.moc"
