/*
 * Takes six JSON lists from one generated catalogue, a category list and an item list each for
 * movies, series and channels, and writes them to storage beside the update period and date.
 */
#include "cached_catalogue.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QDateTime>

qint64 CachedCatalogue::store(StorageRepository& storage, const PanelCatalogue::Sizes& sizes, const QString& base) {
    const PanelCatalogue catalogue(sizes);
    // A kind of size 0 loses its category list along with its items, so no category is left
    // without content.
    const QList<QPair<QString, QByteArray>> lists{
        {StorageKeys::savedMovieCategories, sizes.movies > 0 ? catalogue.vodCategories() : "[]"},
        {StorageKeys::savedMovies, sizes.movies > 0 ? catalogue.vodStreams(base) : "[]"},
        {StorageKeys::savedSeriesCategories, sizes.series > 0 ? catalogue.seriesCategories() : "[]"},
        {StorageKeys::savedSeries, sizes.series > 0 ? catalogue.series(base) : "[]"},
        {StorageKeys::savedChannelCategories, sizes.channels > 0 ? catalogue.liveCategories() : "[]"},
        {StorageKeys::savedChannels, sizes.channels > 0 ? catalogue.liveStreams(base) : "[]"}};
    qint64 bytes = 0;
    for (const auto& [key, text] : lists) {
        storage.saveUtf8Data(key, text);
        // Only the list texts count, in UTF-8 bytes: with every size 0 the result is 12, six times
        // the two bytes of "[]".
        bytes += text.size();
    }
    storage.saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
    // The stamp stops at the hour, so 14:59 is stored as hour 14.
    storage.saveCoreData(StorageKeys::savedContentUpdateDate,
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
    return bytes;
}
