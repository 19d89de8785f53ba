#pragma once

#include "player/media_track.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of the track chooser: one per track with its upper-cased label and the check on the
// chosen row. Tapping a row only moves the check; the owner reads chosenIndex on OK.
class TrackChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenIndexChanged)
    Q_PROPERTY(int initialTopIndex READ initialTopIndex NOTIFY chosenIndexChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, CheckedRole };

    explicit TrackChoiceModel(QObject* parent = nullptr);

    void setTracks(const MediaTrackList& tracks, int currentIndex);
    // The row text: `off` for "no", `auto` for "auto", else title, language or `unknown`.
    static QString label(const MediaTrack& track);

    int chosenIndex() const { return m_chosen; }
    // The row shown at the top when the chooser opens: three above a current track past 7.
    int initialTopIndex() const { return m_initial > 7 ? m_initial - 3 : 0; }
    Q_INVOKABLE void choose(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void chosenIndexChanged();

private:
    MediaTrackList m_tracks;
    int m_chosen = -1;
    int m_initial = -1;
};
