#pragma once

#include "data/records/category_model.h"

#include <QStringList>

// How a screen shows the panel's categories of one kind: in the user's stored order when it
// names exactly the categories there are (otherwise the panel's order), without the hidden ones.
struct CategoryArrangement {
    QStringList order;
    QStringList hidden;

    CategoryList apply(const CategoryList& categories) const;
    // The ids in the order shown before hiding: the stored order when it applies, else the panel's.
    QStringList orderedIds(const CategoryList& categories) const;
};
