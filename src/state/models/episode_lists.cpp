/*
 * Feeds a season model and an episode model from an episode store, first by hand and then through
 * its signals. The store selects a season by index while the episode model filters by season
 * number, and followSeason() translates between them. The store is kept by reference and must
 * outlive this object.
 */
#include "state/models/episode_lists.h"

#include "state/episodes/episode_store.h"

EpisodeLists::EpisodeLists(const EpisodeStore& store, QObject* parent) : QObject(parent), m_store(store) {
    connect(&store, &EpisodeStore::seasonsChanged, this, [this] {
        m_seasons.setRecords(m_store.seasons());
        // The same index can mean another season in the new list, so the number is looked up
        // again.
        followSeason();
    });
    connect(&store, &EpisodeStore::episodesChanged, this,
            [this] { m_episodes.setRecords(m_store.episodes()); });
    // The position counts in the store's full list, which the model took over whole and in order,
    // so it fits both.
    connect(&store, &EpisodeStore::episodeReplaced, this,
            [this](int position) { m_episodes.replaceRecord(position, m_store.episodes().at(position)); });
    connect(&store, &EpisodeStore::selectedSeasonIndexChanged, this, &EpisodeLists::followSeason);
    connect(&store, &EpisodeStore::searchTitleChanged, this,
            [this] { m_episodes.setSearchText(m_store.searchTitle()); });
    m_seasons.setRecords(store.seasons());
    m_episodes.setRecords(store.episodes());
    followSeason();
    m_episodes.setSearchText(store.searchTitle());
}

void EpisodeLists::followSeason() {
    const int season = m_store.selectedSeasonIndex();
    const SeasonList& seasons = m_store.seasons();
    // The number comes from the season record, not the index: with seasons "1" and "3", index 1
    // selects "3". An index outside the list, such as -1, gives an empty number.
    m_episodes.setSeasonNumber(season >= 0 && season < seasons.size() ? seasons[season]->seasonNumber
                                                                      : QString());
}
