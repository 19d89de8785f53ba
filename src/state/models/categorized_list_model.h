#pragma once

#include "data/records/pseudo_category.h"
#include "state/models/group_index.h"
#include "state/models/searchable_list_model.h"

#include <functional>

// Items of one category at a time, narrowed by the item search text. A panel category shows its
// items in the chosen sort order; what a pseudo-category holds is the subclass's rule, which
// also gives the counts of the category rows.
class CategorizedListModel : public SearchableListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
public:
    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString& id) {
        setChoice(m_categoryId, id, &CategorizedListModel::categoryIdChanged);
    }

    // What each category row shows as its count: the records of each category id, and of each
    // pseudo-category those that count in it.
    QHash<QString, int> categoryCounts() const;

Q_SIGNALS:
    void categoryIdChanged();

protected:
    using SearchableListModel::SearchableListModel;

    // Whether the record counts in the pseudo-category; for None, whether it counts at all in its
    // own category.
    virtual bool countsIn(PseudoCategory::Kind kind, int record) const = 0;
    virtual QList<int> pseudoCategoryRecords(PseudoCategory::Kind kind) = 0;
    // The records the test keeps, in the sort order chosen.
    virtual QList<int> sortedRecords(const std::function<bool(int)>& keep) = 0;

    // Indexes titles and category ids of new records, handing each also to `also`, in one pass.
    template <typename List, typename Also> void indexRecords(const List& records, Also also) {
        m_categories.clear();
        m_categories.reserve(records.size());
        SearchableListModel::indexRecords(records, [this, &also](const auto& item) {
            m_categories.append(item.categoryId);
            also(item);
        });
    }
    const GroupIndex& categories() const { return m_categories; }

private:
    QList<int> candidateRecords() final;

    GroupIndex m_categories;
    QString m_categoryId = PseudoCategory::idOf(PseudoCategory::All);
};
