#pragma once

#include <QList>
#include <QString>

// One audio or subtitle track as the players see it. The id is "no" (off), "auto" (the engine
// chooses) or the engine's own track id; title and language are empty when the stream has none.
struct MediaTrack {
    QString id;
    QString title;
    QString language;

    static MediaTrack no() { return {QStringLiteral("no"), {}, {}}; }
    static MediaTrack automatic() { return {QStringLiteral("auto"), {}, {}}; }

    bool operator==(const MediaTrack&) const = default;
};

using MediaTrackList = QList<MediaTrack>;
