/*
 * Fills the catch-up screen step by step: categories with archive channels, the channels of one
 * category, the programmes of one channel, the days they start on, and the tiles of one day.
 * Choosing something at one step clears or refills the steps after it, so refreshLists leads to
 * selectCategory, then selectChannel, showChannel and loadPrograms. Programmes arrive
 * asynchronously, and m_request tells a current answer from a stale one. m_tiles and m_dayPrograms
 * run in parallel, so one index serves both. Loading waits for componentComplete, by which time
 * QML has set the initial properties and the mode is known.
 */
#include "ui/catchup/catch_up_screen_controller.h"

#include "core/codec/base64_text.h"
#include "core/log/shell_log.h"
#include "data/content/content_repository.h"
#include "state/content/content_store.h"
#include "state/player/catch_up_addresses.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/time_format.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigator.h"

#include <QDateTime>

namespace {

// Days are compared as text, so the day list, the filter by day and the search for today must all
// use this one pattern.
const QString dayPattern = QStringLiteral("yyyy-MM-dd");

// The zone decides the day: 23:30 UTC on 1 May is already 2 May at UTC+2. Grouping and filtering
// need the same zone, or a listed day could come up empty.
QString dayOf(qint64 seconds, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(seconds, zone).toString(dayPattern);
}

// Text that does not decode becomes an empty string, so one bad title or description does not stop
// the rest.
QString decoded(const QString& base64) {
    return Base64Text::decode(base64).value_or(QString());
}

} // namespace

CatchUpScreenController::CatchUpScreenController(QObject* parent)
    : QObject(parent), m_categories(this), m_channels(this) {
    // refreshLists hands this model the store's whole channel list, so this filter is what narrows
    // the rows and the count to archive channels.
    m_channels.setArchivedOnly(true);
}

void CatchUpScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // The old shell's connections go first; otherwise its store would go on refreshing a screen
    // that now reads from another one.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_appShell = app;
    if (app) {
        ContentStore& store = app->services().contentStore;
        m_connections << connect(&store, &ContentStore::statusChanged, this,
                                 &CatchUpScreenController::contentLoadingChanged);
        m_connections << connect(&store, &ContentStore::contentsChanged, this,
                                 &CatchUpScreenController::refreshLists);
        // Another time format: the same programmes, their times written anew.
        m_connections << connect(&app->services().timeFormat, &TimeFormat::changed, this, [this] {
            // Tiles hold finished text, so they are rebuilt in place, which leaves the chosen day
            // and programme as they were. The on-air flag is worked out afresh too.
            for (int i = 0; i < m_tiles.size() && i < m_dayPrograms.size(); ++i)
                m_tiles[i] = tileOf(*m_dayPrograms[i]);
            Q_EMIT daysChanged();
            Q_EMIT programSelectionChanged();
        });
    }
    Q_EMIT appShellChanged();
}

void CatchUpScreenController::setChannelValue(const QVariant& value) {
    // A value that holds no channel record gives a null pointer, which means browse mode.
    const auto channel = value.value<std::shared_ptr<ChannelModel>>();
    m_channelMode = channel != nullptr;
    showChannel(channel);
    // Before completion the channel is only stored and componentComplete starts the request, so an
    // initial channel is asked for once.
    if (m_complete && m_channelMode)
        loadPrograms();
}

bool CatchUpScreenController::contentLoading() const {
    return m_appShell && m_appShell->services().contentStore.loading();
}

void CatchUpScreenController::componentComplete() {
    m_complete = true;
    qCInfo(lcShell) << (m_channelMode ? "catch-up: channel" : "catch-up: browse");
    if (m_channelMode)
        loadPrograms();
    else
        refreshLists();
}

// Categories holding at least one archive channel, without the locked ones; the first is chosen.
void CatchUpScreenController::refreshLists() {
    // Also runs on every contentsChanged, so these checks keep a store update from replacing the
    // channel given in channel mode.
    if (!m_appShell || m_channelMode || !m_complete)
        return;
    const AppServices& services = m_appShell->services();
    const ContentStore& store = services.contentStore;
    if (store.loading())
        return;
    // Archive channels per category id: two of them in one category give 2, and value() gives 0
    // for a category without an entry, which leaves it out below.
    QHash<QString, int> archived;
    for (const auto& channel : store.channels()) {
        if (channel->tvArchived)
            ++archived[channel->categoryId];
    }
    const QStringList locked = services.parental.lockedCategories(ContentsType::channel);
    CategoryList shown;
    for (const auto& category : store.categories(ContentsType::channel)) {
        if (archived.value(category->id) > 0 && !locked.contains(category->id))
            shown.append(category);
    }
    m_categories.setRecords(shown, archived);
    m_channels.setRecords(store.channels());
    // selectCategory sends the signals and shows a channel itself; the lines below are only for an
    // empty list.
    if (!shown.isEmpty())
        return selectCategory(0);
    m_selectedCategoryIndex = -1;
    m_selectedChannelIndex = -1;
    m_channels.setCategoryId(QString());
    Q_EMIT selectionChanged();
    // Also drops the programmes of the channel shown before and any request still running for it.
    showChannel(nullptr);
}

// A row that is not there changes nothing.
void CatchUpScreenController::selectCategory(int row) {
    const auto category = m_categories.recordAt(row);
    if (!category)
        return;
    m_selectedCategoryIndex = row;
    m_channels.setCategoryId(category->id);
    // Row numbers belong to the category's own channel list, so the old one means nothing here. It
    // stays -1 if the category has no channels.
    m_selectedChannelIndex = -1;
    qCInfo(lcShell).noquote() << "catch-up: category" << category->id << "with" << m_channels.count()
                              << "archive channels";
    Q_EMIT selectionChanged();
    // The first archive channel of the category is shown at once.
    if (m_channels.count() > 0)
        selectChannel(0);
    else
        showChannel(nullptr);
}

// Only answers the question; selectChannel makes no check of its own, so the view has to ask here
// first. A missing row or category needs no PIN.
bool CatchUpScreenController::channelNeedsPin(int row) const {
    const auto channel = m_channels.recordAt(row);
    const auto category = m_categories.recordAt(m_selectedCategoryIndex);
    if (!channel || !category)
        return false;
    return ParentalControl::needsPin(category->title, {category->title, channel->title});
}

void CatchUpScreenController::selectChannel(int row) {
    const auto channel = m_channels.recordAt(row);
    if (!channel)
        return;
    m_selectedChannelIndex = row;
    Q_EMIT selectionChanged();
    showChannel(channel);
    // The returned task is dropped on purpose of nothing waiting for it: a QCoro task starts at
    // once and runs on without its handle.
    loadPrograms();
}

void CatchUpScreenController::showChannel(const std::shared_ptr<ChannelModel>& channel) {
    // Makes an answer still on its way stale: if request 4 is running, the counter becomes 5 and
    // loadPrograms drops the answer to 4.
    ++m_request;
    m_channel = channel;
    m_programs.clear();
    m_days.clear();
    m_dayPrograms.clear();
    m_tiles.clear();
    m_selectedDayIndex = 0;
    m_selectedProgramIndex = -1;
    // A dropped answer returns before it resets the flag, so it has to be reset here.
    setLoading(false);
    Q_EMIT channelChanged();
    Q_EMIT daysChanged();
    Q_EMIT programSelectionChanged();
}

void CatchUpScreenController::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QCoro::Task<> CatchUpScreenController::loadPrograms() {
    if (!m_appShell || !m_channel)
        co_return;
    // Counts up again, so a second load of the same channel also replaces the first.
    const quint64 request = ++m_request;
    setLoading(true);
    // The controller may be destroyed during the wait, so self has to be tested before any member
    // is touched.
    QPointer<CatchUpScreenController> self(this);
    QCoro::Task<ChannelPrograms> asking = m_appShell->services().contents.getPrograms(m_channel, true);
    const ChannelPrograms answer = co_await std::move(asking);
    // An answer for a channel the viewer has left belongs to that channel.
    if (!self || self->m_request != request)
        co_return;
    m_programs = answer.programs;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    m_days = daysOf(m_programs, zone);
    // indexOf gives -1 when no programme starts today, and then the first day opens.
    const int today = int(m_days.indexOf(QDate::currentDate().toString(dayPattern)));
    showDay(today >= 0 ? today : 0, true);
    setLoading(false);
}

void CatchUpScreenController::selectDay(int index) {
    if (index < 0 || index >= m_days.size())
        return;
    // A day picked by hand holds only the programmes that start on it, without the extra one on
    // air.
    showDay(index, false);
}

// The day's tiles; on opening they also hold what is on air, which may have started the day before.
void CatchUpScreenController::showDay(int index, bool withOnAir) {
    m_selectedDayIndex = index;
    // With no programmes there are no days either; value() then gives an empty string instead of
    // failing, and the tile list stays empty.
    const QString day = m_days.value(index);
    // For example, a film from 23:30 to 00:30 is listed under yesterday, but opening the screen at
    // 00:10 shows it among today's tiles too.
    m_dayPrograms = programsOf(m_programs, day, QTimeZone::systemTimeZone(),
                               withOnAir ? std::optional(QDateTime::currentSecsSinceEpoch()) : std::nullopt);
    m_tiles.clear();
    m_tiles.reserve(m_dayPrograms.size());
    for (const auto& program : std::as_const(m_dayPrograms))
        m_tiles.append(tileOf(*program));
    m_selectedProgramIndex = m_dayPrograms.isEmpty() ? -1 : 0;
    if (m_appShell && !m_dayPrograms.isEmpty())
        m_appShell->services().contentStore.setPrograms(m_dayPrograms);
    Q_EMIT daysChanged();
    Q_EMIT programSelectionChanged();
}

// The on-air flag is a snapshot of the moment the tile is built; it changes only when showDay or a
// new time format builds the tiles again.
QVariantMap CatchUpScreenController::tileOf(const ProgramModel& program) const {
    const TimeFormat& clock = m_appShell->services().timeFormat;
    const qint64 start = program.startSeconds();
    const qint64 stop = program.stopSeconds();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return {
        {QStringLiteral("title"), decoded(program.title)},
        {QStringLiteral("start"), clock.format(QDateTime::fromSecsSinceEpoch(start), true)},
        {QStringLiteral("stop"), clock.format(QDateTime::fromSecsSinceEpoch(stop), true)},
        {QStringLiteral("duration"), durationText(stop - start)},
        {QStringLiteral("onAir"), program.onAirAt(now)},
    };
}

QVariantMap CatchUpScreenController::selectedProgram() const {
    // An index of -1 is read as 0, and value() on an empty list gives a null pointer, so an empty
    // day returns an empty map.
    const auto program = m_dayPrograms.value(std::max(0, m_selectedProgramIndex));
    if (!program)
        return {};
    QVariantMap fields = m_tiles.value(std::max(0, m_selectedProgramIndex)).toMap();
    fields.insert(QStringLiteral("description"), decoded(program->description));
    return fields;
}

void CatchUpScreenController::selectProgram(int index) {
    if (index < 0 || index >= m_dayPrograms.size() || index == m_selectedProgramIndex)
        return;
    m_selectedProgramIndex = index;
    Q_EMIT programSelectionChanged();
}

void CatchUpScreenController::openProgram(int index) {
    if (!m_appShell || !m_channel || index < 0 || index >= m_dayPrograms.size())
        return;
    selectProgram(index);
    const AppServices& services = m_appShell->services();
    const auto program = m_dayPrograms.at(index);
    // Only what is over and kept by the archive plays; a programme still on air has no end yet.
    const bool finished = program->stopSeconds() <= QDateTime::currentSecsSinceEpoch();
    // A programme that ends exactly now counts as finished. The address is built only for finished
    // programmes, and an empty one means it cannot be played.
    if (!finished || services.catchUp.programAddress(*m_channel, *program).url.isEmpty()) {
        services.dialogs.showToast(QStringLiteral("Unavailable to play the program"));
        return;
    }
    // Stays false while a player page is open, so a second press cannot open another on top.
    if (!m_canOpenPlayer)
        return;
    // The store gets the list before the index, since the index counts within this list, and both
    // are set before the player page opens.
    services.contentStore.setPrograms(m_dayPrograms);
    services.contentStore.selectProgram(index);
    m_canOpenPlayer = false;
    // Runs when the player closes, or directly below when the page did not open; without that
    // second call no programme could be opened again.
    const auto reopen = [this] {
        m_canOpenPlayer = true;
        Q_EMIT playerOpenChanged(false);
    };
    if (!services.navigator.openChild(QStringLiteral("CatchUpPlayer"),
                                      {{QStringLiteral("channel"), QVariant::fromValue(m_channel)},
                                       {QStringLiteral("contentType"), int(ContentsType::program)}},
                                      this, reopen))
        reopen();
    else
        Q_EMIT playerOpenChanged(true);
}

QStringList CatchUpScreenController::daysOf(const ProgramList& programs, const QTimeZone& zone) {
    QStringList days;
    // Days keep the order in which they first appear and are not sorted, so the order of the
    // programmes decides the order of the days.
    for (const auto& program : programs) {
        const QString day = dayOf(program->startSeconds(), zone);
        if (!days.contains(day))
            days.append(day);
    }
    return days;
}

ProgramList CatchUpScreenController::programsOf(const ProgramList& programs, const QString& day,
                                                const QTimeZone& zone, std::optional<qint64> now) {
    ProgramList shown;
    for (const auto& program : programs) {
        // One test covers both reasons, so a programme that starts on the day and is also on air
        // is added once.
        if (dayOf(program->startSeconds(), zone) == day || (now && program->onAirAt(*now)))
            shown.append(program);
    }
    return shown;
}

QString CatchUpScreenController::durationText(qint64 seconds) {
    // For 5430 seconds this gives 90 minutes, so 1 hour and 30 left over: "1h 30min". Less than a
    // minute, or a stop before the start, gives an empty text.
    const qint64 minutes = std::max<qint64>(0, seconds) / 60;
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    QString text;
    if (hours >= 1)
        text += QString::number(hours) + QStringLiteral("h ");
    if (rest >= 1)
        text += QString::number(rest) + QStringLiteral("min");
    return text;
}
