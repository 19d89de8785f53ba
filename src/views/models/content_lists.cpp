/*
 * Spreads one content state over separate models. After each change follow() compares the lists
 * with those last fed and passes on just the ones that differ, while the search texts are handed
 * over each time. When a single record is marked, repaint() refreshes that record and the counts
 * of its categories instead of feeding whole lists.
 */
#include "views/models/content_lists.h"

#include "blocs/content/content_bloc.h"
#include "views/models/same_list.h"

ContentLists::ContentLists(ContentBloc& bloc, QObject* parent) : QObject(parent), m_bloc(bloc) {
    connect(&bloc, &BlocBase::changed, this, &ContentLists::follow);
    connect(&bloc, &ContentBloc::recordMarked, this, &ContentLists::repaint);
    // Fills the models from the present state, since the signal reports only later changes.
    follow();
}

void ContentLists::follow() {
    const ContentState& state = m_bloc.state();
    // Clearing the history changes the marks of many records in place: show them all again.
    const bool first = !m_fedOnce || state.status == ContentProcessStatus::CLEARED;
    m_fedOnce = true;
    if (first || !isSameList(state.movies, m_fed.movies)) {
        m_movies.setRecords(state.movies);
        // Kept as the base of the next comparison; without it an unchanged list would be fed again
        // on each change.
        m_fed.movies = state.movies;
    }
    if (first || !isSameList(state.series, m_fed.series)) {
        m_series.setRecords(state.series);
        m_fed.series = state.series;
    }
    if (first || !isSameList(state.channels, m_fed.channels)) {
        m_channels.setRecords(state.channels);
        m_fed.channels = state.channels;
    }
    // Categories come after the records, because their counts are read from the record models. In
    // the reverse order they would get the counts of the previous lists.
    if (first || !isSameList(state.movieCategories, m_fed.movieCategories)) {
        m_movieCategories.setRecords(state.movieCategories, m_movies.categoryCounts());
        m_fed.movieCategories = state.movieCategories;
    }
    if (first || !isSameList(state.seriesCategories, m_fed.seriesCategories)) {
        m_seriesCategories.setRecords(state.seriesCategories, m_series.categoryCounts());
        m_fed.seriesCategories = state.seriesCategories;
    }
    if (first || !isSameList(state.channelCategories, m_fed.channelCategories)) {
        m_channelCategories.setRecords(state.channelCategories, m_channels.categoryCounts());
        m_fed.channelCategories = state.channelCategories;
    }
    // A state without programs is fed as an empty list, so programs from an earlier state do not
    // linger.
    const ProgramList programs = state.programs.value_or(ProgramList());
    if (first || !isSameList(programs, m_fed.programs.value_or(ProgramList()))) {
        m_programs.setRecords(programs);
        m_fed.programs = programs;
    }
    m_movies.setSearchText(state.searchTitle);
    m_series.setSearchText(state.searchTitle);
    m_channels.setSearchText(state.searchTitle);
    m_movieCategories.setSearchText(state.secondSearchTitle);
    m_seriesCategories.setSearchText(state.secondSearchTitle);
    m_channelCategories.setSearchText(state.secondSearchTitle);
}

void ContentLists::repaint(ContentsType type, const QString& id) {
    switch (type) {
    case ContentsType::movie:
        m_movies.refreshRecord(id);
        // Read after the refresh, so that the counts can reflect the new mark.
        m_movieCategories.setCounts(m_movies.categoryCounts());
        break;
    case ContentsType::series:
        m_series.refreshRecord(id);
        m_seriesCategories.setCounts(m_series.categoryCounts());
        break;
    case ContentsType::channel:
        m_channels.refreshRecord(id);
        m_channelCategories.setCounts(m_channels.categoryCounts());
        break;
    default:
        break;
    }
}
