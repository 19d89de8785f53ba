/*
 * Holds a movie's cast as shared records and tells the base class how many there are, what each
 * one's id is and which to show. It applies no filter of its own.
 */
#pragma once

#include "data/records/cast_model.h"
#include "state/models/record_list_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The cast row of a movie, in TMDB's billing order.
class CastListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cast lists are fed by their screen's controller")
public:
    // Starts above Qt::UserRole (256), clear of Qt's built-in roles, so IdRole is 257.
    enum Role { IdRole = Qt::UserRole + 1, NameRole, IconRole };
    Q_ENUM(Role)

    explicit CastListModel(QObject* parent = nullptr);

    void setRecords(const QList<std::shared_ptr<CastModel>>& records);
    std::shared_ptr<CastModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    // Unchecked: the record must be an index into m_records.
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> visibleRecords() override { return inOrder(m_records.size()); }

private:
    QList<std::shared_ptr<CastModel>> m_records;
};
