/*
 * Serves cast records to views by role, replacing the whole list at once through the base class.
 */
#include "state/models/cast_list_model.h"

CastListModel::CastListModel(QObject* parent) : RecordListModel(parent) {}

void CastListModel::setRecords(const QList<std::shared_ptr<CastModel>>& records) {
    replaceRecords([&] { m_records = records; });
}

QVariant CastListModel::data(const QModelIndex& index, int role) const {
    const CastModel* cast = recordIn(m_records, index);
    // Without a record for the index, the view gets an invalid QVariant.
    if (!cast)
        return {};
    switch (role) {
    case IdRole:
        return cast->id;
    case NameRole:
        return cast->name;
    case IconRole:
        return cast->icon;
    default:
        return {};
    }
}

QHash<int, QByteArray> CastListModel::roleNames() const {
    // QML delegates read the roles under these names.
    return {{IdRole, "id"}, {NameRole, "name"}, {IconRole, "icon"}};
}
