/*
 * Reads the panel's JSON lists into category, content and channel records, and makes the
 * pseudo-categories that head a category list. Categories are parsed in one go; contents and
 * channels pass through convertList, which cuts a long body into runs, converts them in parallel
 * and joins them in order. Both hand it a factory for converters that turn one element into a
 * record, from either a QJsonObject or JsonFields. A missing result means the body could not be
 * read as a list, whereas a valid empty list gives an empty result.
 */
#include "data/content/panel_records.h"

#include "data/records/pseudo_category.h"

#include "core/json/json_fields.h"
#include "core/json/json_reader.h"
#include "data/content/json_list_chunks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>

namespace {

std::optional<QJsonArray> jsonList(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Valid JSON that is not an array, such as a single object, fails as well.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

// The panel's value under `key` as text, or `fallback` when absent or null.
QJsonValue textOf(const QJsonObject& object, QLatin1StringView key, const QString& fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    return JsonReader::textForm(value);
}

// Converts a list run by run on the thread pool; order is kept, and a run that is not valid
// JSON fails the whole list as a single parse would. Elements in the common plain form are
// read straight from the text; any other goes through QJsonDocument on its own. `makeConvert`
// gives each run its own converter (taking a QJsonObject or JsonFields), so converters may
// keep state without locking.
template <typename Record, typename MakeConvert>
std::optional<QList<std::shared_ptr<Record>>> convertList(const QByteArray& body, qsizetype chunkBytes,
                                                          MakeConvert makeConvert) {
    using Records = QList<std::shared_ptr<Record>>;
    using Part = std::optional<Records>;
    // `convert` comes by reference so that its state lasts across calls within a run. An element
    // that is not an object reaches it as an empty object, and a null record is left out without
    // failing the list.
    const auto convertDocument = [](const QByteArray& text, auto& convert, Records& records) {
        const std::optional<QJsonArray> list = jsonList(text);
        if (!list)
            return false;
        for (const QJsonValue& element : *list) {
            if (auto record = convert(element.toObject()))
                records.append(std::move(record));
        }
        return true;
    };
    const auto convertRun = [&](QByteArrayView run) -> Part {
        // Runs are converted at the same time, so each needs a converter of its own.
        auto convert = makeConvert();
        Records records;
        JsonFields fields;
        const char* p = run.data();
        const char* const end = p + run.size();
        while (true) {
            const char* const start = p;
            const char* elementEnd = JsonFields::skipSpace(p, end);
            // The quick reading counts only if a comma or the end of the run follows the object.
            // The record is made after that check, so an element that falls through to the slower
            // way is not added twice.
            if (fields.read(elementEnd, end) &&
                ((elementEnd = JsonFields::skipSpace(elementEnd, end)) == end || *elementEnd == ',')) {
                if (auto record = convert(fields))
                    records.append(std::move(record));
            } else {
                // Starts again from `start`, since the failed attempt may have moved `elementEnd`.
                elementEnd = JsonListChunks::elementEnd(start, end);
                if (elementEnd != end && *elementEnd != ',')
                    return std::nullopt;
                const QByteArrayView element(start, elementEnd);
                // An element of nothing but white space, as in `{},,{}` or after a trailing comma,
                // must be refused here: wrapped as a list of its own it would pass for a valid
                // empty list.
                if (JsonFields::skipSpace(start, elementEnd) == elementEnd ||
                    !convertDocument(JsonListChunks::asList(element), convert, records))
                    return std::nullopt;
            }
            if (elementEnd == end)
                return records;
            p = elementEnd + 1;
        }
    };
    // A short body, or one that split gives no runs for, is parsed whole on the calling thread.
    const std::optional<QList<QByteArrayView>> runs =
        body.size() > chunkBytes ? JsonListChunks::split(body, chunkBytes) : std::nullopt;
    if (!runs) {
        auto convert = makeConvert();
        Records records;
        if (!convertDocument(body, convert, records))
            return std::nullopt;
        return records;
    }
    // Waits for all runs, so the references held by convertRun stay valid, and returns the parts
    // in the order of the runs.
    const QList<Part> parts = QtConcurrent::blockingMapped(*runs, convertRun);
    qsizetype total = 0;
    for (const Part& part : parts) {
        // One unreadable run discards the records of all the others, so a caller never gets part
        // of a list.
        if (!part)
            return std::nullopt;
        total += part->size();
    }
    Records result;
    result.reserve(total);
    for (const Part& part : parts)
        result.append(*part);
    return result;
}

} // namespace

std::optional<QList<std::shared_ptr<CategoryModel>>> PanelRecords::categories(const QByteArray& body) {
    const std::optional<QJsonArray> list = jsonList(body);
    if (!list)
        return std::nullopt;
    QList<std::shared_ptr<CategoryModel>> result;
    result.reserve(list->size());
    for (const QJsonValue& element : *list) {
        const QJsonObject object = element.toObject();
        // Renames the panel's members to the keys CategoryModel reads. A missing or null id
        // becomes the text `null`.
        auto model = CategoryModel::fromJson(QJsonObject{
            {QStringLiteral("id"), textOf(object, QLatin1StringView("category_id"), QStringLiteral("null"))},
            {QStringLiteral("title"), object.value(QLatin1StringView("category_name"))},
        });
        if (model)
            result.append(std::move(model));
    }
    return result;
}

std::optional<QList<std::shared_ptr<ContentModel>>> PanelRecords::contents(const QByteArray& body,
                                                                           ContentsType type,
                                                                           const ContentMarks& marks,
                                                                           qsizetype chunkBytes) {
    // Any type other than movie is read with the series keys.
    const bool movie = type == ContentsType::movie;
    const QLatin1StringView idKey(movie ? "stream_id" : "series_id");
    const QLatin1StringView iconKey(movie ? "stream_icon" : "cover");
    const QLatin1StringView addedKey(movie ? "added" : "last_modified");
    const QLatin1StringView trailerKey(movie ? "trailer" : "youtube_trailer");
    const QString zero = QStringLiteral("0");
    const QString defaultExtension = QStringLiteral("mp4");
    return convertList<ContentModel>(body, chunkBytes, [&] {
        // Category ids, ratings and extensions repeat across a catalogue: share one copy of each.
        return [&, shared = QSet<QString>()](const auto& object) mutable {
            // insert() returns the element already in the set when the text is known, and copying
            // that QString shares its buffer. The set belongs to one converter, so texts are
            // shared within a run but not between runs, and no lock is needed.
            const auto intern = [&shared](const QString& text) { return *shared.insert(text); };
            // The panel's members map straight onto the fields, with the records' own conversions.
            JsonReader reader(object);
            auto model = std::make_shared<ContentModel>();
            model->id = reader.textForm(idKey);
            model->categoryId = intern(reader.textForm(QLatin1StringView("category_id"), {}));
            model->title = reader.title(QLatin1StringView("name"));
            model->icon = reader.text(iconKey);
            model->rating = intern(reader.textForm(QLatin1StringView("rating"), zero));
            model->extension =
                intern(reader.text(QLatin1StringView("container_extension"), defaultExtension));
            model->added = reader.textForm(addedKey, zero);
            // The fallback above serves an absent member; this covers one that is present but
            // empty.
            if (model->added.isEmpty())
                model->added = zero;
            model->trailer = reader.text(trailerKey);
            model->tmdb = reader.textForm(QLatin1StringView("tmdb"), {});
            // The marks are looked up by id, so the id must be set by now.
            model->liked = marks.favorites.contains(model->id);
            model->watched = marks.watched.contains(model->id);
            // Progress is taken from the marks for movies only; a series keeps 0.
            model->progress = movie ? marks.progress.value(model->id, 0.0) : 0.0;
            // Checked after the last field, so that a problem met in any of them counts. The null
            // pointer makes convertList leave the record out.
            return reader.ok() ? model : nullptr;
        };
    });
}

std::optional<QList<std::shared_ptr<ChannelModel>>>
PanelRecords::channels(const QByteArray& body, const ContentMarks& marks, qsizetype chunkBytes) {
    return convertList<ChannelModel>(body, chunkBytes, [&marks] {
        // The panel's objects are what ChannelModel reads; the marks are the only additions.
        return [&marks](const auto& object) {
            auto model = ChannelModel::fromJson(object);
            // A null model gets no marks and is then left out by convertList.
            if (model) {
                model->liked = marks.favorites.contains(model->id);
                model->watched = marks.watched.contains(model->id);
            }
            return model;
        };
    });
}

QList<std::shared_ptr<CategoryModel>> PanelRecords::pseudoCategories(ContentsType type) {
    const bool movie = type == ContentsType::movie;
    const auto make = [](PseudoCategory::Kind kind) {
        return CategoryModel::fromJson(QJsonObject{{QStringLiteral("id"), PseudoCategory::idOf(kind)},
                                                   {QStringLiteral("title"), PseudoCategory::titleOf(kind)}});
    };
    // The order matters: M3uParser puts this list in front of its own categories as it stands.
    // Movies start with ContinueWatching, other types with Recent.
    return {
        make(movie ? PseudoCategory::ContinueWatching : PseudoCategory::Recent),
        make(PseudoCategory::All),
        make(PseudoCategory::Favorites),
    };
}
