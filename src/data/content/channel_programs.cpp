#include "data/content/channel_programs.h"

#include <QDateTime>
#include <QJsonArray>
#include <algorithm>

ChannelPrograms ChannelPrograms::fromAnswer(const QJsonObject& answer, qint64 timeOffset, qint64 now,
                                            bool onlyArchived) {
    const QJsonValue listings = answer.value(QLatin1StringView("epg_listings"));
    if (!listings.isArray())
        return {};

    const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    struct Timed {
        qint64 start;
        qint64 stop;
        std::shared_ptr<ProgramModel> program;
    };
    QList<Timed> timed;
    for (const QJsonValue& element : listings.toArray()) {
        QJsonObject listing = element.toObject();
        const QDateTime start =
            QDateTime::fromString(listing.value(QLatin1StringView("start")).toString(), timeFormat);
        QDateTime stop =
            QDateTime::fromString(listing.value(QLatin1StringView("end")).toString(), timeFormat);
        // XCVM panels give the end's text as "stop" and leave the epoch under "end".
        if (!stop.isValid())
            stop = QDateTime::fromString(listing.value(QLatin1StringView("stop")).toString(), timeFormat);
        if (!start.isValid() || !stop.isValid())
            continue;
        const qint64 startSeconds = start.toSecsSinceEpoch() + timeOffset;
        const qint64 stopSeconds = stop.toSecsSinceEpoch() + timeOffset;
        listing.insert(QStringLiteral("start_timestamp"), QString::number(startSeconds));
        listing.insert(QStringLiteral("stop_timestamp"), QString::number(stopSeconds));
        if (auto program = ProgramModel::fromJson(listing))
            timed.append({startSeconds, stopSeconds, std::move(program)});
    }
    // Panels do not always list in time order, and the screens cut the list at the programme on
    // air: sort by start, keeping the panel's order among equal starts.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const Timed& a, const Timed& b) { return a.start < b.start; });

    ChannelPrograms result;
    for (const Timed& entry : std::as_const(timed)) {
        if (!onlyArchived || entry.program->hasArchive)
            result.programs.append(entry.program);
        if (!result.currentProgram && entry.start < now && now < entry.stop)
            result.currentProgram = entry.program;
    }
    return result;
}
