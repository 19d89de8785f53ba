/*
 * Turns one JSON cast entry into a shared record through a single reader, whose final verdict
 * decides between the record and nullptr.
 */
#include "data/records/cast_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<CastModel> CastModel::fromJson(const QJsonObject& json, const QString& pictureBase) {
    JsonReader reader(json);
    auto model = std::make_shared<CastModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->name = reader.text(QLatin1StringView("name"));
    // The two texts are joined as they are, with no slash added between them.
    model->icon = pictureBase + reader.text(QLatin1StringView("profile_path"));
    return reader.ok() ? model : nullptr;
}
