#pragma once

#include "player/media_track.h"

#include <QString>

// What the subtitle or audio chooser offers for an engine's tracks. When the stream has no track of
// its own ("no" and "auto" only, or nothing at all) there is nothing to choose and the user gets a
// toast instead of the dialog.
struct TrackChooser {
    static constexpr int dialogWidth = 400;

    QString titleKey; // localized dialog title
    QString toastKey; // localized toast shown instead of the dialog
    bool showsDialog = false;
    MediaTrackList choices;
    int currentIndex = -1;

    static TrackChooser subtitles(const MediaTrackList& tracks, const MediaTrack& current);
    static TrackChooser audioTracks(const MediaTrackList& tracks, const MediaTrack& current);

    // 50 per choice above a fixed frame, capped so long lists scroll inside the dialog.
    int dialogHeight() const;

private:
    static TrackChooser build(const MediaTrackList& tracks, const MediaTrack& current);
};
