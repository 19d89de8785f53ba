#pragma once

#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "data/records/season_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class ContentStore;
class PanelSession;
class PlayerRepository;
class StorageRepository;

// The seasons and episodes of the one series that is open, the selected season and episode, and
// the episode marks kept in step with the store. A published record is never changed: a new mark
// replaces the record and announces its position (episodeReplaced), not a new list.
class EpisodeStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectedSeasonIndexChanged)
    Q_PROPERTY(int selectedEpisodeIndex READ selectedEpisodeIndex NOTIFY selectedEpisodeIndexChanged)
    Q_PROPERTY(QString searchTitle READ searchTitle NOTIFY searchTitleChanged)
public:
    EpisodeStore(ContentStore& contentStore, const StorageRepository& storage, PlayerRepository& player,
                 const PanelSession& panel, QObject* parent = nullptr);

    const SeasonList& seasons() const { return m_seasons; }
    // Season after season.
    const EpisodeList& episodes() const { return m_episodes; }
    // The last load found no usable episodes in the details.
    bool loadFailed() const { return m_loadFailed; }
    int selectedSeasonIndex() const { return m_selectedSeasonIndex; }
    // Within the selected season; -1 for none.
    int selectedEpisodeIndex() const { return m_selectedEpisodeIndex; }
    QString searchTitle() const { return m_searchTitle; }

    // For an M3U playlist takes the series' own seasons and episodes; otherwise builds them from
    // the panel's series details, with the stored marks. Details without episodes empty the lists.
    void loadEpisodes(const std::shared_ptr<ContentModel>& series, const QJsonObject& details);
    // Another season clears the episode selection; the same season changes nothing.
    void selectSeason(int index);
    void selectEpisode(int index);
    void setSearchTitle(const QString& title);
    // Forgets the series: no lists, no search, season 0 and no episode.
    void clear();
    // Stores the episode ("<series>-<episode>") as watched; the first watched episode of a series
    // also marks the series watched. Done once the store has it and the record is replaced.
    QCoro::Task<> markWatched(QString key);
    // Stores the resume position of the episode "<series>:<episode>" and replaces its record.
    QCoro::Task<> saveResumePosition(QString key, double progress);

Q_SIGNALS:
    void seasonsChanged();
    void episodesChanged();
    // The record at this position of episodes() was replaced by one with a new mark.
    void episodeReplaced(int position);
    void loadFailedChanged();
    void selectedSeasonIndexChanged();
    void selectedEpisodeIndexChanged();
    void searchTitleChanged();

private:
    void setLists(const SeasonList& seasons, const EpisodeList& episodes);
    void setLoadFailed(bool failed);
    void setSelectedEpisodeIndex(int index);
    // Replaces the loaded episode with this id by a changed copy; nothing when it is not loaded.
    void replaceEpisode(const QString& id, const std::function<void(EpisodeModel&)>& change);

    ContentStore& m_contentStore;
    const StorageRepository& m_storage;
    PlayerRepository& m_player;
    const PanelSession& m_panel;
    SeasonList m_seasons;
    EpisodeList m_episodes;
    // The M3U series whose own episode list is shown: a replaced record goes there too, as the
    // list keeps no marks anywhere else while the program runs.
    std::shared_ptr<ContentModel> m_m3uSeries;
    bool m_loadFailed = false;
    int m_selectedSeasonIndex = 0;
    int m_selectedEpisodeIndex = -1;
    QString m_searchTitle;
};
