#pragma once

#include "state/episods/episods_state.h"
#include "state/models/episode_list_model.h"
#include "state/models/season_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class EpisodsBloc;

// The open series as list models: its seasons, and the episodes of the selected season narrowed
// by the episode search text; a watched mark or resume position repaints one row.
class EpisodeLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a screen's controller")
    Q_PROPERTY(SeasonListModel* seasons READ seasons CONSTANT)
    Q_PROPERTY(EpisodeListModel* episodes READ episodes CONSTANT)
public:
    explicit EpisodeLists(EpisodsBloc& bloc, QObject* parent = nullptr);

    SeasonListModel* seasons() { return &m_seasons; }
    EpisodeListModel* episodes() { return &m_episodes; }

private:
    void follow();

    const EpisodsBloc& m_bloc;
    SeasonList m_fedSeasons;
    EpisodList m_fedEpisodes;
    bool m_fedOnce = false;
    SeasonListModel m_seasons;
    EpisodeListModel m_episodes;
};
