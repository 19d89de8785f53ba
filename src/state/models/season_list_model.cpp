/*
 * Exposes season records to a view by role, with setRecords swapping the list inside the base
 * class's model reset and data resolving each index through recordIn.
 */
#include "state/models/season_list_model.h"

SeasonListModel::SeasonListModel(QObject* parent) : RecordListModel(parent) {}

void SeasonListModel::setRecords(const SeasonList& records) {
    replaceRecords([&] { m_records = records; });
}

QVariant SeasonListModel::data(const QModelIndex& index, int role) const {
    const SeasonModel* season = recordIn(m_records, index);
    // Null for an index that is not a row of this model, which then reads as an empty value.
    if (!season)
        return {};
    switch (role) {
    case TitleRole:
        return season->title;
    case IconRole:
        return season->icon;
    case SeasonNumberRole:
        return season->seasonNumber;
    default:
        return {};
    }
}

QHash<int, QByteArray> SeasonListModel::roleNames() const {
    return {{TitleRole, "title"}, {IconRole, "icon"}, {SeasonNumberRole, "seasonNumber"}};
}
