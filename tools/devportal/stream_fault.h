#pragma once

#include <QString>
#include <optional>

// A way for one stream to fail on purpose (--stream-fault ID=KIND), so the player's reactions
// to broken channels can be seen and tested: "404", "403" and "500" answer that status with no
// body; "401", "458" (the line is at its connection limit) and "509" that status with a short
// text; "garbage" sends endless bytes that are not a transport stream; "cut:N" sends N seconds of
// the live loop and closes the connection; "stall:N" sends N seconds and then nothing, staying
// open; "slow:N" answers only after N seconds, then plays; "flaky:N" answers 500 to the stream's
// first N requests and plays after that; "unresolvable" redirects to a host name that cannot be
// resolved.
struct StreamFault {
    enum class Kind {
        notFound,
        forbidden,
        serverError,
        unauthorized,
        lineLimit,
        bandwidthLimit,
        garbage,
        cut,
        stall,
        slow,
        flaky,
        unresolvable
    };

    Kind kind = Kind::notFound;
    int amount = 0; // seconds for cut, stall and slow; requests for flaky

    // Nothing for a text that names no fault.
    static std::optional<StreamFault> parse(const QString& text);
    // The KIND text it was parsed from.
    QString text() const;
    // The status a refusing fault answers with; 0 for the others.
    int status() const;
    // Whether that refusal carries a short text body.
    bool explainsRefusal() const;
};
