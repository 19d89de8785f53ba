#include "state/models/content_lists.h"

#include "data/records/pseudo_category.h"
#include "state/content/content_bloc.h"
#include "state/models/same_list.h"

ContentLists::ContentLists(ContentBloc& bloc, QList<ContentsType> kinds, QObject* parent)
    : QObject(parent), m_bloc(bloc), m_kinds(std::move(kinds)) {
    connect(&bloc, &BlocBase::changed, this, &ContentLists::follow);
    connect(&bloc, &ContentBloc::recordMarked, this, &ContentLists::repaint);
    follow();
}

void ContentLists::follow() {
    const ContentState& state = m_bloc.state();
    // Clearing the history changes the marks of many records in place: show them all again.
    const bool first = !m_fedOnce || state.status == ContentProcessStatus::CLEARED;
    m_fedOnce = true;
    if (feeds(ContentsType::movie) && (first || !isSameList(state.movies, m_fed.movies))) {
        m_movies.setRecords(state.movies);
        m_fed.movies = state.movies;
    }
    if (feeds(ContentsType::series) && (first || !isSameList(state.series, m_fed.series))) {
        m_series.setRecords(state.series);
        m_fed.series = state.series;
    }
    if (feeds(ContentsType::channel) && (first || !isSameList(state.channels, m_fed.channels))) {
        m_channels.setRecords(state.channels);
        m_fed.channels = state.channels;
    }
    if (feeds(ContentsType::movie) && (first || !isSameList(state.movieCategories, m_fed.movieCategories))) {
        m_fed.movieCategories = state.movieCategories;
        feedCategories(ContentsType::movie);
    }
    if (feeds(ContentsType::series) &&
        (first || !isSameList(state.seriesCategories, m_fed.seriesCategories))) {
        m_fed.seriesCategories = state.seriesCategories;
        feedCategories(ContentsType::series);
    }
    if (feeds(ContentsType::channel) &&
        (first || !isSameList(state.channelCategories, m_fed.channelCategories))) {
        m_fed.channelCategories = state.channelCategories;
        feedCategories(ContentsType::channel);
    }
    const ProgramList programs = state.programs.value_or(ProgramList());
    if (first || !isSameList(programs, m_fed.programs.value_or(ProgramList()))) {
        m_programs.setRecords(programs);
        m_fed.programs = programs;
    }
    const QString itemSearch = m_ownItemSearch.value_or(state.searchTitle);
    m_movies.setSearchText(itemSearch);
    m_series.setSearchText(itemSearch);
    m_channels.setSearchText(itemSearch);
    m_movieCategories.setSearchText(state.secondSearchTitle);
    m_seriesCategories.setSearchText(state.secondSearchTitle);
    m_channelCategories.setSearchText(state.secondSearchTitle);
}

void ContentLists::setOwnItemSearch(const QString& text) {
    m_ownItemSearch = text;
    m_movies.setSearchText(text);
    m_series.setSearchText(text);
    m_channels.setSearchText(text);
}

void ContentLists::setArrangement(ContentsType type, const CategoryArrangement& arrangement) {
    m_arrangements.insert(type, arrangement);
    if (feeds(type) && m_fedOnce)
        feedCategories(type);
}

void ContentLists::feedCategories(ContentsType type) {
    const CategoryArrangement arrangement = m_arrangements.value(type);
    switch (type) {
    case ContentsType::movie:
        m_movieCategories.setRecords(arrangement.apply(m_fed.movieCategories), m_movies.categoryCounts());
        break;
    case ContentsType::series:
        m_seriesCategories.setRecords(arrangement.apply(m_fed.seriesCategories), m_series.categoryCounts());
        break;
    case ContentsType::channel:
        m_channelCategories.setRecords(arrangement.apply(m_fed.channelCategories),
                                       m_channels.categoryCounts());
        break;
    default:
        break;
    }
}

void ContentLists::repaint(ContentsType type, const QString& id) {
    // Favourites, recent and started may gain or lose the record: filter those again.
    const auto follow = [&id](CategorizedListModel& items, CategoryListModel& categories, auto counts) {
        const PseudoCategory::Kind kind = PseudoCategory::of(items.categoryId());
        if (kind != PseudoCategory::None && kind != PseudoCategory::All)
            items.refilter();
        else
            items.refreshRecord(id);
        categories.setCounts(counts());
    };
    switch (type) {
    case ContentsType::movie:
        follow(m_movies, m_movieCategories, [this] { return m_movies.categoryCounts(); });
        break;
    case ContentsType::series:
        follow(m_series, m_seriesCategories, [this] { return m_series.categoryCounts(); });
        break;
    case ContentsType::channel:
        follow(m_channels, m_channelCategories, [this] { return m_channels.categoryCounts(); });
        break;
    default:
        break;
    }
}
