#pragma once

#include <QString>
#include <stdexcept>

// Raised when a box cannot be opened: locked by another process, unreadable, or holding a
// key type this store does not know.
class BoxError : public std::runtime_error {
public:
    explicit BoxError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
