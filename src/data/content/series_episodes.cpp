/*
 * Builds the season and episode records of one series from the panel's JSON. `fromDetails` reads
 * the listed seasons, has `groups` bring both accepted shapes of "episodes" into one ordered list
 * of keyed arrays, and then turns each group into a season and, through `episode`, its episodes.
 * The conversion is all or nothing: an unusable part at any step gives std::nullopt instead of a
 * shorter result.
 */
#include "data/content/series_episodes.h"

#include "core/json/json_reader.h"
#include "data/records/episode_keys.h"
#include "data/records/resume_entry.h"

#include <QJsonArray>

#include <algorithm>

namespace {

QString textOf(const QJsonValue& value) {
    return JsonReader::textForm(value);
}

// Gives the first season whose number equals `number`, or null. The comparison is of strings, so
// "01" does not find a season numbered "1".
std::shared_ptr<SeasonModel> firstSeasonNumbered(const SeasonList& seasons, const QString& number) {
    const auto found = std::find_if(seasons.begin(), seasons.end(),
                                    [&number](const auto& season) { return season->seasonNumber == number; });
    return found == seasons.end() ? nullptr : *found;
}

} // namespace

// Accepts an object of arrays keyed by season, or an array of arrays. An empty object or array
// gives an empty list, which is a valid answer; std::nullopt is kept for a shape that cannot be
// read.
std::optional<QList<SeriesEpisodes::Group>> SeriesEpisodes::groups(const QJsonValue& episodes) {
    QList<Group> result;
    if (episodes.isObject()) {
        const QJsonObject bySeason = episodes.toObject();
        QStringList keys = bySeason.keys();
        // The object no longer knows the panel's member order; panels send seasons ascending, so
        // numbers are ordered as numbers ("2" before "10") and any other key after them.
        std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
            bool aIsNumber = false;
            bool bIsNumber = false;
            const qlonglong x = a.toLongLong(&aIsNumber);
            const qlonglong y = b.toLongLong(&bIsNumber);
            // Numbers come before other keys and each kind is compared only with itself, which
            // keeps the order strict as the sort requires: "10", "Extras", "2" become "2", "10",
            // "Extras".
            if (aIsNumber != bIsNumber)
                return aIsNumber;
            return aIsNumber ? x < y : a < b;
        });
        for (const QString& key : keys) {
            const QJsonValue group = bySeason.value(key);
            // One group that is not an array rejects the whole answer. An empty array passes here
            // and later gives a season without episodes.
            if (!group.isArray())
                return std::nullopt;
            result.append({key, group.toArray()});
        }
        return result;
    }
    if (episodes.isArray()) {
        for (const QJsonValue& group : episodes.toArray()) {
            // An inner list is keyed by the season of its first episode.
            if (!group.isArray() || group.toArray().isEmpty() || !group.toArray().first().isObject())
                return std::nullopt;
            const QJsonArray list = group.toArray();
            result.append({textOf(list.first().toObject().value(QLatin1String("season"))), list});
        }
        return result;
    }
    return std::nullopt;
}

// Copies the panel's object and writes the normalized members over it, so `EpisodeModel::fromJson`
// sees the panel's other members unchanged. `listed` holds the panel's own seasons and serves only
// to find a picture.
std::shared_ptr<EpisodeModel> SeriesEpisodes::episode(const ContentModel& series, const QJsonObject& object,
                                                     const SeasonList& listed, const Marks& marks) {
    // An episode without "info" keeps these empty texts. An "info" object that lacks duration_secs
    // gives the duration "0" instead.
    QJsonValue overview = QString();
    QJsonValue duration = QString();
    QJsonValue image;
    if (object.contains(QLatin1String("info"))) {
        const QJsonValue info = object.value(QLatin1String("info"));
        // Some panels send "info": [] for episodes without details.
        if (info.isObject()) {
            const QJsonObject details = info.toObject();
            const QJsonValue secs = details.value(QLatin1String("duration_secs"));
            overview = details.value(QLatin1String("overview"));
            duration = secs.isUndefined() || secs.isNull() ? QStringLiteral("0") : textOf(secs);
            image = details.value(QLatin1String("movie_image"));
        }
        if (overview.isUndefined() || overview.isNull())
            overview = QString();
        if (image.isUndefined() || image.isNull())
            image = QString();
    } else {
        // Only an episode without any "info" member borrows a picture: its season's, or the
        // series' own when that season is not listed.
        const auto season = firstSeasonNumbered(listed, textOf(object.value(QLatin1String("season"))));
        image = season ? season->icon : series.icon;
    }

    const QJsonValue titleValue = object.value(QLatin1String("title"));
    QString title = titleValue.isUndefined() || titleValue.isNull() ? QString() : textOf(titleValue);
    // A missing, null or empty title is replaced: episode_num 7 of a series titled "Harbour"
    // becomes "Harbour-7".
    if (title.isEmpty())
        title = series.title + QLatin1Char('-') + textOf(object.value(QLatin1String("episode_num")));

    const QString episodeId = textOf(object.value(QLatin1String("id")));
    const QString episodeKey = EpisodeKeys::episodeKey(series.id, episodeId);
    QJsonObject json = object;
    json.insert(QLatin1String("series_id"), series.id);
    json.insert(QLatin1String("title"), title);
    json.insert(QLatin1String("movie_image"), image);
    json.insert(QLatin1String("overview"), overview);
    json.insert(QLatin1String("duration"), duration);
    json.insert(QLatin1String("liked"), marks.favorites.contains(episodeKey));
    json.insert(QLatin1String("watched"), marks.watched.contains(episodeKey));
    json.insert(QLatin1String("progress"),
                ResumeEntry::fractionIn(marks.resumes, EpisodeKeys::resumeKey(series.id, episodeId)));
    return EpisodeModel::fromJson(json);
}

std::optional<SeriesEpisodes::Result> SeriesEpisodes::fromDetails(const ContentModel& series,
                                                                  const QJsonObject& details,
                                                                  const Marks& marks,
                                                                  const QString& seasonWord) {
    SeasonList listed;
    const QJsonValue seasons = details.value(QLatin1String("seasons"));
    if (seasons.isArray()) {
        for (const QJsonValue& value : seasons.toArray()) {
            if (!value.isObject())
                return std::nullopt;
            auto season = SeasonModel::fromJson(value.toObject());
            if (!season)
                return std::nullopt;
            listed.append(std::move(season));
        }
    } else if (!seasons.isUndefined() && !seasons.isNull()) {
        // Absent or null "seasons" means that none are listed; any other value that is not an
        // array is refused.
        return std::nullopt;
    }

    const std::optional<QList<Group>> episodeGroups = groups(details.value(QLatin1String("episodes")));
    if (!episodeGroups)
        return std::nullopt;

    Result result;
    for (const Group& group : *episodeGroups) {
        // The seasons returned follow the episode groups, so a listed season that has no group is
        // left out.
        if (auto season = firstSeasonNumbered(listed, group.key)) {
            result.seasons.append(std::move(season));
        } else {
            bool isNumber = false;
            const qlonglong number = group.key.toLongLong(&isNumber);
            // A made-up season needs a number: key "3" gives a season numbered 3, while "Extras"
            // with no listed season of that number fails the whole conversion.
            if (!isNumber)
                return std::nullopt;
            auto madeUp =
                SeasonModel::fromJson(QJsonObject{{"name", seasonWord + QLatin1Char(' ') + group.key},
                                                  {"season_number", number},
                                                  {"cover", series.icon}});
            if (!madeUp)
                return std::nullopt;
            result.seasons.append(std::move(madeUp));
        }
        for (const QJsonValue& value : group.episodes) {
            if (!value.isObject())
                return std::nullopt;
            // `listed` does not include made-up seasons, so their episodes without "info" take the
            // series icon, the same picture the made-up season got as its cover.
            auto record = episode(series, value.toObject(), listed, marks);
            if (!record)
                return std::nullopt;
            result.episodes.append(std::move(record));
        }
    }
    return result;
}
