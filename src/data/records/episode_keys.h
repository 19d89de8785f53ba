#pragma once

#include <QString>

// How an episode is filed in the store: the episode key (series id, "-", episode id) in the
// favourite and watched lists, the resume key (series id, ":", episode id) in the
// continue-watching list. Series ids never hold a "-".
class EpisodeKeys {
public:
    static QString episodeKey(const QString& seriesId, const QString& episodeId);
    static QString resumeKey(const QString& seriesId, const QString& episodeId);
    static QString seriesIdOf(const QString& episodeKey);
    static QString episodeIdOf(const QString& episodeKey);
    static QString episodeIdOfResumeKey(const QString& resumeKey);
};
