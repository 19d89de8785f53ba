/*
 * Turns the typed text into rows of channels, movies and series, and moves one selection through
 * them by key or pointer. The selection is the pair m_area and m_index; selectItem() sets it, and
 * a new text or order clears it where the results changed place. Opening a result runs from
 * onClickItem() through the parental check to goToDetail() or goToChannel(). m_navigationAllowed
 * stops keys, pointer and taps while a detail page is opening. As its own page it lists no
 * channels and never asks for the menu; as the home pane it does both once there is text.
 */
#include "ui/search/search_screen_controller.h"

#include "core/log/shell_log.h"
#include "data/records/pseudo_category.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/models/category_order.h"
#include "state/preferences/parental_control.h"
#include "ui/content/detail_pages.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigator.h"

#include <algorithm>

SearchScreenController::SearchScreenController(QObject* parent) : QObject(parent) {}

void SearchScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    // The lists are built on a shell's content store, so the old ones go before the new shell's
    // are made.
    m_lists.reset();
    if (app) {
        m_lists = std::make_unique<ContentLists>(app->services().contentStore);
        // Text and order may have been set before the shell came, so the new lists are given both
        // here.
        m_lists->setOwnItemSearch(m_searchText);
        for (ContentListModel* row : {movies(), series()})
            row->setSort(ContentListModel::Sort(m_orderMode));
        showRows();
    }
    Q_EMIT appShellChanged();
}

void SearchScreenController::setOwnPage(bool ownPage) {
    if (m_ownPage == ownPage)
        return;
    m_ownPage = ownPage;
    // Both the empty-text rule and the channel row depend on this flag.
    showRows();
    Q_EMIT ownPageChanged();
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
    // Without lists the text is just remembered, and setAppShell() applies it later.
    if (m_lists)
        m_lists->setOwnItemSearch(text);
    showRows();
    // The rows were chosen again: a selection in them would point at another result.
    m_area = ContentsType::none;
    m_index = -1;
    Q_EMIT searchTextChanged();
    Q_EMIT selectionChanged();
}

// The home pane lists nothing until something is typed; its own page lists everything then.
void SearchScreenController::showRows() {
    if (!m_lists)
        return;
    // A limit of -1 shows every match and 0 shows nothing. The home pane with no text gets 0, with
    // "a" it gets -1; the own page gets -1 either way.
    const int limit = m_ownPage || !m_searchText.isEmpty() ? -1 : 0;
    movies()->setRowLimit(limit);
    series()->setRowLimit(limit);
    // The own page keeps the channel row empty whatever is typed.
    channels()->setRowLimit(m_ownPage ? 0 : limit);
}

void SearchScreenController::setOrderMode(int mode) {
    // The number is cast to the Sort enum below, so a value outside 0 to TitleDescending is
    // ignored.
    if (mode == m_orderMode || mode < 0 || mode > int(ContentListModel::Sort::TitleDescending))
        return;
    m_orderMode = mode;
    if (m_lists) {
        for (ContentListModel* row : {movies(), series()})
            row->setSort(ContentListModel::Sort(mode));
    }
    // Channels are not sorted by this mode, so a selection among them still points at the same
    // result and stays.
    if (m_area == ContentsType::movie || m_area == ContentsType::series) {
        m_area = ContentsType::none;
        m_index = -1;
        Q_EMIT selectionChanged();
    }
    Q_EMIT orderModeChanged();
}

void SearchScreenController::setInputFocused(bool focused) {
    if (m_inputFocused == focused)
        return;
    m_inputFocused = focused;
    Q_EMIT inputFocusedChanged();
}

void SearchScreenController::componentComplete() {
    qCInfo(lcShell) << (m_ownPage ? "search page" : "search pane");
}

// Null means that no row is selected, and the key handlers use it as that test.
RecordListModel* SearchScreenController::rowOf(ContentsType area) const {
    switch (area) {
    case ContentsType::channel:
        return channels();
    case ContentsType::movie:
        return movies();
    case ContentsType::series:
        return series();
    default:
        return nullptr;
    }
}

QString SearchScreenController::rowName(ContentsType area) {
    switch (area) {
    case ContentsType::channel:
        return QStringLiteral("channels");
    case ContentsType::movie:
        return QStringLiteral("movies");
    case ContentsType::series:
        return QStringLiteral("series");
    default:
        return {};
    }
}

// The reverse of rowName(). A name that belongs to no row gives none, which pointItem() and
// tapItem() ignore.
ContentsType SearchScreenController::areaOf(const QString& row) {
    for (const ContentsType area : {ContentsType::channel, ContentsType::movie, ContentsType::series}) {
        if (rowName(area) == row)
            return area;
    }
    return ContentsType::none;
}

void SearchScreenController::selectItem(ContentsType area, int index, bool willScroll) {
    m_area = area;
    m_index = index;
    Q_EMIT selectionChanged();
    // The key moves ask for scrolling so that the selected result comes into view.
    if (willScroll && area != ContentsType::none)
        Q_EMIT scrollRequested(rowName(area), index);
}

void SearchScreenController::pointItem(const QString& row, int index) {
    if (m_navigationAllowed && areaOf(row) != ContentsType::none)
        selectItem(areaOf(row), index);
}

void SearchScreenController::tapItem(const QString& row, int index) {
    if (!m_navigationAllowed || areaOf(row) == ContentsType::none)
        return;
    // The selection has to move first, because onClickItem() takes the row from m_area and gets
    // only the index.
    pointItem(row, index);
    onClickItem(index);
}

bool SearchScreenController::canMove() const {
    return m_navigationAllowed && m_lists;
}

// From the search box only Down counts: it goes to the first row.
void SearchScreenController::moveDown() {
    if (!canMove())
        return;
    // The rows run channels, movies, series, and a new row is entered at its first result. Down on
    // series stays there.
    if (m_inputFocused || m_area == ContentsType::none)
        selectItem(firstRow(), 0, true);
    else if (m_area == ContentsType::channel)
        selectItem(ContentsType::movie, 0, true);
    else if (m_area == ContentsType::movie)
        selectItem(ContentsType::series, 0, true);
}

void SearchScreenController::moveUp() {
    if (!canMove() || m_inputFocused)
        return;
    if (m_area == ContentsType::none) {
        selectItem(firstRow(), 0, true);
    } else if (m_area == firstRow()) {
        // The selection is cleared before the search box is asked to take the keys, so no result
        // stays marked behind it.
        selectItem(ContentsType::none, -1);
        Q_EMIT searchBoxFocusRequested();
    } else {
        selectItem(m_area == ContentsType::series ? ContentsType::movie : ContentsType::channel, 0, true);
    }
}

void SearchScreenController::moveLeft() {
    if (!canMove())
        return;
    // The box passes Left on only from the start of its text.
    if (m_inputFocused) {
        if (!m_ownPage)
            Q_EMIT menuRequested();
        return;
    }
    // Without a selected row the first one is entered. Otherwise Left steps back until index 0,
    // where the home pane passes the key to the menu.
    if (!rowOf(m_area))
        selectItem(firstRow(), 0, true);
    else if (m_index > 0)
        selectItem(m_area, m_index - 1, true);
    else if (!m_ownPage)
        Q_EMIT menuRequested();
}

void SearchScreenController::moveRight() {
    if (!canMove() || m_inputFocused)
        return;
    const RecordListModel* row = rowOf(m_area);
    // Stops at the last result: in a row of five, index 4 goes no further.
    if (!row)
        selectItem(firstRow(), 0, true);
    else if (m_index + 1 < row->count())
        selectItem(m_area, m_index + 1, true);
}

void SearchScreenController::activate() {
    // Enter typed in the search box opens nothing.
    if (canMove() && !m_inputFocused && rowOf(m_area))
        onClickItem(m_index);
}

void SearchScreenController::onClickItem(int index) {
    if (!m_appShell || !m_lists)
        return;
    // Copied because the parental check may answer later, when the selection could be in another
    // row.
    const ContentsType type = m_area;
    const ContentStore& store = m_appShell->services().contentStore;
    QString title;
    QString categoryId;
    std::shared_ptr<ChannelModel> channel;
    std::shared_ptr<ContentModel> item;
    if (type == ContentsType::channel) {
        channel = channels()->recordAt(index);
        if (!channel)
            return;
        title = channel->title;
        categoryId = channel->categoryId;
    } else if (type == ContentsType::movie || type == ContentsType::series) {
        // The cast holds because rowOf() returns the movie or series list for these two types.
        item = static_cast<ContentListModel*>(rowOf(type))->recordAt(index);
        if (!item)
            return;
        title = item->title;
        categoryId = item->categoryId;
    } else {
        return;
    }
    const CategoryList& categories = store.categories(type);
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&categoryId](const auto& each) { return each->id == categoryId; });
    // A result whose category is not loaded cannot be opened.
    if (category == categories.end())
        return;
    // The page may be gone when the check answers. The record is held by a shared pointer in the
    // callback, so it lasts until then.
    QPointer<SearchScreenController> self(this);
    // Both the category's title and the result's own are handed over, so either can matter to the
    // check.
    m_appShell->services().parental.openIfAllowed({(*category)->title, title}, [self, item, channel, type] {
        if (!self)
            return;
        if (channel)
            self->goToChannel(channel);
        else
            self->goToDetail(item, type);
    });
}

void SearchScreenController::goToDetail(const std::shared_ptr<ContentModel>& item, ContentsType type) {
    if (!m_navigationAllowed || !m_appShell || !item)
        return;
    // Locked before the page opens, so a second press cannot open another. The callback unlocks
    // it, and a refused open unlocks at once.
    setNavigationAllowed(false);
    const auto allowNavigation = [this] { setNavigationAllowed(true); };
    if (!DetailPages::open(m_appShell->services(), item, type, this, allowNavigation))
        allowNavigation();
}

// Live TV finds its rows in the store's selection as row numbers of its own lists: the same
// lists are built here, arranged as the user arranged them, to find the channel's rows.
void SearchScreenController::goToChannel(const std::shared_ptr<ChannelModel>& channel) {
    if (!m_appShell || !channel)
        return;
    const AppServices& services = m_appShell->services();
    ContentStore& store = services.contentStore;
    ContentLists live(store, {ContentsType::channel});
    live.setOwnItemSearch(QString());
    // Row numbers depend on the user's arrangement; without it the store would be given the rows
    // of other entries.
    live.setArrangement(ContentsType::channel, CategoryOrder(services.storage, ContentsType::channel).load());
    // A hidden category has no row: the channel is found under "all" instead.
    int categoryRow = live.channelCategories()->rowOf(channel->categoryId);
    if (categoryRow < 0)
        categoryRow = live.channelCategories()->rowOf(PseudoCategory::idOf(PseudoCategory::All));
    // With neither the category nor "all" in the list there is no record, and the channel list
    // then gets an empty category id.
    const auto category = live.channelCategories()->recordAt(categoryRow);
    // Set before the channel is looked up, since its row number counts within this category.
    live.channels()->setCategoryId(category ? category->id : QString());
    const int channelRow = live.channels()->rowOf(channel->id);
    qCInfo(lcShell).noquote() << "search: channel" << channel->id << "at" << categoryRow << channelRow;
    // Both rows are in the store before liveRequested, so Live TV can find them when it opens.
    store.selectChannelCategory(categoryRow);
    store.selectChannel(channelRow);
    Q_EMIT liveRequested();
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
    // Leaves no category or channel row selected in the store, then takes away the page that
    // m_pageToken names.
    store.selectChannelCategory(-1);
    store.selectChannel(-1);
    m_appShell->services().navigator.pop(m_pageToken);
}
