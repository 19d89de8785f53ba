#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// Scrambles the JSON payloads exchanged with the device portal. It only keeps them from
// travelling as readable Base64; the portal runs the same code (it links this library), so both
// ends share one alphabet.
//
// customEncode(T): B = Base64(UTF-8 of T); P = R(42) + 2; N = R(62);
//   result = B[0, P) + randomString(N) + B[P, end) + alphabet[P + 15] + alphabet[N].
// customDecode reverses it. Errors are thrown as std::invalid_argument.
class DataEncodeRepository {
public:
    // The 62 characters, in our own fixed order. Positions count from 0.
    static const QString alphabet;
    static constexpr int markerOffset = 15;

    DataEncodeRepository() = default;

    // Throws when the Base64 form is not longer than the split position drawn.
    QString customEncode(const QString& text) const;
    // The deterministic core of customEncode, with the split position and filler given.
    static QString encodeWith(const QString& text, int splitPosition, const QString& filler);

    // The JSON object or array the text carries; no value when the head or the tail of the
    // Base64 body is empty. Throws on a marker outside the alphabet, positions outside the body,
    // or bad Base64, UTF-8 or JSON.
    std::optional<QJsonValue> customDecode(const QString& text) const;

    QString randomString(int count) const;
};
