#pragma once

#include "data/records/episode_model.h"
#include "state/models/group_index.h"
#include "state/models/searchable_list_model.h"

#include <QtQml/qqmlregistration.h>

// The episodes of the selected season (those whose `season` equals its number), in the state's
// order, narrowed by the episode search text.
class EpisodeListModel : public SearchableListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Episode lists are fed by their screen's controller")
    Q_PROPERTY(QString seasonNumber READ seasonNumber WRITE setSeasonNumber NOTIFY seasonNumberChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        SeasonRole,
        DurationRole, // seconds, as the record holds them
        OverviewRole,
        WatchedRole,
        ProgressRole,
    };
    Q_ENUM(Role)

    explicit EpisodeListModel(QObject* parent = nullptr);

    void setRecords(const EpisodeList& records);
    // Puts a changed copy in place of the record at `record` (same id, same season) and repaints
    // its row.
    void replaceRecord(int record, const std::shared_ptr<EpisodeModel>& replacement);
    QString seasonNumber() const { return m_seasonNumber; }
    void setSeasonNumber(const QString& number) {
        setChoice(m_seasonNumber, number, &EpisodeListModel::seasonNumberChanged);
    }
    std::shared_ptr<EpisodeModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void seasonNumberChanged();

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> candidateRecords() override;
    QList<int> markRoles() const override { return {WatchedRole, ProgressRole}; }

private:
    EpisodeList m_records;
    GroupIndex m_seasons;
    QString m_seasonNumber;
};
