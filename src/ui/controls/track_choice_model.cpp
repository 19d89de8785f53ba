/*
 * Keeps a copy of the tracks and two row numbers: the checked row, which choose() moves, and the
 * starting row, which only setTracks() changes. A reset replaces all rows, while a new choice
 * repaints just the two rows whose check changed.
 */
#include "ui/controls/track_choice_model.h"

TrackChoiceModel::TrackChoiceModel(QObject* parent) : QAbstractListModel(parent) {}

void TrackChoiceModel::setTracks(const MediaTrackList& tracks, int currentIndex) {
    beginResetModel();
    m_tracks = tracks;
    m_chosen = currentIndex;
    // Kept apart from m_chosen so that moving the check leaves the opening scroll position alone:
    // starting at 9, initialTopIndex stays 6.
    m_initial = currentIndex;
    endResetModel();
    Q_EMIT chosenIndexChanged();
}

QString TrackChoiceModel::label(const MediaTrack& track) {
    QString text;
    if (track.id == QLatin1String("no"))
        text = qtTrId("off");
    else if (track.id == QLatin1String("auto"))
        text = qtTrId("auto");
    else if (!track.title.isEmpty())
        text = track.title;
    else if (!track.language.isEmpty())
        text = track.language;
    else
        text = qtTrId("unknown");
    return text.toUpper();
}

void TrackChoiceModel::choose(int index) {
    if (index < 0 || index >= m_tracks.size() || index == m_chosen)
        return;
    const int previous = m_chosen;
    m_chosen = index;
    // The old choice can be -1 or lie past the end, since setTracks() takes its index unchecked.
    if (previous >= 0 && previous < m_tracks.size())
        Q_EMIT dataChanged(this->index(previous), this->index(previous), {CheckedRole});
    Q_EMIT dataChanged(this->index(index), this->index(index), {CheckedRole});
    Q_EMIT chosenIndexChanged();
}

int TrackChoiceModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_tracks.size());
}

QVariant TrackChoiceModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case LabelRole:
    case Qt::DisplayRole:
        return label(m_tracks[index.row()]);
    case CheckedRole:
        return index.row() == m_chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackChoiceModel::roleNames() const {
    return {{LabelRole, "label"}, {CheckedRole, "checked"}};
}
