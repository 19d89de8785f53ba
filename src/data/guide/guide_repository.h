#pragma once

#include "data/content/channel_programs.h"
#include "data/guide/guide_source_fetch.h"
#include "data/records/channel_model.h"
#include "data/storage/guide_source_settings.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class GuideFile;
class StorageRepository;

// The XMLTV guide of the open M3U playlist: its sources (the list's own addresses, then the ones a
// person added) are imported one after the other on a worker thread into one guide file each,
// asked again only after the automatic-refresh period and then only if changed (ETag,
// Last-Modified). Screens read one channel's programmes at a time from those files; a channel
// takes its programmes from the first source that has any for it.
class GuideRepository : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool importing READ importing NOTIFY progressChanged)
    Q_PROPERTY(qint64 receivedBytes READ receivedBytes NOTIFY progressChanged)
    Q_PROPERTY(qint64 keptProgrammes READ keptProgrammes NOTIFY progressChanged)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY progressChanged)
    Q_PROPERTY(int sourceIndex READ sourceIndex NOTIFY progressChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY progressChanged)
    Q_PROPERTY(int revision READ revision NOTIFY guideChanged)
public:
    // Programmes are kept from the start of a channel's archive (at least a day back) to a week
    // ahead.
    static constexpr int aheadDays = 7;
    static constexpr int defaultTimeoutMs = 15 * 60 * 1000;
    static constexpr int idleTimeoutMs = 60 * 1000;
    static constexpr int announceEveryMs = 100;

    GuideRepository(StorageRepository& storage, QString directory, int timeoutMs = defaultTimeoutMs,
                    QObject* parent = nullptr);
    ~GuideRepository() override;

    bool importing() const { return m_importing; }
    qint64 receivedBytes() const;
    qint64 keptProgrammes() const;
    int sourceCount() const { return m_sourceCount; }
    int sourceIndex() const { return m_sourceIndex; }
    QString problem() const { return m_problem; }
    int revision() const { return m_revision; }

    // Brings the open playlist's guide up to date for these channels. `listAddresses` are the
    // list's own guide addresses; `force` asks every source again whatever its age. A later
    // refresh or `cancel` ends this one where it stands; what it finished stays.
    QCoro::Task<> refresh(ChannelList channels, QStringList listAddresses, bool force = false);
    Q_INVOKABLE void cancel();
    // The channel's programmes at `now`, times moved by its tvg-shift and its source's offset;
    // `onlyArchived` keeps those its archive still holds. No guide: no programmes.
    ChannelPrograms programs(const ChannelModel& channel, qint64 now, bool onlyArchived) const;

Q_SIGNALS:
    void progressChanged();
    // A source's import finished: shown programmes may have changed.
    void guideChanged();

private:
    struct Known {
        QByteArray etag;
        QByteArray lastModified;
        qint64 fetched = 0;
        QByteArray targets;
    };
    QString playlistFolder(const QString& playlistId) const;
    QString sourcePath(const QString& address) const;
    std::shared_ptr<const GuideFile> file(const QString& path) const;
    QHash<QString, Known> readKnown() const;
    void saveKnown(const QHash<QString, Known>& known);
    void setImporting(bool importing);
    static QString outcomeText(const GuideSourceFetch::Outcome& outcome);

    StorageRepository& m_storage;
    GuideSourceSettings m_settings;
    const QString m_directory;
    const int m_timeoutMs;
    QThreadPool m_pool;
    QTimer m_announce;
    quint64 m_generation = 0;
    std::shared_ptr<GuideSourceFetch::Watch> m_watch;
    QString m_folder;
    QList<GuideSource> m_sources;
    mutable QHash<QString, std::shared_ptr<const GuideFile>> m_files;
    bool m_importing = false;
    int m_sourceCount = 0;
    int m_sourceIndex = 0;
    QString m_problem;
    int m_revision = 0;
};
