/*
 * Maps a row number of the home menu to a translation id and to an icon file name, through two
 * switches over the same enum. Neither function keeps state, so they can be called for a row at
 * any time. A new entry needs a case in both.
 */
#include "ui/home/home_menu.h"

QString HomeMenu::textIdAt(int entry) {
    switch (Entry(entry)) {
    case Search:
        return QStringLiteral("search");
    case Latest:
        return QStringLiteral("home");
    case Live:
        return QStringLiteral("live_tv");
    case Movies:
        return QStringLiteral("movies");
    case Series:
        return QStringLiteral("series");
    case CatchUp:
        return QStringLiteral("catch_up");
    case Playlists:
        return QStringLiteral("playlist");
    case Reload:
        return QStringLiteral("reload_portal");
    case Account:
        return QStringLiteral("account");
    case Settings:
        return QStringLiteral("settings");
    }
    // A number past the enum, such as 10 when Settings is 9, matches no case and gives a null
    // string.
    return {};
}

QString HomeMenu::iconAt(int entry, bool hasUpdate) {
    switch (Entry(entry)) {
    case Search:
        return QStringLiteral("menu_search.svg");
    case Latest:
        return QStringLiteral("menu_home.svg");
    case Live:
        return QStringLiteral("menu_live.svg");
    case Movies:
        return QStringLiteral("menu_movie.svg");
    case Series:
        return QStringLiteral("menu_series.svg");
    case CatchUp:
        return QStringLiteral("menu_catchup.svg");
    case Playlists:
        return QStringLiteral("playlist.svg");
    case Reload:
        return QStringLiteral("reload.svg");
    case Account:
        return QStringLiteral("menu_account.svg");
    // The update flag matters to this entry alone; the other cases ignore it.
    case Settings:
        return hasUpdate ? QStringLiteral("menu_setting_with_noti.svg") : QStringLiteral("menu_setting.svg");
    }
    return {};
}
