/*
 * Keeps a two-way map between the rows on display and positions in a subclass's record list. Rows
 * come from visibleRecords, are cut by limitedRows and stored by takeRows, which updates both
 * directions together. New records go through replaceRecords, a changed choice or limit through
 * refilter, and a single changed record through repaintRecord, which leaves the rows alone.
 */
#include "state/models/record_list_model.h"

#include <numeric>

RecordListModel::RecordListModel(QObject* parent) : QAbstractListModel(parent) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QString RecordListModel::idAt(int row) const {
    const int record = recordAtRow(row);
    return record < 0 ? QString() : recordId(record);
}

int RecordListModel::rowOf(const QString& id) const {
    const int record = firstRecordOf(id);
    return record < 0 ? -1 : m_rowOfRecord[record];
}

void RecordListModel::repaintRecord(int record) {
    const int row = record >= 0 && record < int(m_rowOfRecord.size()) ? m_rowOfRecord[record] : -1;
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, markRoles());
}

void RecordListModel::setRowLimit(int limit) {
    if (m_rowLimit == limit)
        return;
    m_rowLimit = limit;
    refilter();
}

QList<int> RecordListModel::limitedRows() {
    QList<int> rows = visibleRecords();
    // A negative limit skips the cut, while 0 leaves no rows at all.
    if (m_rowLimit >= 0 && rows.size() > m_rowLimit)
        rows.resize(m_rowLimit);
    return rows;
}

void RecordListModel::refilter() {
    QList<int> rows = limitedRows();
    // Two empty lists are compared apart: Qt 6.4 compares them with memcmp on null data.
    if (rows.isEmpty() ? m_rows.isEmpty() : rows == m_rows)
        return;
    const qsizetype before = m_rows.size();
    beginResetModel();
    takeRows(std::move(rows));
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

void RecordListModel::replaceRecords(const std::function<void()>& swap) {
    const qsizetype before = m_rows.size();
    beginResetModel();
    swap();
    // The table holds positions in the old records; once empty, it is rebuilt by the next
    // firstRecordOf.
    m_firstRecordOfId.clear();
    // Emptied before takeRows, which would otherwise use the old record numbers as positions in a
    // table now sized for the new records.
    m_rows.clear();
    m_rowOfRecord.assign(recordCount(), -1);
    takeRows(limitedRows());
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int RecordListModel::firstRecordOf(const QString& id) const {
    if (m_firstRecordOfId.isEmpty()) {
        const int records = int(recordCount());
        m_firstRecordOfId.reserve(records);
        // Backwards, so that of equal ids the first record is the one left in the table.
        for (int record = records - 1; record >= 0; --record)
            m_firstRecordOfId.insert(recordId(record), record);
    }
    return m_firstRecordOfId.value(id, -1);
}

QList<int> RecordListModel::inOrder(qsizetype records) {
    QList<int> rows(records);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

int RecordListModel::recordOf(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return -1;
    return m_rows[index.row()];
}

void RecordListModel::takeRows(QList<int> rows) {
    // Clearing just the rows shown so far avoids a pass over every record. When rows {4, 7} become
    // {7}, record 4 goes to -1 and record 7 moves from row 1 to row 0.
    for (const int record : std::as_const(m_rows))
        m_rowOfRecord[record] = -1;
    m_rows = std::move(rows);
    for (int row = 0; row < m_rows.size(); ++row)
        m_rowOfRecord[m_rows[row]] = row;
}
