/*
 * Turns one JSON movie or series entry into a shared record. The fields go through one reader,
 * whose verdict is asked once at the end: a failure gives nullptr, not a half-filled record.
 * Seasons and episodes are not read here and stay empty.
 */
#include "data/records/content_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<ContentModel> ContentModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    auto model = std::make_shared<ContentModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->categoryId = reader.textForm(QLatin1StringView("category_id"), {});
    model->title = reader.title(QLatin1StringView("title"));
    model->icon = reader.text(QLatin1StringView("icon"));
    model->rating = reader.text(QLatin1StringView("rating"), QStringLiteral("0.0"));
    model->extension = reader.text(QLatin1StringView("extension"));
    model->added = reader.textForm(QLatin1StringView("added"), {});
    // Tested after reading, so an empty text is replaced just like a missing value and the record
    // never carries an empty "added".
    if (model->added.isEmpty())
        model->added = QStringLiteral("0");
    model->m3uUrl = reader.text(QLatin1StringView("m3u_url"));
    model->trailer = reader.text(QLatin1StringView("trailer"));
    model->tmdb = reader.textForm(QLatin1StringView("tmdb"), {});
    model->liked = reader.flag(QLatin1StringView("liked"));
    model->watched = reader.flag(QLatin1StringView("watched"));
    model->progress = reader.number(QLatin1StringView("progress"));
    return reader.ok() ? model : nullptr;
}
