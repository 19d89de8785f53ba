/*
 * Holds the season list and answers the base class's questions about it: how many records there
 * are, what identifies one and which to show. All seasons are shown in list order, so without a
 * row limit the row and record numbers are equal.
 */
#pragma once

#include "data/records/season_model.h"
#include "state/models/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// The season tabs of the open series, in the state's order. A season is known by its number.
class SeasonListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Season lists are fed by their screen's controller")
public:
    enum Role { TitleRole = Qt::UserRole + 1, IconRole, SeasonNumberRole };
    Q_ENUM(Role)

    explicit SeasonListModel(QObject* parent = nullptr);

    void setRecords(const SeasonList& records);
    std::shared_ptr<SeasonModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    // This makes idAt return a season number and rowOf expect one; of seasons sharing a number,
    // rowOf finds the first.
    QString recordId(int record) const override { return m_records[record]->seasonNumber; }
    QList<int> visibleRecords() override { return inOrder(m_records.size()); }

private:
    SeasonList m_records;
};
