/*
 * Serves a list of movie records to views as id, title and icon, replaced as a whole by
 * setRecords().
 */
#include "state/models/cast_movie_list_model.h"

CastMovieListModel::CastMovieListModel(QObject* parent) : RecordListModel(parent) {}

void CastMovieListModel::setRecords(const QList<std::shared_ptr<CastMovieModel>>& records) {
    // The assignment is passed as a callback, leaving the base class to run it within its own
    // replacement steps.
    replaceRecords([&] { m_records = records; });
}

QVariant CastMovieListModel::data(const QModelIndex& index, int role) const {
    const CastMovieModel* movie = recordIn(m_records, index);
    if (!movie)
        return {};
    switch (role) {
    case IdRole:
        return movie->id;
    case TitleRole:
        return movie->title;
    case IconRole:
        return movie->icon;
    default:
        return {};
    }
}

QHash<int, QByteArray> CastMovieListModel::roleNames() const {
    return {{IdRole, "id"}, {TitleRole, "title"}, {IconRole, "icon"}};
}
