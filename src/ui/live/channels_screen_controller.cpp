/*
 * Drives live TV on top of the ContentStore: the store holds the chosen category and channel rows
 * and the search texts, while this controller keeps the shown record, its guide rows and the
 * full-screen flag. Store signals lead to follow() and applySelection(), which turn the stored
 * category row into a channel filter and, once, pick a first channel. A newly chosen channel goes
 * through showChannel(), which empties the old guide, and then getPrograms(), which fills in the
 * new one when it arrives. Code that resumes after waiting for the guide or the watched mark
 * checks a QPointer, as the screen may have closed.
 */
#include "ui/live/channels_screen_controller.h"

#include "core/codec/base64_text.h"
#include "core/log/shell_log.h"
#include "data/content/content_repository.h"
#include "data/records/pseudo_category.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/time_format.h"
#include "state/preferences/view_preferences.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigator.h"

#include <QDateTime>

namespace {

// Any value other than the two title orders falls back to the panel's own order, so an unknown
// setting still gives a usable list.
ChannelListModel::Sort sortOf(const QString& stored) {
    if (stored == QLatin1String("a-z"))
        return ChannelListModel::Sort::TitleAscending;
    if (stored == QLatin1String("z-a"))
        return ChannelListModel::Sort::TitleDescending;
    return ChannelListModel::Sort::PanelOrder;
}

} // namespace

ChannelsScreenController::ChannelsScreenController(QObject* parent)
    : ChannelsScreenController(MediaEngine::Configuration::liveScreen(), parent) {}

// The engine is made once and lives as long as the controller, which is why its QML property can
// be CONSTANT.
ChannelsScreenController::ChannelsScreenController(const MediaEngine::Configuration& engine, QObject* parent)
    : QObject(parent), m_engine(std::make_unique<MediaEngine>(engine)) {
    connect(&m_dial, &NumberDial::dialled, this, &ChannelsScreenController::onDialled);
    connect(&m_dial, &NumberDial::notFound, this, &ChannelsScreenController::onNumberNotFound);
}

ChannelsScreenController::~ChannelsScreenController() {
    // The connections are cut before any member goes. QObject would drop them only in its own
    // destructor, after the lists and the channel are destroyed, and a signal in between would run
    // a slot on dead members.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    if (m_engine)
        m_engine->dispose();
}

void ChannelsScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    // The dial looks numbers up in a model owned by m_lists, so typed digits are dropped and the
    // model is detached before the lists are destroyed.
    m_dial.cancel();
    m_dial.setChannels(nullptr);
    m_lists.reset();
    m_categoryOrder.reset();
    if (app) {
        ContentStore& store = app->services().contentStore;
        m_lists = std::make_unique<ContentLists>(store, QList<ContentsType>{ContentsType::channel});
        m_dial.setChannels(m_lists->channels());
        m_categoryOrder = std::make_unique<CategoryOrder>(app->services().storage, ContentsType::channel);
        m_connections << connect(&store, &ContentStore::statusChanged, this,
                                 &ChannelsScreenController::loadingChanged);
        m_connections << connect(&store, &ContentStore::contentsChanged, this,
                                 &ChannelsScreenController::follow);
        m_connections << connect(&store, &ContentStore::searchTextChanged, this,
                                 &ChannelsScreenController::follow);
        m_connections << connect(&store, &ContentStore::categorySearchTextChanged, this,
                                 &ChannelsScreenController::follow);
        m_connections << connect(&store, &ContentStore::recordReplaced, this,
                                 &ChannelsScreenController::onRecordReplaced);
        // The preferences change while the screen is shown: the list and the guide follow.
        m_connections << connect(&app->services().preferences, &ViewPreferences::channelSortChanged, this, [this] {
            if (m_appShell && channels())
                channels()->setSort(sortOf(m_appShell->services().preferences.channelSort()));
        });
        m_connections << connect(&app->services().timeFormat, &TimeFormat::changed, this,
                                 [this] { setProgramRows(m_rowPrograms); });
        // An M3U guide imported while the screen is shown fills the preview's programmes.
        m_connections << connect(&app->services().contents.guide(), &GuideRepository::guideChanged, this,
                                 [this] { getPrograms(); });
    }
    Q_EMIT appShellChanged();
}

CategoryListModel* ChannelsScreenController::categories() const {
    return m_lists ? m_lists->channelCategories() : nullptr;
}

ChannelListModel* ChannelsScreenController::channels() const {
    return m_lists ? m_lists->channels() : nullptr;
}

bool ChannelsScreenController::loading() const {
    return m_appShell && m_appShell->services().contentStore.loading();
}

int ChannelsScreenController::selectedChannelIndex() const {
    return m_appShell ? m_appShell->services().contentStore.selectedChannel() : -1;
}

QString ChannelsScreenController::selectedCategoryTitle() const {
    const auto category = categories() ? categories()->recordAt(m_selectedCategoryIndex) : nullptr;
    return category ? category->title : QString();
}

bool ChannelsScreenController::channelAutoPlay() const {
    return m_appShell && m_appShell->services().preferences.channelAutoPlay();
}

void ChannelsScreenController::setShouldPlay(bool play) {
    if (m_shouldPlay == play)
        return;
    m_shouldPlay = play;
    Q_EMIT shouldPlayChanged();
}

QString ChannelsScreenController::categorySearch() const {
    return m_appShell ? m_appShell->services().contentStore.categorySearchText() : QString();
}

QString ChannelsScreenController::channelSearch() const {
    return m_appShell ? m_appShell->services().contentStore.searchText() : QString();
}

// QML calls this once the initial properties are set, so the app shell is normally known here and
// not yet in the constructor.
void ChannelsScreenController::componentComplete() {
    if (!m_appShell || !m_lists)
        return;
    const AppServices& services = m_appShell->services();
    services.preferences.checkChannelAutoPlay();
    services.preferences.loadShowArchiveIcon();
    Q_EMIT channelAutoPlayChanged();
    // Sort order, recent ids and category arrangement all affect which record sits at which row.
    // They are set before applySelection(), which picks the first channel by row number.
    channels()->setSort(sortOf(services.preferences.channelSort()));
    refreshRecent();
    m_lists->setArrangement(ContentsType::channel, m_categoryOrder->load());
    applySelection();
}

void ChannelsScreenController::follow() {
    if (!m_appShell)
        return;
    Q_EMIT searchChanged();
    applySelection();
}

// Safe to repeat: it reads the store's selection without writing to it, so it can run after every
// content or search change.
void ChannelsScreenController::applySelection() {
    if (!m_appShell || !m_lists)
        return;
    const ContentStore& store = m_appShell->services().contentStore;
    const int count = categories()->count();
    int index = store.selectedChannelCategory();
    // With nothing chosen yet, the second category is taken when there is one, but a category
    // search starts at its first hit. With five categories and no search, -1 becomes 1; during a
    // search it becomes 0.
    if (index == -1)
        index = categorySearch().isEmpty() && count >= 2 ? 1 : 0;
    // A search can leave fewer categories than the stored row. Stored row 7 with three categories
    // left shows row 0, while the store keeps 7, so the earlier choice returns when the search is
    // cleared.
    if (index >= count || index < 0)
        index = 0;
    m_selectedCategoryIndex = index;
    const auto category = categories()->recordAt(index);
    channels()->setCategoryId(category ? category->id : QString());
    // The flag stays set until a pass finds channels, so a screen opened before the content has
    // loaded still gets its first channel on a later contentsChanged. After that, content changes
    // never replace the shown channel from here.
    if (m_firstLoad && channels()->count() > 0) {
        m_firstLoad = false;
        const int row = store.selectedChannel() >= 0 ? store.selectedChannel() : 0;
        showChannel(channels()->recordAt(row));
        getPrograms();
    }
    Q_EMIT selectionChanged();
}

void ChannelsScreenController::showChannel(const std::shared_ptr<ChannelModel>& channel) {
    m_channel = channel;
    // Outdates any guide request still under way, even if no new one follows. If request 4 is
    // pending, this makes the counter 5 and the next getPrograms() makes it 6, so the answer to 4
    // is dropped.
    ++m_programsRequest;
    setProgramRows({});
    Q_EMIT channelChanged();
}

void ChannelsScreenController::selectCategory(int row) {
    if (!m_appShell)
        return;
    m_appShell->services().contentStore.selectChannelCategory(row);
    applySelection();
}

void ChannelsScreenController::selectChannel(int row) {
    if (!m_appShell || !m_lists)
        return;
    // Choosing a channel by hand switches automatic playback on, before the row is looked up.
    m_appShell->services().preferences.setChannelAutoPlay(true);
    Q_EMIT channelAutoPlayChanged();
    const auto channel = channels()->recordAt(row);
    if (!channel)
        return;
    // The row alone is not enough: after a search or a new sort order the same row can hold
    // another channel. Only the same row with the same id counts as a second choice and opens full
    // screen.
    if (row == selectedChannelIndex() && m_channel && m_channel->id == channel->id) {
        enterFullScreen();
        return;
    }
    showChannel(channel);
    // The returned task is not kept. A QCoro task starts at once and runs on without its handle,
    // so the rows fill in later while the selection changes now.
    getPrograms();
    m_appShell->services().contentStore.selectChannel(row);
    Q_EMIT selectionChanged();
}

void ChannelsScreenController::onPreviewTapped() {
    if (!m_fullScreen && channelAutoPlay() && m_channel)
        enterFullScreen();
}

void ChannelsScreenController::enterFullScreen() {
    qCInfo(lcShell) << "live TV: full screen";
    // A number half typed belongs to the place it was typed in.
    m_dial.cancel();
    m_fullScreen = true;
    Q_EMIT fullScreenChanged();
    // A channel chosen in the preview enters the recent list only here, when it is opened in full
    // screen.
    addToRecent();
}

void ChannelsScreenController::leaveFullScreen() {
    if (!m_fullScreen)
        return;
    qCInfo(lcShell) << "live TV: preview";
    m_dial.cancel();
    m_fullScreen = false;
    Q_EMIT fullScreenChanged();
    // Time has passed since the guide was loaded, so the rows are moved on to the programme now on
    // air. With starts at 20:00, 21:00 and 22:00 and the time 21:30, mid(1) makes the 21:00
    // programme the first row. If none is on air, the rows stay as they were.
    if (m_channel && !m_channel->programs.isEmpty()) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const auto& programs = m_channel->programs;
        for (int i = 0; i < programs.size(); ++i) {
            if (programs[i]->onAirAt(now)) {
                setProgramRows(programs.mid(i));
                break;
            }
        }
    }
}

std::shared_ptr<CategoryModel> ChannelsScreenController::ownCategory(const ChannelModel& channel) const {
    for (const auto& category : m_appShell->services().contentStore.categories(ContentsType::channel)) {
        if (category->id == channel.categoryId)
            return category;
    }
    return nullptr;
}

bool ChannelsScreenController::channelNeedsPin(int row) const {
    const auto channel = channels() ? channels()->recordAt(row) : nullptr;
    if (!channel)
        return false;
    // The category on screen can differ from the channel's own, so both titles are checked along
    // with the channel's title.
    const auto category = ownCategory(*channel);
    return category && ParentalControl::needsPin(selectedCategoryTitle(), {category->title, channel->title});
}

void ChannelsScreenController::addToRecent() {
    if (!m_channel || !m_appShell)
        return;
    const auto category = ownCategory(*m_channel);
    // Adult channels are never listed as recently viewed.
    if (!category || ParentalControl::anyAdult({selectedCategoryTitle(), category->title, m_channel->title}))
        return;
    QPointer<ChannelsScreenController> self(this);
    QCoro::Task<> watching =
        m_appShell->services().contentStore.markWatched(ContentsType::channel, m_channel->id);
    // The recent ids are read from storage, so the list is refreshed only after the mark has been
    // handled.
    watching.then([self] {
        if (self)
            self->refreshRecent();
    });
}

void ChannelsScreenController::refreshRecent() {
    if (m_appShell && m_lists)
        channels()->setRecentIds(m_appShell->services().storage.getWatchedContents(ContentsType::channel));
}

QCoro::Task<> ChannelsScreenController::onSkip(bool forward) {
    if (!m_appShell || !m_lists)
        co_return;
    // The ends do not wrap: back from row 0 gives -1, and forward from row 19 of 20 gives 20, and
    // both are ignored.
    const int index = selectedChannelIndex() + (forward ? 1 : -1);
    if (index < 0 || index >= channels()->count())
        co_return;
    co_await zapTo(index);
}

// Plays the channel at `row` in place of the shown one, as the full-screen player's channel keys do.
QCoro::Task<> ChannelsScreenController::zapTo(int row) {
    if (!m_appShell || !m_lists)
        co_return;
    const auto channel = channels()->recordAt(row);
    if (!channel)
        co_return;
    showChannel(channel);
    ContentStore& store = m_appShell->services().contentStore;
    store.selectChannel(row);
    QPointer<ChannelsScreenController> self(this);
    // The channel is already shown and selected in the store at this point; selectionChanged waits
    // until the guide request has ended. The local `channel` keeps its record alive over the
    // waits, so the right id is marked even if the user has moved on to another one.
    QCoro::Task<> programs = getPrograms();
    co_await std::move(programs);
    if (!self)
        co_return;
    Q_EMIT self->selectionChanged();
    QCoro::Task<> watching = store.markWatched(ContentsType::channel, channel->id);
    co_await std::move(watching);
    if (self)
        self->refreshRecent();
}

void ChannelsScreenController::onDialled(int row) {
    if (!m_appShell || !m_lists)
        return;
    const auto channel = channels()->recordAt(row);
    // Compares row and id just as selectChannel() does, so "shown" here is exactly the case in
    // which that method would open full screen.
    const bool shown = channel && m_channel && m_channel->id == channel->id && row == selectedChannelIndex();
    if (!m_fullScreen) {
        // Choosing the shown channel again would open full screen; its number only plays it.
        if (!shown) {
            Q_EMIT channelDialled(row);
        } else if (!channelAutoPlay()) {
            m_appShell->services().preferences.setChannelAutoPlay(true);
            Q_EMIT channelAutoPlayChanged();
        }
        return;
    }
    if (shown)
        return;
    if (!channelNeedsPin(row)) {
        zapTo(row);
        return;
    }
    QPointer<ChannelsScreenController> self(this);
    // The id is copied so that the callback can tell whether the row still holds the channel the
    // code was asked for.
    const QString id = channel->id;
    m_appShell->services().parental.askPin([self, row, id] {
        // The list may have changed while the code was asked for.
        const auto current = self && self->m_lists ? self->channels()->recordAt(row) : nullptr;
        if (current && current->id == id)
            self->zapTo(row);
    });
}

void ChannelsScreenController::onNumberNotFound(const QString& number) {
    if (m_appShell)
        m_appShell->services().dialogs.showToast(
            qtTrId("no_channel_number").replace(QLatin1String("@number"), number));
}

QCoro::Task<> ChannelsScreenController::getPrograms() {
    if (!m_appShell || !m_channel)
        co_return;
    const std::shared_ptr<ChannelModel> channel = m_channel;
    // Each call takes a new number, so of several overlapping requests only the latest may write
    // its answer.
    const quint64 request = ++m_programsRequest;
    QPointer<ChannelsScreenController> self(this);
    QCoro::Task<ChannelPrograms> loading = m_appShell->services().contents.getPrograms(channel);
    const ChannelPrograms answer = co_await std::move(loading);
    // A guide that arrives after another channel was chosen belongs to that other channel.
    if (!self || self->m_programsRequest != request)
        co_return;
    // An empty answer leaves the rows alone: blank after a channel change, or the previous guide
    // after a repeated request for the same channel.
    if (answer.programs.isEmpty() || !answer.currentProgram)
        co_return;
    qsizetype from = answer.programs.indexOf(answer.currentProgram);
    // indexOf() compares pointers and misses a current programme that is a separate object. The
    // start times then decide, which relies on the list being in ascending order: with starts 100,
    // 200 and 300 and a current start of 200, `from` becomes 1. If all start earlier, it ends at
    // the list's size and no programmes are stored.
    if (from < 0) {
        const qint64 start = answer.currentProgram->startSeconds();
        from = 0;
        while (from < answer.programs.size() && answer.programs[from]->startSeconds() < start)
            ++from;
    }
    channel->programs = answer.programs.mid(from, maxStoredPrograms);
    channel->currentProgram = answer.currentProgram;
    self->setProgramRows(channel->programs);
    // The overlay reads the programmes from the record it was given.
    Q_EMIT self->channelChanged();
}

// The first row is marked as current without looking at the clock, so callers must pass a list
// that begins with the programme on air. Up to ten programmes may come in, of which four become
// rows; a title that cannot be decoded is shown empty.
void ChannelsScreenController::setProgramRows(const QList<std::shared_ptr<ProgramModel>>& programs) {
    m_rowPrograms = programs;
    QVariantList rows;
    for (int i = 0; i < programs.size() && rows.size() < maxProgramRows; ++i) {
        const ProgramModel& program = *programs.at(i);
        const QDateTime start = QDateTime::fromSecsSinceEpoch(program.startSeconds());
        const QDateTime stop = QDateTime::fromSecsSinceEpoch(program.stopSeconds());
        const TimeFormat& clock = m_appShell->services().timeFormat;
        rows.append(QVariantMap{
            {QStringLiteral("title"), Base64Text::decode(program.title).value_or(QString())},
            {QStringLiteral("time"), clock.format(start) + QStringLiteral(" - ") + clock.format(stop)},
            {QStringLiteral("isCurrent"), rows.isEmpty()},
        });
    }
    // Rows that come out the same are not announced, which spares the view a needless rebuild.
    if (rows == m_programRows)
        return;
    m_programRows = rows;
    Q_EMIT programsChanged();
}

void ChannelsScreenController::toggleFavorite() {
    // m_channel is not changed here; onRecordReplaced() swaps the shown record when the store
    // reports a replacement.
    if (m_channel && m_appShell)
        m_appShell->services().contentStore.setLiked(ContentsType::channel, m_channel->id, !m_channel->liked);
}

void ChannelsScreenController::onRecordReplaced(ContentsType type, const QString& id) {
    if (type != ContentsType::channel || !m_channel || m_channel->id != id || !m_appShell)
        return;
    // The shown channel now has a marked copy: show that one.
    if (const auto replacement = m_appShell->services().contentStore.channel(id))
        m_channel = replacement;
    Q_EMIT channelChanged();
}

void ChannelsScreenController::searchCategories(const QString& text) {
    if (!m_appShell)
        return;
    m_appShell->services().contentStore.setCategorySearchText(text);
}

void ChannelsScreenController::searchChannels(const QString& text) {
    if (m_appShell)
        m_appShell->services().contentStore.setSearchText(text);
}

void ChannelsScreenController::moveCategory(int from, int to) {
    if (!m_appShell || !m_lists || from < CategoryOrder::fixedRows || to < CategoryOrder::fixedRows ||
        from == to)
        return;
    const auto moved = categories()->recordAt(from);
    if (!moved || to >= categories()->count())
        return;
    const auto target = categories()->recordAt(to);
    // Rows are turned into ids first, because the shown rows need not match positions in the
    // store's list. The last argument gives the direction: moving from row 5 to 8 passes true,
    // from 8 to 5 false.
    m_lists->setArrangement(
        ContentsType::channel,
        m_categoryOrder->move(m_appShell->services().contentStore.categories(ContentsType::channel),
                              moved->id, target->id, to > from));
    // The selection follows the moved category to its new row, so this has to come after the new
    // arrangement is set.
    selectCategory(to);
}

void ChannelsScreenController::openCatchUp() {
    if (!m_appShell || !m_channel || m_fullScreen)
        return;
    // The preview is paused before the page opens. If openChild() reports failure, `resume` is
    // called directly, so playback and the keys come back in that case too.
    setShouldPlay(false);
    const auto resume = [this] {
        setShouldPlay(true);
        Q_EMIT catchUpClosed();
    };
    if (!m_appShell->services().navigator.openChild(
            QStringLiteral("CatchUpScreen"), {{QStringLiteral("channel"), QVariant::fromValue(m_channel)}}, this,
            resume))
        resume();
}
