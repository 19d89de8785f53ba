/*
 * Reads an M3U list from a file or an address and prints its categories, channels, movies and
 * series, or only their counts, as one line of JSON. load chooses between parsing a mapped local
 * file and a download through ContentRepository with a temporary store; other commands can call it
 * for the parsed contents alone. Both ways write their own reason to the caller's stream and
 * return nullopt on failure. run adds the argument check and the output, and on success ends the
 * process itself.
 */
#include "cli/m3u_command.h"

#include "core/config/app_configuration.h"
#include "core/store/box_error.h"
#include "core/store/box_store.h"
#include "data/content/content_repository.h"
#include "data/content/m3u_parser.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_repository.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

QJsonArray categoriesJson(const QList<std::shared_ptr<CategoryModel>>& categories) {
    QJsonArray array;
    for (const auto& category : categories)
        array.append(QJsonObject{{"id", category->id}, {"title", category->title}});
    return array;
}

QJsonArray channelsJson(const QList<std::shared_ptr<ChannelModel>>& channels) {
    QJsonArray array;
    for (const auto& channel : channels) {
        array.append(QJsonObject{{"id", channel->id},
                                 {"title", channel->title},
                                 {"icon", channel->icon},
                                 {"categoryId", channel->categoryId},
                                 {"m3uUrl", channel->m3uUrl}});
    }
    return array;
}

QJsonArray moviesJson(const QList<std::shared_ptr<ContentModel>>& movies) {
    QJsonArray array;
    for (const auto& movie : movies) {
        array.append(QJsonObject{{"id", movie->id},
                                 {"title", movie->title},
                                 {"icon", movie->icon},
                                 {"categoryId", movie->categoryId},
                                 {"m3uUrl", movie->m3uUrl}});
    }
    return array;
}

// Unlike movies, a series has no address of its own in the output; the addresses sit on its
// episodes.
QJsonArray seriesJson(const QList<std::shared_ptr<ContentModel>>& series) {
    QJsonArray array;
    for (const auto& show : series) {
        QJsonArray seasons;
        for (const auto& season : show->seasons)
            seasons.append(QJsonObject{{"title", season->title}, {"seasonNumber", season->seasonNumber}});
        // Episodes form one flat list per series, each naming its season, rather than being nested
        // under the seasons.
        QJsonArray episodes;
        for (const auto& episode : show->episodes) {
            episodes.append(QJsonObject{{"id", episode->id},
                                        {"seriesId", episode->seriesId},
                                        {"title", episode->title},
                                        {"icon", episode->icon},
                                        {"season", episode->season},
                                        {"m3uUrl", episode->m3uUrl}});
        }
        array.append(QJsonObject{{"id", show->id},
                                 {"title", show->title},
                                 {"categoryId", show->categoryId},
                                 {"seasons", seasons},
                                 {"episodes", episodes}});
    }
    return array;
}

// A local list is parsed the way the app parses what it has cached, with no marks, straight from
// the mapped file: no copy of it is made and no store is opened.
std::optional<M3uContents> parseFile(const QString& path, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "vexora-cli: cannot read " << path << '\n';
        return std::nullopt;
    }
    // A mapping of zero bytes fails, so an empty file is handled first and yields the contents of
    // an empty list rather than an error.
    if (file.size() == 0)
        return M3uParser::parse(QByteArrayView(), {});
    // The mapping lasts only as long as `file`, which is destroyed on return, so the returned
    // contents must own their text and not point into it.
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) {
        err << "vexora-cli: cannot map " << path << '\n';
        return std::nullopt;
    }
    return M3uParser::parse(QByteArrayView(reinterpret_cast<const char*>(mapped), file.size()), {});
}

// An address goes through the app's own download and parse, in a private, empty store: no
// favourites or watched marks, and nothing cached.
std::optional<M3uContents> download(const QString& url, QTextStream& err) {
    // Declared first so that it is destroyed last: the directory must outlive the store objects
    // that work inside it.
    QTemporaryDir storeDir;
    if (!storeDir.isValid()) {
        err << "vexora-cli: cannot create a temporary directory\n";
        return std::nullopt;
    }
    const AppConfiguration configuration({}, storeDir.path() + QStringLiteral("/localData"));
    BoxStore boxes;
    // From here on, objects are handed ones declared above them. Locals are destroyed in reverse,
    // so each goes before those it was given; keep this order when adding one.
    StorageRepository storage(boxes, configuration.localDataPath());
    const PanelSession panel;
    const DeviceSession device(configuration.appVersion(), configuration.tmdbKey());
    ContentRepository contentRepository(storage, panel, device, configuration);
    // Both storage steps must finish before parseM3U runs. A BoxError from either becomes a
    // message and nullopt; parseM3U itself is outside the try block.
    try {
        QCoro::waitFor(storage.initCoreStorage());
        QCoro::waitFor(storage.initDataStorage(QStringLiteral("cli")));
    } catch (const BoxError& e) {
        err << "vexora-cli: " << e.message() << '\n';
        return std::nullopt;
    }
    M3uContents contents = QCoro::waitFor(contentRepository.parseM3U(url));
    // Closes the boxes while their directory still exists, before storeDir removes it.
    boxes.closeAll();
    return contents;
}

} // namespace

// Whatever is not an existing regular file counts as an address, so a mistyped path or a directory
// is sent to the download and not reported as unreadable.
std::optional<M3uContents> M3uCommand::load(const QString& source, QTextStream& err) {
    return QFileInfo(source).isFile() ? parseFile(source, err) : download(source, err);
}

QString M3uCommand::usage() {
    return QStringLiteral("  m3u FILE_OR_URL [--stats]    parse an M3U list and print its lists as JSON\n");
}

// Returns only on failure: 64 for wrong usage, 1 when the list could not be loaded. On success the
// process ends here with code 0, so nothing after the call runs and no caller's destructors are
// reached.
int M3uCommand::run(const QStringList& args) {
    QTextStream err(stderr);
    const bool stats = args.contains(QStringLiteral("--stats"));
    QStringList sources = args;
    // Every occurrence is removed, so the flag may stand before or after the source, and exactly
    // one argument must remain.
    sources.removeAll(QStringLiteral("--stats"));
    if (sources.size() != 1) {
        err << "usage:\n" << usage();
        return 64;
    }
    const QString source = sources.first();

    const std::optional<M3uContents> contents = load(source, err);
    if (!contents)
        return 1;

    QJsonObject result;
    // The counts use the same keys as the full lists, so a reader must know which form it asked
    // for: "channels" is a number here and an array otherwise.
    if (stats) {
        result = QJsonObject{{"channel_categories", contents->channelCategories.size()},
                             {"movie_categories", contents->movieCategories.size()},
                             {"series_categories", contents->seriesCategories.size()},
                             {"channels", contents->channels.size()},
                             {"movies", contents->movies.size()},
                             {"series", contents->series.size()}};
    } else {
        result = QJsonObject{{"channel_categories", categoriesJson(contents->channelCategories)},
                             {"movie_categories", categoriesJson(contents->movieCategories)},
                             {"series_categories", categoriesJson(contents->seriesCategories)},
                             {"channels", channelsJson(contents->channels)},
                             {"movies", moviesJson(contents->movies)},
                             {"series", seriesJson(contents->series)}};
    }
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    // The temporary text stream has emptied itself into the C buffer by the end of its statement.
    // _Exit does not flush that buffer, so without this call the JSON could be cut short or lost
    // when stdout is a pipe or a file.
    std::fflush(stdout);
    // The records go with the process: freeing a hundred thousand of them one by one would take a
    // quarter of the command's time.
    std::_Exit(0);
}
