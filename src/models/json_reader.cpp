/*
 * Reads fields of one JSON object in two ways. text(), flag() and number() are strict: a value of
 * another type clears m_ok and gives the fallback, while an absent or null field gives the
 * fallback and leaves m_ok alone. textForm() and title() turn a value of any type into text and do
 * not touch m_ok.
 */
#include "models/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

QString JsonReader::textForm(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // The bound tested below is 2 to the power of 53; whole numbers under it convert to qint64
        // exactly, so 5.0 gives "5".
        const double number = value.toDouble();
        // Whole numbers print without a fraction, as panels mean them.
        if (std::trunc(number) == number && std::abs(number) < 9.007199254740992e15)
            return QString::number(static_cast<qint64>(number));
        // Fractions and larger numbers get the fewest digits that read back as the same double, so
        // 2.5 gives "2.5".
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined end here; the overload with a key returns `absent` for both before
    // calling this one.
    default:
        return QStringLiteral("null");
    }
}

QString JsonReader::textForm(QLatin1StringView key, const QString& absent) const {
    const QJsonValue value = m_json.value(key);
    if (value.isUndefined() || value.isNull())
        return absent;
    return textForm(value);
}

QString JsonReader::text(QLatin1StringView key, const QString& fallback) {
    const QJsonValue value = m_json.value(key);
    if (value.isString())
        return value.toString();
    if (!value.isUndefined() && !value.isNull())
        m_ok = false;
    return fallback;
}

QString JsonReader::titleText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

// Absent, null and empty all give "Unknown", while a numeric title such as 24 gives "24".
QString JsonReader::title(QLatin1StringView key) const {
    return titleText(textForm(key, {}));
}

// Nothing is converted: 1 or "true" clears m_ok and reads as false.
bool JsonReader::flag(QLatin1StringView key) {
    const QJsonValue value = m_json.value(key);
    if (value.isBool())
        return value.toBool();
    if (!value.isUndefined() && !value.isNull())
        m_ok = false;
    return false;
}

// A number sent as text, such as "7.5", counts as a wrong type and gives 0.
double JsonReader::number(QLatin1StringView key) {
    const QJsonValue value = m_json.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (!value.isUndefined() && !value.isNull())
        m_ok = false;
    return 0.0;
}
