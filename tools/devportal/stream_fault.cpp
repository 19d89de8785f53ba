#include "stream_fault.h"

std::optional<StreamFault> StreamFault::parse(const QString& text) {
    if (text == QLatin1String("404"))
        return StreamFault{Kind::notFound};
    if (text == QLatin1String("403"))
        return StreamFault{Kind::forbidden};
    if (text == QLatin1String("500"))
        return StreamFault{Kind::serverError};
    if (text == QLatin1String("garbage"))
        return StreamFault{Kind::garbage};
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QStringView name = QStringView(text).left(colon);
    if (colon < 0 || (name != QLatin1String("cut") && name != QLatin1String("stall")))
        return std::nullopt;
    bool ok = false;
    const int seconds = QStringView(text).mid(colon + 1).toInt(&ok);
    if (!ok || seconds < 0)
        return std::nullopt;
    return StreamFault{name == QLatin1String("cut") ? Kind::cut : Kind::stall, seconds};
}

QString StreamFault::text() const {
    switch (kind) {
    case Kind::notFound:
        return QStringLiteral("404");
    case Kind::forbidden:
        return QStringLiteral("403");
    case Kind::serverError:
        return QStringLiteral("500");
    case Kind::garbage:
        return QStringLiteral("garbage");
    case Kind::cut:
        return QStringLiteral("cut:%1").arg(seconds);
    case Kind::stall:
        return QStringLiteral("stall:%1").arg(seconds);
    }
    return {};
}
