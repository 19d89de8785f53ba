/*
 * Turns one JSON movie entry into a shared record. The fields go through one reader, and a failed
 * verdict at the end drops the whole record, so callers must expect nullptr.
 */
#include "data/records/cast_movie_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const QJsonObject& json,
                                                         const QString& pictureBase) {
    JsonReader reader(json);
    auto model = std::make_shared<CastMovieModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->title = reader.text(QLatin1StringView("title"));
    // Prefix and path are joined with nothing between them, so a path that reads as empty leaves
    // the bare prefix as the icon.
    model->icon = pictureBase + reader.text(QLatin1StringView("poster_path"));
    model->overview = reader.text(QLatin1StringView("overview"));
    model->releaseDate = reader.text(QLatin1StringView("release_date"));
    model->key = reader.text(QLatin1StringView("key"));
    model->voteAverage = reader.textForm(QLatin1StringView("vote_average"), QStringLiteral("0.0"));
    return reader.ok() ? model : nullptr;
}
