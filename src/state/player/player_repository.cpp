/*
 * Builds the addresses the player opens and keeps its settings and per-title lists in storage. The
 * address methods join the panel session's base and login with an id, percent-encoding login and
 * id. Settings are stored as text, and the getters supply a value when nothing is stored. The list
 * methods first check that lists can be written, then edit a copy of the stored list and save it
 * whole. Seek and volume calls act on the engine passed in and keep no state here.
 */
#include "state/player/player_repository.h"

#include "data/records/program_model.h"
#include "data/records/resume_entry.h"
#include "data/session/panel_session.h"
#include "data/storage/content_keys.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "player/media_engine_interface.h"
#include "player/subtitle_style.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The empty entry of a list stored as "" is kept as it always was; anything else unreadable goes.
bool isDamagedEntry(const QString& entry) {
    return !entry.isEmpty() && !ResumeEntry::isValid(entry);
}

constexpr MediaEngineInterface::Duration seekStep = 10s;
constexpr double volumeStep = 10;

// The credentials come from whoever registered the playlist and the ids from the panel's lists;
// encoding keeps a "/", "?", "&" or "#" in them from changing which address is requested.
QString encoded(const QString& part) {
    // The encoded form is plain ASCII, so reading it as Latin-1 loses nothing: "a/b" becomes
    // "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

} // namespace

PlayerRepository::PlayerRepository(StorageRepository& storage, const PanelSession& panel)
    : m_storage(storage), m_panel(panel) {}

QString PlayerRepository::getPlayUrl(const QString& kind, const QString& id, const QString& extension) const {
    // For "live" the extension argument is ignored and the stored stream format decides, read
    // afresh at each call.
    const QString suffix = kind == QLatin1String("live") ? liveExtension() : extension;
    return m_panel.baseUrl() + QLatin1Char('/') + kind + QLatin1Char('/') + encoded(m_panel.username()) +
           QLatin1Char('/') + encoded(m_panel.password()) + QLatin1Char('/') + encoded(id) + QLatin1Char('.') +
           encoded(suffix);
}

QString PlayerRepository::liveExtension() const {
    // "2" asks for HLS; "0" (the panel's default), "1" and anything unknown for MPEG-TS.
    return m_storage.getCoreData(StorageKeys::streamFormat) == QLatin1String("2") ? QStringLiteral("m3u8")
                                                                                   : QStringLiteral("ts");
}

QString PlayerRepository::getProgramPlayUrl(const QString& channelId, const ProgramModel& program) const {
    const qint64 start = program.startTimestamp.toLongLong();
    const qint64 stop = program.stopTimestamp.toLongLong();
    // The panel names the start on its own wall clock, which runs panelTimeOffset ahead of ours.
    const QString startText = QDateTime::fromSecsSinceEpoch(start - m_panel.timeOffset(), Qt::LocalTime)
                                  .toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    // Whole minutes, with the remainder dropped: a programme of 5430 seconds gives 90.
    const qint64 minutes = (stop - start) * 1000 / 60000;
    // startText goes in unencoded because its format yields only digits, "-" and ":".
    return m_panel.baseUrl() + QStringLiteral("/streaming/timeshift.php?username=") +
           encoded(m_panel.username()) + QStringLiteral("&password=") + encoded(m_panel.password()) +
           QStringLiteral("&stream=") + encoded(channelId) + QStringLiteral("&start=") + startText +
           QStringLiteral("&duration=") + QString::number(minutes);
}

TrackChooser PlayerRepository::subtitleChooser(const MediaEngineInterface& engine) const {
    return TrackChooser::subtitles(engine.subtitleTracks(), engine.currentSubtitleTrack());
}

TrackChooser PlayerRepository::audioTrackChooser(const MediaEngineInterface& engine) const {
    return TrackChooser::audioTracks(engine.audioTracks(), engine.currentAudioTrack());
}

QColor PlayerRepository::getSubtitleColor(bool background) const {
    const QString stored =
        m_storage.getCoreData(background ? StorageKeys::subtitleBackgroundColor : StorageKeys::subtitleColor);
    bool ok = false;
    // Accept the signed form as well: it is the same 32 bits.
    const qint64 number = stored.toLongLong(&ok);
    // The cast keeps the low 32 bits, so "-1" and "4294967295" both give 0xFFFFFFFF, opaque white.
    if (ok)
        return QColor::fromRgba(QRgb(quint32(number)));
    // Reached when the stored text is empty or not a number.
    const SubtitleStyle defaults;
    return QColor::fromRgba(background ? defaults.background : defaults.color);
}

double PlayerRepository::clampedSubtitleSize(double size) {
    // Applied on reading as well as on saving, so a stored size outside the limits is brought back
    // into range too.
    return std::clamp(size, double(minSubtitleSize), double(maxSubtitleSize));
}

double PlayerRepository::getSubtitleSize() const {
    bool ok = false;
    const double size = m_storage.getCoreData(StorageKeys::subtitleSize).toDouble(&ok);
    return ok ? clampedSubtitleSize(size) : 40;
}

bool PlayerRepository::getSubtitleEnabled() const {
    const QString stored = m_storage.getCoreData(StorageKeys::subtitleEnabled);
    // Subtitles are on until a choice is stored; after that only "1" means on.
    return stored.isEmpty() || stored == QLatin1String("1");
}

int PlayerRepository::getPicturePosition() const {
    bool ok = false;
    const int position = m_storage.getCoreData(StorageKeys::pipPosition).toInt(&ok);
    return ok ? position : 0;
}

void PlayerRepository::setPicturePosition(int corner) {
    m_storage.saveCoreData(StorageKeys::pipPosition, QString::number(corner));
}

void PlayerRepository::setSubtitleSize(double size) {
    m_storage.saveCoreData(StorageKeys::subtitleSize, QString::number(clampedSubtitleSize(size)));
}

void PlayerRepository::setSubtitleStyle(bool enabled, double size, const QColor& color, const QColor& background) {
    // rgba() is unsigned and includes the alpha, so opaque black is stored as "4278190080", which
    // getSubtitleColor reads back unchanged.
    m_storage.saveCoreData(StorageKeys::subtitleBackgroundColor, QString::number(background.rgba()));
    m_storage.saveCoreData(StorageKeys::subtitleColor, QString::number(color.rgba()));
    m_storage.saveCoreData(StorageKeys::subtitleEnabled, enabled ? QStringLiteral("1") : QStringLiteral("0"));
    // This writes one decimal where setSubtitleSize writes the short form, "40.0" against "40";
    // getSubtitleSize reads both as the same number.
    m_storage.saveCoreData(StorageKeys::subtitleSize, QString::number(clampedSubtitleSize(size), 'f', 1));
}

bool PlayerRepository::canWriteLists() const {
    // The list methods test this before touching a list and return false when it fails, so their
    // callers can tell that nothing was saved.
    return m_storage.dataHive() != nullptr;
}

// Toggles the id: a listed one is removed, an unlisted one goes to the end. The result tells
// whether the list was saved, not whether the title is now liked. The id is taken by value so that
// the coroutine owns its copy.
QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id) {
    const QString key = ContentKeys::favorites(type);
    if (key.isEmpty() || !canWriteLists())
        co_return false;
    // An empty stored text reads as one empty entry, which stays in the list it is written back with.
    QStringList list = m_storage.getListData(key);
    const qsizetype index = list.indexOf(id);
    if (index >= 0)
        list.removeAt(index);
    else
        list.append(id);
    m_storage.saveListData(key, list);
    co_return true;
}

QCoro::Task<bool> PlayerRepository::watched(ContentsType type, QString id) {
    const QString key = ContentKeys::watched(type);
    if (key.isEmpty() || !canWriteLists())
        co_return false;
    QStringList list = m_storage.getListData(key);
    // An id already in the list keeps its place and nothing is written, yet the result is still
    // true. New ids go to the front, unlike in liked.
    if (!list.contains(id)) {
        list.prepend(id);
        m_storage.saveListData(key, list);
    }
    co_return true;
}

QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType type, QString id, double fraction) {
    if (!canWriteLists())
        co_return false;
    const QString key = ContentKeys::continueWatching(type);
    QStringList list = m_storage.getListData(key);
    // Damaged entries go before the lookup, because removing them afterwards would shift the
    // positions and make the index point at another entry.
    list.removeIf(isDamagedEntry);
    const qsizetype index = ResumeEntry::indexIn(list, id);
    if (index >= 0)
        list.removeAt(index);
    // With the entry found above taken out, the title moves to the front with its new fraction.
    list.prepend(ResumeEntry{id, fraction}.text());
    m_storage.saveListData(key, list);
    co_return true;
}

// Works on the movie list alone, whereas saveToContinueWatching picks the list by type.
QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString id) {
    if (!canWriteLists())
        co_return false;
    QStringList list = m_storage.getListData(StorageKeys::continueWatchMovies);
    list.removeIf(isDamagedEntry);
    const qsizetype index = ResumeEntry::indexIn(list, id);
    if (index >= 0)
        list.removeAt(index);
    // Saved even when the id was not found, so that the removal of damaged entries is kept.
    m_storage.saveListData(StorageKeys::continueWatchMovies, list);
    co_return true;
}

void PlayerRepository::seekForward(MediaEngineInterface& engine) {
    const auto position = engine.position();
    const auto duration = engine.duration();
    // Stops at the end instead of passing it: in a 60 second file, 45 goes to 55, while 55 goes to
    // 60.
    engine.seek(duration - seekStep >= position ? position + seekStep : duration);
}

void PlayerRepository::seekPreview(MediaEngineInterface& engine) {
    const auto position = engine.position();
    // Stops at the start: from 12 seconds it goes to 2, from 4 seconds to 0.
    engine.seek(position >= seekStep ? position - seekStep : MediaEngineInterface::Duration::zero());
}

void PlayerRepository::volumeUp(MediaEngineInterface& engine) {
    engine.setVolume(engine.volume() + volumeStep);
}

void PlayerRepository::volumeDown(MediaEngineInterface& engine) {
    engine.setVolume(engine.volume() - volumeStep);
}
