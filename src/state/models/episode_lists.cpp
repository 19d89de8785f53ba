#include "state/models/episode_lists.h"

#include "state/episods/episods_bloc.h"
#include "state/models/same_list.h"

EpisodeLists::EpisodeLists(EpisodsBloc& bloc, QObject* parent) : QObject(parent), m_bloc(bloc) {
    connect(&bloc, &BlocBase::changed, this, &EpisodeLists::follow);
    connect(&bloc, &EpisodsBloc::episodMarked, &m_episodes, &EpisodeListModel::refreshRecord);
    follow();
}

void EpisodeLists::follow() {
    const EpisodsState& state = m_bloc.state();
    const bool first = !m_fedOnce;
    m_fedOnce = true;
    if (first || !isSameList(state.seasons, m_fedSeasons)) {
        m_seasons.setRecords(state.seasons);
        m_fedSeasons = state.seasons;
    }
    if (first || !isSameList(state.episods, m_fedEpisodes)) {
        m_episodes.setRecords(state.episods);
        m_fedEpisodes = state.episods;
    }
    const int season = state.selectedSeasonIndex;
    m_episodes.setSeasonNumber(
        season >= 0 && season < state.seasons.size() ? state.seasons[season]->seasonNumber : QString());
    m_episodes.setSearchText(state.searchTitle);
}
