/*
 * Feeds a row of movies and a row of series and keeps one cursor over both, made of an area and an
 * index. Keys, pointer and taps move it through selectItem(), which also chooses the item in
 * m_details and asks for its cover. Opening goes from openItem() through the parental check to
 * goToDetail(), which blocks navigation until the detail page gives it back. The lists and details
 * exist only while an app shell is set, so the key moves return early without them.
 */
#include "ui/latest/latest_screen_controller.h"

#include "core/log/shell_log.h"
#include "state/content/content_store.h"
#include "state/preferences/parental_control.h"
#include "ui/content/detail_pages.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

LatestScreenController::LatestScreenController(QObject* parent) : QObject(parent) {}

void LatestScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // This object outlives the change of shell, so without the disconnect the previous content
    // store would go on calling showFirstMovie() and loadingChanged().
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_appShell = app;
    // Both objects were built on the previous shell's services and must not be kept for the next
    // one.
    m_lists.reset();
    m_details.reset();
    if (app) {
        const AppServices& services = app->services();
        m_lists = std::make_unique<ContentLists>(services.contentStore,
                                                 QList<ContentsType>{ContentsType::movie, ContentsType::series});
        // The rows are the playlist's newest, whatever was typed in a search box elsewhere.
        m_lists->setOwnItemSearch(QString());
        // New lists know nothing of the order chosen earlier, so m_orderMode is applied to them
        // again here.
        for (ContentListModel* row : {movies(), series()}) {
            row->setRowLimit(rowLength);
            row->setSort(ContentListModel::Sort(m_orderMode));
        }
        m_details = std::make_unique<ContentDetails>(services.contents);
        m_connections << connect(m_details.get(), &ContentDetails::changed, this,
                                 &LatestScreenController::detailChanged);
        m_connections << connect(&services.contentStore, &ContentStore::statusChanged, this,
                                 &LatestScreenController::loadingChanged);
        // Contents may arrive after the pane is complete, so the first movie is tried again on
        // each change; showFirstMovie() returns at once when something is already chosen.
        m_connections << connect(&services.contentStore, &ContentStore::contentsChanged, this,
                                 &LatestScreenController::showFirstMovie);
    }
    Q_EMIT appShellChanged();
}

bool LatestScreenController::loading() const {
    return m_appShell && m_appShell->services().contentStore.loading();
}

void LatestScreenController::componentComplete() {
    qCInfo(lcShell) << "latest pane";
    showFirstMovie();
}

// With nothing chosen yet, the newest movie is shown (without taking the keys).
void LatestScreenController::showFirstMovie() {
    // The index is not tested: after Left has handed the keys to the menu it is -1, yet the item
    // stays chosen, and new contents must not move the cursor.
    if (!m_lists || (m_details->item() && m_area != ContentsType::none))
        return;
    if (movies()->count() == 0)
        return;
    m_area = ContentsType::movie;
    m_index = 0;
    Q_EMIT selectionChanged();
    // The item is used below without a null test and relies on the count check above.
    const auto item = movies()->recordAt(0);
    m_details->choose(item, ContentsType::movie);
    // The details are loaded outright here and in openItem(), while selectItem() only calls
    // choose().
    m_details->load();
    Q_EMIT coverRequested(item->icon);
}

void LatestScreenController::setOrderMode(int mode) {
    // The bounds guard the cast to Sort, so TitleDescending has to remain the last value of that
    // enum.
    if (mode == m_orderMode || mode < 0 || mode > int(ContentListModel::Sort::TitleDescending))
        return;
    m_orderMode = mode;
    if (m_lists) {
        for (ContentListModel* row : {movies(), series()})
            row->setSort(ContentListModel::Sort(mode));
    }
    Q_EMIT orderModeChanged();
    // The rows start again from their first poster.
    if (m_area != ContentsType::none)
        selectItem(m_area, rowOf(m_area)->count() > 0 ? 0 : -1, true);
}

QString LatestScreenController::title() const {
    const auto item = m_details ? m_details->item() : nullptr;
    return item ? item->title : QString();
}

ContentListModel* LatestScreenController::rowOf(ContentsType area) const {
    if (area == ContentsType::movie)
        return movies();
    if (area == ContentsType::series)
        return series();
    // No area means no row; callers take the null as "nothing chosen yet".
    return nullptr;
}

// The cursor is stored and announced before the record is looked up. An index of -1, which
// setOrderMode() passes for an empty row, therefore clears the highlight and stops there, leaving
// the details and cover alone.
void LatestScreenController::selectItem(ContentsType area, int index, bool willScroll) {
    m_area = area;
    m_index = index;
    Q_EMIT selectionChanged();
    const ContentListModel* row = rowOf(area);
    const auto item = row ? row->recordAt(index) : nullptr;
    if (!item)
        return;
    // Pointer moves pass false, since the poster is already in sight under the pointer.
    if (willScroll)
        Q_EMIT scrollRequested(area == ContentsType::series, index);
    m_details->choose(item, area);
    Q_EMIT coverRequested(item->icon);
}

// Movies come first and series stand in when there are none; with both rows empty the cursor does
// not move.
void LatestScreenController::selectFirst() {
    if (movies() && movies()->count() > 0)
        selectItem(ContentsType::movie, 0, true);
    else if (series() && series()->count() > 0)
        selectItem(ContentsType::series, 0, true);
}

void LatestScreenController::moveRight() {
    const ContentListModel* row = rowOf(m_area);
    if (!m_navigationAllowed || !m_lists)
        return;
    if (!row || row->count() == 0)
        return selectFirst();
    // On the last of 40 posters, (39 + 1) % 40 gives 0. From -1, after a return from the menu, the
    // sum is 0 as well, the first poster.
    selectItem(m_area, (m_index + 1) % row->count(), true);
}

void LatestScreenController::moveLeft() {
    const ContentListModel* row = rowOf(m_area);
    if (!m_navigationAllowed || !m_lists)
        return;
    if (!row || row->count() == 0)
        return selectFirst();
    if (m_index <= 0) {
        // The area is kept while the index becomes -1. The next Right thus returns to the same
        // row, whereas Up, Down and activate() start over through selectFirst().
        m_index = -1;
        Q_EMIT selectionChanged();
        Q_EMIT menuRequested();
        return;
    }
    selectItem(m_area, m_index - 1, true);
}

void LatestScreenController::moveDown() {
    if (!m_navigationAllowed || !m_lists)
        return;
    if (m_area == ContentsType::none || m_index < 0)
        return selectFirst();
    // A change of row lands on its first poster, whatever the column was, and an empty row is not
    // entered. moveUp() does the same in the other direction.
    if (m_area == ContentsType::movie && series()->count() > 0)
        selectItem(ContentsType::series, 0, true);
}

// Up from the movies stays: there is no row above them.
void LatestScreenController::moveUp() {
    if (!m_navigationAllowed || !m_lists)
        return;
    if (m_area == ContentsType::none || m_index < 0)
        return selectFirst();
    if (m_area == ContentsType::series && movies()->count() > 0)
        selectItem(ContentsType::movie, 0, true);
}

void LatestScreenController::activate() {
    if (!m_navigationAllowed || !m_lists)
        return;
    // With no poster under the cursor, the first press only selects one; it takes another to open
    // it.
    if (m_area == ContentsType::none || m_index < 0)
        return selectFirst();
    openItem(m_index);
}

void LatestScreenController::pointItem(bool isSeries, int index) {
    if (m_navigationAllowed)
        selectItem(isSeries ? ContentsType::series : ContentsType::movie, index, false);
}

void LatestScreenController::tapItem(bool isSeries, int index) {
    if (!m_navigationAllowed)
        return;
    // Must come before openItem(), which finds the row through the m_area set here.
    pointItem(isSeries, index);
    openItem(index);
}

void LatestScreenController::openItem(int index) {
    const ContentListModel* row = rowOf(m_area);
    const auto item = row ? row->recordAt(index) : nullptr;
    if (!item || !m_appShell)
        return;
    // Copied because the cursor may move to the other row before the callback below runs.
    const ContentsType type = m_area;
    m_details->choose(item, type);
    m_details->load();
    // The category is needed for its title, which goes to the parental check together with the
    // item's own.
    const CategoryList& categories = m_appShell->services().contentStore.categories(type);
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&item](const auto& each) { return each->id == item->categoryId; });
    // An item whose category is not loaded cannot be opened.
    if (category == categories.end())
        return;
    // If the callback runs after the pane has been destroyed, this pointer is null and nothing is
    // opened.
    QPointer<LatestScreenController> self(this);
    m_appShell->services().parental.openIfAllowed({(*category)->title, item->title}, [self, item, type] {
        if (self)
            self->goToDetail(item, type);
    });
}

void LatestScreenController::goToDetail(const std::shared_ptr<ContentModel>& item, ContentsType type) {
    // Tested again, as another page may have been opened or the shell lost while the parental
    // check was pending.
    if (!m_navigationAllowed || !m_appShell)
        return;
    setNavigationAllowed(false);
    const auto allowNavigation = [this] { setNavigationAllowed(true); };
    // When no page opens, nobody will call allowNavigation later, so it is called here; otherwise
    // the keys would stay blocked.
    if (!DetailPages::open(m_appShell->services(), item, type, this, allowNavigation))
        allowNavigation();
}

void LatestScreenController::setNavigationAllowed(bool allowed) {
    if (m_navigationAllowed == allowed)
        return;
    m_navigationAllowed = allowed;
    Q_EMIT navigationAllowedChanged();
}
