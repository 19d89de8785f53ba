#pragma once

#include "data/records/content_model.h"
#include "state/models/categorized_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

// The movies or series of one category, narrowed by the item search text and sorted by the
// browser's sort entry. "all" holds every item, "continue-watching" those with progress above
// 0, "favorites" the liked ones, "recent" the watched ones; any other id the items of that
// category. In "continue-watching" and "recent" the item played last comes first.
class ContentListModel : public CategorizedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Content lists are fed by their screen's controller")
    Q_PROPERTY(Sort sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(
        QString lastContinuedId READ lastContinuedId WRITE setLastContinuedId NOTIFY lastContinuedIdChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        RatingRole,
        AddedRole,
        LikedRole,
        WatchedRole,
        ProgressRole,
    };
    Q_ENUM(Role)
    // The entries of the sort control, in its order.
    enum class Sort {
        ByAdded,        // `added` as an integer, largest first; not a number counts 0
        ByNumber,       // the order of the records as given
        ByRating,       // `rating` as a number, largest first; empty or not a number counts 0
        TitleAscending, // lower-cased title
        TitleDescending,
    };
    Q_ENUM(Sort)

    explicit ContentListModel(QObject* parent = nullptr);

    void setRecords(const ContentList& records);
    // Puts a newly marked copy in place of the record with its id and repaints its row.
    void replaceRecord(const std::shared_ptr<ContentModel>& replacement) {
        replaceById(m_records, replacement);
    }
    Sort sort() const { return m_sort; }
    void setSort(Sort sort) { setChoice(m_sort, sort, &ContentListModel::sortChanged); }
    // The movie (or series) of the first continue-watching entry; empty for none.
    QString lastContinuedId() const { return m_lastContinuedId; }
    void setLastContinuedId(const QString& id) {
        setChoice(m_lastContinuedId, id, &ContentListModel::lastContinuedIdChanged);
    }
    std::shared_ptr<ContentModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sortChanged();
    void lastContinuedIdChanged();

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> markRoles() const override { return {LikedRole, WatchedRole, ProgressRole}; }
    bool countsIn(PseudoCategory::Kind kind, int record) const override;
    QList<int> pseudoCategoryRecords(PseudoCategory::Kind kind) override;
    QList<int> sortedRecords(const std::function<bool(int)>& keep) override;

private:
    const std::vector<int>& byAdded();
    const std::vector<int>& byRating();
    void moveLastContinuedFirst(QList<int>& rows) const;

    ContentList m_records;
    std::vector<qint64> m_addedNumbers; // read with the titles: the first order shown needs them
    std::vector<int> m_byAdded;         // orders computed on first use
    std::vector<int> m_byRating;
    Sort m_sort = Sort::ByAdded;
    QString m_lastContinuedId;
};
