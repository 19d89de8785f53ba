#pragma once

#include "panel_images.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

struct DevPortalOptions;

// The simulated panel's content: categories, live channels, movies and series with seasons and
// episodes, EPG and details. Every item is a pure function of its index, so a catalogue of any
// size is deterministic and costs no memory until a list is rendered. Answers are shaped like
// real panels: ids and ratings sometimes numbers and sometimes text, nulls, missing fields.
// With quirks it answers as the most careless panels do: every number as text, "info": [] for
// some movies and episodes, one backdrop text instead of a list, the short guide's end under
// "stop", and a clock three hours ahead of UTC in a zone named as no IANA zone is.
class PanelCatalogue {
public:
    enum class StreamKind { live, movie, episode };

    struct Sizes {
        int channels = 0;
        int movies = 0;
        int series = 0;
        // Live categories; 0 gives one per 500 channels, at most 200.
        int liveCategories = 0;
    };

    // "--catalogue demo" gives the small hand-named catalogue; "--catalogue-size N" N per kind.
    static std::shared_ptr<const PanelCatalogue> shared(const DevPortalOptions& options);
    static PanelCatalogue demo(PanelImages::Format pictures = PanelImages::Format::svg, bool quirks = false);
    // `pictures` sets the extension of the picture addresses.
    explicit PanelCatalogue(Sizes sizes, PanelImages::Format pictures = PanelImages::Format::svg,
                            bool quirks = false);

    Sizes sizes() const { return m_sizes; }
    bool quirks() const { return m_quirks; }

    // The panel's clock: the zone its login answer names, how many seconds its wall clock runs
    // ahead of UTC, and a moment as that wall clock reads it ("yyyy-MM-dd HH:mm:ss").
    QString timeZone() const;
    qint64 utcOffset() const;
    QString wallClock(qint64 epochSeconds) const;

    // List answers as JSON text; `base` is the server address used in picture addresses.
    QByteArray liveCategories() const;
    QByteArray vodCategories() const;
    QByteArray seriesCategories() const;
    QByteArray liveStreams(const QString& base) const;
    QByteArray vodStreams(const QString& base) const;
    QByteArray series(const QString& base) const;
    QByteArray vodInfo(const QString& base, const QString& vodId) const;
    QByteArray seriesInfo(const QString& base, const QString& seriesId) const;
    // Half-hour programmes from a day before `now` to a day after, times in the panel's wall clock.
    // A channel with archive lists its whole archive instead of the day before, and its
    // programmes up to the one on air can be played again.
    QByteArray simpleDataTable(const QString& streamId, const QDateTime& now) const;
    // The programme on air and those after it, `limit` at most, from the same programmes.
    QByteArray shortEpg(const QString& streamId, const QDateTime& now, int limit) const;
    // The whole catalogue as an M3U list with the panel's stream addresses.
    QByteArray m3u(const QString& base, const QString& user, const QString& password) const;
    // The movies and episodes of that list alone, without its header.
    QByteArray m3uVodEntries(const QString& base, const QString& user, const QString& password) const;

    // For the stream routes: the container extension of a stream, empty when there is no such
    // stream. Live channels are "ts".
    QString containerExtension(StreamKind kind, qint64 id) const;
    // Every stream id of a kind, in catalogue order.
    QList<qint64> streamIds(StreamKind kind) const;

    // What the simulated TMDB knows of the catalogue's movies: the title without the year, the
    // year, and the TMDB id (empty text for the third of the movies that have none).
    QString movieTitle(int index) const;
    int year(int index) const { return 1995 + index % 30; }
    QString movieTmdbId(int index) const;
    // The index of the movie whose TMDB id is `tmdbId`, or -1.
    int movieIndexOfTmdbId(const QString& tmdbId) const;

    static constexpr qint64 firstLiveId = 1;
    static constexpr qint64 firstMovieId = 1000001;
    static constexpr qint64 firstSeriesId = 1;
    static constexpr qint64 firstEpisodeId = 3000000;
    static constexpr qint64 firstMovieTmdbId = 550;

private:
    struct Category {
        QString id;
        QString name;
    };

    PanelCatalogue(Sizes sizes, bool demo, PanelImages::Format pictures, bool quirks);
    static QList<Category> generatedCategories(const QStringList& names, int count, int firstId);

    QString picture(const QString& base, const QString& kind, qint64 id) const;
    QString channelName(int index) const;
    QString seriesTitle(int index) const;
    bool channelHasArchive(int index) const { return index % 3 == 0; }
    // Days of archive (tv_archive_duration) of a channel that has one: 3, 5 or 7.
    int archiveDays(int index) const { return 3 + index / 3 % 3 * 2; }
    int seasonCount(int index) const { return (m_demo ? 2 : 1) + index % 3; }
    int episodeCount(int seriesIndex, int season) const { return 3 + (seriesIndex + season) % 4; }
    qint64 episodeId(int seriesIndex, int season, int episode) const;
    QString episodeExtension(int seriesIndex, int season, int episode) const;
    QString movieExtension(int index) const;

    QJsonObject movieObject(const QString& base, int index) const;
    QJsonObject seriesObject(const QString& base, int index) const;
    QJsonObject episodeObject(const QString& base, int seriesIndex, int season, int episode) const;
    // The guide entry of channel `index` for the half hour from `start`.
    QJsonObject programme(int index, qint64 start) const;
    // `object` as this panel sends it: with quirks, its numbers (nested ones too) as text.
    QJsonObject shaped(const QJsonObject& object) const;
    // One backdrop: a list of one address, or with quirks the address alone.
    QJsonValue backdrop(const QString& address) const;

    Sizes m_sizes;
    bool m_demo = false;
    bool m_quirks = false;
    QString m_pictureExtension;
    QList<Category> m_liveCategories;
    QList<Category> m_vodCategories;
    QList<Category> m_seriesCategories;
};
