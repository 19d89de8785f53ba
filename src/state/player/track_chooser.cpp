/*
 * Turns an engine's track list into what a chooser shows. Both public builders share one filtering
 * step and then add their own text keys, so subtitles and audio follow the same rules.
 */
#include "state/player/track_chooser.h"

#include <algorithm>

namespace {

bool isPseudoTrack(const MediaTrack& track) {
    return track.id == MediaTrack::no().id || track.id == MediaTrack::automatic().id;
}

} // namespace

TrackChooser TrackChooser::subtitles(const MediaTrackList& tracks, const MediaTrack& current) {
    TrackChooser chooser = build(tracks, current);
    chooser.titleKey = QStringLiteral("subtitle");
    chooser.toastKey = QStringLiteral("no_subtitle");
    return chooser;
}

TrackChooser TrackChooser::audioTracks(const MediaTrackList& tracks, const MediaTrack& current) {
    TrackChooser chooser = build(tracks, current);
    chooser.titleKey = QStringLiteral("audio_track");
    chooser.toastKey = QStringLiteral("no_audio");
    return chooser;
}

TrackChooser TrackChooser::build(const MediaTrackList& tracks, const MediaTrack& current) {
    TrackChooser chooser;
    chooser.showsDialog =
        std::any_of(tracks.begin(), tracks.end(), [](const MediaTrack& t) { return !isPseudoTrack(t); });
    // Both choosers still get their keys after this early return, so the toast has its text.
    if (!chooser.showsDialog)
        return chooser;
    // A track without language and title cannot be told apart from its neighbours, so it is not offered.
    for (const MediaTrack& track : tracks) {
        if (isPseudoTrack(track) || !track.language.isEmpty() || !track.title.isEmpty())
            chooser.choices.append(track);
    }
    // The index counts within the filtered choices, not the engine's list; -1 means the current
    // track was filtered out or is absent.
    const auto found = std::find_if(chooser.choices.begin(), chooser.choices.end(),
                                    [&current](const MediaTrack& t) { return t.id == current.id; });
    chooser.currentIndex = found == chooser.choices.end() ? -1 : int(found - chooser.choices.begin());
    return chooser;
}

int TrackChooser::dialogHeight() const {
    // Three choices give 400; from seven on, 50 * 7 + 250 reaches the 600 cap.
    return std::min(50 * int(choices.size()) + 250, 600);
}
