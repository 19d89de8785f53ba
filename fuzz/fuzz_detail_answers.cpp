#include "data/content/channel_programs.h"
#include "data/content/content_facts.h"
#include "data/content/series_episodes.h"
#include "data/records/cast_model.h"
#include "data/records/cast_movie_model.h"
#include "record_lines.h"

#include <QJsonArray>
#include <QJsonDocument>

// The panel's and TMDB's detail answers: movie and series information, a series' seasons and
// episodes, a channel's EPG listings and cast lists. Whatever the answer, each conversion gives
// its records or its empty result; the EPG comes out in time order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QJsonObject answer =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))
            .object();
    if (answer.isEmpty())
        return 0;

    bool ok = false;
    const ContentFacts movie = ContentFacts::fromDetails(ContentsType::movie, answer, &ok);
    RecordLines::expect(ok || movie.isEmpty(), "movie facts filled without an information object");
    movie.ratingBadge();
    ContentFacts::fromDetails(ContentsType::series, answer).ratingBadge();

    ContentModel series;
    series.id = QStringLiteral("71");
    series.title = QStringLiteral("Show");
    const SeriesEpisodes::Marks marks{
        {QStringLiteral("71-1")}, {QStringLiteral("71-2")}, {QStringLiteral("71:1-0.5")}};
    if (const auto episodes = SeriesEpisodes::fromDetails(series, answer, marks, QStringLiteral("Season"))) {
        QStringList lines;
        RecordLines::append(lines, episodes->seasons);
        RecordLines::append(lines, episodes->episodes);
    }

    for (const bool onlyArchived : {false, true}) {
        const ChannelPrograms epg = ChannelPrograms::fromAnswer(answer, -3600, 1700000000, onlyArchived);
        for (qsizetype i = 1; i < epg.programs.size(); ++i)
            RecordLines::expect(epg.programs[i - 1]->startSeconds() <= epg.programs[i]->startSeconds(),
                                "EPG out of time order");
    }

    for (const QJsonValue& element : answer.value(QLatin1StringView("cast")).toArray()) {
        CastModel::fromJson(element.toObject(), QStringLiteral("http://127.0.0.1/w185"));
        CastMovieModel::fromJson(element.toObject(), QStringLiteral("http://127.0.0.1/w185"));
    }
    return 0;
}
