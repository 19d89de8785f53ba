#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

class StorageRepository;

// How clock times are shown, after the "time-format" preference: 24-hour, or 12-hour with AM/PM.
// Clocks and programme times follow `changed`, so a new choice shows at once everywhere.
class TimeFormat : public QObject {
    Q_OBJECT
public:
    explicit TimeFormat(StorageRepository& storage, QObject* parent = nullptr);

    // The date-time pattern in force, with the day in front when `withDate`.
    QString pattern(bool withDate = false) const;
    QString format(const QDateTime& time, bool withDate = false) const;
    // The local time of an epoch-seconds text; nothing for a text that is not a number.
    std::optional<QString> programTime(const QString& seconds) const;

    // Stores the preference ("12-hour" or "24-hour"); announces it when it changed.
    void setSetting(const QString& timeFormatSetting);

    static QString patternFor(const QString& timeFormatSetting, bool withDate);
    // "01 : 02 : 05", or "01 : 05" below an hour.
    static QString durationText(qint64 seconds);

Q_SIGNALS:
    void changed();

private:
    StorageRepository& m_storage;
};
