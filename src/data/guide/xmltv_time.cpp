/*
 * Turns the text of a guide time into seconds since the epoch. The parser trims the text, picks
 * one of two layouts from the fifth character and walks a single position through the fields with
 * the digit reader. Whatever follows the time goes to the zone reader, whose minutes are taken off
 * the sum of days and time of day. A field or zone that cannot be read makes the whole result
 * nothing, so there is no half-read time.
 */
#include "data/guide/xmltv_time.h"

#include <array>
#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads exactly `count` digits at `pos`.
std::optional<int> digits(QByteArrayView text, qsizetype& pos, int count) {
    // Checked before any character is read, since the view must not be indexed past its end.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The position moves only on success; after a failure it still points at the start of the
    // field.
    pos += count;
    return value;
}

struct ZoneName {
    const char* name;
    int offsetMinutes;
};

// The size must match the rows: a spare slot would hold a null name, which the strlen in the
// lookup must not be given.
constexpr std::array<ZoneName, 19> zoneNames{{
    {"UTC", 0},       {"GMT", 0},       {"Z", 0},         {"BST", 60},      {"CET", 60},
    {"CEST", 120},    {"EET", 120},     {"EEST", 180},    {"WET", 0},       {"WEST", 60},
    {"EST", -300},    {"EDT", -240},    {"CST", -360},    {"CDT", -300},    {"MST", -420},
    {"MDT", -360},    {"PST", -480},    {"PDT", -420},    {"MSK", 180},
}};

// The zone after the time, as minutes east of UTC.
std::optional<int> zoneOffset(QByteArrayView zone) {
    if (zone.isEmpty())
        return 0;
    const char sign = zone[0];
    if (sign == '+' || sign == '-') {
        const QByteArrayView number = zone.sliced(1);
        int hours = 0;
        int minutes = 0;
        const qsizetype colon = number.indexOf(':');
        qsizetype pos = 0;
        if (colon >= 0) {
            // One or two hour digits and exactly two minute digits: "5:30" has its colon at 1 and
            // a size of 4, which is 1 + 3.
            if (colon < 1 || colon > 2 || number.size() != colon + 3)
                return std::nullopt;
            const auto h = digits(number, pos, int(colon));
            ++pos;
            const auto m = digits(number, pos, 2);
            if (!h || !m)
                return std::nullopt;
            hours = *h;
            minutes = *m;
        } else {
            const int count = int(number.size());
            if (count < 1 || count > 4)
                return std::nullopt;
            // From three digits on, the last two are minutes: "530" is 5 h 30 min, while "05" is 5
            // h.
            const int hourDigits = count <= 2 ? count : count - 2;
            const auto h = digits(number, pos, hourDigits);
            const auto m = count <= 2 ? std::optional<int>(0) : digits(number, pos, 2);
            if (!h || !m)
                return std::nullopt;
            hours = *h;
            minutes = *m;
        }
        if (hours > 14 || minutes > 59)
            return std::nullopt;
        const int offset = hours * 60 + minutes;
        // "-0330" gives 3 * 60 + 30 = 210 and so -210.
        return sign == '-' ? -offset : offset;
    }
    // Only plain letters can be a name, so "CET+1" is refused instead of being looked up.
    for (const char c : zone) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return std::nullopt;
    }
    for (const ZoneName& known : zoneNames) {
        if (zone.size() == qsizetype(std::strlen(known.name)) &&
            QByteArrayView(known.name).compare(zone, Qt::CaseInsensitive) == 0)
            return known.offsetMinutes;
    }
    return 0;
}

} // namespace

qint64 XmltvTime::daysFromCivil(int year, int month, int day) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division rounds toward zero, so negative years are shifted first: -1 becomes -400 / 400 =
    // -1, leaving a year of era of 399.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    // 1 March is day 0, and 1 January is (153 * 10 + 2) / 5 = 306.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the era is 4 and the day of the era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::optional<qint64> XmltvTime::parse(QByteArrayView text) {
    text = text.trimmed();
    qsizetype pos = 0;
    std::optional<int> year, month, day, hour, minute;
    std::optional<int> second = 0;
    const bool iso = text.size() > 4 && text[4] == '-';
    if (iso) {
        year = digits(text, pos, 4);
        // The bounds test comes first, because the second half both reads a character and steps
        // over it.
        if (pos >= text.size() || text[pos++] != '-')
            return std::nullopt;
        month = digits(text, pos, 2);
        if (pos >= text.size() || text[pos++] != '-')
            return std::nullopt;
        day = digits(text, pos, 2);
        if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' '))
            return std::nullopt;
        ++pos;
        hour = digits(text, pos, 2);
        if (pos >= text.size() || text[pos++] != ':')
            return std::nullopt;
        minute = digits(text, pos, 2);
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            second = digits(text, pos, 2);
        }
        // Fractions of a second add nothing to a schedule.
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            while (pos < text.size() && isDigit(text[pos]))
                ++pos;
        }
    } else {
        qsizetype count = 0;
        while (count < text.size() && isDigit(text[count]))
            ++count;
        // The run of digits must be a full date and time with or without seconds; a sign, blank or
        // letter ends it, so a zone written straight after is not counted.
        if (count != 12 && count != 14)
            return std::nullopt;
        year = digits(text, pos, 4);
        month = digits(text, pos, 2);
        day = digits(text, pos, 2);
        hour = digits(text, pos, 2);
        minute = digits(text, pos, 2);
        if (count == 14)
            second = digits(text, pos, 2);
    }
    // A failed field does not always stop at a separator check (a text starting with "-" passes
    // the first one), so all six are tested before they are dereferenced.
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // Second 60 is let through as a leap second and counts as the first second of the next minute.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    // The zone reader accepts no blanks, so those before the zone are skipped here and those after
    // it went with the trim.
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    const std::optional<int> offset = zoneOffset(text.sliced(pos));
    if (!offset)
        return std::nullopt;
    const qint64 days = daysFromCivil(*year, *month, *day);
    // East of UTC is ahead, so the offset is subtracted: 02:00 at +0200 on the epoch's day gives
    // 7200 - 120 * 60 = 0.
    return days * 86400 + *hour * 3600 + *minute * 60 + *second - qint64(*offset) * 60;
}
