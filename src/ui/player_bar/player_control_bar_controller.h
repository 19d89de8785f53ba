/*
 * Gathers what a player's control layer shows into one QML object. The owner binds the inputs
 * (shell, engine, content, window, surface), and the bars read the rest through notifying
 * properties. The player status, the re-open count and the programme lines are not copied here:
 * their getters ask the StallWatch and ProgramStrip members at each call, so the matching signals
 * have to follow whenever those members change. User actions come in through the invokable
 * methods, and decisions that belong to the owner go out as signals.
 */
#pragma once

#include "core/util/contents_type.h"
#include "data/records/channel_model.h"
#include "state/player/player_repository.h"
#include "state/player/track_chooser.h"
#include "ui/controls/track_choice_model.h"
#include "ui/player_bar/picture_in_picture.h"
#include "ui/player_bar/player_status.h"
#include "ui/player_bar/program_strip.h"
#include "ui/player_bar/stall_watch.h"
#include "ui/video/video_surface.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Qt's meta-object code needs the full class behind a pointer property. These two includes go into
// the generated moc source alone, so this header can manage with forward declarations and its
// includers do not pull in the engine and the shell.
Q_MOC_INCLUDE("player/media_engine.h")
Q_MOC_INCLUDE("ui/shell/app_shell.h")

class MediaEngine;
class AppShell;

// State and rules of the control layer drawn over every player: the bars' contents, the player
// keys, the side panel's choices and the track choosers. The one-second watch of the stream is a
// StallWatch, the programme lines a ProgramStrip and the small window a PictureInPicture.
// What leaving, skipping and re-opening mean is the owner's: it hears them as signals.
class PlayerControlBarController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(MediaEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ContentsType contentType READ contentType WRITE setContentType NOTIFY contentChanged)
    Q_PROPERTY(QString contentId READ contentId WRITE setContentId NOTIFY contentChanged)
    Q_PROPERTY(QString seriesId READ seriesId WRITE setSeriesId NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY contentChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setPreview NOTIFY previewChanged)
    // False while the player is set aside and holds no stream: the stall watch rests.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(VideoSurface* surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(bool isChannel READ isChannel NOTIFY contentChanged)
    Q_PROPERTY(bool isProgram READ isProgram NOTIFY contentChanged)
    Q_PROPERTY(bool isEpisode READ isEpisode NOTIFY contentChanged)
    // The episode strip in its bottom sheet.
    Q_PROPERTY(bool episodeStripOpen READ episodeStripOpen NOTIFY episodeStripChanged)
    // The live channel record as the player passes it on.
    Q_PROPERTY(QVariant channel READ channelValue WRITE setChannelValue NOTIFY channelChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY channelChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY channelChanged)
    Q_PROPERTY(QVariantMap currentProgram READ currentProgram NOTIFY programsChanged)
    Q_PROPERTY(QVariantMap nextProgram READ nextProgram NOTIFY programsChanged)
    Q_PROPERTY(qint64 nowSeconds READ nowSeconds NOTIFY tick)
    Q_PROPERTY(PlayerStatus playerStatus READ playerStatus NOTIFY playerStatusChanged)
    Q_PROPERTY(bool noSignal READ noSignal NOTIFY playerStatusChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY playerStatusChanged)
    // The text id of why the stream shows no signal; empty while it plays or loads.
    Q_PROPERTY(QString failureTextId READ failureTextId NOTIFY playerStatusChanged)
    // The HTTP status the provider answered a failed stream with; 0 when none.
    Q_PROPERTY(int failureStatus READ failureStatus NOTIFY playerStatusChanged)
    // 1 to reconnectTotal while a failed stream is being opened again; 0 otherwise.
    Q_PROPERTY(int reconnectAttempt READ reconnectAttempt NOTIFY playerStatusChanged)
    Q_PROPERTY(int reconnectTotal READ reconnectTotal CONSTANT)
    Q_PROPERTY(QString resolution READ resolution NOTIFY tick)
    Q_PROPERTY(int pipAlignment READ pipAlignment NOTIFY pipAlignmentChanged)
    Q_PROPERTY(int aspectMode READ aspectMode NOTIFY aspectModeChanged)
    Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
    Q_PROPERTY(int subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(bool isPictureMode READ isPictureMode NOTIFY pictureModeChanged)
    Q_PROPERTY(bool isLoop READ isLoop NOTIFY loopChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(bool sidePanelOpen READ sidePanelOpen WRITE setSidePanelOpen NOTIFY sidePanelOpenChanged)
    Q_PROPERTY(TrackChoiceModel* trackChoices READ trackChoices CONSTANT)
    Q_PROPERTY(bool trackDialogOpen READ trackDialogOpen NOTIFY trackDialogChanged)
    Q_PROPERTY(QString trackDialogTitle READ trackDialogTitle NOTIFY trackDialogChanged)
    Q_PROPERTY(int trackDialogHeight READ trackDialogHeight NOTIFY trackDialogChanged)

public:
    // Both limits are taken from StallWatch rather than written again, so what the bars report
    // cannot drift from what the watch applies. With three re-opens allowed there, reconnectTotal
    // gives 3 here.
    static constexpr int maxBufferingTicks = StallWatch::maxBufferingTicks;
    static constexpr int maxReloadAttempts = StallWatch::maxReloadAttempts;
    static constexpr int controlsShownMs = 7000;
    static constexpr double maxVolume = 200;

    explicit PlayerControlBarController(QObject* parent = nullptr);
    ~PlayerControlBarController() override;

    // May be null: before the owner sets the shell, and again once the shell is destroyed. The
    // engine, window and surface getters behave the same way, so callers test each result and do
    // not keep it across events.
    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    MediaEngine* engine() const { return m_engine; }
    void setEngine(MediaEngine* engine);
    ContentsType contentType() const { return m_contentType; }
    void setContentType(ContentsType type);
    QString contentId() const { return m_contentId; }
    void setContentId(const QString& id);
    QString seriesId() const { return m_seriesId; }
    void setSeriesId(const QString& id);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview);
    bool active() const { return m_active; }
    void setActive(bool active);
    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    VideoSurface* surface() const { return m_surface; }
    void setSurface(VideoSurface* surface);

    // Live: the channel shown and its EPG as the live screen filled it. Another channel replaces
    // the programmes; the same channel takes its current programmes again.
    void setChannel(const std::shared_ptr<ChannelModel>& channel);
    // Hands out shared ownership, so the record outlives a later change of channel for as long as
    // the caller holds it. Null when no channel is set.
    std::shared_ptr<ChannelModel> channel() const { return m_channel; }
    // The variant wraps the shared pointer, not the record. QML and C++ therefore refer to the
    // same ChannelModel, and no copy of it is made on the way.
    QVariant channelValue() const { return QVariant::fromValue(m_channel); }
    // A variant that holds some other type, or nothing, converts to a null pointer. Assigning
    // undefined from QML thus ends in setChannel(nullptr), which has to be accepted as "no
    // channel".
    void setChannelValue(const QVariant& value) { setChannel(value.value<std::shared_ptr<ChannelModel>>()); }

    // This and the next two are derived from the one content type, so at most one of them is true,
    // and they need no state or signal of their own.
    bool isChannel() const { return m_contentType == ContentsType::channel; }
    bool isProgram() const { return m_contentType == ContentsType::program; }
    bool isEpisode() const { return m_contentType == ContentsType::episode; }
    bool episodeStripOpen() const { return m_episodeStripOpen; }
    // True for buffering alone; neither the starting state nor an error shows the spinner. A
    // re-open does not alter the status by itself, so a spinner that was showing stays up while
    // the attempt runs.
    bool showsSpinner() const { return m_stallWatch.status() == PlayerStatus::buffering; }
    QString channelTitle() const;
    QString channelIcon() const;
    // As ProgramStrip gives them; empty when absent.
    QVariantMap currentProgram() const { return m_programStrip.current(); }
    QVariantMap nextProgram() const { return m_programStrip.next(); }
    qint64 nowSeconds() const { return m_now; }
    PlayerStatus playerStatus() const { return m_stallWatch.status(); }
    // The no-signal picture: an error while nothing of known length plays.
    bool noSignal() const;
    QString failureTextId() const;
    // StallWatch stores a failure as soon as it is reported, even one it is going to retry. The
    // noSignal() test keeps its code hidden until the viewer sees the failure: a retryable failure
    // with status 503 reads as 0 here while the re-opens go on.
    int failureStatus() const { return noSignal() ? m_stallWatch.failure().httpStatus : 0; }
    int reconnectAttempt() const { return m_stallWatch.reconnectAttempt(); }
    int reconnectTotal() const { return maxReloadAttempts; }
    QString resolution() const { return m_resolution; }
    int pipAlignment() const { return m_pipAlignment; }
    int aspectMode() const { return m_aspectMode; }
    double rate() const { return m_rate; }
    int subtitleSize() const { return m_subtitleSize; }
    bool isPictureMode() const { return m_pictureMode; }
    bool isLoop() const { return m_loop; }
    bool isPaused() const { return m_paused; }
    bool controlsVisible() const { return m_controlsVisible; }
    bool sidePanelOpen() const { return m_sidePanelOpen; }
    void setSidePanelOpen(bool open);
    // The model is a member, so the pointer is never null and stays the same for the controller's
    // whole life, which is what lets the property be CONSTANT. The controller keeps ownership; a
    // caller must not delete it.
    TrackChoiceModel* trackChoices() { return &m_trackChoices; }
    bool trackDialogOpen() const { return m_trackDialogOpen; }
    QString trackDialogTitle() const { return m_trackDialogTitle; }
    int trackDialogHeight() const { return m_trackDialogHeight; }

    // The stall counters; owners reset them when they open another stream.
    int bufferingTicks() const { return m_stallWatch.bufferingTicks(); }
    // The raw count, unlike reconnectAttempt(), which drops to 0 once the watch has given up.
    // After three failed re-opens and an error this is still 3, while reconnectAttempt() is 0.
    int reloadAttempts() const { return m_stallWatch.reloadAttempts(); }
    Q_INVOKABLE void resetStallCounters();

    // The one-second watch; public so tests can step it without waiting.
    void onTick();

    Q_INVOKABLE void onHover();
    Q_INVOKABLE void hideControls();
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE void goBack();
    // A caller that knows just the direction can leave out the index, which is then -1.
    // skipRequested carries the same pair of values to the owner.
    Q_INVOKABLE void onSkip(bool forward, int index = -1);
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void seekForward();
    Q_INVOKABLE void seekPreview();
    Q_INVOKABLE void volumeUp();
    Q_INVOKABLE void volumeDown();
    Q_INVOKABLE void setVolumeFraction(double fraction);
    Q_INVOKABLE void toggleLoop();
    Q_INVOKABLE void chooseRate(double rate);
    Q_INVOKABLE void choosePipCorner(int corner);
    Q_INVOKABLE void chooseSubtitleSize(int size);
    Q_INVOKABLE void chooseAspectMode(int mode);
    Q_INVOKABLE void setPictureMode(bool on);
    Q_INVOKABLE void setAudioTrack();
    Q_INVOKABLE void setSubtitle();
    Q_INVOKABLE void chooseTrack(int index);
    Q_INVOKABLE void closeTrackDialog();
    // Opens the episode strip (episodes only); the strip reports an index, or -1 to close.
    Q_INVOKABLE void selectEpisode();
    Q_INVOKABLE void onEpisodeChosen(int index);

    // QML calls this before it assigns any property, so there is nothing to work with yet.
    void classBegin() override {}
    // QML calls this after the initial property values are in place. Setters run before it in no
    // order to rely on, so work that needs several inputs together, such as engine and content,
    // has to wait for this call.
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void engineChanged();
    // Shared by the content type, both ids, the title and the three is... flags. One emission
    // makes QML read all seven again, so a setter for any of them needs no further signal.
    void contentChanged();
    void previewChanged();
    void activeChanged();
    void windowChanged();
    void surfaceChanged();
    void channelChanged();
    void programsChanged();
    // Notifies both nowSeconds and resolution. A new value in either stays unseen by QML until
    // this is emitted.
    void tick();
    // Covers every property derived from the stall watch, including failure details and the
    // attempt number. It must therefore be emitted also when the status stays the same but one of
    // those moved, as StallWatch does with its own statusChanged.
    void playerStatusChanged();
    void pipAlignmentChanged();
    void aspectModeChanged();
    void rateChanged();
    void subtitleSizeChanged();
    void pictureModeChanged();
    void loopChanged();
    void pausedChanged();
    void controlsVisibleChanged();
    void sidePanelOpenChanged();
    // One signal for the dialog's open state, title and height. Set all three before emitting it,
    // or QML reads a mix of old and new values.
    void trackDialogChanged();
    void episodeStripChanged();
    // The owner's part.
    void backRequested();
    void skipRequested(bool forward, int index);
    void reloadRequested();
    // Separate from pictureModeChanged, which just notifies the property: this one hands the new
    // value to the owner.
    void pictureModeSwitched(bool on);
    void subtitleSizeChosen(int size);
    // The owner receives a single flag, not the mode number that the aspectMode property holds.
    void aspectModeSwitched(bool fourThree);

private:
    void start();
    void onCompleted();
    void onFailed(const PlaybackFailure& failure);
    void onStatusChanged();
    void setPaused(bool paused);
    void updatePrograms();
    void goBackAction();
    void removeFromContinueWatch();
    void openTrackDialog(const TrackChooser& chooser, bool audio);
    QString logName() const;

    // The controller owns none of these four. QPointer turns null by itself when the object is
    // destroyed, so each use needs a null test but no clean-up when the other side goes first.
    QPointer<AppShell> m_appShell;
    QPointer<MediaEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<VideoSurface> m_surface;
    // Kept so that one connection can be cut by its handle, without touching others between the
    // same objects. A default-constructed handle stands for no connection, and disconnecting it
    // does nothing.
    QMetaObject::Connection m_completedConnection;
    QMetaObject::Connection m_bufferingConnection;
    QMetaObject::Connection m_failedConnection;
    QMetaObject::Connection m_timeFormatConnection;
    // isChannel() is therefore true until the owner sets another type.
    ContentsType m_contentType = ContentsType::channel;
    QString m_contentId;
    QString m_seriesId;
    QString m_title;
    bool m_preview = false;
    // Starts true, so a player that never sets the property counts as holding a stream.
    bool m_active = true;
    bool m_started = false;
    // Shared with whoever set it: the record stays alive here after the other side drops it, and
    // changes made to it elsewhere show through this pointer without any signal.
    std::shared_ptr<ChannelModel> m_channel;
    // ProgramStrip keeps no list and works with indexes into the one it is handed. Indexes found
    // for one list must not be used after this list is replaced; they have to be worked out again.
    QList<std::shared_ptr<ProgramModel>> m_programs;
    ProgramStrip m_programStrip;
    qint64 m_now = 0;
    // Holds the status, the counters and the last failure. It keeps no engine pointer: step()
    // takes the engine by reference, so m_engine has to be tested for null before each reading.
    StallWatch m_stallWatch;
    QString m_resolution;
    int m_pipAlignment = 0;
    int m_aspectMode = 0;
    double m_rate = 1;
    // Starts at the smallest size the repository allows instead of 0, so a reader gets a usable
    // size from the beginning.
    int m_subtitleSize = PlayerRepository::minSubtitleSize;
    bool m_pictureMode = false;
    bool m_loop = false;
    bool m_paused = false;
    bool m_controlsVisible = false;
    bool m_sidePanelOpen = false;
    bool m_removedFromContinue = false;
    TrackChoiceModel m_trackChoices;
    bool m_trackDialogOpen = false;
    bool m_episodeStripOpen = false;
    bool m_trackDialogAudio = false;
    QString m_trackDialogTitle;
    int m_trackDialogHeight = 0;
    MediaTrackList m_trackDialogChoices;
    PictureInPicture m_pictureInPicture;
    // Declared last, the two timers are destroyed first, before the watch, the strip and the
    // choice model above them. onTick() is public and can also be called without this timer.
    QTimer m_ticker;
    QTimer m_hideTimer;
};
