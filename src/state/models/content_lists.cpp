/*
 * Keeps a set of list models in step with a content store. Each store signal leads to a method
 * that reads the current data from the store and hands it to the models, and the constructor runs
 * the same methods once for the starting state. Category models take their counts from the item
 * models, so items are always fed before categories. The store is held by reference and must
 * outlive this object.
 */
#include "state/models/content_lists.h"

#include "data/records/pseudo_category.h"
#include "state/content/content_store.h"

ContentLists::ContentLists(const ContentStore& store, QList<ContentsType> kinds, QObject* parent)
    : QObject(parent), m_store(store), m_kinds(std::move(kinds)) {
    connect(&store, &ContentStore::contentsChanged, this, &ContentLists::feedLists);
    connect(&store, &ContentStore::programsChanged, this, &ContentLists::feedPrograms);
    connect(&store, &ContentStore::searchTextChanged, this, &ContentLists::followSearchText);
    connect(&store, &ContentStore::categorySearchTextChanged, this, &ContentLists::followCategorySearchText);
    connect(&store, &ContentStore::recordReplaced, this, &ContentLists::replaceRecord);
    // Signals report later changes only, so what the store already holds is fetched here.
    feedLists();
    feedPrograms();
    followSearchText();
    followCategorySearchText();
}

void ContentLists::feedLists() {
    if (feeds(ContentsType::movie))
        m_movies.setRecords(m_store.movies());
    if (feeds(ContentsType::series))
        m_series.setRecords(m_store.series());
    if (feeds(ContentsType::channel))
        m_channels.setRecords(m_store.channels());
    // Must come after the item lists above: the counts are read from them and would otherwise
    // belong to the previous records.
    for (const ContentsType type : m_kinds)
        feedCategories(type);
}

void ContentLists::feedPrograms() {
    // A store without programs gives an empty list, which clears the rows of an earlier one.
    m_programs.setRecords(m_store.programs().value_or(ProgramList()));
}

void ContentLists::followSearchText() {
    // Tests whether a text was ever set, not whether it has characters: an emptied search box of
    // the screen's own still shuts out the store's text.
    if (m_ownItemSearch)
        return;
    m_movies.setSearchText(m_store.searchText());
    m_series.setSearchText(m_store.searchText());
    m_channels.setSearchText(m_store.searchText());
}

void ContentLists::followCategorySearchText() {
    const QString text = m_store.categorySearchText();
    m_movieCategories.setSearchText(text);
    m_seriesCategories.setSearchText(text);
    m_channelCategories.setSearchText(text);
}

void ContentLists::setOwnItemSearch(const QString& text) {
    // Nothing resets this, so the first call cuts the item lists off from the store's search for
    // good. Category search still follows the store.
    m_ownItemSearch = text;
    m_movies.setSearchText(text);
    m_series.setSearchText(text);
    m_channels.setSearchText(text);
}

void ContentLists::setArrangement(ContentsType type, const CategoryArrangement& arrangement) {
    // Kept even for a kind that is not fed; feedCategories() reads it again whenever the store's
    // lists change.
    m_arrangements.insert(type, arrangement);
    if (feeds(type))
        feedCategories(type);
}

void ContentLists::feedCategories(ContentsType type) {
    // A kind without a stored arrangement gets a default-constructed one.
    const CategoryArrangement arrangement = m_arrangements.value(type);
    switch (type) {
    case ContentsType::movie:
        m_movieCategories.setRecords(arrangement.apply(m_store.categories(type)), m_movies.categoryCounts());
        break;
    case ContentsType::series:
        m_seriesCategories.setRecords(arrangement.apply(m_store.categories(type)), m_series.categoryCounts());
        break;
    case ContentsType::channel:
        m_channelCategories.setRecords(arrangement.apply(m_store.categories(type)),
                                       m_channels.categoryCounts());
        break;
    default:
        break;
    }
}

void ContentLists::replaceRecord(ContentsType type, const QString& id) {
    // Favourites, recent and started may gain or lose the record: filter those again.
    const auto follow = [](CategorizedListModel& items, CategoryListModel& categories, auto counts) {
        const PseudoCategory::Kind kind = PseudoCategory::of(items.categoryId());
        // A plain category and "all" do not depend on marks, so the repainted row is enough there.
        // Unliking a movie while favorites are shown, however, has to remove its row.
        if (kind != PseudoCategory::None && kind != PseudoCategory::All)
            items.refilter();
        // Done for whatever category is shown, since a new mark can change the favorites count
        // while another list is open. The counts come as a function so that they are read only
        // now, after the replacement and any refiltering.
        categories.setCounts(counts());
    };
    if (!feeds(type))
        return;
    switch (type) {
    case ContentsType::movie:
        // The new copy must be in the model before follow() runs, because both the filter and the
        // counts read the marks from it.
        m_movies.replaceRecord(m_store.item(type, id));
        follow(m_movies, m_movieCategories, [this] { return m_movies.categoryCounts(); });
        break;
    case ContentsType::series:
        m_series.replaceRecord(m_store.item(type, id));
        follow(m_series, m_seriesCategories, [this] { return m_series.categoryCounts(); });
        break;
    case ContentsType::channel:
        m_channels.replaceRecord(m_store.channel(id));
        follow(m_channels, m_channelCategories, [this] { return m_channels.categoryCounts(); });
        break;
    default:
        break;
    }
}
