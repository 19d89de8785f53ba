/*
 * Turns one JSON category into a shared record, with the id kept as text whatever its JSON form.
 */
#include "data/records/category_model.h"

#include "core/json/json_reader.h"

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const QJsonObject& json) {
    const JsonReader reader(json);
    auto model = std::make_shared<CategoryModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->title = reader.title(QLatin1StringView("title"));
    return model;
}
