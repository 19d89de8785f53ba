/*
 * Builds a program record from one JSON object and answers nullptr when the description holds
 * something other than text.
 */
#include "models/program_model.h"

#include "models/json_reader.h"

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    auto model = std::make_shared<ProgramModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->title = reader.title(QLatin1StringView("title"));
    model->startTimestamp = reader.textForm(QLatin1StringView("start_timestamp"));
    model->stopTimestamp = reader.textForm(QLatin1StringView("stop_timestamp"));
    model->description = reader.text(QLatin1StringView("description"));
    // The text form accepts both the number 1 and the text "1"; an absent field gives an empty
    // text and so false.
    model->hasArchive = reader.textForm(QLatin1StringView("has_archive"), {}) == QLatin1StringView("1");
    return reader.ok() ? model : nullptr;
}
