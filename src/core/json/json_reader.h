#pragma once

#include "core/json/json_fields.h"

#include <QJsonObject>
#include <QString>

// Reads the fields of one record's key-value map with the conversions every record shares.
// A field of the wrong type does not throw: it marks the reader failed, and the record's
// fromJson then answers nullptr so the caller can drop just that record.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject& json) : m_json(&json) {}
    // The same conversions over members read straight from the text.
    explicit JsonReader(const JsonFields& fields) : m_fields(&fields) {}

    // Text form of any JSON value (12 gives "12", never "12.0"); absent or null gives `absent`.
    QString textForm(QLatin1StringView key, const QString& absent = QStringLiteral("null")) const;
    // The value must be text; absent or null gives `fallback`.
    QString text(QLatin1StringView key, const QString& fallback = {});
    // The text form, "Unknown" when absent, null or empty.
    QString title(QLatin1StringView key) const;
    bool flag(QLatin1StringView key);
    double number(QLatin1StringView key);
    QJsonValue value(QLatin1StringView key) const;

    bool ok() const { return m_ok; }

    static QString textForm(const QJsonValue& value);
    // The title rule applied to a text: empty gives "Unknown".
    static QString titleText(const QString& text);

private:
    // One member from either source; texts and nested values are made only when asked for.
    struct Field {
        QJsonValue::Type type = QJsonValue::Undefined;
        QJsonValue json;
        const JsonFields::Member* member = nullptr;

        bool isAbsent() const { return type == QJsonValue::Undefined || type == QJsonValue::Null; }
        double toDouble() const;
        bool toBool() const;
        QString toString() const;
        QJsonValue toJsonValue() const;
    };
    Field field(QLatin1StringView key) const;
    static QString textForm(const Field& field);

    const QJsonObject* m_json = nullptr;
    const JsonFields* m_fields = nullptr;
    bool m_ok = true;
};
