/*
 * Loads, changes and saves the user's category order for one content type. Call load() before
 * move(), which starts from the arrangement kept in memory. The order is stored as comma-separated
 * ids, so an id must not contain a comma.
 */
#include "state/models/category_order.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

namespace {

QString keyOf(ContentsType type) {
    switch (type) {
    case ContentsType::series:
        return StorageKeys::categoryOrderSeries;
    case ContentsType::channel:
        return StorageKeys::categoryOrderChannel;
    // Types other than series and channel share the movie key.
    default:
        return StorageKeys::categoryOrderMovie;
    }
}

} // namespace

CategoryOrder::CategoryOrder(StorageRepository& storage, ContentsType type) : m_storage(storage), m_type(type) {}

CategoryArrangement CategoryOrder::load() {
    const QString order = m_storage.getStringData(keyOf(m_type));
    // Splitting an empty string would give one empty id rather than no ids.
    m_arrangement.order = order.isEmpty() ? QStringList() : order.split(QLatin1Char(','));
    m_arrangement.hidden = m_storage.getLockedCategories(m_type);
    return m_arrangement;
}

CategoryArrangement CategoryOrder::move(const CategoryList& categories, const QString& moved,
                                        const QString& target, bool down) {
    // From the stored order as the lists apply it: a load passes through empty lists, after which
    // an order computed earlier would no longer apply.
    QStringList ids = m_arrangement.orderedIds(categories);
    if (moved == target || !ids.contains(moved) || !ids.contains(target))
        return m_arrangement;
    ids.removeAll(moved);
    // Looked up after the removal, which may shift the target. Moving A down to C in A,B,C,D
    // leaves B,C,D with C at 1, so A goes in at 2: B,C,A,D.
    const qsizetype at = ids.indexOf(target);
    ids.insert(down ? at + 1 : at, moved);
    m_storage.saveStringData(keyOf(m_type), ids.join(QLatin1Char(',')));
    m_arrangement.order = ids;
    // Read again to pick up locks changed since the last load.
    m_arrangement.hidden = m_storage.getLockedCategories(m_type);
    return m_arrangement;
}
