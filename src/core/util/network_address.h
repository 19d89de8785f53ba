#pragma once

#include <QString>

// Picture addresses from panels and TMDB are shown only when they are network addresses: a
// relative or local text would resolve inside the program or read the user's files.
class NetworkAddress {
public:
    static bool isNetwork(const QString& address);
    // The address when it is a network one, else empty.
    static QString orEmpty(const QString& address) { return isNetwork(address) ? address : QString(); }
};
