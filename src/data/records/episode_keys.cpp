/*
 * Joins series and episode ids into the two key forms and takes them apart again.
 */
#include "data/records/episode_keys.h"

namespace {
constexpr QLatin1Char episodeSeparator('-');
constexpr QLatin1Char resumeSeparator(':');
} // namespace

QString EpisodeKeys::episodeKey(const QString& seriesId, const QString& episodeId) {
    return seriesId + episodeSeparator + episodeId;
}

QString EpisodeKeys::resumeKey(const QString& seriesId, const QString& episodeId) {
    return seriesId + resumeSeparator + episodeId;
}

QString EpisodeKeys::seriesIdOf(const QString& episodeKey) {
    // Everything before the first dash: "12-345" gives "12". A key without a dash comes back
    // whole.
    return episodeKey.section(episodeSeparator, 0, 0);
}

QString EpisodeKeys::episodeIdOf(const QString& episodeKey) {
    // Section -1 counts from the right: "12-345" gives "345", and a text without a dash is
    // returned unchanged.
    return episodeKey.section(episodeSeparator, -1);
}

QString EpisodeKeys::episodeIdOfResumeKey(const QString& resumeKey) {
    return resumeKey.section(resumeSeparator, -1);
}
