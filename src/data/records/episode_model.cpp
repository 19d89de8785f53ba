/*
 * Turns one JSON episode entry into a shared record. The fields go through one reader, whose
 * verdict at the end decides between the record and nullptr, so one failed field costs the caller
 * the whole episode.
 */
#include "data/records/episode_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<EpisodeModel> EpisodeModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    auto model = std::make_shared<EpisodeModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    // Ids are taken in text form because they become parts of text keys and are compared as text.
    model->seriesId = reader.textForm(QLatin1StringView("series_id"));
    model->title = reader.title(QLatin1StringView("title"));
    model->icon = reader.text(QLatin1StringView("movie_image"));
    model->season = reader.textForm(QLatin1StringView("season"), QStringLiteral("1"));
    model->extension = reader.text(QLatin1StringView("container_extension"), QStringLiteral("mp4"));
    // The fallback is a text, since the record keeps the duration as text too.
    model->duration = reader.text(QLatin1StringView("duration"), QStringLiteral("0"));
    model->overview = reader.text(QLatin1StringView("overview"));
    model->m3uUrl = reader.text(QLatin1StringView("m3u_url"));
    model->liked = reader.flag(QLatin1StringView("liked"));
    model->watched = reader.flag(QLatin1StringView("watched"));
    model->progress = reader.number(QLatin1StringView("progress"));
    return reader.ok() ? model : nullptr;
}
