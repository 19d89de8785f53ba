/*
 * Decides which records the chosen category shows and what count each category row gets.
 * Pseudo-categories are left to the subclass, while other ids are resolved through the group
 * index.
 */
#include "state/models/categorized_list_model.h"

QList<int> CategorizedListModel::candidateRecords() {
    const PseudoCategory::Kind kind = PseudoCategory::of(m_categoryId);
    if (kind != PseudoCategory::None)
        return pseudoCategoryRecords(kind);
    const int category = m_categories.groupOf(m_categoryId);
    // An id that has no group gives an empty list.
    if (category < 0)
        return {};
    return sortedRecords([this, category](int record) { return m_categories.groupAt(record) == category; });
}

QHash<QString, int> CategorizedListModel::categoryCounts() const {
    QHash<QString, int> counts =
        m_categories.sizes([this](qsizetype record) { return countsIn(PseudoCategory::None, int(record)); });
    const int records = int(recordCount());
    for (const auto kind : {PseudoCategory::All, PseudoCategory::Recent, PseudoCategory::ContinueWatching,
                            PseudoCategory::Favorites}) {
        // Each kind takes its own pass, so 1,000 records mean 4,000 countsIn() calls, each adding
        // 0 or 1.
        int count = 0;
        for (int record = 0; record < records; ++record)
            count += countsIn(kind, record);
        counts.insert(PseudoCategory::idOf(kind), count);
    }
    return counts;
}
