#include "data/records/channel_model.h"

#include "core/json/json_reader.h"

#include <QRegularExpression>

namespace {

// The panel's "num" as a number or a text: a positive whole number, or one with a sub-channel
// part ("10.1"), kept as written; anything else is no number at all, not a broken record.
QString dialNumber(const QJsonValue& value) {
    if (!value.isDouble() && !value.isString())
        return {};
    const QString text = JsonReader::textForm(value).trimmed();
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})?$"));
    if (!shape.match(text).hasMatch())
        return {};
    const bool positive = text.toDouble() > 0;
    return positive ? text : QString();
}

std::shared_ptr<ChannelModel> read(JsonReader& reader) {
    auto model = std::make_shared<ChannelModel>();
    model->id = reader.textForm(QLatin1StringView("stream_id"));
    model->title = reader.title(QLatin1StringView("name")).remove(QLatin1Char('='));
    model->icon = reader.text(QLatin1StringView("stream_icon"));
    model->extension = reader.text(QLatin1StringView("container_extension"), QStringLiteral("ts"));
    // Many panels send the flag as text.
    const QJsonValue archive = reader.value(QLatin1StringView("tv_archive"));
    model->tvArchived = (archive.isDouble() && archive.toDouble() == 1.0) ||
                        (archive.isString() && archive.toString().trimmed() == QLatin1StringView("1"));
    model->categoryId = reader.textForm(QLatin1StringView("category_id"), {});
    model->m3uUrl = reader.text(QLatin1StringView("m3u_url"));
    model->liked = reader.flag(QLatin1StringView("liked"));
    model->watched = reader.flag(QLatin1StringView("watched"));
    model->number = dialNumber(reader.value(QLatin1StringView("num")));
    return reader.ok() ? model : nullptr;
}

} // namespace

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    return read(reader);
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonFields& json) {
    JsonReader reader(json);
    return read(reader);
}
