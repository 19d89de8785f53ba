#pragma once

#include <QString>

// Picture addresses from panels and TMDB are shown only when they are network addresses: a
// relative or local text would resolve inside the program or read the user's files.
class NetworkAddress {
public:
    static bool isNetwork(const QString& address);
    // The address when it is a network one, else empty.
    static QString orEmpty(const QString& address) { return isNetwork(address) ? address : QString(); }
    // A whole address: it parses with a scheme and a host ("host:8080" alone has neither).
    static bool hasSchemeAndHost(const QString& address);
    // Blanks, quotes, control characters or anything outside ASCII: a typed playlist address
    // with one of these was mistyped or pasted with something else.
    static bool hasUnsafeCharacters(const QString& address);
};
