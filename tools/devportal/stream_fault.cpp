/*
 * Translates stream faults between their option text and a kind with an amount, and tells which
 * kinds are plain HTTP refusals. Two tables hold the names and serve both parse() and text(), so a
 * new kind needs a row in one of them to work in both directions.
 */
#include "stream_fault.h"

namespace {

struct Named {
    StreamFault::Kind kind;
    const char* name;
};

// Kinds written as a bare name.
constexpr Named kPlain[] = {
    {StreamFault::Kind::notFound, "404"},    {StreamFault::Kind::forbidden, "403"},
    {StreamFault::Kind::serverError, "500"}, {StreamFault::Kind::unauthorized, "401"},
    {StreamFault::Kind::lineLimit, "458"},   {StreamFault::Kind::bandwidthLimit, "509"},
    {StreamFault::Kind::garbage, "garbage"}, {StreamFault::Kind::unresolvable, "unresolvable"},
};

// Kinds written NAME:N.
constexpr Named kCounted[] = {
    {StreamFault::Kind::cut, "cut"},
    {StreamFault::Kind::stall, "stall"},
    {StreamFault::Kind::slow, "slow"},
    {StreamFault::Kind::flaky, "flaky"},
};

} // namespace

std::optional<StreamFault> StreamFault::parse(const QString& text) {
    for (const Named& plain : kPlain) {
        if (text == QLatin1String(plain.name))
            return StreamFault{plain.kind};
    }
    // "cut:5" splits at index 3 into the name "cut" and the amount 5. A bare "cut" has no colon
    // and names no fault.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QStringView name = QStringView(text).left(colon);
    for (const Named& counted : kCounted) {
        if (name != QLatin1String(counted.name))
            continue;
        bool ok = false;
        const int amount = QStringView(text).mid(colon + 1).toInt(&ok);
        // Rejects "cut:", "cut:x" and "cut:-1", while "cut:0" is accepted.
        if (!ok || amount < 0)
            return std::nullopt;
        return StreamFault{counted.kind, amount};
    }
    return std::nullopt;
}

QString StreamFault::text() const {
    for (const Named& plain : kPlain) {
        if (plain.kind == kind)
            return QLatin1String(plain.name);
    }
    for (const Named& counted : kCounted) {
        if (counted.kind == kind)
            return QStringLiteral("%1:%2").arg(QLatin1String(counted.name)).arg(amount);
    }
    return {};
}

int StreamFault::status() const {
    switch (kind) {
    case Kind::notFound:
        return 404;
    case Kind::forbidden:
        return 403;
    case Kind::serverError:
        return 500;
    case Kind::unauthorized:
        return 401;
    case Kind::lineLimit:
        return 458;
    case Kind::bandwidthLimit:
        return 509;
    // Zero tells answerLive that this is no fixed refusal, so it goes on to its other checks;
    // flaky belongs here because its 500 depends on the request count.
    default:
        return 0;
    }
}

bool StreamFault::explainsRefusal() const {
    return kind == Kind::unauthorized || kind == Kind::lineLimit || kind == Kind::bandwidthLimit;
}
