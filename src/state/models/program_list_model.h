#pragma once

#include "data/records/program_model.h"
#include "state/models/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// EPG programmes in time order. Title and description stay base64 as the records hold them;
// the screen decodes the few it shows.
class ProgramListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Programme lists are fed by their screen's controller")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        StartRole, // epoch seconds as a number, 0 when the record's text is not one
        StopRole,
        DescriptionRole,
        ArchivedRole,
    };
    Q_ENUM(Role)

    explicit ProgramListModel(QObject* parent = nullptr);

    void setRecords(const ProgramList& records);
    std::shared_ptr<ProgramModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> visibleRecords() override { return inOrder(m_records.size()); }

private:
    ProgramList m_records;
};
