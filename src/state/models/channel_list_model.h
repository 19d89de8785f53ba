#pragma once

#include "data/records/channel_model.h"
#include "state/models/categorized_list_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The live channels of one category, narrowed by the channel search text and ordered by the
// live sort setting. "all" holds every channel, "favorites" the liked ones, "recent" the
// watched ids in the order of the watched list (never re-sorted), though its row counts the
// channels marked watched; any other id the channels of that category. With archivedOnly
// (catch-up) only channels with an archive are kept or counted.
class ChannelListModel : public CategorizedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Channel lists are fed by their screen's controller")
    Q_PROPERTY(Sort sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(bool archivedOnly READ archivedOnly WRITE setArchivedOnly NOTIFY archivedOnlyChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        NumberRole, // the channel's own number, else row + 1
        LikedRole,
        WatchedRole,
        ArchivedRole,
        CategoryIdRole,
        FailedRole,
    };
    Q_ENUM(Role)
    // The stored live sort: "default", "a-z", "z-a"; titles compare lower-cased.
    enum class Sort { PanelOrder, TitleAscending, TitleDescending };
    Q_ENUM(Sort)

    explicit ChannelListModel(QObject* parent = nullptr);

    void setRecords(const ChannelList& records);
    // Puts a newly marked copy in place of the record with its id and repaints its row.
    void replaceRecord(const std::shared_ptr<ChannelModel>& replacement) {
        replaceById(m_records, replacement);
    }
    // The watched channel ids, latest first, as the store keeps them.
    void setRecentIds(const QStringList& ids);
    Sort sort() const { return m_sort; }
    void setSort(Sort sort) { setChoice(m_sort, sort, &ChannelListModel::sortChanged); }
    bool archivedOnly() const { return m_archivedOnly; }
    void setArchivedOnly(bool archivedOnly) {
        setChoice(m_archivedOnly, archivedOnly, &ChannelListModel::archivedOnlyChanged);
    }
    std::shared_ptr<ChannelModel> recordAt(int row) const { return recordIn(m_records, row); }
    // The number the row shows: the channel's own, else its position from 1.
    QString numberAt(int row) const;
    // The first row whose shown number is `digits`, leading zeros aside ("007" finds "7"); -1 when
    // none. Only digits are dialled, so a sub-channel number such as "10.1" is never found.
    int rowOfNumber(const QString& digits) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sortChanged();
    void archivedOnlyChanged();

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> markRoles() const override { return {LikedRole, WatchedRole, FailedRole}; }
    bool countsIn(PseudoCategory::Kind kind, int record) const override;
    QList<int> pseudoCategoryRecords(PseudoCategory::Kind kind) override;
    QList<int> sortedRecords(const std::function<bool(int)>& keep) override;

private:
    bool kept(int record) const { return !m_archivedOnly || m_records[record]->tvArchived; }
    QList<int> recentRecords() const;

    ChannelList m_records;
    QStringList m_recentIds;
    Sort m_sort = Sort::PanelOrder;
    bool m_archivedOnly = false;
};
