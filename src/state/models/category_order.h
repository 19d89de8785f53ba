#pragma once

#include "core/util/contents_type.h"
#include "data/records/category_model.h"
#include "state/models/category_arrangement.h"

#include <QStringList>

class StorageRepository;

// The user's order of one kind's categories, kept in the data box, and the locked categories
// hidden from it. A drop of one category row on another changes and stores the order.
class CategoryOrder {
public:
    // The pseudo-category rows shown first ("recent" or "continue watching", "all", "favorites")
    // keep their place.
    static constexpr int fixedRows = 3;

    CategoryOrder(StorageRepository& storage, ContentsType type);

    // Reads the stored order and the locked ids again.
    CategoryArrangement load();
    // `moved` takes the place of `target` in the order shown over the state's `categories`:
    // ahead of it when moving up, after it when moving down. Positions are not used, since rows
    // hidden or filtered out make the shown positions differ from the order's.
    CategoryArrangement move(const CategoryList& categories, const QString& moved, const QString& target,
                             bool down);

private:
    StorageRepository& m_storage;
    const ContentsType m_type;
    CategoryArrangement m_arrangement;
};
