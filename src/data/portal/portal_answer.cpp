/*
 * Builds the record from the decoded answer with two degrees of strictness. Identity, key and flag
 * take any value that has a text form, while "windows" must be an object whose members are texts
 * or absent. The record is a local until the end, so an exception never hands out a half-filled
 * one.
 */
#include "data/portal/portal_answer.h"

#include <QJsonValue>
#include <QVariant>
#include <stdexcept>

namespace {

QString textForm(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return {};
    // Numbers are turned into text too: 12 becomes "12".
    return value.toVariant().toString();
}

// A member that must be a text when present.
QString optionalText(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        throw std::invalid_argument("member is not a text");
    return value.toString();
}

} // namespace

PortalAnswer PortalAnswer::fromJson(const QJsonObject& answer) {
    PortalAnswer result;
    result.deviceKey = textForm(answer.value(QLatin1String("device_key")));
    result.macAddress = textForm(answer.value(QLatin1String("mac_address")));
    const QJsonValue windows = answer.value(QLatin1String("windows"));
    if (!windows.isObject())
        throw std::invalid_argument("answer without a windows object");
    result.latestVersion = optionalText(windows.toObject(), QLatin1String("version"));
    result.updateLink = optionalText(windows.toObject(), QLatin1String("link"));
    result.updateSha256 = optionalText(windows.toObject(), QLatin1String("sha256"));
    const QJsonValue tmdbKey = answer.value(QLatin1String("tmdbKey"));
    // Without this test a missing key would be stored as an empty text and look like a given one.
    if (!tmdbKey.isUndefined() && !tmdbKey.isNull())
        result.tmdbKey = textForm(tmdbKey);
    // The number 1 and the text "1" both count.
    result.parentSynced = textForm(answer.value(QLatin1String("parent_synced"))) == QLatin1String("1");
    const QJsonValue urls = answer.value(QLatin1String("urls"));
    if (urls.isArray())
        result.urls = urls.toArray();
    return result;
}
