/*
 * Checks addresses by their text alone, without resolving or contacting anything.
 */
#include "core/util/network_address.h"

#include <QUrl>

bool NetworkAddress::isNetwork(const QString& address) {
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool NetworkAddress::hasSchemeAndHost(const QString& address) {
    // Strict mode rejects malformed text that the default tolerant mode would repair.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

bool NetworkAddress::hasUnsafeCharacters(const QString& address) {
    for (const QChar c : address) {
        // What passes is 0x21 to 0x7e without the three quote characters; an empty address passes
        // too.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || c == QLatin1Char('"') || c == QLatin1Char('\'') ||
            c == QLatin1Char('`'))
            return true;
    }
    return false;
}
