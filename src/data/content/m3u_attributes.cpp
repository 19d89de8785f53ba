/*
 * Scans the attribute text of M3U lines into views, then settles which value counts for a channel
 * and copies the result into records. `listHeader` must run first, because `channel` takes its
 * result to fill whatever an entry lacks. Both go through `forEachAttribute` and `resolvedInfo`,
 * so header defaults and entry values follow the same rules. HTTP fields take a separate path:
 * each source is checked by `acceptedHeader` and merged by `setHeader`, where a later field
 * replaces an earlier one of the same name. Nothing is kept between calls.
 */
#include "data/content/m3u_attributes.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// A channel's archive when its entry names a mode but no number of days anywhere.
constexpr int defaultArchiveDays = 7;
// Shifts and corrections beyond a week are typing errors, and would overflow as seconds.
constexpr double largestHours = 24 * 7;

// Spelled in lower case because `mode` lowers its input before an exact lookup; an entry with a
// capital here would never match.
const QStringList knownModes{QStringLiteral("default"),
                             QStringLiteral("append"),
                             QStringLiteral("shift"),
                             QStringLiteral("flussonic"),
                             QStringLiteral("flussonic-hls"),
                             QStringLiteral("flussonic-ts"),
                             QStringLiteral("fs"),
                             QStringLiteral("xc"),
                             QStringLiteral("vod")};

// The sizes are compared first, so most names are turned down without looking at their letters.
bool sameName(QStringView name, QLatin1StringView known) {
    return name.size() == known.size() && name.compare(known, Qt::CaseInsensitive) == 0;
}

bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_';
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

// Calls `found(name, value)` for each `name="value"`, `name='value'` or `name=value` of the
// line, up to the first comma outside a value when `toComma` (the display name follows it).
template <typename Found> void forEachAttribute(QStringView line, bool toComma, Found found) {
    // Unreadable text is stepped over, not reported: the scan moves past one character, one word
    // or one whole attribute at a time, and the values it hands on are views into `line`.
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = line.at(i);
        // Only a comma between attributes gets here, since a quoted value is jumped over as a
        // whole. In `group-title="News, local",Name` the first comma is part of the value and the
        // second one ends the scan.
        if (c == u',' && toComma)
            return;
        if (!isNameChar(c)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < size && isNameChar(line.at(end)))
            ++end;
        // A word must touch its equals sign to be a name. The duration in `-1 tvg-id="a"` is made
        // of name characters too, and is skipped here.
        if (end >= size || line.at(end) != u'=') {
            i = end;
            continue;
        }
        const QStringView name = line.sliced(i, end - i);
        const qsizetype valueStart = end + 1;
        if (valueStart < size && (line.at(valueStart) == u'"' || line.at(valueStart) == u'\'')) {
            // The closing quote must be of the same kind as the opening one, so an apostrophe
            // inside double quotes stays in the value.
            const qsizetype close = line.indexOf(line.at(valueStart), valueStart + 1);
            // Without a closing quote there is no telling where the value ends, so the rest of the
            // line is given up; attributes already reported stand.
            if (close < 0)
                return;
            found(name, line.sliced(valueStart + 1, close - valueStart - 1));
            i = close + 1;
            continue;
        }
        qsizetype valueEnd = valueStart;
        // A comma ends an unquoted value only on entry lines. On the header line it belongs to the
        // value, which lets `url-tvg=a,b` arrive as one list of two addresses.
        while (valueEnd < size && !isSpace(line.at(valueEnd)) && !(toComma && line.at(valueEnd) == u','))
            ++valueEnd;
        found(name, line.sliced(valueStart, valueEnd - valueStart));
        i = valueEnd;
    }
}

std::optional<double> hours(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > largestHours)
        return std::nullopt;
    return value;
}

// Zero is a valid answer and differs from nothing: it overrides a default, while negative,
// unreadable or overflowing text lets the default through.
std::optional<int> days(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// The mode in lower case; empty for a value no mode is known by.
QString mode(QStringView text) {
    const QString lower = text.trimmed().toString().toLower();
    return knownModes.contains(lower) ? lower : QString();
}

// "10" or "10.1": digits, and digits after one dot.
bool isChannelNumber(QStringView text) {
    // Both sides of the first dot must be nonempty and all digits, so "10." and ".1" fail, and
    // "10.1.2" fails because its second part "1.2" holds a dot.
    const qsizetype dot = text.indexOf(u'.');
    const auto digits = [](QStringView part) {
        return !part.isEmpty() &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return dot < 0 ? digits(text) : digits(text.left(dot)) && digits(text.mid(dot + 1));
}

// The characters HTTP allows in a field name; `acceptedHeader` refuses a name with any other.
bool isTokenChar(QChar c) {
    static const QStringView marks = u"!#$%&'*+-.^_`|~";
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           marks.contains(c);
}

// Returns a view into the caller's text. The size test keeps a lone quote from serving as both the
// opening and the closing one.
QStringView unquoted(QStringView text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        return text.sliced(1, text.size() - 2);
    return text;
}

// The attributes of one #EXTINF line that this reader uses; the first of each name counts.
struct EntryAttributes {
    // A null view means the attribute was not named, an empty one that it was named without a
    // value. All of these point into the scanned line, which must outlive them.
    QStringView guideId;
    QStringView guideName;
    QStringView shift;
    // In order of preference: `channel` takes the first one that reads as a channel number.
    QStringView numbers[3]; // tvg-chno, channel-number, ch-number
    QStringView catchUp;
    QStringView catchUpType;
    QStringView catchUpDays;
    QStringView timeshift;
    QStringView recordDays;
    QStringView catchUpSource;
    QStringView correction;

    // The channel numbers are left out on purpose of the test's meaning: they go to
    // `Channel::number`, not into the info record, so they alone call for no record of the
    // channel's own.
    bool anyInfo() const {
        return !guideId.isNull() || !guideName.isNull() || !shift.isNull() || !catchUp.isNull() ||
               !catchUpType.isNull() || !catchUpDays.isNull() || !timeshift.isNull() ||
               !recordDays.isNull() || !catchUpSource.isNull() || !correction.isNull();
    }
};

// A null value is stored as an empty one so that the slot counts as taken. After `tvg-id=""` a
// second `tvg-id="x"` on the same line therefore changes nothing.
void keepFirst(QStringView& slot, QStringView value) {
    if (slot.isNull())
        slot = value.isNull() ? QStringView(u"") : value;
}

EntryAttributes entryAttributes(QStringView line) {
    EntryAttributes a;
    forEachAttribute(line, true, [&a](QStringView name, QStringView value) {
        // The shortest name below, `tvg-id`, has 6 characters and the longest,
        // `catchup-correction`, has 18. A new name outside that range needs these bounds moved, or
        // it will never be compared.
        if (name.size() < 6 || name.size() > 18)
            return;
        if (sameName(name, QLatin1StringView("tvg-id")))
            keepFirst(a.guideId, value);
        else if (sameName(name, QLatin1StringView("tvg-name")))
            keepFirst(a.guideName, value);
        else if (sameName(name, QLatin1StringView("tvg-shift")))
            keepFirst(a.shift, value);
        else if (sameName(name, QLatin1StringView("tvg-chno")))
            keepFirst(a.numbers[0], value);
        else if (sameName(name, QLatin1StringView("channel-number")))
            keepFirst(a.numbers[1], value);
        else if (sameName(name, QLatin1StringView("ch-number")))
            keepFirst(a.numbers[2], value);
        else if (sameName(name, QLatin1StringView("catchup")))
            keepFirst(a.catchUp, value);
        else if (sameName(name, QLatin1StringView("catchup-type")))
            keepFirst(a.catchUpType, value);
        else if (sameName(name, QLatin1StringView("catchup-days")))
            keepFirst(a.catchUpDays, value);
        else if (sameName(name, QLatin1StringView("timeshift")))
            keepFirst(a.timeshift, value);
        else if (sameName(name, QLatin1StringView("tvg-rec")))
            keepFirst(a.recordDays, value);
        else if (sameName(name, QLatin1StringView("catchup-source")))
            keepFirst(a.catchUpSource, value);
        else if (sameName(name, QLatin1StringView("catchup-correction")))
            keepFirst(a.correction, value);
    });
    return a;
}

// The entry's own values first, the list header's for what it lacks. A `timeshift` or
// `tvg-rec` of more than 0 days without a mode of the entry's own is the older form of "shift".
M3uChannelInfo resolvedInfo(const EntryAttributes& own, const M3uAttributes::ListHeader& header,
                            const QString& title = {}) {
    M3uChannelInfo info;
    info.guideId = own.guideId.toString();
    info.guideName = own.guideName == title ? title : own.guideName.toString();
    // An unreadable shift counts as missing, so the header's applies, and 0 after that.
    const std::optional<double> shift = own.shift.isNull() ? std::nullopt : hours(own.shift);
    info.guideShiftHours = shift.value_or(header.guideShiftHours.value_or(0));

    M3uCatchUp& catchUp = info.catchUp;
    // A blank `catchup` does not hide a filled `catchup-type`.
    const QStringView ownMode = !own.catchUp.trimmed().isEmpty() ? own.catchUp : own.catchUpType;
    std::optional<int> ownDays = own.catchUpDays.isNull() ? std::nullopt : days(own.catchUpDays);
    // `tvg-rec` is looked at only when `timeshift` is missing or unreadable; `timeshift="0"` is an
    // answer and settles it.
    std::optional<int> legacyDays = own.timeshift.isNull() ? std::nullopt : days(own.timeshift);
    if (!legacyDays)
        legacyDays = own.recordDays.isNull() ? std::nullopt : days(own.recordDays);
    // An entry's own mode is final even when it is unknown: `mode` then gives an empty string and
    // the channel has no catch-up, whatever the header says.
    if (!ownMode.trimmed().isEmpty())
        catchUp.mode = mode(ownMode);
    else if (legacyDays.value_or(0) > 0)
        catchUp.mode = QStringLiteral("shift");
    else
        catchUp.mode = header.catchUpMode;
    // Without a mode the remaining catch-up fields mean nothing and keep their initial values.
    if (catchUp.mode.isEmpty())
        return info;
    // The first readable number wins. With a header of `catchup="shift" catchup-days="7"`, an
    // entry with `timeshift="0"` takes the header's mode but 0 days, and `archivedBy` then says
    // no.
    catchUp.days = ownDays.value_or(legacyDays.value_or(header.catchUpDays.value_or(defaultArchiveDays)));
    // Unlike the numbers, an empty source of the entry's own does not override the header's.
    catchUp.source = !own.catchUpSource.isEmpty() ? own.catchUpSource.toString() : header.catchUpSource;
    const std::optional<double> correction = own.correction.isNull() ? std::nullopt : hours(own.correction);
    catchUp.correctionHours = correction.value_or(header.catchUpCorrectionHours.value_or(0));
    return info;
}

// The vod mode needs no day count, as `M3uCatchUpTemplate::address` applies no archive limit to it
// either.
bool archivedBy(const M3uChannelInfo& info) {
    const M3uCatchUp& catchUp = info.catchUp;
    return !catchUp.mode.isEmpty() && (catchUp.days > 0 || catchUp.mode == QLatin1String("vod"));
}

void appendGuideAddresses(QStringList& addresses, QStringView value) {
    qsizetype start = 0;
    // The loop runs one step past the end so that the last address, which has no separator after
    // it, is added as well. Neighbouring separators give empty pieces, which are dropped.
    for (qsizetype i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value.at(i) != u',' && !value.at(i).isSpace())
            continue;
        const QString address = value.sliced(start, i - start).toString();
        if (!address.isEmpty() && !addresses.contains(address))
            addresses.append(address);
        start = i + 1;
    }
}

// #EXTVLCOPT:http-user-agent=, http-referrer= and http-origin= in the order given.
void addPlayerOption(M3uAttributes::HttpHeaders& headers, QStringView option) {
    // Only the first equals sign separates key and value; later ones stay in the value.
    const qsizetype equals = option.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView key = option.left(equals).trimmed();
    const QStringView value = unquoted(option.mid(equals + 1));
    QString name;
    if (sameName(key, QLatin1StringView("http-user-agent")))
        name = QStringLiteral("User-Agent");
    else if (sameName(key, QLatin1StringView("http-referrer")) ||
             sameName(key, QLatin1StringView("http-referer")))
        name = QStringLiteral("Referer");
    else if (sameName(key, QLatin1StringView("http-origin")))
        name = QStringLiteral("Origin");
    // An option with another key leaves `name` empty and is ignored.
    if (!name.isEmpty() && M3uAttributes::acceptedHeader(name, value))
        M3uAttributes::setHeader(headers, name, value.toString());
}

// #EXTHTTP:{"Name":"value",...}; values that are not strings say nothing.
void addJsonHeaders(M3uAttributes::HttpHeaders& headers, QStringView json) {
    // Text that is not valid JSON, or not an object, gives an empty object here, so the loop adds
    // nothing.
    const QJsonObject object = QJsonDocument::fromJson(json.trimmed().toUtf8()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            continue;
        const QString name = M3uAttributes::canonicalHeaderName(it.key().trimmed());
        const QString value = it.value().toString();
        if (M3uAttributes::acceptedHeader(name, value))
            M3uAttributes::setHeader(headers, name, value);
    }
}

bool startsWithMarker(QStringView line, QLatin1StringView marker) {
    return line.startsWith(marker, Qt::CaseInsensitive);
}

} // namespace

M3uAttributes::ListHeader M3uAttributes::listHeader(QStringView text) {
    ListHeader header;
    // The marker may stand anywhere in the text, so a byte order mark or blank lines before it do
    // no harm. It is matched in capitals only.
    const qsizetype marker = text.indexOf(u"#EXTM3U");
    if (marker < 0)
        return header;
    QStringView line = text.mid(marker + 7);
    const qsizetype end = line.indexOf(u'\n');
    if (end >= 0)
        line = line.left(end);

    // Borrows the entry's structure to get its first-one-counts rule. It holds views into `text`,
    // so everything kept is converted or copied before returning.
    EntryAttributes defaults;
    forEachAttribute(line, false, [&](QStringView name, QStringView value) {
        // Addresses add up across the three spellings and repeats, in the order met, whereas for
        // the other attributes the first one counts.
        if (sameName(name, QLatin1StringView("url-tvg")) || sameName(name, QLatin1StringView("x-tvg-url")) ||
            sameName(name, QLatin1StringView("tvg-url")))
            appendGuideAddresses(header.guideAddresses, value);
        else if (sameName(name, QLatin1StringView("catchup")))
            keepFirst(defaults.catchUp, value);
        else if (sameName(name, QLatin1StringView("catchup-type")))
            keepFirst(defaults.catchUpType, value);
        else if (sameName(name, QLatin1StringView("catchup-days")))
            keepFirst(defaults.catchUpDays, value);
        else if (sameName(name, QLatin1StringView("catchup-source")))
            keepFirst(defaults.catchUpSource, value);
        else if (sameName(name, QLatin1StringView("catchup-correction")))
            keepFirst(defaults.correction, value);
        else if (sameName(name, QLatin1StringView("tvg-shift")))
            keepFirst(defaults.shift, value);
    });
    const QStringView ownMode =
        !defaults.catchUp.trimmed().isEmpty() ? defaults.catchUp : defaults.catchUpType;
    header.catchUpMode = mode(ownMode);
    // An unreadable number leaves the field without a value, just as a missing attribute does.
    if (!defaults.catchUpDays.isNull())
        header.catchUpDays = days(defaults.catchUpDays);
    header.catchUpSource = defaults.catchUpSource.toString();
    if (!defaults.correction.isNull())
        header.catchUpCorrectionHours = hours(defaults.correction);
    if (!defaults.shift.isNull())
        header.guideShiftHours = hours(defaults.shift);
    // Must come after all other fields are set, because `resolvedInfo` reads them from this same
    // header. Days, source or correction alone do not count, since they have no effect without a
    // mode.
    if (!header.catchUpMode.isEmpty() || header.guideShiftHours.value_or(0) != 0)
        header.defaultsOnly = std::make_shared<const M3uChannelInfo>(resolvedInfo({}, header));
    return header;
}

M3uAttributes::Channel M3uAttributes::channel(QStringView line, const QList<QStringView>& extraLines,
                                              QStringView address, const ListHeader& header,
                                              const QString& title) {
    Channel result;
    // The first pipe ends the address; whatever follows it is read as header fields further down.
    const qsizetype pipe = address.indexOf(u'|');
    result.url = (pipe < 0 ? address : address.left(pipe)).toString();

    const EntryAttributes own = entryAttributes(line);
    for (const QStringView number : own.numbers) {
        const QStringView trimmed = number.trimmed();
        // An invalid number does not block the next one: `tvg-chno="abc" channel-number="12"`
        // gives "12".
        if (isChannelNumber(trimmed)) {
            result.number = trimmed.toString();
            break;
        }
    }

    HttpHeaders headers;
    // Held back until the loop ends, so that it overrides #EXTVLCOPT fields even when those lines
    // follow it. Of several #EXTHTTP lines the last one is used.
    QStringView json;
    for (const QStringView extra : extraLines) {
        if (startsWithMarker(extra, QLatin1StringView("#EXTVLCOPT:")))
            addPlayerOption(headers, extra.mid(11));
        else if (startsWithMarker(extra, QLatin1StringView("#EXTHTTP:")))
            json = extra.mid(9);
    }
    // The source nearest the address wins: its own suffix over #EXTHTTP over #EXTVLCOPT.
    if (!json.isNull())
        addJsonHeaders(headers, json);
    if (pipe >= 0) {
        for (const auto& [name, value] : suffixHeaders(address.mid(pipe + 1)))
            setHeader(headers, name, value);
    }

    // Channels with nothing of their own share the header's record instead of each holding an
    // equal one; it is null when the header sets no defaults.
    if (!own.anyInfo() && headers.isEmpty()) {
        result.info = header.defaultsOnly;
    } else {
        M3uChannelInfo info = resolvedInfo(own, header, title);
        info.httpHeaders = std::move(headers);
        result.info = std::make_shared<const M3uChannelInfo>(std::move(info));
    }
    // Without a record there is no archive, so the null test comes before the record is read.
    result.archived = result.info && archivedBy(*result.info);
    return result;
}

M3uAttributes::HttpHeaders M3uAttributes::suffixHeaders(QStringView suffix) {
    HttpHeaders headers;
    for (const QStringView field : suffix.tokenize(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = field.indexOf(u'=');
        // Skips a field without an equals sign and one with nothing before it. Later equals signs
        // stay in the value: `Cookie=a=b` gives "a=b".
        if (equals <= 0)
            continue;
        QStringView name = field.left(equals).trimmed();
        if (name.startsWith(u'!'))
            name = name.mid(1);
        // Decoded only after the split, so an encoded ampersand stays in its value: `A=x%26y`
        // gives "x&y".
        const QString value =
            QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(equals + 1).trimmed().toUtf8()));
        const QString canonical = canonicalHeaderName(name);
        // Checked on the decoded value, because `%0D%0A` turns into a line break only once
        // decoded.
        if (acceptedHeader(canonical, value))
            setHeader(headers, canonical, value);
    }
    return headers;
}

// An empty name is refused, but an empty value passes.
bool M3uAttributes::acceptedHeader(QStringView name, QStringView value) {
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isTokenChar))
        return false;
    return std::none_of(value.begin(), value.end(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(0); });
}

// Names kept as written can still differ in case from one source to the next; `setHeader` treats
// those as the same field.
QString M3uAttributes::canonicalHeaderName(QStringView name) {
    if (sameName(name, QLatin1StringView("user-agent")))
        return QStringLiteral("User-Agent");
    if (sameName(name, QLatin1StringView("referer")) || sameName(name, QLatin1StringView("referrer")))
        return QStringLiteral("Referer");
    if (sameName(name, QLatin1StringView("origin")))
        return QStringLiteral("Origin");
    if (sameName(name, QLatin1StringView("cookie")))
        return QStringLiteral("Cookie");
    return name.toString();
}

// As long as fields are added through here, a list holds one field per name. A replacement also
// takes over the new spelling of the name.
void M3uAttributes::setHeader(HttpHeaders& headers, const QString& name, const QString& value) {
    for (auto& field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
            field = {name, value};
            return;
        }
    }
    headers.append({name, value});
}

M3uAttributes::HttpHeaders M3uAttributes::streamHeaders(const M3uChannelInfo* info,
                                                        const QString& playlistUserAgent) {
    // Works on a copy: the record may be shared by many channels and must stay as it is.
    HttpHeaders headers = info ? info->httpHeaders : HttpHeaders();
    const bool ownAgent = std::any_of(headers.cbegin(), headers.cend(), [](const auto& field) {
        return field.first.compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0;
    });
    if (!ownAgent)
        headers.prepend({QStringLiteral("http-user-agent"), playlistUserAgent});
    return headers;
}
