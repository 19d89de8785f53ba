/*
 * Turns the JSON lists a panel answers into category, content and channel models. Each reader
 * parses the body with jsonList, rebuilds or extends every element as an object with the keys the
 * model's fromJson is given, and adds the user's marks, looked up by the element's id as text. No
 * value means the body was not a JSON list, while an empty list is a valid answer, so callers must
 * keep the two apart. Elements for which fromJson gives null are left out.
 */
#include "repositories/content/panel_records.h"

#include "models/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The body "[]" gives an empty array; "{}" or broken text gives no value.
std::optional<QJsonArray> jsonList(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

// The panel's value under `key` as text, or `fallback` when absent or null.
QJsonValue textOf(const QJsonObject& object, QLatin1StringView key, const QString& fallback) {
    // An absent key reads as undefined, so both tests are needed. An empty string counts as
    // present and is passed on without the fallback. A fallback given as {} becomes an empty
    // string, not a JSON null.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    return JsonReader::textForm(value);
}

// The panel's value under `key` unchanged, or `fallback` when absent or null.
QJsonValue valueOf(const QJsonObject& object, QLatin1StringView key, const QString& fallback) {
    // Differs from textOf only in keeping the JSON type, so a number stays a number for fromJson
    // to interpret.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    return value;
}

} // namespace

std::optional<QList<std::shared_ptr<CategoryModel>>> PanelRecords::categories(const QByteArray& body) {
    const std::optional<QJsonArray> list = jsonList(body);
    if (!list)
        return std::nullopt;
    QList<std::shared_ptr<CategoryModel>> result;
    result.reserve(list->size());
    for (const QJsonValue& element : *list) {
        // An element that is not an object becomes an empty one here, so it goes on with fallbacks
        // and fromJson decides its fate.
        const QJsonObject object = element.toObject();
        // A missing category_id becomes the text "null". A missing category_name gets no fallback:
        // QJsonObject does not store an undefined value, so the title key is then absent.
        auto model = CategoryModel::fromJson(QJsonObject{
            {QStringLiteral("id"), textOf(object, QLatin1StringView("category_id"), QStringLiteral("null"))},
            {QStringLiteral("title"), object.value(QLatin1StringView("category_name"))},
        });
        if (model)
            result.append(std::move(model));
    }
    return result;
}

std::optional<QList<std::shared_ptr<ContentModel>>>
PanelRecords::contents(const QByteArray& body, ContentsType type, const ContentMarks& marks) {
    const std::optional<QJsonArray> list = jsonList(body);
    if (!list)
        return std::nullopt;
    // Everything that is not a movie is read with the series keys. A movie's id comes from
    // stream_id and its date from added; a series uses series_id and last_modified.
    const bool movie = type == ContentsType::movie;
    const QLatin1StringView idKey(movie ? "stream_id" : "series_id");
    const QLatin1StringView iconKey(movie ? "stream_icon" : "cover");
    const QLatin1StringView addedKey(movie ? "added" : "last_modified");
    const QLatin1StringView trailerKey(movie ? "trailer" : "youtube_trailer");

    QList<std::shared_ptr<ContentModel>> result;
    result.reserve(list->size());
    for (const QJsonValue& element : *list) {
        const QJsonObject object = element.toObject();
        // Made text once, so the model and the lookups in marks use the same form of the id,
        // whether the panel sends 42 or "42".
        const QString id = textOf(object, idKey, QStringLiteral("null")).toString();
        // Builds a fresh object, so panel fields not named here do not reach the model. Progress
        // is looked up for movies only; a series gets 0.0.
        auto model = ContentModel::fromJson(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("category_id"), textOf(object, QLatin1StringView("category_id"), {})},
            {QStringLiteral("title"), valueOf(object, QLatin1StringView("name"), QStringLiteral("Unknown"))},
            {QStringLiteral("icon"), valueOf(object, iconKey, {})},
            {QStringLiteral("rating"), textOf(object, QLatin1StringView("rating"), QStringLiteral("0"))},
            {QStringLiteral("extension"),
             valueOf(object, QLatin1StringView("container_extension"), QStringLiteral("mp4"))},
            {QStringLiteral("added"), textOf(object, addedKey, QStringLiteral("0"))},
            {QStringLiteral("trailer"), valueOf(object, trailerKey, {})},
            {QStringLiteral("tmdb"), textOf(object, QLatin1StringView("tmdb"), {})},
            {QStringLiteral("liked"), marks.favorites.contains(id)},
            {QStringLiteral("watched"), marks.watched.contains(id)},
            {QStringLiteral("progress"), movie ? marks.progress.value(id, 0.0) : 0.0},
        });
        if (model)
            result.append(std::move(model));
    }
    return result;
}

std::optional<QList<std::shared_ptr<ChannelModel>>> PanelRecords::channels(const QByteArray& body,
                                                                           const ContentMarks& marks) {
    const std::optional<QJsonArray> list = jsonList(body);
    if (!list)
        return std::nullopt;
    QList<std::shared_ptr<ChannelModel>> result;
    result.reserve(list->size());
    for (const QJsonValue& element : *list) {
        // Unlike contents, this passes the panel's own object on with its keys unchanged and only
        // adds the marks.
        QJsonObject object = element.toObject();
        const QString id = JsonReader::textForm(object.value(QLatin1StringView("stream_id")));
        // insert replaces an existing key, so the user's mark wins over a field of the same name
        // from the panel.
        object.insert(QStringLiteral("liked"), marks.favorites.contains(id));
        object.insert(QStringLiteral("watched"), marks.watched.contains(id));
        if (auto model = ChannelModel::fromJson(object))
            result.append(std::move(model));
    }
    return result;
}

// Builds the entries that do not come from the panel, in the order returned: the history entry,
// then all, then favorites. Only the first depends on the type: movies get "continue-watching",
// every other type gets "recent".
QList<std::shared_ptr<CategoryModel>> PanelRecords::pseudoCategories(ContentsType type) {
    const bool movie = type == ContentsType::movie;
    const auto make = [](const QString& id, const QString& title) {
        return CategoryModel::fromJson(
            QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), title}});
    };
    return {
        movie ? make(QStringLiteral("continue-watching"), QStringLiteral("Resume to Watch"))
              : make(QStringLiteral("recent"), QStringLiteral("Recently Viewed")),
        make(QStringLiteral("all"), QStringLiteral("ALL")),
        make(QStringLiteral("favorites"), QStringLiteral("Favorites")),
    };
}
