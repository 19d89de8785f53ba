#pragma once

#include "core/util/contents_type.h"
#include "state/player/track_chooser.h"

#include <QColor>
#include <QCoroTask>
#include <QString>

class MediaEngineInterface;
class PanelSession;
struct ProgramModel;
class StorageRepository;

// Playback rules shared by the player views: panel play addresses, the favourite, watched and
// continue-watching lists of the current playlist, the subtitle and picture-in-picture
// preferences, the fixed seek and volume steps and what the track choosers offer.
class PlayerRepository {
public:
    PlayerRepository(StorageRepository& storage, const PanelSession& panel);

    // kind is "live", "movie" or "series"; live streams are served in the stored stream format
    // (liveExtension), the others with the record's own extension.
    QString getPlayUrl(const QString& kind, const QString& id, const QString& extension) const;
    // "m3u8" when the "stream-format" preference is "2" (HLS), otherwise "ts".
    QString liveExtension() const;
    // Timeshift address of a past programme of the channel.
    QString getProgramPlayUrl(const QString& channelId, const ProgramModel& program) const;

    TrackChooser subtitleChooser(const MediaEngineInterface& engine) const;
    TrackChooser audioTrackChooser(const MediaEngineInterface& engine) const;

    QColor getSubtitleColor(bool background) const;
    // Subtitle sizes run from 20 to 100; the default is 40. Every reader and writer goes through
    // these two, so a stored size outside the range is never shown.
    static constexpr int minSubtitleSize = 20;
    static constexpr int maxSubtitleSize = 100;
    static double clampedSubtitleSize(double size);
    double getSubtitleSize() const;
    bool getSubtitleEnabled() const;
    int getPicturePosition() const;
    void setPicturePosition(int corner);
    // Stored as decimal text, clamped.
    void setSubtitleSize(double size);
    // The subtitle settings together: "1" or "0", the clamped size with one decimal ("40.0")
    // and each colour's 32-bit ARGB value as a decimal integer.
    void setSubtitleStyle(bool enabled, double size, const QColor& color, const QColor& background);

    // Toggles id in the kind's favourite list; false when the kind has none or the store is closed.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts id at the front of the kind's watched list unless it is there already.
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Episodes are filed under their own list, every other kind under the movies.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString id, double fraction);
    QCoro::Task<bool> removeFromContinueWatching(QString id);

    static void seekForward(MediaEngineInterface& engine);
    static void seekPreview(MediaEngineInterface& engine);
    static void volumeUp(MediaEngineInterface& engine);
    static void volumeDown(MediaEngineInterface& engine);

private:
    bool canWriteLists() const;

    StorageRepository& m_storage;
    const PanelSession& m_panel;
};
