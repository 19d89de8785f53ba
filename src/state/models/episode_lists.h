#pragma once

#include "data/records/episode_model.h"
#include "data/records/season_model.h"
#include "state/models/episode_list_model.h"
#include "state/models/season_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class EpisodeStore;

// The open series as list models: its seasons, and the episodes of the selected season narrowed
// by the episode search text; a replaced record (watched mark, resume position) repaints one row.
class EpisodeLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a screen's controller")
    Q_PROPERTY(SeasonListModel* seasons READ seasons CONSTANT)
    Q_PROPERTY(EpisodeListModel* episodes READ episodes CONSTANT)
public:
    explicit EpisodeLists(const EpisodeStore& store, QObject* parent = nullptr);

    SeasonListModel* seasons() { return &m_seasons; }
    EpisodeListModel* episodes() { return &m_episodes; }

private:
    void followSeason();

    const EpisodeStore& m_store;
    SeasonListModel m_seasons;
    EpisodeListModel m_episodes;
};
