/*
 * Builds a simulated panel's whole catalogue by arithmetic on list indexes and writes it out as
 * panel JSON or M3U text. Channels, movies, series and episodes are not stored: names, ids,
 * pictures and categories are worked out from an index whenever an answer is made, so lists,
 * detail answers, guide and playlist agree with each other. An incoming id is turned back into an
 * index first, and an id outside the catalogue gets an empty form of the answer. JSON objects pass
 * through shaped() on the way out, which is where the quirky panel's numbers become text.
 * Instances come from shared(), which keeps one constant catalogue for each key and builds it
 * under a lock.
 */
#include "panel_catalogue.h"

#include "dev_portal_options.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QMutex>

#include <algorithm>

namespace {

// Used twice: as the first half of channel names and as the names of generated live categories.
// Together with the six suffixes it gives 12 * 6 = 72 different channel names before a number has
// to be added.
const QStringList channelWords{
    QStringLiteral("News"),    QStringLiteral("Sport"),  QStringLiteral("Kids"),    QStringLiteral("Music"),
    QStringLiteral("Cinema"),  QStringLiteral("Nature"), QStringLiteral("History"), QStringLiteral("Comedy"),
    QStringLiteral("Weather"), QStringLiteral("Travel"), QStringLiteral("Science"), QStringLiteral("Family")};
const QStringList channelSuffixes{QStringLiteral("24"),   QStringLiteral("HD"), QStringLiteral("One"),
                                  QStringLiteral("Plus"), QStringLiteral("4K"), QStringLiteral("Live")};
// Twelve adjectives and fourteen nouns make 168 different pairs. Movies and series draw on the
// same two lists but in opposite word order, so their titles differ even at the same index.
const QStringList adjectives{QStringLiteral("Silent"),  QStringLiteral("Crimson"), QStringLiteral("Broken"),
                             QStringLiteral("Golden"),  QStringLiteral("Hidden"),  QStringLiteral("Last"),
                             QStringLiteral("Frozen"),  QStringLiteral("Wild"),    QStringLiteral("Midnight"),
                             QStringLiteral("Distant"), QStringLiteral("Lucky"),   QStringLiteral("Iron")};
const QStringList nouns{QStringLiteral("River"),     QStringLiteral("Harbor"),  QStringLiteral("Empire"),
                        QStringLiteral("Garden"),    QStringLiteral("Signal"),  QStringLiteral("Voyage"),
                        QStringLiteral("Witness"),   QStringLiteral("Summer"),  QStringLiteral("Kingdom"),
                        QStringLiteral("Promise"),   QStringLiteral("Station"), QStringLiteral("Island"),
                        QStringLiteral("Detective"), QStringLiteral("Orchard")};
// Names both movie and series categories of generated catalogues. "Adult" is more than a label:
// movieObject() looks for that word in the category name to set is_adult.
const QStringList genres{QStringLiteral("Action"),  QStringLiteral("Comedy"),   QStringLiteral("Drama"),
                         QStringLiteral("Family"),  QStringLiteral("Thriller"), QStringLiteral("Documentary"),
                         QStringLiteral("Romance"), QStringLiteral("Western"),  QStringLiteral("Adult")};
const QStringList movieExtensions{QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("avi")};
// programme() cuts the time of day out of this text by position (five characters from offset 11),
// so a change of the date part's length has to be made there too.
const QString epgTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Real panels send some numbers as text; alternate by index so clients meet both.
QJsonValue numberOrText(qint64 value, int index) {
    // Even indexes give a number and odd ones text: value 7 is 7 at index 0 and "7" at index 1.
    // The choice depends only on the index, so an item has the same form in each answer.
    return index % 2 == 0 ? QJsonValue(value) : QJsonValue(QString::number(value));
}

// What panels that send every number as text make of an object; lists (category_ids) stay.
QJsonObject numbersAsText(QJsonObject object) {
    // Works on its own copy, so the caller's object keeps its numbers. Nested objects are
    // converted by recursion; text, nulls and arrays pass through unchanged.
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Fifteen significant digits keep whole numbers whole. With the default of six, 1700000000
        // would come out as 1.7e+09. Fractions stay short: 5.7 becomes "5.7".
        if (it.value().isDouble())
            it.value() = QString::number(it.value().toDouble(), 'g', 15);
        else if (it.value().isObject())
            it.value() = numbersAsText(it.value().toObject());
    }
    return object;
}

// The quirky panel's clock runs three hours ahead of UTC.
constexpr qint64 quirkyUtcOffset = 3 * 3600;

QString base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Index of `id` in [first, first + count), or -1.
int indexOf(const QString& id, qint64 first, int count) {
    // Empty or non-numeric text fails the conversion and ends as -1, like a number outside the
    // range. With a count of 0 no id is accepted.
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    if (!ok || value < first || value >= first + count)
        return -1;
    // Narrowing is harmless here, because the difference has just been shown to be at least 0 and
    // less than the int count.
    return int(value - first);
}

} // namespace

std::shared_ptr<const PanelCatalogue> PanelCatalogue::shared(const DevPortalOptions& options) {
    // Map and mutex live until the process ends, so a catalogue once built stays available. The
    // lock is held during construction as well, which keeps two threads from building the same
    // entry twice.
    static QMutex mutex;
    static QMap<std::tuple<int, int, int, int, bool>, std::shared_ptr<const PanelCatalogue>> catalogues;
    const QMutexLocker lock(&mutex);
    const Sizes sizes = options.catalogueSizes;
    // One positive size is enough to select a generated catalogue, whose other lists may then be
    // empty. With all three at zero the fixed demo catalogue is used instead.
    const bool generated = sizes.channels > 0 || sizes.movies > 0 || sizes.series > 0;
    // The subscript inserts an empty pointer for a new key, and the reference lets the assignment
    // below fill that very entry. A null pointer therefore means that this combination has not
    // been built yet.
    auto& catalogue =
        catalogues[{sizes.channels, sizes.movies, sizes.series, int(options.pictures), options.quirks}];
    if (!catalogue)
        catalogue = generated
                        ? std::make_shared<const PanelCatalogue>(sizes, options.pictures, options.quirks)
                        : std::make_shared<const PanelCatalogue>(demo(options.pictures, options.quirks));
    return catalogue;
}

PanelCatalogue PanelCatalogue::demo(PanelImages::Format pictures, bool quirks) {
    // 24 channels, 30 movies and 12 series, spread over the hand-written categories that the
    // constructor sets for the demo case.
    return PanelCatalogue(Sizes{24, 30, 12}, true, pictures, quirks);
}

PanelCatalogue::PanelCatalogue(Sizes sizes, PanelImages::Format pictures, bool quirks)
    : PanelCatalogue(sizes, false, pictures, quirks) {}

PanelCatalogue::PanelCatalogue(Sizes sizes, bool demo, PanelImages::Format pictures, bool quirks)
    : m_sizes(sizes), m_demo(demo), m_quirks(quirks), m_pictureExtension(PanelImages::extension(pictures)) {
    if (demo) {
        // Each kind has its own range of category ids (from 1, 11 and 21), so an id tells the
        // kinds apart. Words such as "Adult" and "XXX" in the names let clients try their handling
        // of adult categories; "Adult Movies" also sets is_adult on its movies.
        m_liveCategories = {{"1", "News"},  {"2", "Sports"},      {"3", "Kids"},
                            {"4", "Music"}, {"5", "Documentary"}, {"6", "Adult XXX"}};
        m_vodCategories = {
            {"11", "Action"}, {"12", "Comedy"}, {"13", "Drama"}, {"14", "Family"}, {"15", "Adult Movies"}};
        m_seriesCategories = {
            {"21", "Crime Series"}, {"22", "Sitcoms"}, {"23", "Documentaries"}, {"24", "XXX 18+"}};
        // Leaving here keeps the generated categories below from replacing the demo ones.
        return;
    }
    // One category for each 500 items, between 1 and 200: 499 items give 1, 10000 give 20 and
    // 100000 or more give 200. The lower bound matters even for an empty kind, since items find
    // their category by a remainder over the number of categories, which must not be zero.
    const auto count = [](int items) { return std::clamp(items / 500, 1, 200); };
    // A positive liveCategories setting is taken as it is, without the limits that count()
    // applies.
    m_liveCategories = generatedCategories(
        channelWords, sizes.liveCategories > 0 ? sizes.liveCategories : count(sizes.channels), 1);
    // At most 200 categories from 1001 on end at 1200, well before the series categories begin at
    // 2001.
    m_vodCategories = generatedCategories(genres, count(sizes.movies), 1001);
    m_seriesCategories = generatedCategories(genres, count(sizes.series), 2001);
}

QList<PanelCatalogue::Category> PanelCatalogue::generatedCategories(const QStringList& names, int count,
                                                                    int firstId) {
    // The first categories take the plain names; after that the names repeat with the position
    // added, which keeps them distinct. With the nine genres, position 8 is "Adult", position 9 is
    // "Action 9" and position 10 is "Comedy 10".
    QList<Category> result;
    for (int i = 0; i < count; ++i) {
        const QString name =
            i < names.size() ? names.at(i) : QStringLiteral("%1 %2").arg(names.at(i % names.size())).arg(i);
        result.append({QString::number(firstId + i), name});
    }
    return result;
}

QString PanelCatalogue::timeZone() const {
    // Has to match utcOffset(), since the guide's wall-clock texts are shifted by that offset and
    // a client needs this name to read them.
    return m_quirks ? QStringLiteral("UTC+3") : QStringLiteral("UTC");
}

qint64 PanelCatalogue::utcOffset() const {
    return m_quirks ? quirkyUtcOffset : 0;
}

QString PanelCatalogue::wallClock(qint64 epochSeconds) const {
    // Shifts the epoch first and then formats it as UTC, so the host's own time zone and daylight
    // saving have no effect. Epoch 0 reads 1970-01-01 00:00:00 normally and 1970-01-01 03:00:00 on
    // the quirky panel.
    return QDateTime::fromSecsSinceEpoch(epochSeconds + utcOffset(), Qt::UTC).toString(epgTimeFormat);
}

QJsonObject PanelCatalogue::shaped(const QJsonObject& object) const {
    // Meant as the last step before an object is put into an answer: code that reads values back
    // out of an object should do so before this, while numbers are still numbers.
    return m_quirks ? numbersAsText(object) : object;
}

QJsonValue PanelCatalogue::backdrop(const QString& address) const {
    // A bare address for the quirky panel, otherwise a list of one. It has to be decided here
    // because shaped() leaves arrays alone.
    return m_quirks ? QJsonValue(address) : QJsonValue(QJsonArray{address});
}

QString PanelCatalogue::picture(const QString& base, const QString& kind, qint64 id) const {
    // No slash is put between base and path, so base must already end with one. The same id and
    // kind give the same address in lists, details and playlist.
    return QStringLiteral("%1images/%2/%3.%4").arg(base, kind).arg(id).arg(m_pictureExtension);
}

// The word changes fastest, then the suffix, then a number: index 0 is "News 24", index 12 is
// "News HD", and index 72, where all pairs are used up, is "News 24 2".
QString PanelCatalogue::channelName(int index) const {
    QString name = channelWords.at(index % channelWords.size()) + QLatin1Char(' ') +
                   channelSuffixes.at((index / channelWords.size()) % channelSuffixes.size());
    const int round = index / (channelWords.size() * channelSuffixes.size());
    if (round > 0)
        name += QLatin1Char(' ') + QString::number(round + 1);
    return name;
}

// Runs through the adjectives first and moves to the next noun after each twelve: index 13 is "The
// Crimson Harbor". Index 168 begins the second round as "The Silent River 2".
QString PanelCatalogue::movieTitle(int index) const {
    QString title = QStringLiteral("The %1 %2")
                        .arg(adjectives.at(index % adjectives.size()),
                             nouns.at((index / adjectives.size()) % nouns.size()));
    const int round = index / (adjectives.size() * nouns.size());
    if (round > 0)
        title += QLatin1Char(' ') + QString::number(round + 1);
    return title;
}

// The noun comes first and changes fastest here, so index 15 is "Harbor Crimson". Numbers are
// added from index 168 on, as for movies.
QString PanelCatalogue::seriesTitle(int index) const {
    QString title = QStringLiteral("%1 %2").arg(nouns.at(index % nouns.size()),
                                                adjectives.at((index / nouns.size()) % adjectives.size()));
    const int round = index / (adjectives.size() * nouns.size());
    if (round > 0)
        title += QLatin1Char(' ') + QString::number(round + 1);
    return title;
}

QString PanelCatalogue::movieTmdbId(int index) const {
    // Indexes 2, 5, 8 and so on have no TMDB id, which leaves gaps in the id range;
    // movieIndexOfTmdbId() must respect them.
    return index % 3 == 2 ? QString() : QString::number(firstMovieTmdbId + index);
}

int PanelCatalogue::movieIndexOfTmdbId(const QString& tmdbId) const {
    const int index = indexOf(tmdbId, firstMovieTmdbId, m_sizes.movies);
    // Being in range is not enough: an id that falls in a gap, such as the first one plus 2,
    // belongs to no movie and gives -1.
    return index >= 0 && !movieTmdbId(index).isEmpty() ? index : -1;
}

qint64 PanelCatalogue::episodeId(int seriesIndex, int season, int episode) const {
    // Packs three numbers into one: series index 3, season 2, episode 5 becomes the first id plus
    // 325. containerExtension() unpacks it again, which works only while season and episode are
    // single digits. The cast makes the multiplication 64-bit.
    return firstEpisodeId + qint64(seriesIndex) * 100 + season * 10 + episode;
}

QString PanelCatalogue::episodeExtension(int seriesIndex, int season, int episode) const {
    // Alternates from one episode to the next, so a season mixes both containers: series index 0
    // has mp4 for season 1 episode 1 and mkv for episode 2.
    return (seriesIndex + season + episode) % 2 == 0 ? QStringLiteral("mp4") : QStringLiteral("mkv");
}

QString PanelCatalogue::movieExtension(int index) const {
    return movieExtensions.at(index % movieExtensions.size());
}

QByteArray PanelCatalogue::liveCategories() const {
    QJsonArray array;
    // Category ids are text on both kinds of panel. parent_id is a number that shaped() turns into
    // "0" for the quirky one.
    for (const Category& category : m_liveCategories)
        array.append(
            shaped({{"category_id", category.id}, {"category_name", category.name}, {"parent_id", 0}}));
    return compact(array);
}

QByteArray PanelCatalogue::vodCategories() const {
    QJsonArray array;
    for (const Category& category : m_vodCategories)
        array.append(
            shaped({{"category_id", category.id}, {"category_name", category.name}, {"parent_id", 0}}));
    return compact(array);
}

QByteArray PanelCatalogue::seriesCategories() const {
    QJsonArray array;
    for (const Category& category : m_seriesCategories)
        array.append(
            shaped({{"category_id", category.id}, {"category_name", category.name}, {"parent_id", 0}}));
    return compact(array);
}

QByteArray PanelCatalogue::liveStreams(const QString& base) const {
    QJsonArray array;
    for (int i = 0; i < m_sizes.channels; ++i) {
        const qint64 id = firstLiveId + i;
        // Hands channels out in turn, so neighbouring channels are in different categories. m3u()
        // uses the same remainder to put a channel in the same group.
        const Category& category = m_liveCategories.at(i % m_liveCategories.size());
        const bool archive = channelHasArchive(i);
        // Holds variations for clients to cope with: each eleventh channel (index 10, 21 and so
        // on) has a null icon, and the archive length switches between number and text after every
        // three channels, but is a plain 0 without an archive. category_ids keeps real numbers
        // even on the quirky panel, as arrays are not converted.
        array.append(shaped({
            {"num", i + 1},
            {"name", channelName(i)},
            {"stream_type", "live"},
            {"stream_id", id},
            {"stream_icon",
             i % 11 == 10 ? QJsonValue(QJsonValue::Null) : QJsonValue(picture(base, "logo", id))},
            {"epg_channel_id", QStringLiteral("ch%1.vexora").arg(id)},
            {"added", QString::number(1700000000 + i * 60)},
            {"custom_sid", ""},
            {"tv_archive", archive ? 1 : 0},
            {"direct_source", ""},
            {"tv_archive_duration", archive ? numberOrText(archiveDays(i), i / 3) : QJsonValue(0)},
            {"category_id", category.id},
            {"category_ids", QJsonArray{category.id.toInt()}},
            {"thumbnail", ""},
        }));
    }
    return compact(array);
}

// Returns the object unshaped, because vodInfo() copies single values from it; whoever sends it
// applies shaped().
QJsonObject PanelCatalogue::movieObject(const QString& base, int index) const {
    const qint64 id = firstMovieId + index;
    const Category& category = m_vodCategories.at(index % m_vodCategories.size());
    // Runs from 5.0 to 9.9 in steps of 0.1 and starts again after 50 movies: index 7 gives 5.7,
    // sent as text because the index is odd. rating_5based is half of it and stays a number at
    // this point.
    const double rating = 5.0 + (index % 50) / 10.0;
    // Panels send the TMDB id as a number, as text or empty.
    const QString tmdbId = movieTmdbId(index);
    // Index 0 gives a number, index 1 text, and index 2 empty text because movieTmdbId() has none
    // there. The pattern then repeats.
    const QJsonValue tmdb = index % 3 == 0 ? QJsonValue(tmdbId.toLongLong()) : QJsonValue(tmdbId);
    const QString title = movieTitle(index);
    return QJsonObject{
        {"num", index + 1},
        {"name", QStringLiteral("%1 (%2)").arg(title).arg(year(index))},
        {"title", title},
        {"year", QString::number(year(index))},
        {"stream_type", "movie"},
        {"stream_id", id},
        {"stream_icon", picture(base, "poster", id)},
        {"rating", index % 2 == 0 ? QJsonValue(rating) : QJsonValue(QString::number(rating))},
        {"rating_5based", rating / 2},
        {"added", QString::number(1700000000 + index * 3600)},
        {"is_adult", category.name.contains(QLatin1String("Adult")) ? 1 : 0},
        {"category_id", category.id},
        {"category_ids", QJsonArray{category.id.toInt()}},
        {"container_extension", movieExtension(index)},
        {"custom_sid", QJsonValue::Null},
        {"direct_source", ""},
        {"tmdb", tmdb},
        {"trailer",
         index % 4 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QStringLiteral("dQw4w9WgXcQ"))},
    };
}

QByteArray PanelCatalogue::vodStreams(const QString& base) const {
    QJsonArray array;
    for (int i = 0; i < m_sizes.movies; ++i)
        array.append(shaped(movieObject(base, i)));
    return compact(array);
}

// Unshaped like movieObject(). Rating and TMDB id use neighbouring indexes for numberOrText(), so
// one is a number when the other is text: index 0 has rating 6 and tmdb "1399", index 1 has rating
// "7" and tmdb 1400.
QJsonObject PanelCatalogue::seriesObject(const QString& base, int index) const {
    const qint64 id = firstSeriesId + index;
    const Category& category = m_seriesCategories.at(index % m_seriesCategories.size());
    const QString title = seriesTitle(index);
    return QJsonObject{
        {"num", index + 1},
        {"name", QStringLiteral("%1 (%2)").arg(title).arg(year(index))},
        {"title", title},
        {"year", QString::number(year(index))},
        {"stream_type", "series"},
        {"series_id", id},
        {"cover", picture(base, "cover", id)},
        {"plot", QStringLiteral("The story of %1, told over %2 seasons.").arg(title).arg(seasonCount(index))},
        {"cast", "Ann Example, Bob Sample"},
        {"director", ""},
        {"genre", category.name},
        {"release_date", QStringLiteral("%1-03-15").arg(year(index))},
        {"last_modified", QString::number(1710000000 + index * 600)},
        {"rating", numberOrText(6 + index % 4, index)},
        {"rating_5based", 3.5},
        {"backdrop_path", backdrop(picture(base, "backdrop", id))},
        {"youtube_trailer",
         index % 3 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QStringLiteral("dQw4w9WgXcQ"))},
        {"tmdb", numberOrText(1399 + index, index + 1)},
        {"episode_run_time", "45"},
        {"category_id", category.id},
        {"category_ids", QJsonArray{category.id.toInt()}},
    };
}

QByteArray PanelCatalogue::series(const QString& base) const {
    QJsonArray array;
    for (int i = 0; i < m_sizes.series; ++i)
        array.append(shaped(seriesObject(base, i)));
    return compact(array);
}

QByteArray PanelCatalogue::vodInfo(const QString& base, const QString& vodId) const {
    const int index = indexOf(vodId, firstMovieId, m_sizes.movies);
    // An unknown or malformed id is answered with an empty info list and no movie_data at all.
    if (index < 0)
        return compact(QJsonObject{{"info", QJsonArray()}});
    // Details are taken from the list's own object, so name, rating, picture and the form of each
    // value match what the client saw in the list.
    const QJsonObject movie = movieObject(base, index);
    const QJsonObject info{
        {"tmdb_id", movie.value("tmdb")},
        {"name", movie.value("name")},
        {"o_name", movie.value("title")},
        {"cover_big", movie.value("stream_icon")},
        {"movie_image", movie.value("stream_icon")},
        {"release_date", QStringLiteral("%1-05-15").arg(year(index))},
        {"episode_run_time", 95 + index % 40},
        {"youtube_trailer", movie.value("trailer")},
        {"director", "Dana Director"},
        {"actors", "Ann Example, Bob Sample"},
        {"cast", "Ann Example, Bob Sample"},
        {"description",
         QStringLiteral("%1 follows a stranger who arrives in town.").arg(movie.value("title").toString())},
        {"plot",
         QStringLiteral("%1 follows a stranger who arrives in town.").arg(movie.value("title").toString())},
        {"age", ""},
        {"country", "US"},
        {"genre", m_vodCategories.at(index % m_vodCategories.size()).name},
        {"backdrop_path", backdrop(picture(base, "backdrop", firstMovieId + index))},
        {"duration_secs", (95 + index % 40) * 60},
        {"duration", QStringLiteral("01:%1:00").arg(35 + index % 20)},
        {"rating", movie.value("rating")},
    };
    const QJsonObject data{
        {"stream_id", movie.value("stream_id")},
        {"name", movie.value("name")},
        {"title", movie.value("title")},
        {"year", movie.value("year")},
        {"added", movie.value("added")},
        {"category_id", movie.value("category_id")},
        {"category_ids", movie.value("category_ids")},
        {"container_extension", movie.value("container_extension")},
        {"custom_sid", QJsonValue::Null},
        {"direct_source", ""},
    };
    // Careless panels answer "info": [] for movies they have no details of.
    const bool noInfo = m_quirks && index % 4 == 1;
    return compact(QJsonObject{{"info", noInfo ? QJsonValue(QJsonArray()) : QJsonValue(shaped(info))},
                               {"movie_data", shaped(data)}});
}

QJsonObject PanelCatalogue::episodeObject(const QString& base, int seriesIndex, int season,
                                          int episode) const {
    const qint64 id = episodeId(seriesIndex, season, episode);
    // Between 40 and 44 minutes: episode 7 gives 42 * 60 = 2520 seconds and "00:42:00". Staying
    // under an hour with two-digit minutes is what allows the fixed text around the minutes.
    const int seconds = 40 * 60 + (episode % 5) * 60;
    const QJsonObject info{
        {"movie_image", picture(base, "episode", id)},
        {"plot", QStringLiteral("Chapter %1 of season %2.").arg(episode).arg(season)},
        {"duration_secs", seconds},
        {"duration", QStringLiteral("00:%1:00").arg(seconds / 60)},
        {"rating", 7.1},
        {"season", season},
    };
    // On the quirky panel episodes 2, 5, 8 lose their details and get an empty list instead of an
    // object. The season number is repeated outside info, so it survives.
    const bool noInfo = m_quirks && episode % 3 == 2;
    // One call is enough for both levels, since numbersAsText() also goes into the nested info
    // object.
    return shaped({
        {"id", QString::number(id)},
        {"episode_num", episode},
        {"title", QStringLiteral("%1 - S%2E%3 - Chapter %4")
                      .arg(seriesTitle(seriesIndex))
                      .arg(season, 2, 10, QLatin1Char('0'))
                      .arg(episode, 2, 10, QLatin1Char('0'))
                      .arg(episode)},
        {"container_extension", episodeExtension(seriesIndex, season, episode)},
        {"info", noInfo ? QJsonValue(QJsonArray()) : QJsonValue(info)},
        {"custom_sid", ""},
        {"added", QString::number(1710000000 + id)},
        {"season", season},
        {"direct_source", ""},
    });
}

QByteArray PanelCatalogue::seriesInfo(const QString& base, const QString& seriesId) const {
    const int index = indexOf(seriesId, firstSeriesId, m_sizes.series);
    // An unknown series still gets a well-formed object, with null name and cover, no seasons and
    // no "episodes" key.
    if (index < 0) {
        return compact(QJsonObject{
            {"seasons", QJsonArray()},
            {"info", QJsonObject{{"name", QJsonValue::Null}, {"cover", QJsonValue::Null}, {"rating", "0"}}},
        });
    }
    const QJsonObject show = shaped(seriesObject(base, index));
    const int seasons = seasonCount(index);
    // Some panels list only part of the seasons, and some send the episode groups as an array
    // of arrays instead of an object keyed by season number.
    const bool partialSeasons = index % 5 == 4;
    // True for index 3, 7, 11 and so on. Index 19 is the first to meet this condition and the one
    // above together.
    const bool arrayEpisodes = index % 4 == 3;
    QJsonArray seasonList;
    QJsonObject episodesBySeason;
    QJsonArray episodeGroups;
    // Fills both forms of the episode groups and lets the end of the method choose one. Seasons
    // must be visited in ascending order, because in the array form a group's position is what
    // places it: season 1 is at position 0.
    for (int season = 1; season <= seasons; ++season) {
        if (!partialSeasons || season == seasons) {
            // Season ids follow from series and season, so index 3, season 2 is 400032. The air
            // date moves on by a year with each season.
            seasonList.append(shaped({
                {"air_date", QStringLiteral("%1-03-15").arg(year(index) + season - 1)},
                {"episode_count", episodeCount(index, season)},
                {"id", 400000 + index * 10 + season},
                {"name", QStringLiteral("Season %1").arg(season)},
                {"overview", ""},
                {"season_number", season},
                {"vote_average", 0},
                {"cover", picture(base, "cover", firstSeriesId + index)},
                {"cover_big", picture(base, "cover", firstSeriesId + index)},
            }));
        }
        QJsonArray group;
        for (int episode = 1; episode <= episodeCount(index, season); ++episode)
            group.append(episodeObject(base, index, season, episode));
        episodesBySeason.insert(QString::number(season), group);
        episodeGroups.append(group);
    }
    return compact(QJsonObject{
        {"seasons", seasonList},
        {"info", show},
        {"episodes", arrayEpisodes ? QJsonValue(episodeGroups) : QJsonValue(episodesBySeason)},
    });
}

namespace {

// Programmes lie on a fixed half-hour grid counted from the epoch, 48 to a day. Both guide answers
// round down to this grid, so they cut time at the same points.
constexpr qint64 slot = 30 * 60;
constexpr qint64 day = 24 * 3600;

} // namespace

// start must be a multiple of slot, as the id is made from the slot's number: start 1699999200 is
// slot 944444, which gives channel index 0 the id 10944444. Slot numbers stay below ten million
// for centuries, so channels don't share ids. The 64-bit cast is needed from index 214 on, where
// the product no longer fits an int.
QJsonObject PanelCatalogue::programme(int index, qint64 start) const {
    const qint64 stop = start + slot;
    // Takes "HH:mm" out of the wall-clock text. On the quirky panel the title therefore shows the
    // shifted hour, while start_timestamp and stop_timestamp remain true epochs.
    const QString title = QStringLiteral("%1 at %2").arg(channelName(index), wallClock(start).mid(11, 5));
    return QJsonObject{
        // The same programme keeps its id from one answer to the next.
        {"id", QString::number(qint64(index + 1) * 10'000'000 + start / slot)},
        {"epg_id", QString::number(index + 1)},
        {"title", base64(title)},
        {"lang", "en"},
        {"start", wallClock(start)},
        {"end", wallClock(stop)},
        {"description", base64(QStringLiteral("Live from the studio: %1.").arg(title))},
        {"channel_id", QStringLiteral("ch%1.vexora").arg(firstLiveId + index)},
        {"start_timestamp", QString::number(start)},
        {"stop_timestamp", QString::number(stop)},
    };
}

QByteArray PanelCatalogue::simpleDataTable(const QString& streamId, const QDateTime& now) const {
    // An unknown stream leaves the listings empty, but the answer keeps its usual outer object.
    const int index = indexOf(streamId, firstLiveId, m_sizes.channels);
    QJsonArray listings;
    if (index >= 0) {
        const qint64 nowSeconds = now.toSecsSinceEpoch();
        const bool archive = channelHasArchive(index);
        const int daysBack = archive ? archiveDays(index) : 1;
        // Starts whole days before the current slot: as many as the archive holds, or one without
        // an archive. The end is one day after the current slot, so three archive days would give
        // (3 + 1) * 48 = 192 listings.
        const qint64 first = nowSeconds / slot * slot - daysBack * day;
        const qint64 end = nowSeconds / slot * slot + day;
        for (qint64 start = first; start < end; start += slot) {
            const qint64 stop = start + slot;
            // A programme that ends exactly now is past and the one starting now is playing, so
            // exactly one listing is marked as playing.
            const bool past = stop <= nowSeconds;
            const bool playing = start <= nowSeconds && !past;
            // The programme on air already counts as archived, so that a client can offer to start
            // it from the beginning.
            const int hasArchive = archive && (past || playing) ? 1 : 0;
            QJsonObject listing = programme(index, start);
            listing.insert("now_playing", playing ? 1 : 0);
            listing.insert("has_archive",
                           index % 2 == 0 ? QJsonValue(hasArchive) : QJsonValue(QString::number(hasArchive)));
            listings.append(shaped(listing));
        }
    }
    return compact(QJsonObject{{"epg_listings", listings}});
}

QByteArray PanelCatalogue::shortEpg(const QString& streamId, const QDateTime& now, int limit) const {
    const int index = indexOf(streamId, firstLiveId, m_sizes.channels);
    QJsonArray listings;
    if (index >= 0) {
        // Rounds down to the start of the programme on air, so the first listing is the current
        // one and not the next.
        const qint64 onAir = now.toSecsSinceEpoch() / slot * slot;
        // Caps the answer at one day, 48 listings; zero or a negative limit gives none. A limit of
        // 4 at 10:10 UTC covers the slots from 10:00 to 12:00.
        const int count = std::clamp(limit, 0, int(day / slot));
        for (qint64 start = onAir; start < onAir + count * slot; start += slot) {
            QJsonObject listing = programme(index, start);
            listing.insert("stream_id", QString::number(firstLiveId + index));
            // XCVM panels give the end's text as "stop" and leave the epoch under "end".
            if (m_quirks) {
                // Must come before the next line, which overwrites "end"; in the other order the
                // end's text would be lost and "stop" would hold the epoch.
                listing.insert("stop", listing.value("end"));
                listing.insert("end", listing.value("stop_timestamp"));
            }
            listings.append(shaped(listing));
        }
    }
    return compact(QJsonObject{{"epg_listings", listings}});
}

namespace {

// Channels carry their EPG id, as in the panel's lists; movies and episodes have none.
void appendM3uEntry(QByteArray& out, const QString& tvgId, const QString& name, const QString& logo,
                    const QString& group, const QString& url) {
    // All five values go into one arg() call, which fills them in a single pass, so a percent sign
    // with a digit inside a name or address is not taken for a placeholder. The name is used
    // twice, as attribute and as display title.
    out += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3\" group-title=\"%4\",%2\n%5\n")
               .arg(tvgId, name, logo, group, url)
               .toUtf8();
}

} // namespace

QByteArray PanelCatalogue::m3u(const QString& base, const QString& user, const QString& password) const {
    QByteArray out = "#EXTM3U\n";
    // Ends with a slash, which is why the address patterns put the id directly after it.
    const QString credentials = user + QLatin1Char('/') + password + QLatin1Char('/');
    for (int i = 0; i < m_sizes.channels; ++i) {
        const qint64 id = firstLiveId + i;
        appendM3uEntry(out, QStringLiteral("ch%1.vexora").arg(id), channelName(i), picture(base, "logo", id),
                       m_liveCategories.at(i % m_liveCategories.size()).name,
                       QStringLiteral("%1live/%2%3.ts").arg(base, credentials).arg(id));
    }
    // Channels come first and the movies and episodes are appended, so the header line at the top
    // stays the only one.
    return out + m3uVodEntries(base, user, password);
}

QByteArray PanelCatalogue::m3uVodEntries(const QString& base, const QString& user, const QString& password) const {
    // Starts without the #EXTM3U header, since the result is meant to be appended to a list that
    // already has it.
    QByteArray out;
    const auto entry = [&out](const QString& tvgId, const QString& name, const QString& logo,
                              const QString& group, const QString& url) {
        appendM3uEntry(out, tvgId, name, logo, group, url);
    };
    const QString credentials = user + QLatin1Char('/') + password + QLatin1Char('/');
    for (int i = 0; i < m_sizes.movies; ++i) {
        const qint64 id = firstMovieId + i;
        entry(QString(), QStringLiteral("%1 (%2)").arg(movieTitle(i)).arg(year(i)),
              picture(base, "poster", id), m_vodCategories.at(i % m_vodCategories.size()).name,
              QStringLiteral("%1movie/%2%3.%4").arg(base, credentials).arg(id).arg(movieExtension(i)));
    }
    // A series has no entry of its own; each episode is one, and they are all put in the group of
    // the series' category. The title has a space between season and episode ("S01 E02"), unlike
    // the JSON title's "S01E02".
    for (int i = 0; i < m_sizes.series; ++i) {
        const QString group = m_seriesCategories.at(i % m_seriesCategories.size()).name;
        for (int season = 1; season <= seasonCount(i); ++season) {
            for (int episode = 1; episode <= episodeCount(i, season); ++episode) {
                const qint64 id = episodeId(i, season, episode);
                entry(QString(),
                      QStringLiteral("%1 S%2 E%3")
                          .arg(seriesTitle(i))
                          .arg(season, 2, 10, QLatin1Char('0'))
                          .arg(episode, 2, 10, QLatin1Char('0')),
                      picture(base, "episode", id), group,
                      QStringLiteral("%1series/%2%3.%4")
                          .arg(base, credentials)
                          .arg(id)
                          .arg(episodeExtension(i, season, episode)));
            }
        }
    }
    return out;
}

// Doubles as a check that a stream exists: an id outside the catalogue gives an empty string. For
// valid ids the answer equals the extension in the lists and playlist addresses.
QString PanelCatalogue::containerExtension(StreamKind kind, qint64 id) const {
    switch (kind) {
    case StreamKind::live:
        return id >= firstLiveId && id < firstLiveId + m_sizes.channels ? QStringLiteral("ts") : QString();
    case StreamKind::movie:
        return id >= firstMovieId && id < firstMovieId + m_sizes.movies
                   ? movieExtension(int(id - firstMovieId))
                   : QString();
    case StreamKind::episode: {
        // Undoes episodeId(): offset 325 gives series 3, season 2, episode 5. Not every number in
        // the range is an episode; offset 320 would be episode 0 and is refused.
        const qint64 offset = id - firstEpisodeId;
        const qint64 seriesIndex = offset / 100;
        const int season = int(offset % 100) / 10;
        const int episode = int(offset % 10);
        // The order of the tests matters: seasonCount() is asked only once the series index is
        // known to be in range, and episodeCount() only once the season is valid too.
        if (offset < 0 || seriesIndex >= m_sizes.series || season < 1 ||
            season > seasonCount(int(seriesIndex)) || episode < 1 ||
            episode > episodeCount(int(seriesIndex), season))
            return {};
        return episodeExtension(int(seriesIndex), season, episode);
    }
    }
    return {};
}

// Lists ids in the order of the playlist entries. A kind other than live or movie is treated as
// episodes, and a kind with size 0 gives an empty list.
QList<qint64> PanelCatalogue::streamIds(StreamKind kind) const {
    QList<qint64> ids;
    if (kind == StreamKind::live) {
        for (int i = 0; i < m_sizes.channels; ++i)
            ids.append(firstLiveId + i);
    } else if (kind == StreamKind::movie) {
        for (int i = 0; i < m_sizes.movies; ++i)
            ids.append(firstMovieId + i);
    } else {
        // Must walk the same seasons and episodes as the playlist and seriesInfo(), so that the
        // ids returned are the ones clients are given.
        for (int i = 0; i < m_sizes.series; ++i) {
            for (int season = 1; season <= seasonCount(i); ++season) {
                for (int episode = 1; episode <= episodeCount(i, season); ++episode)
                    ids.append(episodeId(i, season, episode));
            }
        }
    }
    return ids;
}
