#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class PanelCatalogue;

// The simulated TMDB's knowledge of the panel catalogue: who played in each movie that has a
// TMDB id, and in which movies each person played. The cast comes from a small pool of invented
// people and is a pure function of the movie's index, so catalogues of any size answer the same
// every time. A person's credits name the catalogue movies they are cast in (the first few) and
// one or two films the catalogue does not carry; a few newcomers have no credits at all.
class TmdbCredits {
public:
    explicit TmdbCredits(std::shared_ptr<const PanelCatalogue> catalogue);

    // Answers of /3/movie/ID/credits and /3/person/ID/movie_credits; nothing for unknown ids.
    std::optional<QJsonObject> movieCredits(const QString& movieId) const;
    std::optional<QJsonObject> personMovieCredits(const QString& personId) const;

    // What a picture shows: the person's name or the movie's title; empty for unknown ids.
    QString personName(const QString& personId) const;
    QString movieTitle(const QString& movieId) const;

    static constexpr int poolSize = 30;
    static constexpr qint64 firstPersonId = 5001;
    // Above every catalogue movie's TMDB id.
    static constexpr qint64 firstOtherMovieId = 4000000001;

private:
    struct Credit {
        int movieIndex;
        int slot; // the person's place in the movie's cast
    };

    int castCount(int movieIndex) const;
    static int personAt(int movieIndex, int slot);
    static int personIndexOf(const QString& personId);
    static int otherMovieIndexOf(const QString& movieId);
    QList<Credit> creditsOf(int person) const;
    QJsonObject castMember(int movieIndex, int slot) const;
    QJsonObject catalogueCredit(const Credit& credit) const;
    static QJsonObject otherCredit(int person, int otherIndex);

    std::shared_ptr<const PanelCatalogue> m_catalogue;
};
