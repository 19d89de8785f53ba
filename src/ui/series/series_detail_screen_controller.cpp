/*
 * Drives a series page from the moment QML finishes building it until it is popped. For a panel
 * series, componentComplete() clears the episode store and starts loadDetails(), which puts the
 * answer into the store and then selects the episode to resume; an M3U series uses what the store
 * already holds. The store owns the seasons, episodes and selection, and its signals come back
 * through follow(), which refreshes the bindings and repairs the keyboard focus. That focus is
 * separate from the store's selection: arrow keys move it, and activate() turns it into playing,
 * choosing a season, liking or leaving.
 */
#include "ui/series/series_detail_screen_controller.h"

#include "core/log/shell_log.h"
#include "core/util/untranslated_texts.h"
#include "data/content/content_repository.h"
#include "data/records/resume_entry.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/window_layout.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

constexpr char youtubeWatchPage[] = "https://www.youtube.com/watch?v=";

} // namespace

SeriesDetailScreenController::SeriesDetailScreenController(QObject* parent) : QObject(parent) {}

// Disconnects by hand because the base class drops connections only after the members are gone,
// and a store signal arriving in between would run follow() on destroyed members.
SeriesDetailScreenController::~SeriesDetailScreenController() {
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
}

void SeriesDetailScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // The old store's connections and list models go before the new shell is stored, so follow()
    // never answers to two stores. The call to follow() at the end makes the page read the new
    // store's state without waiting for its next change.
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
    m_lists.reset();
    m_appShell = app;
    if (app) {
        const EpisodeStore& store = app->services().episodeStore;
        m_lists = std::make_unique<EpisodeLists>(store);
        for (auto changed :
             {&EpisodeStore::seasonsChanged, &EpisodeStore::episodesChanged,
              &EpisodeStore::selectedSeasonIndexChanged, &EpisodeStore::selectedEpisodeIndexChanged})
            m_following.append(connect(&store, changed, this, &SeriesDetailScreenController::follow));
    }
    Q_EMIT appShellChanged();
    follow();
}

// Compares pointers, not contents: a different record object for the same series still resets the
// page. Until the details arrive, the poster stands in as backdrop and the trailer comes from the
// record itself.
void SeriesDetailScreenController::setContent(std::shared_ptr<ContentModel> series) {
    if (m_series == series)
        return;
    m_series = std::move(series);
    m_liked = m_series && m_series->liked;
    m_backdrop = poster();
    m_trailerId = m_series ? m_series->trailer : QString();
    m_facts = ContentFacts();
    Q_EMIT contentChanged();
    Q_EMIT likedChanged();
    Q_EMIT detailsChanged();
}

void SeriesDetailScreenController::setPageToken(int token) {
    if (m_pageToken == token)
        return;
    m_pageToken = token;
    Q_EMIT pageTokenChanged();
}

// Without a shell the season falls back to 0 and the episode to -1; onClickEpisode() takes a
// negative index as the first episode.
int SeriesDetailScreenController::selectedSeasonIndex() const {
    return m_appShell ? m_appShell->services().episodeStore.selectedSeasonIndex() : 0;
}

int SeriesDetailScreenController::selectedEpisodeIndex() const {
    return m_appShell ? m_appShell->services().episodeStore.selectedEpisodeIndex() : -1;
}

void SeriesDetailScreenController::setWindowSize(QSizeF size) {
    if (m_windowSize == size)
        return;
    m_windowSize = size;
    Q_EMIT windowSizeChanged();
    // The grid height has its own signal because it depends on the episode count as well as on the
    // window, so follow() emits it too.
    Q_EMIT gridHeightChanged();
}

bool SeriesDetailScreenController::largeWindow() const {
    return WindowLayout::isLargeWindow(m_windowSize);
}

int SeriesDetailScreenController::columnsFor(QSizeF window) {
    return WindowLayout::isLargeWindow(window) ? 5 : 4;
}

// The row count is fractional and capped at two. In a four-column window 960 wide, a tile is 960 /
// (4 * 1.2) = 200 high; 2 episodes give 2 / 4 + 1 = 1.5 rows, so 300. With no episodes it is one
// row, 200, which the floor raises to 270.
qreal SeriesDetailScreenController::gridHeightFor(QSizeF window, int episodeCount) {
    const int columns = columnsFor(window);
    const qreal rows = std::min(qreal(std::max(episodeCount, 0)) / columns + 1, qreal(2));
    const qreal floor = WindowLayout::isLargeWindow(window) ? 300 : 270;
    return std::max(window.width() / (columns * tileAspect) * rows, floor);
}

int SeriesDetailScreenController::minutesOf(const QString& durationSeconds) {
    bool number = false;
    const double seconds = durationSeconds.trimmed().toDouble(&number);
    // Written as !(seconds > 0) so that NaN is refused along with zero and negatives. The upper
    // bound keeps the conversion to int defined. Part minutes are dropped: "3599" gives 59.
    if (!number || !(seconds > 0) || seconds > std::numeric_limits<int>::max())
        return 0;
    return int(seconds / 60);
}

// Works from list positions, not from the season number in the record: indexes 1 and 4 give "S2
// E5".
QString SeriesDetailScreenController::episodeLabel(int seasonIndex, int episodeIndex) {
    return QStringLiteral("S%1 E%2").arg(seasonIndex + 1).arg(episodeIndex + 1);
}

QUrl SeriesDetailScreenController::trailerUrl(const QString& trailerId) {
    // Every reserved character encoded: an id holding "&", "#" or "/" stays the one value of "v".
    return QUrl::fromEncoded(QByteArray(youtubeWatchPage) + QUrl::toPercentEncoding(trailerId), QUrl::StrictMode);
}

// Matches on the season's number, not its tab position: if the first tab has seasonNumber "3",
// index 0 collects the episodes whose season is "3". The numbers are compared as text. Episode
// indexes used for focus and playing are positions in this filtered list, not in the store's full
// list.
EpisodeList SeriesDetailScreenController::seasonEpisodes() const {
    if (!m_appShell)
        return {};
    const EpisodeStore& store = m_appShell->services().episodeStore;
    const int season = store.selectedSeasonIndex();
    if (season < 0 || season >= store.seasons().size())
        return {};
    const QString number = store.seasons()[season]->seasonNumber;
    EpisodeList result;
    std::copy_if(store.episodes().begin(), store.episodes().end(), std::back_inserter(result),
                 [&number](const auto& episode) { return episode->season == number; });
    return result;
}

void SeriesDetailScreenController::componentComplete() {
    // Both the shell and the series must be set by the time QML completes the component, otherwise
    // nothing is loaded. m_started keeps a second call from loading again.
    if (!m_appShell || !m_series || m_started)
        return;
    m_started = true;
    const AppServices& services = m_appShell->services();
    qCInfo(lcShell) << "series detail: opened" << m_series->id;
    if (services.panel.isM3u()) {
        // The opener loaded the seasons of the list; an M3U list has no details to fetch.
        setLoading(false);
        return;
    }
    setLoading(true);
    // A series left open before is gone before anything of this one is shown.
    services.episodeStore.clear();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    loadDetails();
}

QCoro::Task<> SeriesDetailScreenController::loadDetails() {
    if (!m_appShell || !m_series)
        co_return;
    // The page can be destroyed while the request is under way; the QPointer then turns null. The
    // local copy of the series pointer keeps the record alive across the wait.
    QPointer<SeriesDetailScreenController> self(this);
    const AppServices services = m_appShell->services();
    const std::shared_ptr<ContentModel> series = m_series;

    // No episodes of an earlier series show while this one's details are on their way.
    services.episodeStore.loadEpisodes(series, QJsonObject());

    auto fetching = services.contents.getDetails(ContentsType::series, series->id);
    const QJsonObject answer = co_await fetching;
    // Checks self before m_closed, since the flag can be read only while the object exists.
    // m_closed covers a page that was left but not yet destroyed, whose late answer would
    // otherwise refill the store goBack() had cleared.
    if (!self || self->m_closed)
        co_return;
    bool hasInfo = false;
    const ContentFacts facts = ContentFacts::fromDetails(ContentsType::series, answer, &hasInfo);
    if (hasInfo) {
        m_facts = facts;
        // The panel's trailer replaces the record's even when it is empty, while an empty backdrop
        // leaves the poster in place.
        m_trailerId = facts.trailer;
        if (!facts.backdrop.isEmpty())
            m_backdrop = facts.backdrop;
        // The trailer button may just have disappeared. Focus has to leave it, because
        // moveSideways() looks the focused button up among those shown.
        if (m_focusArea == ButtonsArea && m_focusIndex == TrailerButton && !hasTrailer())
            moveFocus(ButtonsArea, PlayButton);
        Q_EMIT detailsChanged();
    }

    // The episodes do not depend on the information: an answer without it still shows them.
    services.episodeStore.loadEpisodes(series, answer);
    // Needs the episodes already in the store, as it searches them. Loading ends only afterwards,
    // so the resume selection is in place by then.
    preselectResumed();
    setLoading(false);
    if (!hasInfo)
        services.dialogs.showToast(UntranslatedTexts::detailsFailed());
}

// Finds the first stored resume entry of this series and selects its season and episode. If there
// is no entry, or its episode or season is not in the store, the selection stays as it was.
void SeriesDetailScreenController::preselectResumed() {
    const AppServices services = m_appShell->services();
    const QString seriesId = m_series->id;
    QString episodeId;
    for (const QString& entry : services.storage.getListData(StorageKeys::continueWatchEpisodes)) {
        const std::optional<ResumeEntry> resume = ResumeEntry::parse(entry);
        // The part of the id before the first colon is the series and the part after the last
        // colon is the episode: "77:5:901" belongs to series "77" and means episode "901".
        if (resume && resume->id.section(QLatin1Char(':'), 0, 0) == seriesId) {
            episodeId = resume->id.section(QLatin1Char(':'), -1);
            break;
        }
    }
    if (episodeId.isEmpty())
        return;
    EpisodeStore& store = services.episodeStore;
    const EpisodeList& episodes = store.episodes();
    const auto episode = std::find_if(episodes.begin(), episodes.end(),
                                     [&episodeId](const auto& e) { return e->id == episodeId; });
    if (episode == episodes.end())
        return;
    const QString seasonNumber = (*episode)->season;
    const SeasonList& seasons = store.seasons();
    const auto season = std::find_if(seasons.begin(), seasons.end(), [&seasonNumber](const auto& s) {
        return s->seasonNumber == seasonNumber;
    });
    if (season == seasons.end())
        return;
    const int seasonIndex = int(season - seasons.begin());
    // Turns the position in the full list into one within the season by counting earlier episodes
    // of the same season. With seasons 1, 1, 2, 2 in the store, the fourth episode gets index 1 in
    // season 2.
    int episodeIndex = 0;
    for (auto it = episodes.begin(); it != episode; ++it) {
        if ((*it)->season == seasonNumber)
            ++episodeIndex;
    }
    store.selectSeason(seasonIndex);
    store.selectEpisode(episodeIndex);
}

void SeriesDetailScreenController::onClickEpisode(int index) {
    if (!m_appShell || seasonEpisodes().isEmpty())
        return;
    const AppServices services = m_appShell->services();
    if (services.episodeStore.selectedSeasonIndex() < 0)
        services.episodeStore.selectSeason(0);
    if (index < 0) {
        index = 0;
        services.episodeStore.selectEpisode(0);
    }
    // Read after the selection above, so that the index is applied to the season now selected. An
    // index past its end plays nothing.
    const EpisodeList episodes = seasonEpisodes();
    if (index >= episodes.size())
        return;
    const std::shared_ptr<EpisodeModel> episode = episodes[index];
    qCInfo(lcShell) << "series detail: play episode" << episode->id;
    services.navigator.push(QStringLiteral("PlayerScreen"),
                            {{QStringLiteral("contentType"), int(ContentsType::episode)},
                             {QStringLiteral("content"), QVariant::fromValue(episode)}});
}

void SeriesDetailScreenController::selectSeason(int index) {
    if (!m_appShell || index < 0 || index >= m_appShell->services().episodeStore.seasons().size())
        return;
    m_appShell->services().episodeStore.selectSeason(index);
    // Emitted for any valid index, so choosing the season already shown also takes the grid back
    // to its top.
    Q_EMIT scrollToTopRequested();
}

QCoro::Task<> SeriesDetailScreenController::onLike() {
    if (!m_appShell || !m_series)
        co_return;
    const AppServices services = m_appShell->services();
    // The mark and the toast change before the store is asked, so the page answers at once.
    // Nothing after the wait reads this object, unlike in loadDetails().
    m_liked = !m_liked;
    Q_EMIT likedChanged();
    services.dialogs.showToast(m_liked ? UntranslatedTexts::addedToFavorite() : UntranslatedTexts::removedFromFavorite(),
                            toastPadding);
    auto storing = services.contentStore.setLiked(ContentsType::series, m_series->id, m_liked);
    co_await storing;
}

void SeriesDetailScreenController::openYoutubeTrailer() const {
    if (!m_trailerId.isEmpty())
        QDesktopServices::openUrl(trailerUrl(m_trailerId));
}

void SeriesDetailScreenController::goBack() {
    if (!m_appShell)
        return;
    const AppServices& services = m_appShell->services();
    // A load still under way must not bring this series back after the state is cleared.
    m_closed = true;
    setLoading(false);
    services.episodeStore.clear();
    qCInfo(lcShell) << "series detail: closed";
    services.navigator.pop(m_pageToken);
}

// Runs after every change of the store's lists or selection, and when the shell changes. With
// focus on tile 7, a season of 5 episodes would leave it pointing at nothing, so it moves to the
// selected season's tab; a tab that no longer exists sends it to the play button.
void SeriesDetailScreenController::follow() {
    Q_EMIT selectionChanged();
    Q_EMIT gridHeightChanged();
    // A list that shrank or emptied (a new load, another season) takes the selection back.
    if (m_focusArea == TabsArea && (!seasons() || m_focusIndex >= seasons()->count()))
        moveFocus(ButtonsArea, PlayButton);
    else if (m_focusArea == EpisodesArea && m_focusIndex >= seasonEpisodeCount())
        moveFocus(TabsArea, std::max(selectedSeasonIndex(), 0));
}

void SeriesDetailScreenController::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QList<int> SeriesDetailScreenController::buttons() const {
    if (hasTrailer())
        return {PlayButton, TrailerButton, FavoriteButton};
    return {PlayButton, FavoriteButton};
}

// The only place that changes the focus, so focusChanged is emitted once per real move and not
// when an arrow key meets an edge.
void SeriesDetailScreenController::moveFocus(int area, int index) {
    if (m_focusArea == area && m_focusIndex == index)
        return;
    m_focusArea = area;
    m_focusIndex = index;
    Q_EMIT focusChanged();
}

// Arrow and activation keys count as used even when nothing moves, so an arrow pressed at an edge
// is not passed on.
bool SeriesDetailScreenController::handleKeyboard(int key) {
    switch (key) {
    case Qt::Key_Escape:
        goBack();
        return true;
    case Qt::Key_Left:
        moveSideways(-1);
        return true;
    case Qt::Key_Right:
        moveSideways(1);
        return true;
    case Qt::Key_Up:
        moveUp();
        return true;
    case Qt::Key_Down:
        moveDown();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        return true;
    default:
        return false;
    }
}

void SeriesDetailScreenController::moveSideways(int step) {
    switch (m_focusArea) {
    case ButtonsArea: {
        // Steps through the buttons shown, not the enum values: without a trailer the list is
        // play, favourite, and Right from play lands on favourite directly.
        const QList<int> shown = buttons();
        const qsizetype at = shown.indexOf(m_focusIndex);
        const qsizetype next = std::clamp<qsizetype>(at + step, 0, shown.size() - 1);
        moveFocus(ButtonsArea, shown[next]);
        break;
    }
    case TabsArea:
        if (seasons())
            moveFocus(TabsArea, std::clamp(m_focusIndex + step, 0, std::max(seasons()->count() - 1, 0)));
        break;
    case EpisodesArea:
        moveFocus(EpisodesArea, std::clamp(m_focusIndex + step, 0, std::max(seasonEpisodeCount() - 1, 0)));
        break;
    default:
        break;
    }
}

void SeriesDetailScreenController::moveDown() {
    const int episodeCount = seasonEpisodeCount();
    const bool hasSeasons = seasons() && seasons()->count() > 0;
    switch (m_focusArea) {
    case BackArea:
        moveFocus(ButtonsArea, PlayButton);
        break;
    case ButtonsArea:
        if (hasSeasons)
            moveFocus(TabsArea, std::clamp(selectedSeasonIndex(), 0, seasons()->count() - 1));
        break;
    case TabsArea:
        // Enters the grid at the selected episode, or at the first tile when the selection is -1.
        if (episodeCount > 0)
            moveFocus(EpisodesArea, std::clamp(selectedEpisodeIndex(), 0, episodeCount - 1));
        break;
    case EpisodesArea:
        // Moves only if a tile lies directly below. With 7 episodes in 4 columns, Down from index
        // 2 reaches 6, but from index 3 it stays, as 7 is past the end.
        if (m_focusIndex + gridColumns() < episodeCount)
            moveFocus(EpisodesArea, m_focusIndex + gridColumns());
        break;
    default:
        break;
    }
}

void SeriesDetailScreenController::moveUp() {
    switch (m_focusArea) {
    case ButtonsArea:
        moveFocus(BackArea, 0);
        break;
    case TabsArea:
        moveFocus(ButtonsArea, PlayButton);
        break;
    case EpisodesArea:
        // Indexes below the column count are the top row: with 4 columns, Up from 5 goes to 1,
        // while Up from 2 leaves the grid for the selected season's tab.
        if (m_focusIndex >= gridColumns())
            moveFocus(EpisodesArea, m_focusIndex - gridColumns());
        else
            moveFocus(TabsArea, std::clamp(selectedSeasonIndex(), 0, std::max(seasons()->count() - 1, 0)));
        break;
    default:
        break;
    }
}

void SeriesDetailScreenController::activate() {
    switch (m_focusArea) {
    case BackArea:
        goBack();
        break;
    case ButtonsArea:
        // Play uses the store's selected episode, which is the resumed one if preselectResumed()
        // found it; with none selected, the -1 makes onClickEpisode() start the first.
        if (m_focusIndex == PlayButton)
            onClickEpisode(selectedEpisodeIndex());
        else if (m_focusIndex == TrailerButton)
            openYoutubeTrailer();
        else
            onLike();
        break;
    case TabsArea:
        selectSeason(m_focusIndex);
        break;
    case EpisodesArea:
        onClickEpisode(m_focusIndex);
        break;
    default:
        break;
    }
}
