/*
 * Builds a playlist record from one portal entry. Only the shape of the entry and its url are
 * strict and throw; the remaining fields are converted leniently to text.
 */
#include "data/records/play_list_model.h"

#include <QJsonObject>
#include <QVariant>
#include <stdexcept>

namespace {

// Numbers and texts alike: ids arrive as 12 or "12", flags as 1 or "1".
QString textForm(const QJsonValue& value) {
    // Missing and null values both become an empty text, so callers need a single isEmpty test.
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant().toString();
}

} // namespace

PlayListModel PlayListModel::fromJson(const QJsonValue& json) {
    if (!json.isObject())
        throw std::invalid_argument("playlist entry is not an object");
    const QJsonObject object = json.toObject();
    const QJsonValue url = object.value(QLatin1String("url"));
    // A url of another type is refused, not converted, and this happens before a record is begun.
    if (!url.isString())
        throw std::invalid_argument("playlist entry without a url text");

    PlayListModel model;
    model.id = textForm(object.value(QLatin1String("id")));
    model.url = url.toString();
    model.name = textForm(object.value(QLatin1String("name")));
    if (model.name.isEmpty())
        model.name = QStringLiteral("Unknown");
    model.isProtected = textForm(object.value(QLatin1String("is_protected"))) == QLatin1String("1");
    // Compares the converted id, so 0 and "0" both mark the demo, while a missing id is empty and
    // does not.
    model.isDemo = model.id == QLatin1String("0");
    return model;
}
