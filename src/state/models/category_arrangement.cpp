/*
 * Applies a user's stored category order and hidden ids to the panel's categories. orderedIds()
 * chooses between the stored and the panel's order, and apply() builds the list from that choice,
 * dropping hidden entries.
 */
#include "state/models/category_arrangement.h"

#include <QHash>
#include <QSet>

namespace {

// The same elements, ignoring order and repetitions.
bool sameElements(const QStringList& a, const QStringList& b) {
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

} // namespace

QStringList CategoryArrangement::orderedIds(const CategoryList& categories) const {
    QStringList ids;
    ids.reserve(categories.size());
    for (const auto& category : categories)
        ids.append(category->id);
    // With panel ids 1,2,3 a stored 3,1,2 applies; once the panel adds 4, the sets differ and the
    // panel's order is used.
    if (!order.isEmpty() && sameElements(order, ids))
        return order;
    return ids;
}

CategoryList CategoryArrangement::apply(const CategoryList& categories) const {
    const QSet<QString> hiddenIds(hidden.cbegin(), hidden.cend());
    CategoryList result;
    result.reserve(categories.size());
    const QStringList ids = orderedIds(categories);
    if (ids == order && !order.isEmpty()) {
        // The ids match the categories here, so each lookup below finds one.
        QHash<QString, std::shared_ptr<CategoryModel>> byId;
        byId.reserve(categories.size());
        for (const auto& category : categories)
            byId.insert(category->id, category);
        QSet<QString> placed;
        for (const QString& id : ids) {
            // The set comparison lets repeats through, so a stored 2,1,2 must show 2 only once.
            if (!hiddenIds.contains(id) && !placed.contains(id))
                result.append(byId.value(id));
            placed.insert(id);
        }
        return result;
    }
    for (const auto& category : categories) {
        if (!hiddenIds.contains(category->id))
            result.append(category);
    }
    return result;
}
