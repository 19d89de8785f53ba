#pragma once

#include "core/net/http_client.h"
#include "core/util/contents_type.h"
#include "data/content/channel_programs.h"
#include "data/content/content_marks.h"
#include "data/content/load_progress.h"
#include "data/content/m3u_contents.h"
#include "data/guide/guide_repository.h"
#include "data/records/cast_model.h"
#include "data/records/cast_movie_model.h"
#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUrl>
#include <optional>

class AppConfiguration;
class DeviceSession;
class PanelSession;
class StorageRepository;

// The one client for content: the panel's categories, streams, EPG and details, TMDB cast data,
// and M3U lists. Panel answers are cached raw in the playlist's data box until the refresh period
// has passed. Every operation turns a failure into its empty result.
class ContentRepository {
public:
    static constexpr int defaultTimeoutMs = 180 * 1000;
    // Largest answers taken. A panel's list of 100k movies is about 40 MB and the simulator's
    // 150k-movie list about 100 MB; M3U lists of that size are of the same order. A channel's
    // guide table or a series with thousands of episodes stays within a few megabytes, and a
    // TMDB credits answer is tens of kilobytes even for a large cast: anything far beyond is no
    // answer of theirs.
    static constexpr qint64 listMaxBytes = 256LL << 20;
    static constexpr qint64 detailMaxBytes = 16LL << 20;
    static constexpr qint64 tmdbMaxBytes = 4LL << 20;

    // `timeoutMs` is the most any one request may take, from sending to the last byte.
    ContentRepository(StorageRepository& storage, const PanelSession& panel, const DeviceSession& device,
                      const AppConfiguration& configuration, int timeoutMs = defaultTimeoutMs);
    virtual ~ContentRepository();
    ContentRepository(const ContentRepository&) = delete;
    ContentRepository& operator=(const ContentRepository&) = delete;

    // Ends the requests in flight as failures and fails later ones (see HttpClient::close); the
    // program calls it as it shuts down.
    void endRequests();
    // What the running content load is doing; the splash and the playlist switch show it.
    LoadProgress& progress() { return m_progress; }
    // The XMLTV guide of an M3U playlist, which stands in for the panel's EPG.
    GuideRepository& guide() { return m_guide; }
    // Ends the downloads of the running load as failures, and nothing the load fetched is stored:
    // a later load may already have opened another playlist's data box. The stored lists stay.
    void cancelLoads();
    // The next load fetches every list anew. The stored ones are replaced only by a whole answer,
    // so a refresh that fails or is cancelled loses nothing: the load after it finds them again.
    void requestRefresh();
    // The progress row of a kind's lists, and of an M3U list.
    static QString listName(ContentsType type);
    static inline const QString m3uListName = QStringLiteral("playlist");

    // Cached JSON text of one list under `key`; empty `data` means "fetch it".
    struct SavedData {
        QString key;
        QByteArray data;
    };

    // The loads a state holder makes; virtual so its tests can stand in for the panel.
    virtual QCoro::Task<QList<std::shared_ptr<CategoryModel>>> getCategories(ContentsType type);
    virtual QCoro::Task<QList<std::shared_ptr<ContentModel>>> getContents(ContentsType type);
    virtual QCoro::Task<QList<std::shared_ptr<ChannelModel>>> getChannels();
    SavedData getSavedData(ContentsType type, bool categories);
    QCoro::Task<ChannelPrograms> getPrograms(QString streamId, bool isOnlyReply = false);
    // The channel's programmes from where its playlist keeps them: the panel, or the guide of
    // an M3U list, which never asks a panel route.
    QCoro::Task<ChannelPrograms> getPrograms(std::shared_ptr<const ChannelModel> channel,
                                             bool isOnlyReply = false);
    QCoro::Task<QJsonObject> getDetails(ContentsType type, QString id);
    QCoro::Task<QList<std::shared_ptr<CastModel>>> getCasts(QString movieId);
    QCoro::Task<QList<std::shared_ptr<CastMovieModel>>> getMoviesOfCast(QString personId);
    // `isLocalPlaylist`: a playlist the person named (see LaunchPlaylist), read anew at every load;
    // only such a list may be a local file and name local files.
    virtual QCoro::Task<M3uContents> parseM3U(QString url, bool isLocalPlaylist = false);

protected:
    // Body of a successful (2xx) GET of at most `maxBytes`; std::nullopt on any failure. Virtual
    // so a test can answer for the panel without a network.
    virtual QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, qint64 maxBytes,
                                                         HttpClient::Progress progress = {});

private:
    struct ListBody {
        QByteArray body;
        bool fetched = false; // from the panel rather than the cache
    };
    QCoro::Task<ListBody> listBody(ContentsType type, bool categories, QString action);
    // A list the person named, read anew at every load (a local file, or its address): the person
    // chose it now, so no stored copy stands in for it.
    QCoro::Task<std::optional<QByteArray>> launchListText(QString url);
    // Passes a download's bytes to the progress rows while the load it belongs to still runs.
    HttpClient::Progress progressOf(const QString& list, const QString& download);
    // Whether the load that started as `generation` is still the running one.
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    QCoro::Task<QJsonObject> fetchObject(QUrl url, qint64 maxBytes);
    QUrl panelUrl(const QString& query) const;
    ContentMarks readMarks(ContentsType type) const;

    StorageRepository& m_storage;
    const PanelSession& m_panel;
    const DeviceSession& m_device;
    const AppConfiguration& m_configuration;
    const int m_timeoutMs;
    // The lists of a load convert at the same time, each waiting for its pieces on the shared
    // pool; waiting there as well, they could take every thread their pieces need.
    QThreadPool m_listPool;
    HttpClient m_http;
    // Lists still to be fetched because the refresh stamp was renewed during this content load.
    QSet<QString> m_pendingRefresh;
    bool m_refreshM3u = false;
    quint64 m_generation = 0;
    LoadProgress m_progress;
    GuideRepository m_guide;
};
