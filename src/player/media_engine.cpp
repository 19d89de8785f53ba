/*
 * Drives one libmpv player: commands and property writes go out asynchronously, and what libmpv
 * reports comes back as events that update cached state and raise signals. The wakeup callback
 * queues a drain on the object's thread, which passes the waiting events to their handlers.
 * Opening an item resets the state of the earlier one, then loads at once or waits for a render
 * context. Until a start event arrives, late events cannot mark the new item loaded, finished or
 * failed. A failure is reported once the log messages are read, by way of a probe of the address
 * when the log gives no cause.
 */
#include "player/media_engine.h"

#include "player/mpv_names.h"

#include <QLoggingCategory>

#include <mpv/client.h>

#include <vector>

// With the threshold at warning, the debug copy of each libmpv message stays silent unless logging
// rules enable it.
Q_LOGGING_CATEGORY(lcMediaEngine, "vexora.media", QtWarningMsg)

namespace {

// Track ids libmpv uses for no track and for its own choice; kNo also replaces an absent sid or
// aid.
const QString kNo = QStringLiteral("no");
const QString kAuto = QStringLiteral("auto");
const QString kHttpUserAgentField = QStringLiteral("http-user-agent");
const QString kUserAgentField = QStringLiteral("user-agent");

MediaEngineInterface::Duration secondsToDuration(double seconds) {
    // The cast drops anything below a microsecond: 1.5 seconds becomes 1500000.
    return MediaEngineInterface::Duration(qint64(seconds * 1'000'000.0));
}

// Searches the keys in order and returns a pointer into the map itself, so the result lives no
// longer than the event data. A node that is no map, or a missing key, gives nullptr, which
// nodeString and nodeInt accept.
const mpv_node* mapValue(const mpv_node& map, const char* key) {
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

// Track ids arrive as integers and titles as strings, so both become text; a missing node or
// another format gives an empty string.
QString nodeString(const mpv_node* node) {
    if (!node)
        return {};
    if (node->format == MPV_FORMAT_STRING)
        return QString::fromUtf8(node->u.string);
    if (node->format == MPV_FORMAT_INT64)
        return QString::number(node->u.int64);
    return {};
}

// A double is cut towards zero; a missing node or another format gives 0, which callers of the
// video size read as unknown.
qint64 nodeInt(const mpv_node* node) {
    if (node && node->format == MPV_FORMAT_INT64)
        return node->u.int64;
    if (node && node->format == MPV_FORMAT_DOUBLE)
        return qint64(node->u.double_);
    return 0;
}

// A header value must stay one header line: a line break would let it add lines of its own.
QString singleLine(QString text) {
    // Only the break characters go, so "a\r\nX: b" becomes the single value "aX: b".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// http-header-fields is a comma-separated list in which libmpv reads "\," as a comma of the
// field and leaves every other backslash as it is. A field ending in a backslash would hide the
// separator after it and swallow the next field: the blank that ends it then is optional
// whitespace to the server.
QString escapeListItem(QString item) {
    item.replace(QLatin1Char(','), QLatin1String("\\,"));
    if (item.endsWith(QLatin1Char('\\')))
        item.append(QLatin1Char(' '));
    return item;
}

// The node points into the caller's buffer without copying it, so the byte array must stay alive
// and unchanged while the node is in use. Passing a temporary would leave a dangling pointer;
// loadNow therefore keeps each text in a local variable.
mpv_node stringNode(const QByteArray& text) {
    mpv_node node{};
    node.format = MPV_FORMAT_STRING;
    node.u.string = const_cast<char*>(text.constData());
    return node;
}

// libmpv reads "#AARRGGBB".
QByteArray colorText(quint32 argb) {
    // Padding to eight digits keeps a zero alpha in place: 0x00FFFFFF gives "#00ffffff".
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toLatin1();
}

} // namespace

// Options are set between creating and initialising the core, because some of them take effect
// only then. When either step fails, m_core is cleared, and that null pointer is what makes the
// public operations return early.
MediaEngine::MediaEngine(Configuration configuration, QObject* parent)
    : QObject(parent), m_configuration(configuration), m_core(MpvCore::create()) {
    mpv_handle* mpv = m_core->handle();
    if (!mpv) {
        qCWarning(lcMediaEngine) << "libmpv could not be created";
        m_core.reset();
        return;
    }
    // Needs a name of its own: the option table holds raw pointers into this buffer until the loop
    // below has run.
    const QByteArray cacheBytes = QByteArray::number(m_configuration.demuxerCacheBytes);
    const char* const options[][2] = {
        {MpvName::vo, m_configuration.videoOutput ? "libmpv" : "null"},
        {MpvName::ao, m_configuration.audioOutput ? "pulse,alsa,null" : "null"},
        {MpvName::demuxerMaxBytes, cacheBytes.constData()},
        {MpvName::demuxerMaxBackBytes, cacheBytes.constData()},
        // At the end the last picture stays and eof-reached reports completion.
        {MpvName::keepOpen, "yes"},
        {MpvName::idle, "yes"},
        {MpvName::volumeMax, "200"},
        {MpvName::networkTimeout, "15"},
        {MpvName::terminal, "no"},
        {MpvName::inputDefaultBindings, "no"},
        {MpvName::inputVoKeyboard, "no"},
        {MpvName::osc, "no"},
        {MpvName::ytdl, "no"},
        {MpvName::hwdec, "no"},
        {MpvName::scale, "bilinear"},
        {MpvName::dscale, "bilinear"},
        {MpvName::cscale, "bilinear"},
    };
    for (const auto& option : options) {
        // A refused option is only logged, and the player still starts with libmpv's default for
        // it.
        if (mpv_set_option_string(mpv, option[0], option[1]) < 0)
            qCWarning(lcMediaEngine) << "libmpv refused option" << option[0];
    }
    if (mpv_initialize(mpv) < 0) {
        qCWarning(lcMediaEngine) << "libmpv could not be initialised";
        m_core.reset();
        return;
    }
    // The id travels as the reply value and comes back with each change, where
    // handlePropertyChange switches on it.
    for (const MpvObservedProperty& property : kMpvObservedProperties)
        mpv_observe_property(mpv, std::uint64_t(property.id), property.name, property.format);
    // Warnings carry the HTTP status a provider answered.
    mpv_request_log_messages(mpv, "warn");
    // libmpv now holds a raw pointer to this object, so dispose() must remove the callback before
    // the object goes away.
    mpv_set_wakeup_callback(mpv, &MediaEngine::wakeup, this);
    // A running probe counts as buffering, so its end has to be announced as a buffering change as
    // well as a failure.
    connect(&m_probe, &StreamProbe::finished, this, [this](const PlaybackFailure& failure) {
        Q_EMIT bufferingChanged();
        reportFailure(failure);
    });
}

MediaEngine::~MediaEngine() {
    // Runs the same teardown as an explicit dispose(), which returns at once if the core is
    // already released.
    dispose();
}

void MediaEngine::wakeup(void* context) {
    auto* self = static_cast<MediaEngine*>(context);
    // libmpv may call this from a thread of its own, so no event is read here. The atomic exchange
    // lets only the first of several wakeups queue a drain; the others are absorbed until
    // drainEvents clears the flag.
    if (!self->m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(self, &MediaEngine::drainEvents, Qt::QueuedConnection);
}

void MediaEngine::dispose() {
    if (!m_core)
        return;
    mpv_handle* mpv = m_core->handle();
    // Removed first, so that libmpv can no longer call into this object while it is being taken
    // down.
    mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    // Sent explicitly because releasing this pointer does not end playback while a surface shares
    // the core.
    const char* stop[] = {MpvName::stop, nullptr};
    mpv_command_async(mpv, 0, stop);
    // A video surface may still hold the core until its render context is gone.
    m_core.reset();
    // From here the core is null, so listeners of the signals below that call back in find the
    // operations inactive, and a nested dispose() returns immediately.
    m_pendingOpen.reset();
    m_probe.cancel();
    m_fileLoaded = false;
    setLoading(false);
    emitPlayingIfChanged();
    Q_EMIT disposed();
}

// The flag stays set, so later opens load directly. The held item is copied before its slot is
// cleared, and clearing it keeps a second notice from loading it again.
void MediaEngine::attachRenderContext() {
    m_renderAttached = true;
    if (m_pendingOpen) {
        const MediaItem media = *m_pendingOpen;
        m_pendingOpen.reset();
        loadNow(media);
    }
}

void MediaEngine::open(const MediaItem& media) {
    if (!m_core)
        return;
    m_errorString.clear();
    m_lastLogError.clear();
    m_messages.clear();
    m_failure = {};
    m_endError.reset();
    m_probe.cancel();
    m_current = media;
    // From here to the next start event, load, restart, end and log events are taken as belonging
    // to the earlier item.
    m_awaitingStart = true;
    // What played is being replaced: it no longer counts as loaded, whatever its late events say.
    m_fileLoaded = false;
    setFlag(m_eofReached, false, &MediaEngine::completedChanged);
    m_position = Duration(0);
    Q_EMIT positionChanged();
    if (m_duration != Duration(0)) {
        m_duration = Duration(0);
        Q_EMIT durationChanged();
    }
    setLoading(true);
    emitPlayingIfChanged();
    if (m_configuration.videoOutput && !m_renderAttached) {
        // There is one slot, so a further open() before the render context exists replaces the
        // waiting item.
        m_pendingOpen = media;
        return;
    }
    loadNow(media);
}

void MediaEngine::stop() {
    if (!m_core)
        return;
    m_pendingOpen.reset();
    m_probe.cancel();
    m_endError.reset();
    // With no current item a start event cannot end the waiting set below, so leftovers of the
    // stopped item stay ignored until the next open().
    m_current.reset();
    m_awaitingStart = true;
    m_fileLoaded = false;
    const char* stop[] = {MpvName::stop, nullptr};
    mpv_command_async(m_core->handle(), 0, stop);
    setLoading(false);
    emitPlayingIfChanged();
}

// Sends loadfile in node form with the agent and headers as options of this one file, so they do
// not carry over to the next item. Two headers are joined as "Referer: x,Accept: y", with commas
// inside a field already escaped.
void MediaEngine::loadNow(const MediaItem& media) {
    const QByteArray url = media.url.toUtf8();
    QStringList headerLines;
    QByteArray userAgent;
    for (const auto& [name, value] : media.httpHeaders) {
        const QString field = singleLine(name);
        const QString text = singleLine(value);
        headerLines << escapeListItem(field + QStringLiteral(": ") + text);
        // Panels check the real User-Agent header; the literal field alone would leave
        // libmpv's own agent in it.
        if (field.compare(kHttpUserAgentField, Qt::CaseInsensitive) == 0 ||
            field.compare(kUserAgentField, Qt::CaseInsensitive) == 0)
            userAgent = text.toUtf8();
    }
    const QByteArray headers = headerLines.join(QLatin1Char(',')).toUtf8();

    // Keys and values grow in step, since the same index links an option's name to its node.
    std::vector<char*> optionKeys;
    std::vector<mpv_node> optionValues;
    if (!userAgent.isEmpty()) {
        optionKeys.push_back(const_cast<char*>(MpvName::userAgent));
        optionValues.push_back(stringNode(userAgent));
    }
    if (!headers.isEmpty()) {
        optionKeys.push_back(const_cast<char*>(MpvName::httpHeaderFields));
        optionValues.push_back(stringNode(headers));
    }
    // Built only after the last push_back, because growing a vector could move the storage these
    // raw pointers refer to.
    mpv_node_list optionList{int(optionKeys.size()), optionValues.data(), optionKeys.data()};
    mpv_node optionsNode{};
    optionsNode.format = MPV_FORMAT_NODE_MAP;
    optionsNode.u.list = &optionList;

    const QByteArray loadfile(MpvName::loadfile);
    const QByteArray replace(MpvName::replace);
    mpv_node args[] = {stringNode(loadfile), stringNode(url), stringNode(replace), optionsNode};
    // Without options the count is 3, so the fourth argument is not read at all.
    mpv_node_list argList{optionKeys.empty() ? 3 : 4, args, nullptr};
    mpv_node command{};
    command.format = MPV_FORMAT_NODE_ARRAY;
    command.u.list = &argList;
    mpv_command_node_async(m_core->handle(), 0, &command);
}

void MediaEngine::play() {
    if (!m_core)
        return;
    // The player holds the last picture at the end of an item, so playing again has to return to
    // the start first.
    if (m_eofReached)
        seek(Duration(0));
    setPropertyAsync(MpvName::pause, "no");
    // Cached ahead of libmpv's own report, so that playing() and the next playOrPause() already
    // reflect this request.
    m_pause = false;
    emitPlayingIfChanged();
}

void MediaEngine::pause() {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::pause, "yes");
    m_pause = true;
    emitPlayingIfChanged();
}

// Decides by playing(), not by the pause flag: while an item is loading or has ended, a toggle
// therefore calls play().
void MediaEngine::playOrPause() {
    if (playing())
        pause();
    else
        play();
}

void MediaEngine::seek(Duration position) {
    if (!m_core)
        return;
    // libmpv expects seconds as text: 1500000 microseconds becomes "1.500000", and six decimals
    // keep every microsecond.
    const QByteArray seconds = QByteArray::number(double(position.count()) / 1'000'000.0, 'f', 6);
    const char* command[] = {MpvName::seek, seconds.constData(), "absolute", nullptr};
    mpv_command_async(m_core->handle(), 0, command);
    // Shown at once so a progress display follows the request; the next time-pos report replaces
    // it with the place reached.
    m_position = position;
    Q_EMIT positionChanged();
}

void MediaEngine::setVolume(double volume) {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::volume, volume);
    // Caching the value here means that libmpv's later report of the same number raises no second
    // signal. The rate works the same way.
    if (m_volume != volume) {
        m_volume = volume;
        Q_EMIT volumeChanged();
    }
}

void MediaEngine::setRate(double rate) {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::speed, rate);
    if (m_rate != rate) {
        m_rate = rate;
        Q_EMIT rateChanged();
    }
}

void MediaEngine::setPlaylistMode(PlaylistMode mode) {
    if (!m_core)
        return;
    m_playlistMode = mode;
    // "inf" repeats the current file inside libmpv without end, so no new load is needed.
    setPropertyAsync(MpvName::loopFile, mode == PlaylistMode::loop ? "inf" : "no");
}

void MediaEngine::setSubtitleTrack(const MediaTrack& track) {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::sid, track.id.toUtf8());
    // Stored before libmpv answers, so currentSubtitleTrack() gives the choice immediately. The
    // signal is raised even when the same track is chosen again.
    m_sid = track.id;
    Q_EMIT tracksChanged();
}

void MediaEngine::setAudioTrack(const MediaTrack& track) {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::aid, track.id.toUtf8());
    m_aid = track.id;
    Q_EMIT tracksChanged();
}

void MediaEngine::setSubtitleStyle(const SubtitleStyle& style) {
    if (!m_core)
        return;
    setPropertyAsync(MpvName::subVisibility, style.visible ? "yes" : "no");
    setPropertyAsync(MpvName::subFontSize, style.size);
    setPropertyAsync(MpvName::subColor, colorText(style.color));
    // The alpha of this colour also decides the outline below: 0x80000000 shifted by 24 is 128 and
    // gives border 0, while alpha 0 keeps 3.
    setPropertyAsync(MpvName::subBackColor, colorText(style.background));
    // The background box replaces the outline.
    setPropertyAsync(MpvName::subBorderSize, (style.background >> 24) > 0 ? 0.0 : 3.0);
    setPropertyAsync(MpvName::subAlignX, "center");
    // Integer options: libmpv refuses a floating-point value for them.
    setPropertyAsync(MpvName::subMarginX, QByteArray::number(style.padding));
    setPropertyAsync(MpvName::subMarginY, QByteArray::number(style.padding));
}

// Emits the readable message first, then derives the cause from the collected log. When the cause
// is unknown and a probe gets under way, failed() is left to the probe's finished signal;
// otherwise it is emitted here.
void MediaEngine::endedWithError(int mpvError) {
    m_errorString = QString::fromUtf8(mpv_error_string(mpvError));
    // libmpv's error text is general, so the last logged error line is appended for detail.
    if (!m_lastLogError.isEmpty())
        m_errorString += QStringLiteral(": ") + m_lastLogError;
    Q_EMIT errorOccurred(m_errorString);
    const PlaybackFailure failure = PlaybackFailure::fromLog(m_messages, mpvError);
    // libmpv names no status for some refusals (401 among them): the address itself tells.
    if (failure.cause == PlaybackFailure::Cause::unknown && m_current) {
        m_probe.start(*m_current);
        if (m_probe.running()) {
            Q_EMIT bufferingChanged();
            return;
        }
    }
    reportFailure(failure);
}

void MediaEngine::reportFailure(const PlaybackFailure& failure) {
    // Stored before the signal, so a listener that asks failure() gets this one.
    m_failure = failure;
    Q_EMIT failed(failure);
}

// Computed from several fields instead of stored, so code that changes one of them must call
// emitPlayingIfChanged afterwards or the change goes unannounced.
bool MediaEngine::playing() const {
    return m_core && m_fileLoaded && !m_pause && !m_eofReached;
}

// Rounds towards zero: 1999 microseconds give 1 millisecond.
qint64 MediaEngine::positionMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_position).count();
}

qint64 MediaEngine::durationMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_duration).count();
}

MediaTrack MediaEngine::currentSubtitleTrack() const {
    for (const MediaTrack& track : m_subtitleTracks) {
        if (track.id == m_sid)
            return track;
    }
    // An id that is not in the list, for example because it was reported before the track list,
    // counts as no track unless it is "auto".
    return m_sid == kAuto ? MediaTrack::automatic() : MediaTrack::no();
}

MediaTrack MediaEngine::currentAudioTrack() const {
    for (const MediaTrack& track : m_audioTracks) {
        if (track.id == m_aid)
            return track;
    }
    return m_aid == kAuto ? MediaTrack::automatic() : MediaTrack::no();
}

// For a string libmpv wants the address of a char pointer, not the characters themselves. Neither
// overload checks m_core, so callers must do so first.
void MediaEngine::setPropertyAsync(const char* name, const QByteArray& value) {
    char* text = const_cast<char*>(value.constData());
    mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_STRING, &text);
}

void MediaEngine::setPropertyAsync(const char* name, double value) {
    mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_DOUBLE, &value);
}

// Compares buffering() as a whole, because it also covers the cache pause and the probe: when
// loading ends during a cache pause, nothing changes for listeners and no signal is raised.
void MediaEngine::setLoading(bool loading) {
    const bool wasBuffering = buffering();
    m_loading = loading;
    if (buffering() != wasBuffering)
        Q_EMIT bufferingChanged();
}

void MediaEngine::setFlag(bool& field, bool value, void (MediaEngine::*signal)()) {
    if (field == value)
        return;
    // Written before the signal, so that listeners read the new value.
    field = value;
    Q_EMIT(this->*signal)();
}

void MediaEngine::emitPlayingIfChanged() {
    const bool now = playing();
    if (now != m_lastPlaying) {
        // Updated before the signal, so a listener that calls play() or pause() in response is
        // compared with the new state.
        m_lastPlaying = now;
        Q_EMIT playingChanged();
    }
}

void MediaEngine::drainEvents() {
    // Cleared before the queue is read: a wakeup during the loop then queues another drain, while
    // clearing it afterwards could lose that wakeup and leave events unread.
    m_drainQueued = false;
    // A handler may dispose the engine, so the core is checked on every turn.
    while (m_core) {
        // A zero timeout returns at once, with MPV_EVENT_NONE for an empty queue. The event is
        // valid only until the next call, so it is handled before the loop turns.
        const mpv_event* event = mpv_wait_event(m_core->handle(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
    // libmpv hands out its log messages only after the queued events: the messages of an item
    // that ended are all read once the queue is empty.
    if (m_core && m_endError) {
        // Copied and cleared first, because the signals of endedWithError may lead a listener to
        // open another item, which uses the same field.
        const int error = *m_endError;
        m_endError.reset();
        endedWithError(error);
    }
}

void MediaEngine::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(event.reply_userdata, *static_cast<mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_START_FILE:
        // The first start event after open() supplies the entry id that later end events are
        // matched against. Requiring m_current keeps one that follows stop() from being adopted.
        if (m_awaitingStart && m_current) {
            m_awaitingStart = false;
            m_entryId = static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id;
            m_messages.clear();
        }
        setLoading(true);
        break;
    case MPV_EVENT_FILE_LOADED:
        if (!m_awaitingStart)
            m_fileLoaded = true;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // A restart left over from the earlier item must not end the loading state of the new one.
        if (m_awaitingStart)
            break;
        setLoading(false);
        Q_EMIT playbackRestarted();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<mpv_event_end_file*>(event.data);
        // An end event counts only for the adopted entry: with m_entryId at 5, the end of entry 4
        // is skipped.
        if (m_awaitingStart || end->playlist_entry_id != m_entryId)
            break;
        m_fileLoaded = false;
        setLoading(false);
        emitPlayingIfChanged();
        // Other reasons, such as a stop or a normal end, are not failures and leave m_endError
        // empty.
        if (end->reason == MPV_END_FILE_REASON_ERROR)
            m_endError = end->error;
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<mpv_event_log_message*>(event.data);
        const QString text = QString::fromUtf8(message->text).trimmed();
        qCDebug(lcMediaEngine) << message->prefix << text;
        if (m_awaitingStart)
            break;
        // Kept apart from the list, so that later warnings cannot displace the last real error.
        if (qstrcmp(message->level, "error") == 0 || qstrcmp(message->level, "fatal") == 0)
            m_lastLogError = text;
        // A sliding window: the 33rd message pushes out the first, so a stream that logs
        // constantly cannot grow the list without limit.
        constexpr qsizetype keptMessages = 32;
        if (m_messages.size() == keptMessages)
            m_messages.removeFirst();
        m_messages << QString::fromUtf8(message->prefix) + QStringLiteral(": ") + text;
        break;
    }
    default:
        break;
    }
    // The cases above leave by break, skipped events included, so a change of pause, end or load
    // state is announced from this one place.
    emitPlayingIfChanged();
}

void MediaEngine::handlePropertyChange(std::uint64_t replyId, const mpv_event_property& property) {
    // libmpv reports an unavailable property without a value; the readers below then give false, 0
    // or "no".
    const bool has = property.format != MPV_FORMAT_NONE && property.data;
    // These readers cast without looking at the format, so each case must use the one that matches
    // the format its property was observed with.
    const auto flag = [&] { return has && *static_cast<int*>(property.data) != 0; };
    const auto number = [&] { return has ? *static_cast<double*>(property.data) : 0.0; };
    const auto text = [&] { return has ? QString::fromUtf8(*static_cast<char**>(property.data)) : kNo; };
    // A zeroed node has the format MPV_FORMAT_NONE, so the map and array checks below fail and
    // give zero sizes or empty lists.
    const mpv_node empty{};
    const mpv_node& node =
        has && property.format == MPV_FORMAT_NODE ? *static_cast<mpv_node*>(property.data) : empty;

    switch (MpvObserved(replyId)) {
    case MpvObserved::pause:
        m_pause = flag();
        break;
    case MpvObserved::pausedForCache: {
        const bool wasBuffering = buffering();
        m_pausedForCache = flag();
        if (buffering() != wasBuffering)
            Q_EMIT bufferingChanged();
        break;
    }
    // A false report is accepted even while a start is awaited; only a true one is held back.
    case MpvObserved::eofReached:
        // The end of the item being replaced is not the end of the one asked for.
        if (!m_awaitingStart || !flag())
            setFlag(m_eofReached, flag(), &MediaEngine::completedChanged);
        break;
    case MpvObserved::timePos:
        // A report without a value is skipped, so the last known position stays.
        if (has) {
            m_position = secondsToDuration(number());
            Q_EMIT positionChanged();
        }
        break;
    case MpvObserved::duration: {
        // libmpv reports no value at all while the duration is unknown.
        const Duration duration = secondsToDuration(number());
        if (duration != m_duration) {
            m_duration = duration;
            Q_EMIT durationChanged();
        }
        break;
    }
    case MpvObserved::volume:
        if (has && number() != m_volume) {
            m_volume = number();
            Q_EMIT volumeChanged();
        }
        break;
    case MpvObserved::speed:
        if (has && number() != m_rate) {
            m_rate = number();
            Q_EMIT rateChanged();
        }
        break;
    case MpvObserved::videoParams: {
        // Without a video both sizes come out as 0, and one signal covers a change of either.
        const int width = int(nodeInt(mapValue(node, MpvName::nodeW)));
        const int height = int(nodeInt(mapValue(node, MpvName::nodeH)));
        if (width != m_videoWidth || height != m_videoHeight) {
            m_videoWidth = width;
            m_videoHeight = height;
            Q_EMIT videoSizeChanged();
        }
        break;
    }
    case MpvObserved::trackList: {
        MediaTrackList subtitles;
        MediaTrackList audios;
        if (node.format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < node.u.list->num; ++i) {
                const mpv_node& entry = node.u.list->values[i];
                const QString type = nodeString(mapValue(entry, MpvName::nodeType));
                MediaTrack track{nodeString(mapValue(entry, MpvName::nodeId)),
                                 nodeString(mapValue(entry, MpvName::nodeTitle)),
                                 nodeString(mapValue(entry, MpvName::nodeLang))};
                // Tracks of another type, such as video, go into neither list.
                if (type == QLatin1String(MpvName::typeSub))
                    subtitles << track;
                else if (type == QLatin1String(MpvName::typeAudio))
                    audios << track;
            }
        }
        // Once something is loaded the lists start with the two choices every stream offers.
        if (node.format == MPV_FORMAT_NODE_ARRAY && node.u.list->num > 0) {
            // Prepending in this order leaves automatic first, then none, then the stream's own
            // tracks.
            subtitles.prepend(MediaTrack::no());
            subtitles.prepend(MediaTrack::automatic());
            audios.prepend(MediaTrack::no());
            audios.prepend(MediaTrack::automatic());
        }
        // The lists are compared whole, so a repeated report of the same tracks raises no signal.
        if (subtitles != m_subtitleTracks || audios != m_audioTracks) {
            m_subtitleTracks = subtitles;
            m_audioTracks = audios;
            Q_EMIT tracksChanged();
        }
        break;
    }
    case MpvObserved::sid:
        // The choice shares its signal with the lists, since the current track is looked up from
        // both.
        if (text() != m_sid) {
            m_sid = text();
            Q_EMIT tracksChanged();
        }
        break;
    case MpvObserved::aid:
        if (text() != m_aid) {
            m_aid = text();
            Q_EMIT tracksChanged();
        }
        break;
    case MpvObserved::playlist: {
        // Rebuilt from the whole playlist on each report; an empty or unavailable one leaves no
        // addresses, which is how a stop shows in openedMedia().
        QStringList opened;
        if (node.format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < node.u.list->num; ++i)
                opened << nodeString(mapValue(node.u.list->values[i], MpvName::nodeFilename));
        }
        if (opened != m_openedMedia) {
            m_openedMedia = opened;
            Q_EMIT openedMediaChanged();
        }
        break;
    }
    }
}
