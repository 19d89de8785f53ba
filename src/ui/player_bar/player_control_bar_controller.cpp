/*
 * Runs the controls over a playing picture: keys, buttons and a one-second tick become calls on
 * the engine, while skipping, reloading and leaving are only requested by signals for the owner to
 * carry out. Nothing ticks until componentComplete has called start. Engine events and ticks feed
 * m_stallWatch, whose status comes back through onStatusChanged and decides the failure text. The
 * same tick moves the clock that picks the current programme. The flags m_started, m_paused and
 * m_active decide which engine events count as trouble.
 */
#include "ui/player_bar/player_control_bar_controller.h"

#include "core/log/playback_log.h"
#include "core/util/network_address.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/player/player_repository.h"
#include "state/preferences/time_format.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/window_layout.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/video/video_surface.h"

#include <QDateTime>

using namespace std::chrono_literals;

namespace {

// Drops the fraction, so 29.9 s gives 29 and the limits in onTick compare whole seconds.
qint64 wholeSeconds(MediaEngineInterface::Duration duration) {
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

} // namespace

// Wires the timers and watchers but starts neither timer: the ticker waits for start() and the
// hide timer for onHover().
PlayerControlBarController::PlayerControlBarController(QObject* parent) : QObject(parent) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &PlayerControlBarController::onTick);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(controlsShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &PlayerControlBarController::hideControls);
    connect(&m_stallWatch, &StallWatch::statusChanged, this, &PlayerControlBarController::onStatusChanged);
    connect(&m_stallWatch, &StallWatch::reloadRequested, this, &PlayerControlBarController::reloadRequested);
    connect(&m_programStrip, &ProgramStrip::changed, this, &PlayerControlBarController::programsChanged);
    // Setters can call updatePrograms before the first tick, and it needs a real time to find the
    // current programme.
    m_now = QDateTime::currentSecsSinceEpoch();
}

// The window is not owned here, so a controller destroyed in picture mode must first give it back
// in its former shape.
PlayerControlBarController::~PlayerControlBarController() {
    if (m_pictureInPicture.active() && m_window)
        m_pictureInPicture.leave(*m_window);
}

void PlayerControlBarController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    // Without this, the former shell's time format would go on refreshing the strip.
    disconnect(m_timeFormatConnection);
    // The programme strip's times follow a new time format at once.
    if (app)
        m_timeFormatConnection = connect(&app->services().timeFormat, &TimeFormat::changed, this,
                                         &PlayerControlBarController::updatePrograms);
    Q_EMIT appShellChanged();
}

void PlayerControlBarController::setEngine(MediaEngine* engine) {
    if (m_engine == engine)
        return;
    // Signals of the former engine must not be taken for those of the new one. A null engine is
    // allowed: nothing is connected then, and the methods that use m_engine check it first.
    disconnect(m_completedConnection);
    disconnect(m_bufferingConnection);
    disconnect(m_failedConnection);
    m_engine = engine;
    if (engine) {
        m_completedConnection =
            connect(engine, &MediaEngine::completedChanged, this, &PlayerControlBarController::onCompleted);
        m_bufferingConnection = connect(engine, &MediaEngine::bufferingChanged, this, [this] {
            // The state is read from the engine because the signal is used without a value.
            // Buffering before start() is not reported to the watch.
            if (m_engine && m_engine->buffering() && m_started)
                m_stallWatch.buffering();
        });
        m_failedConnection = connect(engine, &MediaEngine::failed, this, &PlayerControlBarController::onFailed);
    }
    Q_EMIT engineChanged();
}

void PlayerControlBarController::setContentType(ContentsType type) {
    if (m_contentType == type)
        return;
    m_contentType = type;
    // The content type decides where the programme list comes from, so the strip is rebuilt before
    // listeners hear of the change.
    updatePrograms();
    Q_EMIT contentChanged();
}

void PlayerControlBarController::setContentId(const QString& id) {
    if (m_contentId == id)
        return;
    m_contentId = id;
    // The flag covers one content id only, so the next movie can be dropped from the
    // continue-watching list in its turn.
    m_removedFromContinue = false;
    Q_EMIT contentChanged();
}

void PlayerControlBarController::setSeriesId(const QString& id) {
    if (m_seriesId == id)
        return;
    m_seriesId = id;
    Q_EMIT contentChanged();
}

void PlayerControlBarController::setTitle(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT contentChanged();
}

void PlayerControlBarController::setPreview(bool preview) {
    if (m_preview == preview)
        return;
    m_preview = preview;
    if (preview)
        hideControls();
    Q_EMIT previewChanged();
}

void PlayerControlBarController::setWindow(QQuickWindow* window) {
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void PlayerControlBarController::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    // Restarted both on and off, because onTick does not step the watch while the bar is inactive
    // and an old count would say nothing about the new stretch.
    m_stallWatch.restart();
    Q_EMIT activeChanged();
}

void PlayerControlBarController::setSurface(VideoSurface* surface) {
    if (m_surface == surface)
        return;
    m_surface = surface;
    Q_EMIT surfaceChanged();
}

void PlayerControlBarController::setChannel(const std::shared_ptr<ChannelModel>& channel) {
    // A missing record on either side counts as another channel. For the same id the programmes
    // already held survive a new record that brings none; for another id they are cleared first,
    // so one channel never shows the list of the one before.
    const bool other = !m_channel || !channel || m_channel->id != channel->id;
    m_channel = channel;
    if (other) {
        m_programs.clear();
        m_stallWatch.restart();
    }
    if (channel && !channel->programs.isEmpty())
        m_programs = channel->programs;
    updatePrograms();
    Q_EMIT channelChanged();
}

QString PlayerControlBarController::channelTitle() const {
    return m_channel ? m_channel->title : QString();
}

QString PlayerControlBarController::channelIcon() const {
    return m_channel ? NetworkAddress::orEmpty(m_channel->icon) : QString();
}

// An error counts as no signal only while the engine is missing or reports less than one second of
// duration. A movie with a known length that stalls midway therefore gives false here.
bool PlayerControlBarController::noSignal() const {
    return m_stallWatch.status() == PlayerStatus::error && (!m_engine || m_engine->duration() < 1s);
}

// Empty unless noSignal() holds. Causes without a text of their own, namely none, stalled and
// unknown, leave the switch and share the stalled text.
QString PlayerControlBarController::failureTextId() const {
    if (!noSignal())
        return {};
    using Cause = PlaybackFailure::Cause;
    switch (m_stallWatch.failure().cause) {
    case Cause::refused:
        return QStringLiteral("playback_refused");
    case Cause::notFound:
        return QStringLiteral("playback_not_found");
    case Cause::connectionLimit:
        return QStringLiteral("playback_connection_limit");
    case Cause::providerError:
        return QStringLiteral("playback_provider_error");
    case Cause::unreachable:
    case Cause::interrupted:
        return QStringLiteral("playback_unreachable");
    case Cause::unsupported:
        return QStringLiteral("playback_unsupported");
    case Cause::ended:
        return QStringLiteral("playback_ended");
    case Cause::none:
    case Cause::stalled:
    case Cause::unknown:
        break;
    }
    return QStringLiteral("playback_stalled");
}

void PlayerControlBarController::setSidePanelOpen(bool open) {
    // Only opening is refused in picture mode. Closing must stay possible there, since
    // setPictureMode closes the panel after it has set m_pictureMode.
    if (m_sidePanelOpen == open || (open && m_pictureMode))
        return;
    m_sidePanelOpen = open;
    qCInfo(lcPlayback).noquote() << (open ? "side panel open" : "side panel closed") << logName();
    Q_EMIT sidePanelOpenChanged();
}

void PlayerControlBarController::resetStallCounters() {
    m_stallWatch.resetCounters();
}

void PlayerControlBarController::componentComplete() {
    start();
}

// Takes effect once, so the type, ids and shell must be set by then: they decide what is marked as
// watched, and the stored subtitle size and picture corner are read only here.
void PlayerControlBarController::start() {
    if (m_started)
        return;
    m_started = true;
    if (m_appShell) {
        const AppServices& services = m_appShell->services();
        // Episodes are marked under series and episode id together, so series 12 with episode 345
        // gives "12-345".
        if (m_contentType == ContentsType::episode)
            services.episodeStore.markWatched(m_seriesId + QLatin1Char('-') + m_contentId);
        else if (m_contentType == ContentsType::movie)
            services.contentStore.markWatched(ContentsType::movie, m_contentId);
        m_subtitleSize = int(services.player.getSubtitleSize());
        const int corner = services.player.getPicturePosition();
        // A stored value outside 1 to 3 becomes 0, the bottom right corner: 2 stays 2, while 7
        // gives 0.
        m_pipAlignment = corner >= 1 && corner <= 3 ? corner : 0;
        Q_EMIT subtitleSizeChanged();
        Q_EMIT pipAlignmentChanged();
    }
    updatePrograms();
    m_ticker.start();
}

void PlayerControlBarController::onCompleted() {
    // The signal tells of a change in either direction, so only a completed flag that is now set
    // goes further.
    if (!m_engine || !m_engine->completed())
        return;
    qCInfo(lcPlayback).noquote() << "ended" << logName();
    // A live stream that ends has stopped, not finished: the stall watch must go on and re-open it.
    if (isChannel()) {
        if (m_started)
            m_stallWatch.fail({PlaybackFailure::Cause::ended, 0}, logName());
        return;
    }
    removeFromContinueWatch();
    setPaused(true);
    // Without looping, an episode leads straight on to the next: the pause is lifted again, the
    // stall counters start afresh for the new item, and -1 says that no particular episode was
    // chosen. A movie, or a looping episode, stays marked as paused.
    if (m_contentType == ContentsType::episode && !m_loop) {
        setPaused(false);
        resetStallCounters();
        Q_EMIT skipRequested(true, -1);
    }
}

// Failures count only after start(), while playing and active. A stream that drops while the
// viewer has paused it does not set off the watch.
void PlayerControlBarController::onFailed(const PlaybackFailure& failure) {
    if (m_started && !m_paused && m_active)
        m_stallWatch.fail(failure, logName());
}

void PlayerControlBarController::onStatusChanged() {
    // The channel lists mark a channel that failed, until it plays again.
    if (isChannel() && m_channel && m_appShell) {
        const PlayerStatus status = m_stallWatch.status();
        // Other statuses leave the mark as it is, so a failed channel does not lose it merely
        // because a new attempt has begun.
        if (status == PlayerStatus::error || status == PlayerStatus::playing)
            m_appShell->services().contentStore.markFailed(m_channel->id, status == PlayerStatus::error);
    }
    Q_EMIT playerStatusChanged();
}

void PlayerControlBarController::setPaused(bool paused) {
    if (m_paused == paused)
        return;
    m_paused = paused;
    Q_EMIT pausedChanged();
}

void PlayerControlBarController::onTick() {
    // The clock moves first, because updatePrograms below compares it with the programme times.
    m_now = QDateTime::currentSecsSinceEpoch();
    if (m_engine && !m_paused && m_active)
        m_stallWatch.step(*m_engine, logName());
    if (m_engine) {
        const int width = m_engine->videoWidth();
        const int height = m_engine->videoHeight();
        m_resolution = width > 0 && height > 0 ? QStringLiteral("%1 x %2").arg(width).arg(height) : QString();
        if (m_contentType == ContentsType::movie) {
            const qint64 duration = wholeSeconds(m_engine->duration());
            const qint64 position = wholeSeconds(m_engine->position());
            const qint64 remaining = duration - position;
            // Close to the end a movie counts as watched even if the viewer leaves before it
            // completes. With 3600 s in all and 3575 s played, 25 s remain and the entry goes. The
            // last five seconds are left to onCompleted. An unknown duration of 0 never passes.
            if (duration >= 1 && position >= 1 && remaining > 5 && remaining < 30)
                removeFromContinueWatch();
        }
    }
    updatePrograms();
    Q_EMIT tick();
}

// A live channel uses its own list and finds the current entry by the clock; catch-up uses the
// store's list and the entry selected there. Other types pass an empty list with both indexes at
// -1, which stand for no entry.
void PlayerControlBarController::updatePrograms() {
    QList<std::shared_ptr<ProgramModel>> programs;
    int current = -1;
    int next = -1;
    if (m_contentType == ContentsType::channel) {
        programs = m_programs;
        std::tie(current, next) = ProgramStrip::liveIndexes(programs, m_now);
    } else if (m_contentType == ContentsType::program && m_appShell) {
        const ContentStore& store = m_appShell->services().contentStore;
        programs = store.programs().value_or(ProgramList());
        const int selected = store.selectedProgram();
        // The selection may not fit the list, for instance when the store holds none. Of five
        // programmes, selection 1 gives next 2, while selection 4 is the last and gives next -1.
        if (selected >= 0 && selected < programs.size()) {
            current = selected;
            next = selected + 1 < programs.size() ? selected + 1 : -1;
        }
    }
    m_programStrip.show(programs, current, next, m_now,
                        m_appShell ? &m_appShell->services().timeFormat : nullptr);
}

// Acts on movies only, and once per content id: onTick would otherwise ask the store again every
// second near the end, and onCompleted once more.
void PlayerControlBarController::removeFromContinueWatch() {
    if (m_contentType != ContentsType::movie || m_removedFromContinue || !m_appShell)
        return;
    m_removedFromContinue = true;
    m_appShell->services().contentStore.forgetMovieProgress(m_contentId);
}

void PlayerControlBarController::onHover() {
    // A preview never shows the controls, and setPreview hides those already visible.
    if (m_preview || m_controlsVisible)
        return;
    m_controlsVisible = true;
    m_hideTimer.start();
    qCInfo(lcPlayback).noquote() << "controls shown" << logName();
    Q_EMIT controlsVisibleChanged();
}

void PlayerControlBarController::hideControls() {
    m_hideTimer.stop();
    if (!m_controlsVisible)
        return;
    m_controlsVisible = false;
    Q_EMIT controlsVisibleChanged();
}

// Returns true when the key was taken, so the caller can pass on the others. Escape is taken even
// in picture mode with nothing open, where it does nothing.
bool PlayerControlBarController::handleKeyboard(int key) {
    switch (key) {
    case Qt::Key_Escape:
        // Escape closes what is open over the picture before it leaves the player.
        if (m_trackDialogOpen)
            closeTrackDialog();
        else if (m_sidePanelOpen)
            setSidePanelOpen(false);
        else if (!m_pictureMode)
            goBack();
        return true;
    case Qt::Key_Space:
        playOrPause();
        return true;
    case Qt::Key_Right:
        seekForward();
        return true;
    case Qt::Key_Left:
        seekPreview();
        return true;
    case Qt::Key_Up:
        volumeUp();
        return true;
    case Qt::Key_Down:
        volumeDown();
        return true;
    // A keyboard used as a remote: its channel keys skip like the previous and next buttons.
    case Qt::Key_PageUp:
    case Qt::Key_ChannelUp:
        onSkip(true);
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_ChannelDown:
        onSkip(false);
        return true;
    default:
        return false;
    }
}

// Leaves one layer at a time. In full screen the first call only ends full screen; the next one
// closes a channel at once but asks first for a movie, episode or catch-up programme. Retrying
// stops in every case, even if the viewer then decides to stay.
void PlayerControlBarController::goBack() {
    m_stallWatch.stopRetrying(logName());
    if (m_surface && m_surface->fullScreen()) {
        m_surface->setFullScreen(false);
        return;
    }
    if (isChannel()) {
        goBackAction();
        return;
    }
    if (!m_appShell)
        return;
    // The answer can come after this object is gone, so the callback holds a guarded pointer that
    // turns null instead of a bare this.
    QPointer<PlayerControlBarController> self(this);
    m_appShell->services().dialogs.showYesNo(qtTrId("stop_playback"), qtTrId("playback_description"), 250,
                                             [self] {
                                                 if (self)
                                                     self->goBackAction();
                                             });
    qCInfo(lcPlayback).noquote() << "leave asked" << logName();
}

// The common end of both ways out, with or without the question. Window shape, playing speed and
// stall counters are put back before backRequested, since its receiver may close the page.
void PlayerControlBarController::goBackAction() {
    if (m_aspectMode == 1 && m_window)
        WindowLayout::restoreNormalGeometry(*m_window);
    if (m_engine)
        m_engine->setRate(1);
    resetStallCounters();
    Q_EMIT backRequested();
}

// Only prepares the bar; the receiver of skipRequested switches the item. The watch is restarted
// before it is told of buffering, so that the wait for the new item belongs to the fresh run. An
// index of 0 or more names an episode, and -1 just means next or previous.
void PlayerControlBarController::onSkip(bool forward, int index) {
    setPaused(false);
    m_stallWatch.restart();
    m_stallWatch.buffering();
    Q_EMIT skipRequested(forward, index);
}

void PlayerControlBarController::selectEpisode() {
    if (!isEpisode() || m_episodeStripOpen)
        return;
    m_episodeStripOpen = true;
    qCInfo(lcPlayback).noquote() << "episode strip open" << logName();
    Q_EMIT episodeStripChanged();
}

// A negative index closes the strip without skipping. An answer that arrives when the strip is
// already closed is ignored, so one opening leads to one skip at most.
void PlayerControlBarController::onEpisodeChosen(int index) {
    if (!m_episodeStripOpen)
        return;
    m_episodeStripOpen = false;
    Q_EMIT episodeStripChanged();
    if (index >= 0)
        onSkip(true, index);
}

// The m_paused flag is not read back from the engine but flipped beside it, so a toggle must go
// through here for the two to agree. The stall checks in onTick and onFailed depend on it.
void PlayerControlBarController::playOrPause() {
    if (!m_engine)
        return;
    m_engine->playOrPause();
    setPaused(!m_paused);
}

void PlayerControlBarController::seekForward() {
    if (m_engine)
        PlayerRepository::seekForward(*m_engine);
}

void PlayerControlBarController::seekPreview() {
    if (m_engine)
        PlayerRepository::seekPreview(*m_engine);
}

void PlayerControlBarController::volumeUp() {
    if (m_engine && m_engine->volume() < maxVolume)
        PlayerRepository::volumeUp(*m_engine);
}

void PlayerControlBarController::volumeDown() {
    if (m_engine && m_engine->volume() > 0)
        PlayerRepository::volumeDown(*m_engine);
}

// Values outside 0 to 1 are pulled to the nearer end: 0.5 sets half of maxVolume, and 1.4 sets
// maxVolume itself.
void PlayerControlBarController::setVolumeFraction(double fraction) {
    if (m_engine)
        m_engine->setVolume(std::clamp(fraction, 0.0, 1.0) * maxVolume);
}

// The flag is kept here as well as in the engine because onCompleted reads it to keep a looping
// episode from skipping to the next.
void PlayerControlBarController::toggleLoop() {
    m_loop = !m_loop;
    if (m_engine)
        m_engine->setPlaylistMode(m_loop ? MediaEngineInterface::PlaylistMode::loop
                                         : MediaEngineInterface::PlaylistMode::none);
    Q_EMIT loopChanged();
}

void PlayerControlBarController::chooseRate(double rate) {
    // Rates are doubles, so they are compared with a tolerance. The panel closes even when the
    // current rate is chosen again.
    if (!qFuzzyCompare(rate, m_rate)) {
        m_rate = rate;
        if (m_engine)
            m_engine->setRate(rate);
        Q_EMIT rateChanged();
    }
    setSidePanelOpen(false);
}

// The new corner is stored and used the next time picture mode is entered; a window already in a
// corner is not moved from here.
void PlayerControlBarController::choosePipCorner(int corner) {
    if (corner != m_pipAlignment && corner >= 0 && corner <= 3) {
        m_pipAlignment = corner;
        if (m_appShell)
            m_appShell->services().player.setPicturePosition(corner);
        Q_EMIT pipAlignmentChanged();
    }
    setSidePanelOpen(false);
}

void PlayerControlBarController::chooseSubtitleSize(int size) {
    // Clamped before the comparison, so a request beyond the limit changes nothing once the limit
    // is reached.
    size = int(PlayerRepository::clampedSubtitleSize(size));
    if (size == m_subtitleSize)
        return;
    m_subtitleSize = size;
    if (m_appShell)
        m_appShell->services().player.setSubtitleSize(size);
    // The first signal also goes out from start() when the stored size is read; the second tells
    // only of a size chosen here.
    Q_EMIT subtitleSizeChanged();
    Q_EMIT subtitleSizeChosen(size);
}

void PlayerControlBarController::chooseAspectMode(int mode) {
    // Modes other than 0 and 1 are ignored, though the panel still closes. Mode 1 is the one whose
    // window geometry goBackAction restores on leaving.
    if (mode != m_aspectMode && (mode == 0 || mode == 1)) {
        m_aspectMode = mode;
        Q_EMIT aspectModeChanged();
        Q_EMIT aspectModeSwitched(mode == 1);
    }
    setSidePanelOpen(false);
}

void PlayerControlBarController::setPictureMode(bool on) {
    if (on == m_pictureMode)
        return;
    // Set before the window changes, so that anything reacting to the new geometry already finds
    // the right mode. Without a window the mode and its signals still change.
    m_pictureMode = on;
    if (on)
        setSidePanelOpen(false);
    if (m_window) {
        if (on)
            m_pictureInPicture.enter(*m_window, m_pipAlignment);
        else
            m_pictureInPicture.leave(*m_window);
    }
    qCInfo(lcPlayback).noquote() << (on ? "picture-in-picture on" : "picture-in-picture off") << logName();
    Q_EMIT pictureModeChanged();
    Q_EMIT pictureModeSwitched(on);
}

void PlayerControlBarController::setAudioTrack() {
    if (m_engine && m_appShell)
        openTrackDialog(m_appShell->services().player.audioTrackChooser(*m_engine), true);
}

void PlayerControlBarController::setSubtitle() {
    if (m_engine && m_appShell)
        openTrackDialog(m_appShell->services().player.subtitleChooser(*m_engine), false);
}

// Both callers have checked the shell, which is used here unchecked. When the chooser shows no
// dialog, a toast says so and the dialog state stays as it was. Otherwise the choices are copied,
// because chooseTrack later receives only an index into them.
void PlayerControlBarController::openTrackDialog(const TrackChooser& chooser, bool audio) {
    if (!chooser.showsDialog) {
        m_appShell->services().dialogs.showToast(qtTrId(chooser.toastKey.toUtf8().constData()));
        return;
    }
    m_trackDialogAudio = audio;
    m_trackDialogChoices = chooser.choices;
    m_trackChoices.setTracks(chooser.choices, chooser.currentIndex);
    m_trackDialogTitle = qtTrId(chooser.titleKey.toUtf8().constData());
    m_trackDialogHeight = chooser.dialogHeight();
    m_trackDialogOpen = true;
    qCInfo(lcPlayback).noquote() << "track chooser open" << logName();
    Q_EMIT trackDialogChanged();
}

// An index outside the list changes no track but still closes the dialog. The audio flag saved on
// opening decides which kind of track is set.
void PlayerControlBarController::chooseTrack(int index) {
    if (m_engine && index >= 0 && index < m_trackDialogChoices.size()) {
        if (m_trackDialogAudio)
            m_engine->setAudioTrack(m_trackDialogChoices.at(index));
        else
            m_engine->setSubtitleTrack(m_trackDialogChoices.at(index));
    }
    closeTrackDialog();
}

void PlayerControlBarController::closeTrackDialog() {
    if (!m_trackDialogOpen)
        return;
    m_trackDialogOpen = false;
    Q_EMIT trackDialogChanged();
}

// Builds the name for log lines, such as "movie 42". Live and catch-up playback are named by the
// channel's id and fall back to the content id while no channel is set.
QString PlayerControlBarController::logName() const {
    const char* kind = "live";
    switch (m_contentType) {
    case ContentsType::movie:
        kind = "movie";
        break;
    case ContentsType::episode:
        kind = "episode";
        break;
    case ContentsType::program:
        kind = "catch-up";
        break;
    default:
        break;
    }
    const QString id = isChannel() || m_contentType == ContentsType::program
                           ? (m_channel ? m_channel->id : m_contentId)
                           : m_contentId;
    return QStringLiteral("%1 %2").arg(QLatin1String(kind), id);
}
