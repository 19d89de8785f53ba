#pragma once

#include "state/models/episode_lists.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The strip of the selected season's episodes over the player: Left and Right move the
// highlight, Enter or a tap reports it, Escape reports -1 (close without choosing).
class PlayerEpisodeListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(EpisodeListModel* episodes READ episodes NOTIFY appShellChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    // The episode now playing, marked in the strip.
    Q_PROPERTY(QString currentEpisodeId READ currentEpisodeId WRITE setCurrentEpisodeId NOTIFY
                   currentEpisodeIdChanged)

public:
    // From this index on, the strip opens scrolled so that the highlight is the third tile.
    static constexpr int scrollFromIndex = 6;
    static constexpr int tilesBefore = 2;

    explicit PlayerEpisodeListController(QObject* parent = nullptr);
    ~PlayerEpisodeListController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    EpisodeListModel* episodes() const;
    int index() const { return m_index; }
    QString currentEpisodeId() const { return m_currentEpisodeId; }
    void setCurrentEpisodeId(const QString& id);

    // After the first frame: the highlight starts on the selected episode.
    Q_INVOKABLE void afterFirstLayout();
    // What the user does with the keys: Left and Right move the highlight, activating reports
    // the highlighted episode, going back reports none.
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void activate();
    Q_INVOKABLE void goBack();
    // Moves the highlight to `index` (or scrolls to the current one for -1 when focus returns).
    Q_INVOKABLE void episodeScrollMove(int index = -1);
    // A tap on a tile.
    Q_INVOKABLE void selectEpisode(int index);

Q_SIGNALS:
    void appShellChanged();
    void indexChanged();
    void currentEpisodeIdChanged();
    // The first tile to show; the strip scrolls there.
    void scrollRequested(int firstIndex, bool animated);
    void reported(int index);

private:
    void setIndex(int index);

    QPointer<AppShell> m_appShell;
    std::unique_ptr<EpisodeLists> m_lists;
    int m_index = -1;
    QString m_currentEpisodeId;
};
