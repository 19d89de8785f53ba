/*
 * Keeps one guide file per source of the open playlist and answers a channel's programmes from
 * them. `refresh` picks the sources that are due, runs each as a job on a one-thread pool and
 * awaits it, then records the result and drops the cached file so that readers open the new one.
 * `programs` walks the same source list through that cache. A generation counter ties a suspended
 * `refresh` to the latest call, and a shared watch carries progress out of the worker and the stop
 * request in. `refresh` has to run first, since it sets the folder and the source list.
 */
#include "data/guide/guide_repository.h"

#include "core/log/shell_log.h"
#include "data/guide/guide_file.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtConcurrent>
#include <cmath>

namespace {

constexpr qint64 daySeconds = 24 * 3600;

// What a guide file was matched against: another set of channels needs a new import even when
// the source itself did not change.
QByteArray targetsDigest(const QList<GuideChannelTarget>& targets) {
    // `keepFrom` is left out because it moves with the clock: with it the digest would differ at
    // every refresh and no source would ever count as recent.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const GuideChannelTarget& target : targets) {
        for (const QString* text : {&target.key, &target.guideId, &target.guideName, &target.name}) {
            hash.addData(text->toUtf8());
            // The separator keeps neighbouring texts apart: "ab", "c" and "a", "bc" would
            // otherwise hash alike.
            hash.addData(QByteArrayView("\n", 1));
        }
    }
    return hash.result().toHex();
}

// Rounds instead of truncating, so a fraction that is inexact in binary still gives the whole
// second; 5.5 hours gives 19800, and negative shifts work too.
qint64 shiftSeconds(double hours) {
    return qint64(std::llround(hours * 3600.0));
}

QString base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// A setting that is missing, not a number, zero or negative counts as one day.
int refreshPeriodDays(const StorageRepository& storage) {
    bool ok = false;
    const int days = storage.getCoreData(StorageKeys::contentUpdatePeriod).toInt(&ok);
    return ok && days > 0 ? days : 1;
}

} // namespace

GuideRepository::GuideRepository(StorageRepository& storage, QString directory, int timeoutMs, QObject* parent)
    : QObject(parent), m_storage(storage), m_settings(storage), m_directory(std::move(directory)),
      m_timeoutMs(timeoutMs) {
    // One thread means a cancelled job has to return before the next one starts, so two jobs never
    // write the same guide file at once.
    m_pool.setMaxThreadCount(1);
    m_announce.setInterval(announceEveryMs);
    connect(&m_announce, &QTimer::timeout, this, &GuideRepository::progressChanged);
}

GuideRepository::~GuideRepository() {
    // The stop flag has to be set before the wait, or the wait would last as long as the running
    // download.
    cancel();
    m_pool.waitForDone();
}

qint64 GuideRepository::receivedBytes() const {
    return m_watch ? m_watch->received.load() : 0;
}

qint64 GuideRepository::keptProgrammes() const {
    return m_watch ? m_watch->kept.load() : 0;
}

QString GuideRepository::playlistFolder(const QString& playlistId) const {
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(playlistId.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return m_directory + QStringLiteral("/guides/") + name;
}

QString GuideRepository::sourcePath(const QString& address) const {
    const QByteArray digest = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(digest.left(20)) + QStringLiteral(".guide");
}

// Opens each file once and keeps the result, a null one included, so a missing guide is not looked
// for on every call. `refresh` clears the cache at its start and removes a path after its job.
std::shared_ptr<const GuideFile> GuideRepository::file(const QString& path) const {
    const auto found = m_files.constFind(path);
    if (found != m_files.constEnd())
        return *found;
    std::shared_ptr<const GuideFile> opened = GuideFile::open(path);
    m_files.insert(path, opened);
    return opened;
}

QHash<QString, GuideRepository::Known> GuideRepository::readKnown() const {
    QHash<QString, Known> known;
    // Text that does not parse gives an empty object, so every source is then asked again.
    const QJsonObject stored = QJsonDocument::fromJson(m_storage.getUtf8Data(StorageKeys::guideState)).object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        known.insert(it.key(), Known{entry.value(QLatin1String("etag")).toString().toUtf8(),
                                     entry.value(QLatin1String("lastModified")).toString().toUtf8(),
                                     qint64(entry.value(QLatin1String("fetched")).toDouble()),
                                     entry.value(QLatin1String("targets")).toString().toUtf8()});
    }
    return known;
}

void GuideRepository::saveKnown(const QHash<QString, Known>& known) {
    QJsonObject stored;
    for (auto it = known.begin(); it != known.end(); ++it) {
        stored.insert(it.key(), QJsonObject{{QLatin1String("etag"), QString::fromUtf8(it->etag)},
                                            {QLatin1String("lastModified"), QString::fromUtf8(it->lastModified)},
                                            {QLatin1String("fetched"), double(it->fetched)},
                                            {QLatin1String("targets"), QString::fromUtf8(it->targets)}});
    }
    m_storage.saveUtf8Data(StorageKeys::guideState, QJsonDocument(stored).toJson(QJsonDocument::Compact));
}

void GuideRepository::setImporting(bool importing) {
    // Repeated calls emit nothing: from one source to the next the state stays true, and the
    // timer's next tick announces the new index and counters.
    if (m_importing == importing)
        return;
    m_importing = importing;
    if (importing)
        m_announce.start();
    else
        m_announce.stop();
    Q_EMIT progressChanged();
}

QString GuideRepository::outcomeText(const GuideSourceFetch::Outcome& outcome) {
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("d MMM HH:mm"));
    switch (outcome.kind) {
    case GuideSourceFetch::Outcome::Kind::Imported:
        return QStringLiteral("%1 programmes for %2 channels, %3")
            .arg(outcome.programmes)
            .arg(outcome.matchedChannels)
            .arg(when);
    case GuideSourceFetch::Outcome::Kind::Unchanged:
        return QStringLiteral("unchanged, %1").arg(when);
    case GuideSourceFetch::Outcome::Kind::Failed:
        break;
    }
    // Both texts go in with one `arg` call, so a "%2" inside the error is not taken for a
    // placeholder.
    return QStringLiteral("failed: %1, %2").arg(outcome.error, when);
}

void GuideRepository::cancel() {
    // A `refresh` suspended on its worker compares this number when it resumes, and returns
    // without touching the newer state.
    ++m_generation;
    if (m_importing)
        qCInfo(lcShell) << "guide: cancelled";
    if (m_watch)
        m_watch->stop.store(true);
    setImporting(false);
}

QCoro::Task<> GuideRepository::refresh(ChannelList channels, QStringList listAddresses, bool force) {
    QPointer<GuideRepository> self(this);
    cancel();
    // Taken after `cancel`, which has just raised it, so only a later `cancel` or `refresh` makes
    // it differ.
    const quint64 generation = m_generation;
    const QString playlistId = m_storage.dataPlaylistId();
    if (playlistId.isEmpty())
        co_return;
    m_settings.rememberListAddresses(playlistId, listAddresses);
    m_sources = m_settings.sources(playlistId);
    m_folder = playlistFolder(playlistId);
    m_files.clear();
    m_problem.clear();
    QDir().mkpath(m_folder);
    // The stored guide of this playlist shows at once, before any source is asked again.
    ++m_revision;
    Q_EMIT guideChanged();

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<GuideChannelTarget> targets;
    targets.reserve(channels.size());
    for (const std::shared_ptr<ChannelModel>& channel : channels) {
        const M3uChannelInfo* info = channel->m3u.get();
        // A channel with no archive still keeps one day back; with 7 catch-up days `keepFrom` is
        // now - 604800.
        const int archiveDays = info ? std::max(1, info->catchUp.days) : 1;
        targets.append(GuideChannelTarget{channel->id, info ? info->guideId : QString(),
                                          info ? info->guideName : QString(), channel->title,
                                          now - archiveDays * daySeconds});
    }
    const QByteArray digest = targetsDigest(targets);
    const qint64 periodSeconds = refreshPeriodDays(m_storage) * daySeconds;
    QHash<QString, Known> known = readKnown();

    m_sourceCount = int(m_sources.size());
    // A fresh watch puts the counters back to zero even when every source turns out to be recent.
    m_watch = std::make_shared<GuideSourceFetch::Watch>();
    for (int index = 0; index < m_sources.size(); ++index) {
        const GuideSource source = m_sources.at(index);
        const QString path = sourcePath(source.address);
        const Known before = known.value(source.address);
        // The old file is usable only if it exists and was matched against these same channels.
        // Otherwise the job gets no ETag or date, because a "not modified" answer would leave the
        // new channels without a guide.
        const bool sameChannels = before.targets == digest && QFileInfo::exists(path);
        // With a period of one day, a source fetched 23 hours ago (82800 < 86400) is skipped.
        if (!force && sameChannels && now - before.fetched < periodSeconds) {
            qCInfo(lcShell).noquote() << "guide:" << (index + 1) << "of" << m_sources.size() << "is recent";
            continue;
        }
        GuideSourceFetch::Job job{source.address,
                                  path,
                                  sameChannels ? before.etag : QByteArray(),
                                  sameChannels ? before.lastModified : QByteArray(),
                                  targets,
                                  GuideImport::Limits{now + aheadDays * daySeconds},
                                  m_timeoutMs,
                                  idleTimeoutMs};
        m_sourceIndex = index;
        m_watch = std::make_shared<GuideSourceFetch::Watch>();
        setImporting(true);
        std::shared_ptr<GuideSourceFetch::Watch> watch = m_watch;
        // The job is copied and the watch shared, so the worker uses nothing of this object, and
        // its stop flag stays valid after a newer refresh replaces `m_watch`.
        auto running = QtConcurrent::run(&m_pool, [job, watch] { return GuideSourceFetch::run(job, *watch); });
        const GuideSourceFetch::Outcome outcome = co_await running;
        // `self` is tested first: the repository may have been destroyed during the wait, and then
        // `m_generation` must not be read.
        if (!self || generation != m_generation)
            co_return;
        m_settings.setOutcome(playlistId, source.address, outcomeText(outcome));
        qCInfo(lcShell).noquote() << "guide:" << (index + 1) << "of" << m_sources.size()
                                  << outcomeText(outcome).section(QLatin1Char(','), 0, -2);
        if (outcome.kind == GuideSourceFetch::Outcome::Kind::Failed) {
            m_problem = outcome.error;
        } else {
            // A failed source keeps its old record, so its age still counts from the last success.
            // Saving after each source preserves finished ones if a later one is cancelled.
            known.insert(source.address, Known{outcome.etag, outcome.lastModified, now, digest});
            saveKnown(known);
        }
        // Needed after a failure too, since a failed job may have stored a partial guide.
        m_files.remove(path);
        ++m_revision;
        Q_EMIT guideChanged();
    }
    setImporting(false);
}

ChannelPrograms GuideRepository::programs(const ChannelModel& channel, qint64 now, bool onlyArchived) const {
    ChannelPrograms result;
    const M3uChannelInfo* info = channel.m3u.get();
    for (const GuideSource& source : m_sources) {
        const std::shared_ptr<const GuideFile> guide = file(sourcePath(source.address));
        if (!guide)
            continue;
        const QList<GuideProgramme> programmes = guide->programmes(channel.id);
        if (programmes.isEmpty())
            continue;
        // Both shifts add up: a channel shift of 2 hours and a source offset of -0.5 move every
        // time by 5400 seconds.
        const qint64 shift = shiftSeconds((info ? info->guideShiftHours : 0) + source.offsetHours);
        const int archiveDays = channel.tvArchived && info ? info->catchUp.days : 0;
        const qint64 archiveFrom = now - archiveDays * daySeconds;
        for (const GuideProgramme& programme : programmes) {
            auto model = std::make_shared<ProgramModel>();
            const qint64 start = programme.start + shift;
            const qint64 stop = programme.stop + shift;
            model->id = QString::number(start);
            model->title = base64(programme.title);
            model->description = base64(programme.description.isEmpty() ? programme.subTitle
                                                                         : programme.description);
            model->startTimestamp = QString::number(start);
            model->stopTimestamp = QString::number(stop);
            // The start alone decides, so a programme still on air counts as archived. With 3
            // archive days the start must lie in [now - 259200, now).
            model->hasArchive = archiveDays > 0 && start >= archiveFrom && start < now;
            // Skipped before the on-air test, so an archive-only result has a current programme
            // only if that one is archived.
            if (onlyArchived && !model->hasArchive)
                continue;
            if (!result.currentProgram && model->onAirAt(now))
                result.currentProgram = model;
            result.programs.append(std::move(model));
        }
        // Reached once a source has programmes for the channel, even if the archive filter dropped
        // them all; sources are never mixed.
        break;
    }
    return result;
}
