/*
 * Drives a category list and a poster grid for one kind of content. Changes of store contents,
 * search text or sort order end in applySelection, which settles the category row, hands its id to
 * the item list and finds or picks the poster shown. Choosing a poster fills the detail panel from
 * its record at once; the facts come later from an asynchronous request, and m_detailsRequest
 * tells a current answer from a stale one. Lists and store connections are rebuilt together when
 * the app shell or the kind changes, so models must be read through categories() and items(), not
 * kept.
 */
#include "ui/browser/content_screen_controller.h"

#include "core/log/shell_log.h"
#include "data/content/content_repository.h"
#include "data/records/resume_entry.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/preferences/parental_control.h"
#include "ui/controls/window_layout.h"
#include "ui/content/detail_pages.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigator.h"

namespace {

const QString categorySearchArea = QStringLiteral("categorySearch");
// The header spells this value out as the initial m_focusArea, so both must change together.
const QString categoryArea = QStringLiteral("categories");
const QString itemSearchArea = QStringLiteral("itemSearch");
const QString gridArea = QStringLiteral("grid");

} // namespace

ContentScreenController::ContentScreenController(QObject* parent) : QObject(parent) {
    // Each selectContent that shows a poster restarts this timer, so a request goes out once the
    // choice has rested for the whole delay.
    m_detailsTimer.setSingleShot(true);
    m_detailsTimer.setInterval(detailsDelayMs);
    connect(&m_detailsTimer, &QTimer::timeout, this, &ContentScreenController::onDetailsDue);
}

ContentScreenController::~ContentScreenController() {
    // Cut by hand because the members are destroyed before the QObject base drops its connections;
    // a store signal in between would run a slot on lists already gone.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
}

void ContentScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    // Runs before the signals, since a view that reads categories() or items() in answer to them
    // must get the new models. A null shell leaves no lists, and both then return null.
    makeLists();
    Q_EMIT appShellChanged();
    // New lists: views bound to the old ones must take these.
    Q_EMIT kindChanged();
}

void ContentScreenController::setContentType(int type) {
    // Whatever is not series counts as movie, so m_kind holds one of two values.
    const ContentsType kind =
        ContentsType(type) == ContentsType::series ? ContentsType::series : ContentsType::movie;
    if (kind == m_kind)
        return;
    // Set before makeLists, which builds the lists and the category order for m_kind.
    m_kind = kind;
    // Another kind starts afresh: nothing chosen, the locked ids of that kind read again.
    m_selectedCategoryIndex = -1;
    m_selectedItemIndex = -1;
    m_focusedCategoryIndex = 0;
    clearDetail();
    // With no shown record, applySelection picks the first poster of the new kind.
    m_shown.reset();
    makeLists();
    Q_EMIT kindChanged();
    Q_EMIT scrollToTop();
    if (m_completed)
        applySelection();
}

// Cuts the old connections first, so that no store signal reaches follow() while the lists are
// being replaced.
void ContentScreenController::makeLists() {
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_lists.reset();
    m_categoryOrder.reset();
    if (!m_appShell)
        return;
    const AppServices& services = m_appShell->services();
    ContentStore& store = services.contentStore;
    // Only the kind shown is fed: the other may hold another 100k records.
    m_lists = std::make_unique<ContentLists>(store, QList<ContentsType>{m_kind});
    // Connected after the lists, which must have followed the store when the selection does.
    m_connections << connect(&store, &ContentStore::statusChanged, this,
                             &ContentScreenController::loadingChanged);
    m_connections << connect(&store, &ContentStore::contentsChanged, this, &ContentScreenController::follow);
    m_connections << connect(&store, &ContentStore::searchTextChanged, this,
                             &ContentScreenController::follow);
    m_connections << connect(&store, &ContentStore::categorySearchTextChanged, this,
                             &ContentScreenController::follow);
    m_connections << connect(&store, &ContentStore::recordReplaced, this,
                             &ContentScreenController::refreshLastContinued);
    // The order belongs to one kind, so it is made anew with the lists.
    m_categoryOrder = std::make_unique<CategoryOrder>(services.storage, m_kind);
    // The chosen sort outlives the lists and is carried over to the new models.
    items()->setSort(m_sort);
    // Before completion the stored arrangement is left to componentComplete; lists made after that
    // must load it here.
    if (m_completed) {
        m_lists->setArrangement(m_kind, m_categoryOrder->load());
        refreshLastContinued();
    }
}

CategoryListModel* ContentScreenController::categories() const {
    if (!m_lists)
        return nullptr;
    return isSeries() ? m_lists->seriesCategories() : m_lists->movieCategories();
}

ContentListModel* ContentScreenController::items() const {
    if (!m_lists)
        return nullptr;
    return isSeries() ? m_lists->series() : m_lists->movies();
}

bool ContentScreenController::loading() const {
    return m_appShell && m_appShell->services().contentStore.loading();
}

QString ContentScreenController::selectedCategoryTitle() const {
    const auto category = categories() ? categories()->recordAt(m_selectedCategoryIndex) : nullptr;
    return category ? category->title : QString();
}

int ContentScreenController::sortIndex() const {
    return int(m_sort);
}

void ContentScreenController::setSortIndex(int index) {
    // TitleDescending serves as the upper bound, so a sort value added after it is refused until
    // this check changes.
    if (index < 0 || index > int(ContentListModel::Sort::TitleDescending) || index == int(m_sort))
        return;
    m_sort = ContentListModel::Sort(index);
    if (items())
        items()->setSort(m_sort);
    Q_EMIT sortIndexChanged();
    Q_EMIT scrollToTop();
    // Sorting moves the rows, so the index of the shown poster has to be found again.
    applySelection();
}

QString ContentScreenController::categorySearch() const {
    return m_appShell ? m_appShell->services().contentStore.categorySearchText() : QString();
}

QString ContentScreenController::itemSearch() const {
    return m_appShell ? m_appShell->services().contentStore.searchText() : QString();
}

void ContentScreenController::setWindowSize(QSizeF size) {
    if (m_windowSize == size)
        return;
    m_windowSize = size;
    Q_EMIT windowSizeChanged();
}

bool ContentScreenController::largeWindow() const {
    return WindowLayout::isLargeWindow(m_windowSize);
}

// Unknown names are ignored, which keeps m_focusArea one of the four areas that handleKeyboard
// tells apart.
void ContentScreenController::setFocusArea(const QString& area) {
    static const QStringList areas{categorySearchArea, categoryArea, itemSearchArea, gridArea};
    if (!areas.contains(area) || area == m_focusArea)
        return;
    m_focusArea = area;
    Q_EMIT focusAreaChanged();
}

void ContentScreenController::componentComplete() {
    m_completed = true;
    if (!m_appShell || !m_lists)
        return;
    // The arrangement goes in before the selection: applySelection chooses by row number, and a
    // later reordering would put another category under that number.
    m_lists->setArrangement(m_kind, m_categoryOrder->load());
    refreshLastContinued();
    applySelection();
}

// Serves content changes and both search texts. Before completion it only announces the texts and
// leaves the selection alone.
void ContentScreenController::follow() {
    if (!m_appShell)
        return;
    Q_EMIT searchChanged();
    if (m_completed)
        applySelection();
}

void ContentScreenController::refreshLastContinued() {
    if (!m_appShell || !m_lists)
        return;
    const StorageRepository& storage = m_appShell->services().storage;
    QString id;
    if (isSeries()) {
        // Episode entries are filed as "<series>:<episode>-<fraction>".
        const auto first =
            ResumeEntry::parse(storage.getListData(StorageKeys::continueWatchEpisodes).value(0));
        // An id that begins "12:34" gives "12", the series part, because the rows here are series
        // and not episodes.
        id = first ? first->id.section(QLatin1Char(':'), 0, 0) : QString();
    } else {
        const auto first = ResumeEntry::parse(storage.getListData(StorageKeys::continueWatchMovies).value(0));
        id = first ? first->id : QString();
    }
    // With no readable first entry the id passed on is empty.
    items()->setLastContinuedId(id);
}

// Brings all indices back in line with the lists and can be called again at any time. The category
// row comes first, since it decides which posters there are to search.
void ContentScreenController::applySelection() {
    if (!m_appShell || !m_lists)
        return;
    const int count = categories()->count();
    int index = m_selectedCategoryIndex;
    const bool firstChoice = index == -1;
    // With 5 rows and no category search the first choice is row 1; with a search text, or fewer
    // than two rows, it is row 0.
    if (firstChoice)
        index = categorySearch().isEmpty() && count >= 2 ? 1 : 0;
    // A row lost to a shorter list falls back to the first, not the last: 7 of 5 rows becomes 0.
    // An empty list gives -1.
    if (index >= count || index < 0)
        index = count > 0 ? 0 : -1;
    m_selectedCategoryIndex = index;
    // The keys start on the row chosen for the viewer.
    if (firstChoice && index >= 0)
        m_focusedCategoryIndex = index;
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order.
    m_focusedCategoryIndex = std::clamp(m_focusedCategoryIndex, 0, std::max(0, count - 1));
    const auto category = categories()->recordAt(index);
    // Must precede the scan below, which looks through the rows of this category.
    items()->setCategoryId(category ? category->id : QString());
    // The chosen poster keeps its mark where the new order puts it.
    m_selectedItemIndex = -1;
    // Records are compared by pointer. If the shown one is not among the rows, the index stays -1
    // while the panel keeps showing it.
    if (m_shown) {
        for (int row = 0; row < items()->count(); ++row) {
            if (items()->recordAt(row) == m_shown) {
                m_selectedItemIndex = row;
                break;
            }
        }
    }
    // Reached after a category or kind change, when nothing is shown. This single automatic choice
    // asks for its details at once, without the timer.
    if (!m_shown && items()->count() > 0) {
        m_selectedItemIndex = 0;
        const auto first = items()->recordAt(0);
        showItem(first);
        loadDetails(first);
    }
    Q_EMIT selectionChanged();
}

void ContentScreenController::showItem(const std::shared_ptr<ContentModel>& item) {
    // Makes any answer still under way for the previous poster stale.
    ++m_detailsRequest;
    m_shown = item;
    m_detailTitle = item ? item->title : QString();
    m_detailIcon = item ? item->icon : QString();
    // Emptied so that the old facts never stand beside the new title.
    m_facts = ContentFacts();
    Q_EMIT detailChanged();
    if (item)
        Q_EMIT coverRequested(item->icon);
}

// Leaves m_shown as it is; callers reset it themselves when the poster is to be forgotten.
void ContentScreenController::clearDetail() {
    ++m_detailsRequest;
    m_detailsTimer.stop();
    m_detailTitle.clear();
    m_detailIcon.clear();
    m_facts = ContentFacts();
    Q_EMIT detailChanged();
}

void ContentScreenController::selectCategory(int index) {
    if (!m_lists || index < 0 || index >= categories()->count())
        return;
    m_selectedCategoryIndex = index;
    m_focusedCategoryIndex = index;
    m_selectedItemIndex = -1;
    // Without this applySelection would look for the old poster instead of taking the first of the
    // new category.
    m_shown.reset();
    clearDetail();
    Q_EMIT scrollToTop();
    applySelection();
}

void ContentScreenController::openCategory(int index) {
    if (!m_appShell || !m_lists)
        return;
    const auto category = categories()->recordAt(index);
    if (!category)
        return;
    // The callback may run after this object is gone, hence the guarded pointer; selectCategory
    // checks the row against the list once more.
    QPointer<ContentScreenController> self(this);
    m_appShell->services().parental.openIfAllowed({category->title}, [self, index] {
        if (self)
            self->selectCategory(index);
    });
}

void ContentScreenController::selectContent(int index) {
    const auto item = items() ? items()->recordAt(index) : nullptr;
    if (!item)
        return;
    m_selectedItemIndex = index;
    Q_EMIT selectionChanged();
    // A repeated choice is ignored only when its facts are there and no request is due; with empty
    // facts it goes on and asks again.
    if (item == m_shown && !m_detailsTimer.isActive() && !m_facts.isEmpty())
        return;
    showItem(item);
    // Starting a running timer begins the delay anew.
    m_detailsTimer.start();
}

void ContentScreenController::onDetailsDue() {
    // Only the poster still chosen after the pause is asked about: moving across the grid asks
    // the panel nothing.
    const auto item = items() ? items()->recordAt(m_selectedItemIndex) : nullptr;
    // The list may have changed during the delay, so the row must still hold the shown record.
    if (item && item == m_shown)
        loadDetails(item);
}

// The record is taken by value, so the coroutine keeps its own share of it across the wait.
QCoro::Task<> ContentScreenController::loadDetails(std::shared_ptr<ContentModel> item) {
    if (!m_appShell || !item)
        co_return;
    // If this is request 7 and the viewer moves on, showItem makes the counter 8 and answer 7 is
    // dropped.
    const quint64 request = ++m_detailsRequest;
    // Copied because m_kind may change during the wait, and the answer must be read as the kind it
    // was asked for.
    const ContentsType kind = m_kind;
    QPointer<ContentScreenController> self(this);
    QCoro::Task<QJsonObject> asking = m_appShell->services().contents.getDetails(kind, item->id);
    const QJsonObject answer = co_await asking;
    // An answer for a poster left meanwhile belongs to that poster.
    if (!self || self->m_detailsRequest != request || self->m_shown != item)
        co_return;
    self->m_facts = ContentFacts::fromDetails(kind, answer);
    qCInfo(lcShell).noquote() << "browser: details of" << item->id;
    Q_EMIT self->detailChanged();
}

void ContentScreenController::onClickContent(int index) {
    if (!m_appShell)
        return;
    const auto item = items() ? items()->recordAt(index) : nullptr;
    if (!item)
        return;
    QPointer<ContentScreenController> self(this);
    // Holds the record rather than the row, so a list that changes before permission comes cannot
    // open another poster.
    const auto open = [self, item] {
        if (self)
            self->goToDetail(item);
    };
    m_appShell->services().parental.openIfAllowed(selectedCategoryTitle(), {item->title}, open);
}

void ContentScreenController::goToDetail(const std::shared_ptr<ContentModel>& item) {
    if (!m_appShell || !item || !m_navigationAllowed)
        return;
    // Acts as a latch: further calls return early until allowNavigation runs, so a double click
    // opens one page.
    m_navigationAllowed = false;
    Q_EMIT navigationAllowedChanged();
    const auto allowNavigation = [this] {
        m_navigationAllowed = true;
        Q_EMIT navigationAllowedChanged();
    };
    // A false result releases the latch at once; otherwise that is left to the callback handed
    // over.
    if (!DetailPages::open(m_appShell->services(), item, m_kind, this, allowNavigation))
        allowNavigation();
}

void ContentScreenController::searchCategories(const QString& text) {
    if (!m_appShell)
        return;
    // Only the store is written here; the selection follows when the store's signal reaches
    // follow().
    m_appShell->services().contentStore.setCategorySearchText(text);
}

void ContentScreenController::searchItems(const QString& text) {
    if (m_appShell)
        m_appShell->services().contentStore.setSearchText(text);
}

void ContentScreenController::moveCategory(int from, int to) {
    if (!m_appShell || !m_lists || from < CategoryOrder::fixedRows || to < CategoryOrder::fixedRows ||
        from == to)
        return;
    const auto moved = categories()->recordAt(from);
    const auto target = categories()->recordAt(to);
    if (!moved || !target)
        return;
    // Rows are turned into ids because the list on show may be narrowed by the search, while the
    // order is worked out over all categories.
    const CategoryList& all = m_appShell->services().contentStore.categories(m_kind);
    // The last argument gives the direction: from row 3 to 5 it is true, from 5 to 3 false.
    m_lists->setArrangement(m_kind, m_categoryOrder->move(all, moved->id, target->id, to > from));
    selectCategory(to);
}

// A false result leaves the key to the caller, as for letters typed in a search box.
bool ContentScreenController::handleKeyboard(int key) {
    if (!m_lists)
        return false;
    if (m_focusArea == categoryArea)
        return moveInCategories(key);
    if (m_focusArea == gridArea)
        return moveInGrid(key);
    // The category search box is at the pane's left edge too; it lets Left through only with
    // its cursor at the start.
    if (m_focusArea == categorySearchArea && key == Qt::Key_Left) {
        Q_EMIT menuRequested();
        return true;
    }
    if (key != Qt::Key_Down)
        return false;
    // Down leaves a search box for the list under it.
    if (m_focusArea == categorySearchArea) {
        setFocusArea(categoryArea);
        return true;
    }
    // Only the item search box gets this far. An empty grid is not entered, as it has no poster to
    // focus.
    if (items()->count() == 0)
        return false;
    // The index is -1 when the shown poster is not among the rows found.
    if (m_selectedItemIndex < 0)
        selectContent(0);
    setFocusArea(gridArea);
    return true;
}

// The arrows move only the focused row; the posters change when Enter opens it.
bool ContentScreenController::moveInCategories(int key) {
    const int count = categories()->count();
    switch (key) {
    case Qt::Key_Up:
        if (m_focusedCategoryIndex > 0) {
            --m_focusedCategoryIndex;
            Q_EMIT selectionChanged();
        } else {
            setFocusArea(categorySearchArea);
        }
        return true;
    case Qt::Key_Down:
        // On the last row the key is still reported as used, so it goes nowhere else.
        if (m_focusedCategoryIndex + 1 < count) {
            ++m_focusedCategoryIndex;
            Q_EMIT selectionChanged();
        }
        return true;
    case Qt::Key_Left:
        Q_EMIT menuRequested();
        return true;
    case Qt::Key_Right:
        if (items()->count() == 0)
            return true;
        if (m_selectedItemIndex < 0)
            selectContent(0);
        setFocusArea(gridArea);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openCategory(m_focusedCategoryIndex);
        return true;
    default:
        return false;
    }
}

bool ContentScreenController::moveInGrid(int key) {
    const int count = items()->count();
    // With nothing chosen the moves count from the first poster.
    const int at = std::max(0, m_selectedItemIndex);
    const int width = columns();
    switch (key) {
    case Qt::Key_Left:
        // The first column: with 5 columns, posters 0, 5 and 10. The focus returns to the chosen
        // category, wherever the keys last stood in that list.
        if (at % width == 0) {
            m_focusedCategoryIndex = std::max(0, m_selectedCategoryIndex);
            Q_EMIT selectionChanged();
            setFocusArea(categoryArea);
        } else {
            selectContent(at - 1);
        }
        return true;
    case Qt::Key_Right:
        // Stops at the row's end instead of wrapping: with 5 columns, poster 4 stays because 5 % 5
        // is 0.
        if (at + 1 < count && (at + 1) % width != 0)
            selectContent(at + 1);
        return true;
    case Qt::Key_Up:
        if (at >= width)
            selectContent(at - width);
        else
            setFocusArea(itemSearchArea);
        return true;
    // With 12 posters in 5 columns, down from 8 aims at 13 and lands on 11; from 10 or 11, in the
    // last row, nothing moves.
    case Qt::Key_Down:
        // From the row above a shorter last row, down goes to the last poster.
        if (at / width < (count - 1) / width)
            selectContent(std::min(at + width, count - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selectedItemIndex >= 0)
            onClickContent(m_selectedItemIndex);
        return true;
    default:
        return false;
    }
}
