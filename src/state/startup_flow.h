#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class ContentStore;
class DeviceSession;
class PanelSession;
class PlaylistRepository;
class ParentalControl;
class PlaylistStore;
class StorageRepository;
class ViewPreferences;
struct PlayListModel;

// The way from the splash screen to the home screen: device id, portal exchange (three attempts,
// then the no-connection dialog), playlist selection, panel login, content load, the described
// pause, home. One run at a time; its stage is a property and every change is logged.
class StartupFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(bool cancellable READ isCancellable NOTIFY stageChanged)
public:
    enum class Stage {
        Idle,
        DeviceId,
        Portal,
        NoConnection, // waiting for the dialog's reload button
        NoPlaylist,   // the device has no usable playlist; the splash keeps showing its identity
        Selection,
        Login,
        Content,
        Pause, // the content is loaded; the splash stays a moment longer
        Home,
    };
    Q_ENUM(Stage)

    static constexpr int portalAttempts = 3;
    static constexpr int homePauseMs = 2000;

    StartupFlow(PlaylistRepository& playlists, StorageRepository& storage, const ParentalControl& parental,
                DeviceSession& device, PanelSession& panel, ViewPreferences& preferences,
                PlaylistStore& playlistStore, ContentStore& contentStore, QObject* parent = nullptr);

    Stage stage() const { return m_stage; }
    bool isRunning() const;

    // The splash screen's start: shows the stored identity and runs the flow unless it runs
    // already. A playlist named on the command line opens at once, without the portal.
    Q_INVOKABLE void start();
    // The no-connection dialog's reload button: the portal exchange again, three attempts.
    Q_INVOKABLE void retry();
    // Opens a playlist of the person's own (`address` as LaunchPlaylist::address makes it), handed
    // over by a later start of the program: it joins the playlists of this run and opens, as a
    // first start if the home screen is not up yet; during the portal exchange it opens once the
    // portal's playlists are in.
    QCoro::Task<> openPlaylist(QString address);
    // Opens another playlist of the device (the playlist screen); the home screen stays. A choice
    // made while an earlier one still loads wins: the earlier load stops and never shows.
    QCoro::Task<> selectPlaylist(QString playlistId);
    // While a playlist opens or loads (at start, on a refresh or a switch): stops it, keeps what
    // was stored, and asks for the playlist screen so that another one can be chosen.
    Q_INVOKABLE void cancel();
    bool isCancellable() const;

    // How long the splash stays once the content is loaded; tests shorten it.
    void setHomePause(int ms) { m_homePause.setInterval(ms); }

    // The steps, awaitable one by one. A first selection ends at the pause; home follows it.
    QCoro::Task<> run();
    QCoro::Task<> load();
    QCoro::Task<> select(QString playlistId, bool isFirst);

Q_SIGNALS:
    void stageChanged();
    void homeScreenRequested();
    void noConnectionRequested();
    void playlistScreenRequested();

private:
    // Shows `playlists` with the person's own ones of this run and opens `playlistId`, else the
    // one handed over last, else the one opened last.
    QCoro::Task<> loadData(QList<PlayListModel> playlists, QString playlistId = {});
    void addOwnPlaylist(const PlayListModel& playlist);
    // Shows `playlists` with the person's own ones of this run after them.
    void publishPlaylists(QList<PlayListModel> playlists);
    void setStage(Stage stage);

    PlaylistRepository& m_playlists;
    StorageRepository& m_storage;
    const ParentalControl& m_parental;
    DeviceSession& m_device;
    PanelSession& m_panel;
    ViewPreferences& m_preferences;
    PlaylistStore& m_playlistStore;
    ContentStore& m_contentStore;
    Stage m_stage = Stage::Idle;
    // Counts selections and cancels; a selection whose number is no longer the latest stops
    // where it is.
    quint64 m_selection = 0;
    // Counts selections alone: the latest one's box is the open one, even once it was cancelled.
    quint64 m_selectRequests = 0;
    QTimer m_homePause;
    // The playlists the command line named or a later start handed over: the portal's list
    // never holds them, so they join it whenever it is shown anew.
    QList<PlayListModel> m_ownPlaylists;
    QString m_handedPlaylistId;
};
