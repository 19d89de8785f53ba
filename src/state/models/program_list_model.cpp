/*
 * Exposes programme records to a view by role, one row per record in the order given. setRecords
 * swaps the list inside the base class's reset, and data gets from an index back to its record
 * through recordIn.
 */
#include "state/models/program_list_model.h"

ProgramListModel::ProgramListModel(QObject* parent) : RecordListModel(parent) {}

void ProgramListModel::setRecords(const ProgramList& records) {
    // The assignment must run inside replaceRecords, which calls recordCount() and
    // visibleRecords() right after it and needs them to see the new list.
    replaceRecords([&] { m_records = records; });
}

QVariant ProgramListModel::data(const QModelIndex& index, int role) const {
    const ProgramModel* program = recordIn(m_records, index);
    if (!program)
        return {};
    switch (role) {
    case IdRole:
        return program->id;
    case TitleRole:
        return program->title;
    case StartRole:
        return program->startSeconds();
    case StopRole:
        return program->stopSeconds();
    case DescriptionRole:
        return program->description;
    case ArchivedRole:
        return program->hasArchive;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProgramListModel::roleNames() const {
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {StartRole, "start"},
            {StopRole, "stop"},
            {DescriptionRole, "description"},
            {ArchivedRole, "archived"}};
}
