/*
 * Resolves a past programme of an M3U channel to an address with its header lines. Once the
 * arguments hold up, the list is loaded through M3uCommand::load, a channel is picked and
 * M3uCatchUpTemplate builds the address. Times are checked before loading, so a mistyped one costs
 * no download. Exit code 64 means bad arguments and 1 means that no list, channel or address was
 * found.
 */
#include "cli/catch_up_command.h"

#include "cli/m3u_command.h"
#include "core/config/app_constants.h"
#include "data/content/m3u_attributes.h"
#include "data/content/m3u_catch_up_template.h"

#include <QDateTime>
#include <QTextStream>
#include <QTimeZone>

#include <optional>

namespace {

// Text that reads as a whole number is taken as seconds before ISO 8601 is tried: 1710100800 and
// 2024-03-10T20:00:00Z give the same result.
std::optional<qint64> epochSeconds(const QString& text) {
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    if (ok)
        return seconds;
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time.toSecsSinceEpoch();
}

// The channel dialled by that number, else the first of that name (in any case).
std::shared_ptr<ChannelModel> findChannel(const ChannelList& channels, const QString& wanted) {
    for (const auto& channel : channels) {
        // Without the empty check, an empty CHANNEL argument would match the first channel that
        // has no number. The whole list is searched by number before names are looked at, so a
        // channel titled "5" cannot hide the one numbered 5.
        if (!channel->number.isEmpty() && channel->number == wanted)
            return channel;
    }
    for (const auto& channel : channels) {
        if (channel->title.compare(wanted, Qt::CaseInsensitive) == 0)
            return channel;
    }
    return nullptr;
}

} // namespace

QString CatchUpCommand::usage() {
    return QStringLiteral(
        "  catchup LIST CHANNEL START END [--now T]\n"
        "                               print the address and headers of a past programme\n");
}

int CatchUpCommand::run(const QStringList& args) {
    QTextStream err(stderr);
    QStringList rest = args;
    qint64 now = QDateTime::currentSecsSinceEpoch();
    bool nowValid = true;
    const qsizetype nowAt = rest.indexOf(QStringLiteral("--now"));
    if (nowAt >= 0) {
        const std::optional<qint64> given =
            nowAt + 1 < rest.size() ? epochSeconds(rest.at(nowAt + 1)) : std::nullopt;
        // A bad or missing time is only remembered here, so that a wrong argument count is
        // reported first, with the usage text.
        nowValid = given.has_value();
        now = given.value_or(0);
        // Takes out the option and its value, or the option alone when it is the last argument,
        // leaving the four positional ones wherever --now stood.
        rest.remove(nowAt, std::min<qsizetype>(2, rest.size() - nowAt));
    }
    if (rest.size() != 4) {
        err << "usage:\n" << usage();
        return 64;
    }
    const std::optional<qint64> start = epochSeconds(rest.at(2));
    const std::optional<qint64> stop = epochSeconds(rest.at(3));
    if (!start || !stop || !nowValid) {
        err << "vexora-cli: times are epoch seconds or ISO 8601, such as 2024-03-10T20:00:00Z\n";
        return 64;
    }

    const std::optional<M3uContents> contents = M3uCommand::load(rest.at(0), err);
    // load has already written the reason to err.
    if (!contents)
        return 1;
    const std::shared_ptr<ChannelModel> channel = findChannel(contents->channels, rest.at(1));
    if (!channel) {
        err << "vexora-cli: no channel numbered or named " << rest.at(1) << '\n';
        return 1;
    }
    if (!channel->m3u) {
        err << "vexora-cli: no address: the channel has no catch-up\n";
        return 1;
    }
    const M3uChannelInfo& info = *channel->m3u;
    const M3uCatchUpTemplate::Result result = M3uCatchUpTemplate::address(
        channel->m3uUrl, info.catchUp, info.guideShiftHours, *start, *stop, now, QTimeZone::systemTimeZone());
    if (result.url.isEmpty()) {
        err << "vexora-cli: no address: " << result.reason << '\n';
        return 1;
    }
    QTextStream out(stdout);
    out << result.url << '\n';
    for (const auto& [name, value] : M3uAttributes::streamHeaders(&info, AppConstants::USER_AGENT_DEFAULT))
        out << name << ": " << value << '\n';
    return 0;
}
