#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

// What every list of records on a screen shares. The rows on display are positions into the
// record list the feeder gave; a record keeps its row number in a table, and each id its first
// record, so a record replaced by a marked copy repaints its one row without a search. The id table is
// built on first use: a catalogue loads without it, and most lists never need it.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;

    // Empty past the end.
    Q_INVOKABLE QString idAt(int row) const;
    // The row showing the first record with this id (the one stores replace); -1 when that
    // record is not shown.
    Q_INVOKABLE int rowOf(const QString& id) const;
    // Chooses the rows again from the records as they are now, e.g. after an unlike while the
    // favourites are shown; the view is reset only when the rows differ.
    Q_INVOKABLE void refilter();
    // Shows only the first `limit` rows in display order; -1 shows all.
    void setRowLimit(int limit);

Q_SIGNALS:
    void countChanged();

protected:
    explicit RecordListModel(QObject* parent);

    virtual qsizetype recordCount() const = 0;
    virtual QString recordId(int record) const = 0;
    // The records to show, in display order, each at most once.
    virtual QList<int> visibleRecords() = 0;
    // The roles a change in place can alter; empty for all.
    virtual QList<int> markRoles() const { return {}; }

    // Runs the subclass's swap of its records inside one model reset and rebuilds the lookups.
    void replaceRecords(const std::function<void()>& swap);
    // The record shown at the index, -1 for an index that is not a row of this model.
    int recordOf(const QModelIndex& index) const;
    int recordAtRow(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : -1; }
    // The subclass's record shown at a row or index; null when there is none.
    template <typename Record>
    std::shared_ptr<Record> recordIn(const QList<std::shared_ptr<Record>>& records, int row) const {
        const int record = recordAtRow(row);
        return record < 0 ? nullptr : records[record];
    }
    template <typename Record>
    const Record* recordIn(const QList<std::shared_ptr<Record>>& records, const QModelIndex& index) const {
        const int record = recordOf(index);
        return record < 0 ? nullptr : records[record].get();
    }
    int firstRecordOf(const QString& id) const;
    // The record was replaced by one that differs only in its marks: its row, when shown, is
    // repainted. The rows stay as they are even when the change would now keep the record out.
    void repaintRecord(int record);
    // Puts `replacement` in place of the first record with its id and repaints that record.
    template <typename Record>
    void replaceById(QList<std::shared_ptr<Record>>& records, const std::shared_ptr<Record>& replacement) {
        const int record = replacement ? firstRecordOf(replacement->id) : -1;
        if (record < 0)
            return;
        records[record] = replacement;
        repaintRecord(record);
    }
    int rowOfRecord(int record) const { return m_rowOfRecord[record]; }
    // Every record in the feeder's order.
    static QList<int> inOrder(qsizetype records);

    // Sets a field that decides the rows; on a change tells QML and chooses the rows again.
    template <typename Value, typename Model>
    void setChoice(Value& field, const Value& value, void (Model::*changed)()) {
        if (field == value)
            return;
        field = value;
        Q_EMIT(static_cast<Model*>(this)->*changed)();
        refilter();
    }

private:
    void takeRows(QList<int> rows);
    QList<int> limitedRows();

    QList<int> m_rows;                             // row -> record
    int m_rowLimit = -1;
    std::vector<int> m_rowOfRecord;                // record -> row, -1 when not shown
    mutable QHash<QString, int> m_firstRecordOfId; // empty until asked
};
