/*
 * Plays one movie or one episode on an engine of its own and steps to its neighbours in the same
 * category or season. Once QML has set the properties, the stored subtitle style is read, the
 * address is worked out and the stream is opened; from then on the engine's signals drive the
 * first-frame log and the offer to resume. The current item is held in m_movie or m_episode, and
 * setting one clears the other, which is how the methods here tell the two kinds apart. Progress
 * is saved before a skip or a close, while the engine still reports the position of the item being
 * left.
 */
#include "ui/player/player_screen_controller.h"

#include "core/log/playback_log.h"
#include "data/session/panel_session.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/player/player_repository.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <QCoreApplication>

PlayerScreenController::PlayerScreenController(QObject* parent)
    : PlayerScreenController(MediaEngine::Configuration::standard(), parent) {}

PlayerScreenController::PlayerScreenController(const MediaEngine::Configuration& engine, QObject* parent)
    : QObject(parent), m_engine(std::make_unique<MediaEngine>(engine)) {
    connect(m_engine.get(), &MediaEngine::positionChanged, this, &PlayerScreenController::onPosition);
    connect(m_engine.get(), &MediaEngine::playbackRestarted, this, &PlayerScreenController::logFirstFrame);
}

PlayerScreenController::~PlayerScreenController() = default;

void PlayerScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void PlayerScreenController::setContentType(ContentsType type) {
    if (m_contentType == type)
        return;
    m_contentType = type;
    Q_EMIT contentChanged();
}

QVariant PlayerScreenController::contentValue() const {
    if (m_episode)
        return QVariant::fromValue(m_episode);
    return QVariant::fromValue(m_movie);
}

// An episode is tried first. A variant holding anything else yields a null pointer there and falls
// through to setMovie(), so an empty or foreign value leaves neither item set and the progress at
// 0.
void PlayerScreenController::setContentValue(const QVariant& value) {
    if (auto episode = value.value<std::shared_ptr<EpisodeModel>>())
        setEpisode(episode);
    else
        setMovie(value.value<std::shared_ptr<ContentModel>>());
}

void PlayerScreenController::setMovie(const std::shared_ptr<ContentModel>& movie) {
    m_movie = movie;
    m_episode.reset();
    m_progress = movie ? movie->progress : 0.0;
    Q_EMIT contentChanged();
}

// The progress is copied here as a fraction of the running time, and the resume offer works from
// that copy, so a later change to the record does not move the offered position.
void PlayerScreenController::setEpisode(const std::shared_ptr<EpisodeModel>& episode) {
    m_episode = episode;
    m_movie.reset();
    m_progress = episode ? episode->progress : 0.0;
    Q_EMIT contentChanged();
}

QString PlayerScreenController::contentId() const {
    if (m_episode)
        return m_episode->id;
    return m_movie ? m_movie->id : QString();
}

QString PlayerScreenController::title() const {
    if (m_episode)
        return m_episode->title;
    return m_movie ? m_movie->title : QString();
}

void PlayerScreenController::setShowFrame(bool show) {
    if (m_showFrame == show)
        return;
    m_showFrame = show;
    Q_EMIT frameChanged();
}

void PlayerScreenController::setAspect43(bool on) {
    if (m_aspect43 == on)
        return;
    m_aspect43 = on;
    Q_EMIT frameChanged();
}

void PlayerScreenController::setSubtitleSize(int size) {
    if (m_subtitleSize == size)
        return;
    m_subtitleSize = size;
    Q_EMIT subtitleStyleChanged();
}

// QML calls this after the initial properties are set, so the item and its progress are already
// known. Without a shell nothing is read or opened.
void PlayerScreenController::componentComplete() {
    m_complete = true;
    if (!m_appShell)
        return;
    const PlayerRepository& player = m_appShell->services().player;
    m_subtitleEnabled = player.getSubtitleEnabled();
    m_subtitleSize = int(player.getSubtitleSize());
    m_subtitleColor = player.getSubtitleColor(false);
    m_subtitleBackground = player.getSubtitleColor(true);
    Q_EMIT subtitleStyleChanged();
    // Decided before init() opens the stream, so the first position reports already find the flag
    // set.
    m_watchesPosition = m_progress > 0;
    init();
}

// A playlist record carries its own full address; otherwise one is built from the id and the file
// extension. The shell is used unchecked, so it must be set before this is called.
QString PlayerScreenController::addressOf(const ContentModel& movie) const {
    const AppServices& services = m_appShell->services();
    if (services.panel.isM3u())
        return movie.m3uUrl;
    return services.player.getPlayUrl(QStringLiteral("movie"), movie.id, movie.extension);
}

QString PlayerScreenController::addressOf(const EpisodeModel& episode) const {
    const AppServices& services = m_appShell->services();
    if (services.panel.isM3u())
        return episode.m3uUrl;
    return services.player.getPlayUrl(QStringLiteral("series"), episode.id, episode.extension);
}

void PlayerScreenController::init() {
    if (!m_appShell || (!m_movie && !m_episode))
        return;
    m_playUrl = m_episode ? addressOf(*m_episode) : addressOf(*m_movie);
    playNext();
}

// Opens `m_playUrl` for the item now in `m_movie` / `m_episode`.
void PlayerScreenController::playNext() {
    if (m_playUrl.isEmpty())
        return;
    const MediaItem media{m_playUrl, {{QStringLiteral("http-user-agent"), m_appShell->services().panel.userAgent()}}};
    // Started before the open, so the logged time to the first frame includes the opening itself.
    // A valid timer also tells logFirstFrame() that the next restart belongs to a new item.
    m_sinceOpen.start();
    qCInfo(lcPlayback).noquote() << "opened" << (isEpisode() ? "episode" : "movie") << contentId();
    m_engine->open(media);
    m_engine->setSubtitleTrack(MediaTrack::automatic());
}

void PlayerScreenController::logFirstFrame() {
    if (!m_sinceOpen.isValid()) {
        // Later restarts are the ends of seeks.
        qCInfo(lcPlayback).noquote() << "playing" << (isEpisode() ? "episode" : "movie") << contentId()
                                     << "from" << m_engine->positionMs() / 1000 << "s";
        return;
    }
    qCInfo(lcPlayback).noquote() << "first frame" << (isEpisode() ? "episode" : "movie") << contentId()
                                 << "after" << m_sinceOpen.elapsed() << "ms";
    // Invalid until the next playNext(), which makes the restarts in between log as seeks.
    m_sinceOpen.invalidate();
}

void PlayerScreenController::onPosition() {
    if (!m_watchesPosition || m_resumeShown || m_progress <= 0)
        return;
    // Waits for the second full second: 1999 ms divides to 1 and returns, 2000 ms gives 2 and goes
    // on.
    if (m_engine->positionMs() / 1000 <= 1)
        return;
    // Positions keep arriving while the dialog is up; the flag keeps each of them from opening
    // another one.
    m_resumeShown = true;
    showResumeAlert();
}

// The hours appear only when there are some: 125 seconds give "02:05", 3725 give "01:02:05".
QString PlayerScreenController::resumeTimeText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    const QString tail =
        QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0')) + tail : tail;
}

void PlayerScreenController::showResumeAlert() {
    if (!m_appShell)
        return;
    // The saved fraction is turned back into seconds: 0.25 of a 5400 second movie gives 1350,
    // shown as "22:30".
    const qint64 seconds = qint64((m_engine->durationMs() / 1000) * m_progress);
    qCInfo(lcPlayback).noquote() << "resume offered" << (isEpisode() ? "episode" : "movie") << contentId() << "at"
                                 << seconds << "s";
    // The answer may come after this controller and its engine are gone; the guarded pointer is
    // then null and the seek is skipped.
    const QPointer<MediaEngine> engine = m_engine.get();
    m_appShell->services().dialogs.showYesNo(
        qtTrId("resume"), qtTrId("resume_plyaback_from_ast_position") + QLatin1Char('\n') + resumeTimeText(seconds),
        270, [engine, seconds] {
            if (engine)
                engine->seekMs(seconds * 1000);
        });
}

void PlayerScreenController::addToContinue() {
    if (!m_appShell || (!m_movie && !m_episode))
        return;
    const qint64 position = m_engine->positionMs() / 1000;
    // A start this short leaves the stored progress as it was, so opening an item briefly does not
    // overwrite an earlier position.
    if (position <= minSavedSeconds)
        return;
    const qint64 duration = m_engine->durationMs() / 1000;
    const AppServices& services = m_appShell->services();
    // Saved as a fraction, not as seconds: 1350 of 5400 is stored as 0.25. With too little left to
    // count as unfinished, a movie's entry is removed instead.
    if (duration - position > finishedWithinSeconds) {
        const double fraction = double(position) / double(duration);
        if (m_movie)
            services.contentStore.saveMovieProgress(m_movie->id, fraction);
        else
            services.episodeStore.saveResumePosition(m_episode->seriesId + QLatin1Char(':') + m_episode->id,
                                                     fraction);
    } else if (m_movie) {
        services.contentStore.forgetMovieProgress(m_movie->id);
    }
}

void PlayerScreenController::onBack() {
    if (m_closing)
        return;
    // Set before anything else, so a repeated back neither saves nor asks to close a second time.
    m_closing = true;
    qCInfo(lcPlayback).noquote() << "closed" << (isEpisode() ? "episode" : "movie") << contentId() << "at"
                                 << m_engine->positionMs() / 1000 << "s";
    addToContinue();
    setAspect43(false);
    Q_EMIT closeRequested();
}

void PlayerScreenController::onSkip(bool forward, int index) {
    // Must come first: the skip replaces the item and opens another stream, after which the old
    // position can no longer be read.
    addToContinue();
    if (m_movie)
        skipMovie(forward);
    else if (m_episode)
        skipEpisode(forward, index);
}

void PlayerScreenController::skipMovie(bool forward) {
    const AppServices& services = m_appShell->services();
    const ContentList& movies = services.contentStore.movies();
    ContentList category;
    int position = -1;
    for (const auto& movie : movies) {
        if (!movie || movie->categoryId != m_movie->categoryId)
            continue;
        // The size before the append is the row this movie is about to get within its category,
        // not its row in the whole list. If the store holds categories A, B, A and the last one is
        // playing, its position is 1 and a step back leads to 0.
        if (movie->id == m_movie->id)
            position = int(category.size());
        category.append(movie);
    }
    if (position < 0)
        return;
    const int next = forward ? position + 1 : position - 1;
    // There is no wrapping: at either end of the category the current movie simply plays on.
    if (next < 0 || next >= category.size())
        return;
    const std::shared_ptr<ContentModel> movie = category.at(next);
    m_playUrl = addressOf(*movie);
    services.contentStore.markWatched(ContentsType::movie, movie->id);
    m_movie = movie;
    m_progress = movie->progress;
    // Lets onPosition() offer the resume dialog anew for the movie just chosen.
    m_resumeShown = false;
    Q_EMIT contentChanged();
    playNext();
}

// A negative `index` means a step to the neighbour; otherwise it is a row within the selected
// season. From row 2, forward with -1 leads to 3, while an index of 5 leads to 5 whatever the
// direction.
void PlayerScreenController::skipEpisode(bool forward, int index) {
    const AppServices& services = m_appShell->services();
    const EpisodeStore& store = services.episodeStore;
    const int seasonIndex = store.selectedSeasonIndex();
    if (seasonIndex < 0 || seasonIndex >= store.seasons().size() || !store.seasons().at(seasonIndex))
        return;
    const QString seasonNumber = store.seasons().at(seasonIndex)->seasonNumber;
    EpisodeList season;
    int position = -1;
    for (const auto& episode : store.episodes()) {
        if (!episode || episode->season != seasonNumber)
            continue;
        if (episode->id == m_episode->id)
            position = int(season.size());
        season.append(episode);
    }
    // The playing episode has to belong to the selected season, even when an explicit row was
    // given; otherwise nothing changes.
    if (position < 0)
        return;
    int next = index;
    if (next < 0) {
        next = forward ? position + 1 : position - 1;
    }
    if (next < 0 || next >= season.size())
        return;
    const std::shared_ptr<EpisodeModel> episode = season.at(next);
    m_playUrl = addressOf(*episode);
    // The store is given the row within the season, the same numbering as `index`, not the row in
    // its full episode list.
    services.episodeStore.selectEpisode(next);
    services.episodeStore.markWatched(episode->seriesId + QLatin1Char('-') + episode->id);
    // Replaced before playNext(), which takes the kind and id it logs from the current item.
    m_episode = episode;
    m_progress = episode->progress;
    m_resumeShown = false;
    Q_EMIT contentChanged();
    playNext();
}
