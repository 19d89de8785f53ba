/*
 * Turns a panel's detail answer for a movie or series into display strings. fromDetails takes the
 * "info" object and passes its fields through text, so strings and numbers end up alike, and the
 * duration goes on through durationText. Where the two kinds use different keys, `series` picks
 * the one to read.
 */
#include "data/content/content_facts.h"

#include <QJsonValue>

QString ContentFacts::text(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    // Fifteen digits print 1234567 in full, where the default six would give 1.23457e+06, and
    // still show 7.3 as "7.3".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

QString ContentFacts::durationText(const QString& duration) {
    const QStringList parts = duration.trimmed().split(QLatin1Char(':'));
    // "01:45:30" has three parts and becomes "1hr 45min", its seconds unread; a bare "105" has one
    // part and gives nothing.
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = parts.at(0).toInt(&hoursOk);
    const int minutes = parts.at(1).toInt(&minutesOk);
    if (!hoursOk || !minutesOk || hours < 0 || minutes < 0)
        return {};
    return QStringLiteral("%1hr %2min").arg(hours).arg(minutes);
}

ContentFacts ContentFacts::fromDetails(ContentsType kind, const QJsonObject& details, bool* ok) {
    ContentFacts facts;
    const QJsonValue infoValue = details.value(QLatin1StringView("info"));
    if (ok)
        *ok = infoValue.isObject();
    if (!infoValue.isObject())
        return facts;
    const QJsonObject info = infoValue.toObject();
    const bool series = kind == ContentsType::series;

    facts.description = text(info.value(QLatin1StringView("description")));
    if (facts.description.isEmpty())
        facts.description = text(info.value(QLatin1StringView("plot")));
    const QString released =
        text(info.value(series ? QLatin1StringView("releaseDate") : QLatin1StringView("releasedate")));
    // "2019-05-01" gives "2019"; a text without a dash is kept whole.
    facts.year = released.section(QLatin1Char('-'), 0, 0);
    facts.duration = durationText(text(info.value(QLatin1StringView("duration"))));
    const QJsonValue country = info.value(QLatin1StringView("country"));
    // "US, FR" counts as 2. An empty text still splits into one part, so the count never falls
    // below 1.
    facts.languageCount = country.isUndefined() || country.isNull()
                              ? QStringLiteral("1")
                              : QString::number(text(country).split(QLatin1Char(',')).size());
    facts.rating = text(info.value(QLatin1StringView("rating")));
    facts.genre = text(info.value(QLatin1StringView("genre")));
    facts.trailer = text(info.value(QLatin1StringView("youtube_trailer")));
    facts.backdrop = text(info.value(series ? QLatin1StringView("cover") : QLatin1StringView("cover_big")));
    const QJsonValue video = info.value(QLatin1StringView("video"));
    if (video.isObject()) {
        facts.codec = text(video.toObject().value(QLatin1StringView("codec_name")));
        if (facts.codec.isEmpty() && series)
            facts.codec = QStringLiteral("h264");
    }
    return facts;
}

// fromDetails fills languageCount whenever "info" is an object, so its result is empty only when
// there was none.
bool ContentFacts::isEmpty() const {
    return *this == ContentFacts();
}

QString ContentFacts::ratingBadge() const {
    bool number = false;
    const double value = rating.toDouble(&number);
    return number ? QString::number(value, 'f', 1) : QString();
}
