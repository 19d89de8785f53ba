#pragma once

#include "player/media_engine_interface.h"
#include "player/mpv_core.h"
#include "player/playback_failure.h"
#include "player/stream_probe.h"
#include "player/subtitle_style.h"

#include <QObject>

#include <atomic>
#include <optional>

struct mpv_event;
struct mpv_event_property;

// One libmpv player. Every call into libmpv from here is asynchronous or non-blocking: state
// is cached from observed properties, which libmpv reports through its wakeup callback; the
// callback only queues a drain of the event queue onto this object's thread.
class MediaEngine : public QObject, public MediaEngineInterface {
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(int videoWidth READ videoWidth NOTIFY videoSizeChanged)
    Q_PROPERTY(int videoHeight READ videoHeight NOTIFY videoSizeChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorOccurred)

public:
    static constexpr qint64 kDefaultCacheBytes = 33'554'432;
    static constexpr qint64 kLiveScreenCacheBytes = 67'108'864;

    struct Configuration {
        qint64 demuxerCacheBytes = kDefaultCacheBytes;
        // With video output, open() holds the item until a VideoSurface has created its render
        // context (libmpv cannot start video without one); without it (vo=null) nothing waits.
        bool videoOutput = true;
        bool audioOutput = true;

        static Configuration standard() { return {}; }
        static Configuration liveScreen() { return {kLiveScreenCacheBytes, true, true}; }
        static Configuration headless() { return {kDefaultCacheBytes, false, false}; }
    };

    explicit MediaEngine(Configuration configuration = Configuration::standard(), QObject* parent = nullptr);
    ~MediaEngine() override;

    const Configuration& configuration() const { return m_configuration; }
    // False when libmpv could not be started; every operation is then a no-op.
    bool isValid() const { return m_core != nullptr; }

    void open(const MediaItem& media) override;
    // Unloads what plays, which closes its connection; openedMedia() is then empty.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void play() override;
    Q_INVOKABLE void pause() override;
    Q_INVOKABLE void playOrPause() override;
    void seek(Duration position) override;
    Q_INVOKABLE void seekMs(qint64 positionMs) { seek(std::chrono::milliseconds(positionMs)); }
    void setVolume(double volume) override;
    void setRate(double rate) override;
    void setPlaylistMode(PlaylistMode mode) override;
    void setSubtitleTrack(const MediaTrack& track) override;
    void setAudioTrack(const MediaTrack& track) override;
    void setSubtitleStyle(const SubtitleStyle& style);
    // Stops playback and releases libmpv; the engine is unusable afterwards.
    Q_INVOKABLE void dispose();

    bool playing() const override;
    bool completed() const override { return m_eofReached; }
    // Also while the reason of a failure is being found out.
    bool buffering() const override { return m_loading || m_pausedForCache || m_probe.running(); }
    Duration position() const override { return m_position; }
    Duration duration() const override { return m_duration; }
    qint64 positionMs() const;
    qint64 durationMs() const;
    double volume() const override { return m_volume; }
    double rate() const override { return m_rate; }
    int videoWidth() const override { return m_videoWidth; }
    int videoHeight() const override { return m_videoHeight; }
    MediaTrack currentSubtitleTrack() const override;
    MediaTrack currentAudioTrack() const override;
    MediaTrackList subtitleTracks() const override { return m_subtitleTracks; }
    MediaTrackList audioTracks() const override { return m_audioTracks; }
    QStringList openedMedia() const override { return m_openedMedia; }
    PlaylistMode playlistMode() const { return m_playlistMode; }
    // The reason the last item could not be played; empty while nothing failed.
    QString errorString() const { return m_errorString; }
    // Why the item opened last could not be played; Cause::none while nothing failed.
    PlaybackFailure failure() const { return m_failure; }

    // For the video surface: the shared libmpv core its render context is created on, and the
    // notice that the context exists (video output needs it before a file is loaded).
    MpvCorePtr core() const { return m_core; }
    void attachRenderContext();

Q_SIGNALS:
    void playingChanged();
    void completedChanged();
    void bufferingChanged();
    void positionChanged();
    void durationChanged();
    void volumeChanged();
    void rateChanged();
    void videoSizeChanged();
    void tracksChanged();
    void openedMediaChanged();
    // Playback (re)started after opening or seeking: the first frame of that point is decoded.
    void playbackRestarted();
    void errorOccurred(const QString& message);
    // The item opened last failed (never one replaced since), with what is known of why.
    void failed(const PlaybackFailure& failure);
    void disposed();

private:
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void handlePropertyChange(std::uint64_t replyId, const mpv_event_property& property);
    void loadNow(const MediaItem& media);
    void setLoading(bool loading);
    void setFlag(bool& field, bool value, void (MediaEngine::*signal)());
    void setPropertyAsync(const char* name, const QByteArray& value);
    void setPropertyAsync(const char* name, double value);
    void emitPlayingIfChanged();
    void endedWithError(int mpvError);
    void reportFailure(const PlaybackFailure& failure);

    static void wakeup(void* context);

    Configuration m_configuration;
    MpvCorePtr m_core;
    std::atomic_bool m_drainQueued = false;
    bool m_renderAttached = false;
    std::optional<MediaItem> m_pendingOpen;

    bool m_pause = false;
    bool m_fileLoaded = false;
    bool m_loading = false;
    bool m_pausedForCache = false;
    bool m_eofReached = false;
    bool m_lastPlaying = false;
    Duration m_position{0};
    Duration m_duration{0};
    double m_volume = 100;
    double m_rate = 1;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QString m_sid = QStringLiteral("no");
    QString m_aid = QStringLiteral("no");
    MediaTrackList m_subtitleTracks;
    MediaTrackList m_audioTracks;
    QStringList m_openedMedia;
    PlaylistMode m_playlistMode = PlaylistMode::none;
    QString m_errorString;
    QString m_lastLogError;
    // libmpv's playlist entry of the item opened last; events of earlier entries that arrive
    // after open() must not speak for it.
    bool m_awaitingStart = false;
    qint64 m_entryId = -1;
    std::optional<MediaItem> m_current;
    QStringList m_messages;
    // The libmpv error the item opened last ended with, until its messages are read.
    std::optional<int> m_endError;
    PlaybackFailure m_failure;
    StreamProbe m_probe;
};
