/*
 * Formats clock times by the stored preference, and durations independently of it. Each formatting
 * call reads the preference again, so listeners only need to ask anew after the change signal.
 * Patterns go through one static helper, shared by the stored and explicit forms.
 */
#include "state/preferences/time_format.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QLocale>

TimeFormat::TimeFormat(StorageRepository& storage, QObject* parent) : QObject(parent), m_storage(storage) {}

void TimeFormat::setSetting(const QString& timeFormatSetting) {
    if (m_storage.getCoreData(StorageKeys::timeFormat) == timeFormatSetting)
        return;
    // Storing comes before the signal, because listeners that reformat at once read the store.
    m_storage.saveCoreData(StorageKeys::timeFormat, timeFormatSetting);
    Q_EMIT changed();
}

QString TimeFormat::patternFor(const QString& timeFormatSetting, bool withDate) {
    // Anything but this exact text, an empty preference included, gives the 12-hour form.
    const bool is24 = timeFormatSetting == QLatin1String("24-hour");
    const QString time = is24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AP");
    return withDate ? QStringLiteral("MMM dd . ") + time : time;
}

QString TimeFormat::pattern(bool withDate) const {
    return patternFor(m_storage.getCoreData(StorageKeys::timeFormat), withDate);
}

QString TimeFormat::format(const QDateTime& time, bool withDate) const {
    // Month names and AM/PM in English whatever the system locale, like the rest of the clock.
    return QLocale::c().toString(time, pattern(withDate));
}

std::optional<QString> TimeFormat::programTime(const QString& seconds) const {
    bool ok = false;
    const qint64 value = seconds.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return format(QDateTime::fromSecsSinceEpoch(value));
}

// 3725 splits into 1 hour, 125 / 60 = 2 minutes and 5 seconds; hours past 99 simply take more
// digits.
QString TimeFormat::durationText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 secs = seconds % 60;
    const auto twoDigits = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString rest = twoDigits(minutes) + QStringLiteral(" : ") + twoDigits(secs);
    return hours == 0 ? rest : twoDigits(hours) + QStringLiteral(" : ") + rest;
}
