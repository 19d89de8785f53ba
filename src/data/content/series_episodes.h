#pragma once

#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "data/records/season_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>

// Turns a panel's series details ("seasons" and "episodes") into season and episode records.
class SeriesEpisodes {
public:
    // What the store says about the episodes: episode keys of favourites and watched episodes and
    // the continue-watching entries ("<series>:<episode>-<fraction>").
    struct Marks {
        QStringList favorites;
        QStringList watched;
        QStringList resumes;
    };

    struct Result {
        SeasonList seasons;
        EpisodeList episodes;
    };

    // std::nullopt when the details have no usable "episodes" or a record cannot be built.
    // Seasons the panel does not list are made up and named `seasonWord` and their number.
    static std::optional<Result> fromDetails(const ContentModel& series, const QJsonObject& details,
                                             const Marks& marks, const QString& seasonWord);

private:
    struct Group {
        QString key;
        QJsonArray episodes;
    };

    static std::optional<QList<Group>> groups(const QJsonValue& episodes);
    static std::shared_ptr<EpisodeModel> episode(const ContentModel& series, const QJsonObject& object,
                                                const SeasonList& listed, const Marks& marks);
};
