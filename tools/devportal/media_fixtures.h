#pragma once

#include <QString>

// The generated stream media, made on first use by scripts/make-media-fixtures.
class MediaFixtures {
public:
    // Makes sure `dir` holds the media, running `script` when it does not (a few seconds).
    // Returns false with `error` set when the script fails.
    static bool ensure(const QString& script, const QString& dir, QString* error);
};
