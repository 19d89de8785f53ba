/*
 * Reads one guide programme from JSON and turns its stored timestamps into numbers on demand. The
 * record keeps the timestamps as text, so they are parsed again at each call.
 */
#include "data/records/program_model.h"

#include "core/json/json_reader.h"

namespace {

qint64 secondsOf(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // The whole trimmed text must be a whole number: " 1700 " gives 1700, "17x" gives 0. With a
    // stop time of 0, onAirAt is false for any positive time.
    return ok ? value : 0;
}

} // namespace

qint64 ProgramModel::startSeconds() const {
    return secondsOf(startTimestamp);
}

qint64 ProgramModel::stopSeconds() const {
    return secondsOf(stopTimestamp);
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const QJsonObject& json) {
    JsonReader reader(json);
    auto model = std::make_shared<ProgramModel>();
    model->id = reader.textForm(QLatin1StringView("id"));
    model->title = reader.title(QLatin1StringView("title"));
    model->startTimestamp = reader.textForm(QLatin1StringView("start_timestamp"));
    model->stopTimestamp = reader.textForm(QLatin1StringView("stop_timestamp"));
    model->description = reader.text(QLatin1StringView("description"));
    model->hasArchive = reader.textForm(QLatin1StringView("has_archive"), {}) == QLatin1StringView("1");
    return reader.ok() ? model : nullptr;
}
