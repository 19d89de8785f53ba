/*
 * Gives typed access to the members of one JSON object, whether it was parsed as a document or
 * scanned by JsonFields. field() hides which of the two sources is in use, and the other readers
 * go through it. text(), flag() and number() are strict: a present value of another type yields
 * the fallback and clears m_ok, which nothing here sets again. textForm(), title() and value()
 * accept other types and leave m_ok alone.
 */
#include "core/json/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace {

QString numberText(double number) {
    // Whole numbers print without a fraction, as panels mean them.
    if (std::trunc(number) == number && std::abs(number) < 9.007199254740992e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString JsonReader::textForm(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        // Null lands here, and so does an undefined value.
        return QStringLiteral("null");
    }
}

double JsonReader::Field::toDouble() const {
    // A set `member` means the value came from JsonFields; otherwise `json` holds it. The other
    // accessors choose in the same way.
    return member ? member->number : json.toDouble();
}

bool JsonReader::Field::toBool() const {
    // A scanned literal keeps its source text, so comparing it with "true" is enough.
    return member ? member->raw == QByteArrayView("true") : json.toBool();
}

QString JsonReader::Field::toString() const {
    if (!member)
        return json.toString();
    // Plain text is ASCII without escapes, so its bytes can be widened directly and decodeText()
    // is spared.
    if (member->plain)
        return QString::fromLatin1(member->raw.data(), member->raw.size());
    return JsonFields::decodeText(member->raw);
}

QJsonValue JsonReader::Field::toJsonValue() const {
    if (type == QJsonValue::Undefined)
        return QJsonValue(QJsonValue::Undefined);
    if (!member)
        return json;
    switch (type) {
    case QJsonValue::Null:
        return QJsonValue(QJsonValue::Null);
    case QJsonValue::Bool:
        return toBool();
    case QJsonValue::Double:
        return toDouble();
    case QJsonValue::String:
        return toString();
    default: {
        // Nested values are left to the document, which makes them exactly as a whole parse would.
        QByteArray list;
        // The two extra bytes are for the brackets. The raw text {"a":1} is parsed as [{"a":1}]
        // and taken out as element 0, so objects and arrays share one path.
        list.reserve(member->raw.size() + 2);
        list.append('[').append(member->raw).append(']');
        return QJsonDocument::fromJson(list).array().at(0);
    }
    }
}

JsonReader::Field JsonReader::field(QLatin1StringView key) const {
    Field result;
    // The document has priority when there is one; m_fields is used only without it, and must then
    // be set.
    if (m_json) {
        result.json = m_json->value(key);
        result.type = result.json.type();
    } else if ((result.member = m_fields->find(key))) {
        result.type = result.member->type;
    }
    return result;
}

// Texts and numbers are converted straight from the field, without building a QJsonValue first;
// the remaining types take the general route.
QString JsonReader::textForm(const Field& field) {
    switch (field.type) {
    case QJsonValue::String:
        return field.toString();
    case QJsonValue::Double:
        return numberText(field.toDouble());
    default:
        return textForm(field.toJsonValue());
    }
}

QJsonValue JsonReader::value(QLatin1StringView key) const {
    return field(key).toJsonValue();
}

QString JsonReader::textForm(QLatin1StringView key, const QString& absent) const {
    const Field value = field(key);
    if (value.isAbsent())
        return absent;
    return textForm(value);
}

QString JsonReader::text(QLatin1StringView key, const QString& fallback) {
    const Field value = field(key);
    if (value.type == QJsonValue::String)
        return value.toString();
    // An absent key is no error: it returns the fallback and leaves m_ok as it was.
    if (!value.isAbsent())
        m_ok = false;
    return fallback;
}

QString JsonReader::titleText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

QString JsonReader::title(QLatin1StringView key) const {
    // The lenient form is used here, so a title sent as the number 24 becomes "24"; an absent or
    // empty one becomes "Unknown".
    return titleText(textForm(key, {}));
}

bool JsonReader::flag(QLatin1StringView key) {
    const Field value = field(key);
    // There is no conversion: the number 1 or the text "true" returns false and clears m_ok.
    if (value.type == QJsonValue::Bool)
        return value.toBool();
    if (!value.isAbsent())
        m_ok = false;
    return false;
}

double JsonReader::number(QLatin1StringView key) {
    const Field value = field(key);
    // A number sent as text, such as "5", isn't converted; it returns 0 and clears m_ok.
    if (value.type == QJsonValue::Double)
        return value.toDouble();
    if (!value.isAbsent())
        m_ok = false;
    return 0.0;
}
