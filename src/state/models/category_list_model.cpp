/*
 * Feeds category rows with their titles and item counts. m_counts runs parallel to m_records, and
 * setCounts() can refresh it without replacing the rows. Records and rows are numbered separately
 * because the search may hide some records.
 */
#include "state/models/category_list_model.h"

#include <algorithm>

CategoryListModel::CategoryListModel(QObject* parent) : SearchableListModel(parent) {}

void CategoryListModel::setRecords(const CategoryList& records, const QHash<QString, int>& counts) {
    replaceRecords([&] {
        m_records = records;
        m_counts.clear();
        m_counts.reserve(records.size());
        // Counts are appended in record order during the indexing pass, which keeps both lists
        // aligned.
        indexRecords(records,
                     [&](const CategoryModel& category) { m_counts.append(counts.value(category.id, 0)); });
    });
}

void CategoryListModel::setCounts(const QHash<QString, int>& counts) {
    // Starts as an empty range, with first past the end and last before the start. Changes in rows
    // 2 and 5 yield one signal spanning 2 to 5.
    int first = count();
    int last = -1;
    for (int record = 0; record < m_records.size(); ++record) {
        const int value = counts.value(m_records[record]->id, 0);
        if (value == m_counts[record])
            continue;
        // Stored even for a record without a row, so its count is right when it shows again.
        m_counts[record] = value;
        const int row = rowOfRecord(record);
        if (row >= 0) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= 0)
        Q_EMIT dataChanged(index(first), index(last), {CountRole});
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
    const int record = recordOf(index);
    if (record < 0)
        return {};
    const CategoryModel& category = *m_records[record];
    switch (role) {
    case IdRole:
        return category.id;
    case TitleRole:
        return category.title;
    case CountRole:
        return m_counts[record];
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const {
    return {{IdRole, "id"}, {TitleRole, "title"}, {CountRole, "count"}};
}

QList<int> CategoryListModel::candidateRecords() {
    return inOrder(m_records.size());
}
