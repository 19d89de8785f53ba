#pragma once

#include <QString>
#include <stdexcept>

// Raised by a direct lookup of a locale whose language has no catalogue. Callers that check
// AppLocalizations::isSupported first never see it.
class UnsupportedLocaleError : public std::runtime_error {
public:
    explicit UnsupportedLocaleError(const QString& locale)
        : std::runtime_error(
              QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\"")
                  .arg(locale)
                  .toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
