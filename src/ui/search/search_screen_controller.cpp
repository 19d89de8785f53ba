#include "ui/search/search_screen_controller.h"

#include "core/log/shell_log.h"
#include "data/session/panel_session.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/preferences/parental_control.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

SearchScreenController::SearchScreenController(QObject* parent) : QObject(parent) {}

void SearchScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    m_lists.reset();
    if (app) {
        m_lists = std::make_unique<ContentLists>(
            app->services().contentStore, QList<ContentsType>{ContentsType::movie, ContentsType::series});
        m_lists->setOwnItemSearch(m_searchText);
    }
    Q_EMIT appShellChanged();
}

void SearchScreenController::setPageToken(int token) {
    if (m_pageToken == token)
        return;
    m_pageToken = token;
    Q_EMIT pageTokenChanged();
}

void SearchScreenController::setSearchText(const QString& text) {
    if (m_searchText == text)
        return;
    m_searchText = text;
    if (m_lists)
        m_lists->setOwnItemSearch(text);
    // The rows were chosen again: a selection in them would point at another result.
    m_area = ContentsType::none;
    m_index = -1;
    Q_EMIT searchTextChanged();
    Q_EMIT selectionChanged();
}

void SearchScreenController::setInputFocused(bool focused) {
    if (m_inputFocused == focused)
        return;
    m_inputFocused = focused;
    Q_EMIT inputFocusedChanged();
}

void SearchScreenController::componentComplete() {
    qCInfo(lcShell) << "search page";
}

ContentListModel* SearchScreenController::rowOf(ContentsType area) const {
    if (area == ContentsType::movie)
        return movies();
    if (area == ContentsType::series)
        return series();
    return nullptr;
}

void SearchScreenController::selectItem(ContentsType area, int index, bool willScroll) {
    m_area = area;
    m_index = index;
    Q_EMIT selectionChanged();
    if (willScroll && area != ContentsType::none)
        Q_EMIT scrollRequested(area == ContentsType::series, index);
}

void SearchScreenController::pointItem(bool isSeries, int index) {
    selectItem(isSeries ? ContentsType::series : ContentsType::movie, index);
}

void SearchScreenController::tapItem(bool isSeries, int index) {
    pointItem(isSeries, index);
    onClickItem(index);
}

bool SearchScreenController::canMove() const {
    return m_navigationAllowed && m_lists;
}

// In the search box only Down counts: it goes to the first movie.
void SearchScreenController::moveDown() {
    if (!canMove())
        return;
    if (m_inputFocused)
        selectItem(ContentsType::movie, 0, true);
    else if (m_area != ContentsType::series)
        selectItem(m_area == ContentsType::movie ? ContentsType::series : ContentsType::movie, 0, true);
}

void SearchScreenController::moveUp() {
    if (!canMove() || m_inputFocused)
        return;
    if (m_area == ContentsType::movie) {
        selectItem(ContentsType::none, -1);
        Q_EMIT searchBoxFocusRequested();
    } else {
        selectItem(ContentsType::movie, 0, true);
    }
}

void SearchScreenController::moveLeft() {
    if (!canMove() || m_inputFocused)
        return;
    if (!rowOf(m_area))
        selectItem(ContentsType::movie, 0, true);
    else if (m_index > 0)
        selectItem(m_area, m_index - 1, true);
}

void SearchScreenController::moveRight() {
    if (!canMove() || m_inputFocused)
        return;
    const ContentListModel* row = rowOf(m_area);
    if (!row)
        selectItem(ContentsType::movie, 0, true);
    else if (m_index + 1 < row->count())
        selectItem(m_area, m_index + 1, true);
}

void SearchScreenController::activate() {
    if (canMove() && !m_inputFocused && rowOf(m_area))
        onClickItem(m_index);
}

void SearchScreenController::onClickItem(int index) {
    const ContentListModel* row = rowOf(m_area);
    const auto item = row ? row->recordAt(index) : nullptr;
    if (!item || !m_appShell)
        return;
    const ContentsType type = m_area;
    const CategoryList& categories = m_appShell->services().contentStore.categories(type);
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&item](const auto& each) { return each->id == item->categoryId; });
    // An item whose category is not loaded cannot be opened.
    if (category == categories.end())
        return;
    QPointer<SearchScreenController> self(this);
    m_appShell->services().parental.openIfAllowed({(*category)->title, item->title}, [self, item, type] {
        if (self)
            self->goToDetail(item, type);
    });
}

QCoro::Task<> SearchScreenController::goToDetail(std::shared_ptr<ContentModel> item, ContentsType type) {
    if (!m_navigationAllowed || !m_appShell || !item)
        co_return;
    setNavigationAllowed(false);
    const AppServices& services = m_appShell->services();
    if (type == ContentsType::series && services.panel.isM3u())
        services.episodeStore.loadEpisodes(item, {});
    const QString page = type == ContentsType::series ? QStringLiteral("SeriesDetailScreen")
                                                      : QStringLiteral("ContentDetailScreen");
    const auto allowNavigation = [this] { setNavigationAllowed(true); };
    if (!services.navigator.openChild(page, {{QStringLiteral("content"), QVariant::fromValue(item)}}, this,
                                      allowNavigation))
        allowNavigation();
}

void SearchScreenController::setNavigationAllowed(bool allowed) {
    if (m_navigationAllowed == allowed)
        return;
    m_navigationAllowed = allowed;
    Q_EMIT navigationAllowedChanged();
}

void SearchScreenController::goBack() {
    if (!m_appShell)
        return;
    ContentStore& store = m_appShell->services().contentStore;
    store.selectChannelCategory(-1);
    store.selectChannel(-1);
    m_appShell->services().navigator.pop(m_pageToken);
}
