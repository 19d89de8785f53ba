#pragma once

#include <QByteArrayView>

#include <optional>

// Reads the times guides write into epoch seconds. Accepted: `YYYYMMDDhhmm[ss]` (seconds may be
// left out), or ISO `YYYY-MM-DD[ T]hh:mm[:ss]`, followed by nothing (UTC), `Z`, a numeric offset
// with or without a space before it (`+0300`, `+03:00`, `+5:30`, `+530`, `+05`) or a common zone
// name (UTC, GMT, BST, CET, CEST, EET, EEST, WET, WEST, EST, EDT, CST, CDT, MST, MDT, PST, PDT, MSK;
// any other name counts as UTC). Anything else is nothing.
class XmltvTime {
public:
    static std::optional<qint64> parse(QByteArrayView text);
    // Days since 1970-01-01 of a proleptic Gregorian date.
    static qint64 daysFromCivil(int year, int month, int day);
};
