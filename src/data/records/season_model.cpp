/*
 * Turns one JSON season entry into a shared record, or nullptr when the reader reports a failure
 * after the last field.
 */
#include "data/records/season_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    auto model = std::make_shared<SeasonModel>();
    model->title = reader.title(QLatin1StringView("name"));
    model->icon = reader.text(QLatin1StringView("cover"));
    model->seasonNumber = reader.textForm(QLatin1StringView("season_number"));
    return reader.ok() ? model : nullptr;
}
