#pragma once

#include <QJsonObject>
#include <QString>

// Reads the fields of one record's key-value map with the conversions every record shares.
// A field of the wrong type does not throw: it marks the reader failed, and the record's
// fromJson then answers nullptr so the caller can drop just that record.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject& json) : m_json(json) {}

    // Text form of any JSON value (12 gives "12", never "12.0"); absent or null gives `absent`.
    QString textForm(QLatin1StringView key, const QString& absent = QStringLiteral("null")) const;
    // The value must be text; absent or null gives `fallback`.
    QString text(QLatin1StringView key, const QString& fallback = {});
    // The text form, "Unknown" when absent, null or empty.
    QString title(QLatin1StringView key) const;
    bool flag(QLatin1StringView key);
    double number(QLatin1StringView key);
    QJsonValue value(QLatin1StringView key) const { return m_json.value(key); }

    bool ok() const { return m_ok; }

    static QString textForm(const QJsonValue& value);
    // The title rule applied to a text: empty gives "Unknown".
    static QString titleText(const QString& text);

private:
    const QJsonObject& m_json;
    bool m_ok = true;
};
