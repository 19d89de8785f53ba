/*
 * Keeps one MediaEngine on the stream that the channel, content type and visibility call for. The
 * setters that bear on playback store their value and call build(), which stops, opens, plays or
 * pauses the engine. Inside it, init() skips an address that is already playing, loading or
 * refused, so build() may be called after any change. It does nothing until componentComplete()
 * has run and an engine is set, either given from outside or created here.
 */
#include "ui/live/channel_player_controller.h"

#include "core/log/playback_log.h"
#include "data/content/m3u_attributes.h"
#include "data/session/panel_session.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "state/player/catch_up_addresses.h"
#include "state/player/player_repository.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

ChannelPlayerController::ChannelPlayerController(QObject* parent) : QObject(parent) {}

ChannelPlayerController::~ChannelPlayerController() = default;

void ChannelPlayerController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void ChannelPlayerController::setEngine(MediaEngine* engine) {
    if (m_engine == engine)
        return;
    // Without this, a frame from the previous engine would be logged as the first frame of the new
    // one.
    disconnect(m_restartConnection);
    m_engine = engine;
    // The address was opened on the previous engine. Keeping it could make init() take the stream
    // for one that the new engine is loading or has refused.
    m_openedAddress.clear();
    if (engine)
        m_restartConnection =
            connect(engine, &MediaEngine::playbackRestarted, this, &ChannelPlayerController::logFirstFrame);
    Q_EMIT engineChanged();
    build();
}

void ChannelPlayerController::setContentType(ContentsType type) {
    if (m_contentType == type)
        return;
    m_contentType = type;
    Q_EMIT contentTypeChanged();
    build();
}

void ChannelPlayerController::setShouldPlay(bool play) {
    if (m_shouldPlay == play)
        return;
    m_shouldPlay = play;
    Q_EMIT playChoiceChanged();
    build();
}

// Hiding only pauses the engine, while setShouldPlay(false) stops it and gives up the stream.
void ChannelPlayerController::setVisible(bool visible) {
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT playChoiceChanged();
    build();
}

void ChannelPlayerController::setDisposeOnBack(bool dispose) {
    if (m_disposeOnBack == dispose)
        return;
    m_disposeOnBack = dispose;
    Q_EMIT disposeOnBackChanged();
}

// There is no test for the same channel: a repeated call is harmless to the stream because init()
// compares addresses.
void ChannelPlayerController::setChannel(const std::shared_ptr<ChannelModel>& channel) {
    m_channel = channel;
    Q_EMIT channelChanged();
    build();
}

void ChannelPlayerController::setAspect43(bool on) {
    if (m_aspect43 == on)
        return;
    m_aspect43 = on;
    Q_EMIT subtitleStyleChanged();
}

void ChannelPlayerController::setSubtitleSize(int size) {
    // Clamped before the comparison, so asking again for a size beyond the limit changes nothing
    // and emits no signal.
    size = int(PlayerRepository::clampedSubtitleSize(size));
    if (m_subtitleSize == size)
        return;
    m_subtitleSize = size;
    Q_EMIT subtitleStyleChanged();
}

void ChannelPlayerController::componentComplete() {
    // Properties set while QML builds the object each reach build(), which returns until this flag
    // is set. The stream is then opened once, from the complete set of values.
    m_complete = true;
    if (m_appShell) {
        const PlayerRepository& player = m_appShell->services().player;
        // The members are written directly and not through the setters, so one signal covers all
        // four.
        m_subtitleEnabled = player.getSubtitleEnabled();
        m_subtitleSize = int(player.getSubtitleSize());
        m_subtitleColor = player.getSubtitleColor(false);
        m_subtitleBackground = player.getSubtitleColor(true);
        Q_EMIT subtitleStyleChanged();
    }
    if (!m_engine) {
        m_ownEngine = std::make_unique<MediaEngine>();
        setEngine(m_ownEngine.get());
        // setEngine() has already called build(), so falling through would run it a second time.
        return;
    }
    build();
}

void ChannelPlayerController::build() {
    if (!m_complete || !m_engine)
        return;
    // Set aside (catch-up opened over the live screen), it lets go of its stream: a paused stream
    // still holds one of the few connections a line allows.
    if (!m_shouldPlay) {
        // An engine with nothing opened and nothing loading has no stream to let go of, so stop()
        // is left out.
        if (!m_engine->openedMedia().isEmpty() || m_engine->buffering())
            m_engine->stop();
        // Forgetting the address lets the same stream be opened again when play resumes, even
        // after a refusal.
        m_openedAddress.clear();
        return;
    }
    // Has to come before play(), which acts on the media that init() opened. For a hidden player
    // init() returns at once and the engine is only paused.
    init();
    if (m_visible)
        m_engine->play();
    else
        m_engine->pause();
}

// An empty result means that there is nothing to open, and init() then leaves the engine as it is.
QString ChannelPlayerController::playAddress() const {
    if (!m_channel || !m_appShell)
        return {};
    const AppServices& services = m_appShell->services();
    // Catch-up is tested first, so it applies to M3U playlists too. For live channels an M3U entry
    // carries its own address, while otherwise one is built from the channel's id and extension.
    if (m_contentType == ContentsType::program) {
        const auto program = services.contentStore.selectedProgramRecord();
        return program ? services.catchUp.programAddress(*m_channel, *program).url : QString();
    }
    if (services.panel.isM3u())
        return m_channel->m3uUrl;
    return services.player.getPlayUrl(QStringLiteral("live"), m_channel->id, m_channel->extension);
}

void ChannelPlayerController::init() {
    // A hidden preview shows a black box: nothing to open until it is shown.
    if (!m_visible)
        return;
    const QString address = playAddress();
    if (address.isEmpty())
        return;
    const QStringList opened = m_engine->openedMedia();
    if (m_engine->playing() && !opened.isEmpty() && opened.first() == address)
        return;
    // The engine lists an address only once libmpv has taken it; until the first frame the one
    // asked for is the one it is loading. The guide arriving meanwhile must not start it over.
    if (m_engine->buffering() && m_openedAddress == address)
        return;
    // A refusal stands until another stream has been opened: the guide arriving, or any other
    // redraw, must not ask a provider that refused (a line at its limit) once more.
    const PlaybackFailure failure = m_engine->failure();
    // A retryable failure falls through, so the next build() opens the same address again.
    if (failure.isFailure() && !failure.retryable() && m_openedAddress == address)
        return;
    // An M3U channel's own header fields go with its live and its catch-up streams alike.
    const MediaItem media{address, M3uAttributes::streamHeaders(m_channel->m3u.get(),
                                                                m_appShell->services().panel.userAgent())};
    // Recorded before open(), so that a build() arriving while the stream loads recognises the
    // address.
    m_openedAddress = address;
    m_openedId = m_channel->id;
    m_sinceOpen.start();
    qCInfo(lcPlayback).noquote() << "opened" << (m_contentType == ContentsType::program ? "catch-up" : "live")
                                 << m_openedId;
    m_engine->open(media);
    // Repeated for each stream, so a track picked for the previous one is not carried over.
    m_engine->setSubtitleTrack(MediaTrack::automatic());
}

void ChannelPlayerController::logFirstFrame() {
    if (!m_sinceOpen.isValid())
        return;
    qCInfo(lcPlayback).noquote() << "first frame"
                                 << (m_contentType == ContentsType::program ? "catch-up" : "live")
                                 << m_openedId << "after" << m_sinceOpen.elapsed() << "ms";
    // Later restarts of the same stream find the timer invalid and log nothing; init() starts it
    // again with the next open.
    m_sinceOpen.invalidate();
}

void ChannelPlayerController::onBack() {
    setAspect43(false);
    if (m_disposeOnBack && m_engine) {
        m_engine->dispose();
        // Cleared after dispose(), so a later build() returns at its engine check and does not
        // touch the disposed engine.
        m_engine = nullptr;
        Q_EMIT engineChanged();
    }
    if (m_backPending) {
        // Reset before the signal, so a handler that calls onBack() again does not ask to go back
        // twice.
        m_backPending = false;
        Q_EMIT backRequested();
    }
}

void ChannelPlayerController::onSkip(bool forward) {
    if (m_contentType == ContentsType::program)
        onProgramSkip(forward);
    else
        Q_EMIT skipRequested(forward);
}

void ChannelPlayerController::onReload() {
    // Listeners go first, so whatever they change is already in place when build() works out the
    // address.
    Q_EMIT reloadRequested();
    build();
}

void ChannelPlayerController::onProgramSkip(bool forward) {
    if (!m_appShell)
        return;
    ContentStore& store = m_appShell->services().contentStore;
    const ProgramList programs = store.programs().value_or(ProgramList());
    int index = store.selectedProgram();
    // The ends do not wrap: with 5 programs, index 4 stops a forward skip and index 0 a backward
    // one.
    if (forward) {
        if (index >= programs.size() - 1)
            return;
        ++index;
    } else {
        if (index < 1)
            return;
        --index;
    }
    // Only the local index has moved so far, so the current program stays selected and playing.
    // The skip does not search further for one with an archive.
    if (!programs.at(index) || !programs.at(index)->hasArchive) {
        m_appShell->services().dialogs.showToast(QStringLiteral("Unavailable to play the program"));
        return;
    }
    // Must precede build(), because playAddress() reads the selected program from the store.
    store.selectProgram(index);
    build();
}
