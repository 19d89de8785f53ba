/*
 * Picks the page for a movie or a series and leaves opening it, and calling back when it closes,
 * to the navigator.
 */
#include "ui/content/detail_pages.h"

#include "core/log/shell_log.h"
#include "data/session/panel_session.h"
#include "state/episodes/episode_store.h"
#include "ui/shell/app_services.h"
#include "ui/shell/navigator.h"

#include <QJsonObject>

bool DetailPages::open(const AppServices& services, const std::shared_ptr<ContentModel>& item, ContentsType kind,
                       QObject* context, std::function<void()> onClosed) {
    // Any other kind, or no item, is refused before episodes are loaded or anything is logged.
    if (!item || (kind != ContentsType::movie && kind != ContentsType::series))
        return false;
    const bool series = kind == ContentsType::series;
    // Comes before openChild, so the episode store has been asked by the time the page is created.
    if (series && services.panel.isM3u())
        services.episodeStore.loadEpisodes(item, QJsonObject());
    const QString page = series ? QStringLiteral("SeriesDetailScreen") : QStringLiteral("ContentDetailScreen");
    qCInfo(lcShell).noquote() << "open" << page << item->id;
    return services.navigator.openChild(page, {{QStringLiteral("content"), QVariant::fromValue(item)}}, context,
                                        std::move(onClosed));
}
