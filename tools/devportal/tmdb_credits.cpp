/*
 * Computes casts and filmographies from index arithmetic instead of storing them. Public methods
 * first turn an id string into a movie or person index, and an index of -1 becomes an empty
 * answer. movieCredits() walks a movie's slots forward through personAt(); personMovieCredits()
 * runs the same formula backwards in creditsOf(), then adds films from a fixed list. Both
 * directions must agree, so the step constants, the cast sizes and the pool size can only change
 * together. The object holds just the shared, read-only catalogue.
 */
#include "tmdb_credits.h"

#include "panel_catalogue.h"

#include <QJsonArray>
#include <algorithm>

namespace {

const QStringList firstNames{QStringLiteral("Marisol"), QStringLiteral("Teodor"),  QStringLiteral("Ingrid"),
                             QStringLiteral("Kwame"),   QStringLiteral("Ottilie"), QStringLiteral("Ravi")};
const QStringList lastNames{QStringLiteral("Quillfeather"), QStringLiteral("Arkwright"),
                            QStringLiteral("Delacroix-Moss"), QStringLiteral("Penhallow"),
                            QStringLiteral("Taveira")};
const QStringList roles{QStringLiteral("The Stranger"),     QStringLiteral("Harbour Master"),
                        QStringLiteral("Detective Moreau"), QStringLiteral("Aunt Philippa"),
                        QStringLiteral("The Ferryman"),     QStringLiteral("Mayor Linden"),
                        QStringLiteral("Young Nell"),       QStringLiteral("Radio Operator"),
                        QStringLiteral("Captain Sato"),     QStringLiteral("Narrator (voice)")};
// Films no catalogue carries: searching the playlist for them finds nothing.
const QStringList otherTitles{QStringLiteral("Paper Lanterns"),      QStringLiteral("Northbound"),
                              QStringLiteral("Salt and Cedar"),      QStringLiteral("A Quiet Year"),
                              QStringLiteral("Borrowed Light"),      QStringLiteral("Eleven Bridges"),
                              QStringLiteral("Letters from Tamsin"), QStringLiteral("The Glass Orchestra"),
                              QStringLiteral("Winter Apricots"),     QStringLiteral("Saltwater Hymns")};

// Movie i casts person (castStep·i + slotStep·slot) mod poolSize in each slot; castInverse undoes
// castStep, so a person's movies are found without walking the catalogue.
constexpr int castStep = 13;
// 7 shares no factor with the pool of 30, so the slots of one movie go to different people.
constexpr int slotStep = 7;
constexpr int castInverse = 7;
// 13 * 7 = 91, and 91 % 30 = 1. Changing castStep or poolSize needs a new inverse.
static_assert(castStep * castInverse % TmdbCredits::poolSize == 1);
static_assert(TmdbCredits::poolSize == 6 * 5, "the pool is every first name with every last name");
// Whether a movie has a TMDB id (period 3) and how many it casts (period 5) repeat along a
// person's residue.
static_assert(TmdbCredits::poolSize % 15 == 0);
// Large catalogues cast each person in thousands of movies; their credits name the first few.
constexpr int catalogueCreditsShown = 6;
// The upper bound of castCount(). creditsOf() tries only this many slots, so a larger cast would
// hold people whose own credits omit the movie.
constexpr int largestCast = 8;

// Newcomers have no other films yet; some people have no photo, as on TMDB.
bool isNewcomer(int person) {
    // In the pool of 30 these are indexes 14 and 29. They are still known people:
    // personMovieCredits() answers with an empty cast, not with nullopt.
    return person % 15 == 14;
}
bool hasPhoto(int person) {
    return person % 15 != 7;
}

// C++ gives % the sign of the dividend, so a negative value needs the extra step: -28 % 30 is -28,
// and adding 30 gives 2.
int positiveModulo(int value, int modulus) {
    return (value % modulus + modulus) % modulus;
}

// The remainder picks the first name and the quotient the last, so each index in 0 to 29 has its
// own pair. Person 8 gives 8 % 6 = 2 and 8 / 6 = 1, "Ingrid Arkwright". An index outside the pool
// would run past lastNames.
QString name(int person) {
    return firstNames.at(person % firstNames.size()) + QLatin1Char(' ') +
           lastNames.at(person / firstNames.size());
}

// Steps of 3 through ten roles repeat only after ten slots, so a cast of up to eight has no role
// twice. Movie 4, slot 3 gives 13 % 10 = 3, "Aunt Philippa".
QString role(int movieIndex, int slot) {
    return roles.at((movieIndex + slot * 3) % roles.size());
}

// Both ids in hexadecimal around a "c": film 4000000001 with person 5001 gives "ee6b2801c1389". A
// casting gets the same value from the movie's side and from the person's.
QString creditId(qint64 movieId, qint64 personId) {
    return QStringLiteral("%1c%2").arg(movieId, 0, 16).arg(personId, 0, 16);
}

// The name must keep the form that picture() in tmdb_api.cpp parses, or the poster answers 404.
QString moviePicture(qint64 movieId) {
    return QStringLiteral("/movie-%1.svg").arg(movieId);
}

// The number in `id` when it lies in [first, first + count), else -1.
int indexIn(const QString& id, qint64 first, int count) {
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // The range is checked in 64 bits before narrowing to int. With first 5001 and count 30,
    // "5030" gives 29, while "5031" and text that is no number give -1.
    return ok && value >= first && value < first + count ? int(value - first) : -1;
}

} // namespace

TmdbCredits::TmdbCredits(std::shared_ptr<const PanelCatalogue> catalogue)
    : m_catalogue(std::move(catalogue)) {}

int TmdbCredits::castCount(int movieIndex) const {
    // The operators run left to right, so indexes 0 to 4 give casts of 4, 7, 5, 8 and 6, and then
    // the pattern repeats.
    return 4 + movieIndex % 5 * 3 % 5; // four to largestCast
}

int TmdbCredits::personAt(int movieIndex, int slot) {
    // The 64-bit product keeps large movie indexes from overflowing. Movie 2, slot 1 gives (26 +
    // 7) % 30 = 3.
    return int((qint64(castStep) * movieIndex + slotStep * slot) % poolSize);
}

int TmdbCredits::personIndexOf(const QString& personId) {
    return indexIn(personId, firstPersonId, poolSize);
}

int TmdbCredits::otherMovieIndexOf(const QString& movieId) {
    return indexIn(movieId, firstOtherMovieId, int(otherTitles.size()));
}

// Solves personAt() for the movie, slot by slot. Different slots lead to different residues, so no
// movie appears twice and the sort needs no rule for ties.
QList<TmdbCredits::Credit> TmdbCredits::creditsOf(int person) const {
    QList<Credit> credits;
    const int movies = m_catalogue->sizes().movies;
    for (int slot = 0; slot < largestCast; ++slot) {
        // The smallest movie index that puts the person in this slot; later ones follow at steps
        // of poolSize. Person 3 in slot 1 gives 7 * (3 - 7) = -28, which becomes 2, so the
        // candidates are movies 2, 32, 62 and so on.
        const int first = positiveModulo(castInverse * (person - slotStep * slot), poolSize);
        // Along one residue either every movie casts the person in this slot or none does.
        int taken = 0;
        // The 64-bit counter can step past the last movie without overflowing. Six from each slot
        // are enough, since the six lowest indexes overall must be among them.
        for (qint64 index = first; index < movies && taken < catalogueCreditsShown; index += poolSize) {
            const int movie = int(index);
            if (m_catalogue->movieTmdbId(movie).isEmpty() || slot >= castCount(movie))
                break;
            credits.append({movie, slot});
            ++taken;
        }
    }
    // The slots were gathered one after another, so the list must be in movie order before the cut
    // keeps the lowest indexes.
    std::sort(credits.begin(), credits.end(),
              [](const Credit& a, const Credit& b) { return a.movieIndex < b.movieIndex; });
    if (credits.size() > catalogueCreditsShown)
        credits.resize(catalogueCreditsShown);
    return credits;
}

QJsonObject TmdbCredits::castMember(int movieIndex, int slot) const {
    const int person = personAt(movieIndex, slot);
    const qint64 personId = firstPersonId + person;
    const QString movieId = m_catalogue->movieTmdbId(movieIndex);
    // The numbers derive from the person's index, so they stay the same in every movie: popularity
    // runs from 1.0 to 9.9, and person 5 gets (10 + 185 % 90) / 10 = 1.5. cast_id counts from 1
    // but order from 0.
    return QJsonObject{
        {"adult", false},
        {"gender", person % 2 + 1},
        {"id", personId},
        {"known_for_department", "Acting"},
        {"name", name(person)},
        {"original_name", name(person)},
        {"popularity", (10 + person * 37 % 90) / 10.0},
        {"profile_path",
         hasPhoto(person) ? QJsonValue(QStringLiteral("/person-%1.svg").arg(personId)) : QJsonValue::Null},
        {"cast_id", slot + 1},
        {"character", role(movieIndex, slot)},
        {"credit_id", creditId(movieId.toLongLong(), personId)},
        {"order", slot},
    };
}

std::optional<QJsonObject> TmdbCredits::movieCredits(const QString& movieId) const {
    // Only the catalogue is asked here; the films in otherTitles have a title and a poster but no
    // cast list.
    const int index = m_catalogue->movieIndexOfTmdbId(movieId);
    if (index < 0)
        return std::nullopt;
    QJsonArray cast;
    for (int slot = 0; slot < castCount(index); ++slot)
        cast.append(castMember(index, slot));
    return QJsonObject{
        {"id", m_catalogue->movieTmdbId(index).toLongLong()}, {"cast", cast}, {"crew", QJsonArray()}};
}

QJsonObject TmdbCredits::catalogueCredit(const Credit& credit) const {
    const qint64 movieId = m_catalogue->movieTmdbId(credit.movieIndex).toLongLong();
    const QString title = m_catalogue->movieTitle(credit.movieIndex);
    // Figures follow from the movie's index. Index 10 gives popularity (10 + 130) / 10 = 14.0,
    // vote_average (55 + 70 % 40) / 10 = 8.5 and vote_count 410. The character comes from the same
    // role() call as in castMember(), so both answers name the same part.
    return QJsonObject{
        {"adult", false},
        {"backdrop_path", QJsonValue::Null},
        {"genre_ids", QJsonArray{18}},
        {"id", movieId},
        {"original_language", "en"},
        {"original_title", title},
        {"overview",
         QStringLiteral("%1: a stranger arrives in town, and nobody is who they seem.").arg(title)},
        {"popularity", (10 + credit.movieIndex * 13 % 200) / 10.0},
        {"poster_path", moviePicture(movieId)},
        {"release_date", QStringLiteral("%1-05-15").arg(m_catalogue->year(credit.movieIndex))},
        {"title", title},
        {"video", false},
        {"vote_average", (55 + credit.movieIndex * 7 % 40) / 10.0},
        {"vote_count", 100 + credit.movieIndex * 31 % 5000},
        {"character", role(credit.movieIndex, credit.slot)},
        {"credit_id", creditId(movieId, firstPersonId + personAt(credit.movieIndex, credit.slot))},
        {"order", credit.slot},
    };
}

// `otherIndex` must lie within otherTitles. Index 9 is "Saltwater Hymns", released in 1972 + 27 =
// 1999 with a vote_average of 8.7.
QJsonObject TmdbCredits::otherCredit(int person, int otherIndex) {
    const qint64 movieId = firstOtherMovieId + otherIndex;
    const QString title = otherTitles.at(otherIndex);
    return QJsonObject{
        {"adult", false},
        {"backdrop_path", QJsonValue::Null},
        {"genre_ids", QJsonArray{18, 10749}},
        {"id", movieId},
        {"original_language", "en"},
        {"original_title", title},
        {"overview", QStringLiteral("%1, a film this playlist does not carry.").arg(title)},
        {"popularity", (5 + otherIndex * 7) / 10.0},
        {"poster_path", moviePicture(movieId)},
        {"release_date", QStringLiteral("%1-09-01").arg(1972 + otherIndex * 3)},
        {"title", title},
        {"video", false},
        {"vote_average", (60 + otherIndex * 3) / 10.0},
        {"vote_count", 40 + otherIndex * 11},
        {"character", roles.at((person + otherIndex) % roles.size())},
        {"credit_id", creditId(movieId, firstPersonId + person)},
        {"order", 0},
    };
}

std::optional<QJsonObject> TmdbCredits::personMovieCredits(const QString& personId) const {
    const int person = personIndexOf(personId);
    if (person < 0)
        return std::nullopt;
    QJsonArray cast;
    if (!isNewcomer(person)) {
        for (const Credit& credit : creditsOf(person))
            cast.append(catalogueCredit(credit));
        // An even index gets one extra film and an odd one two. The step of 3 keeps the two apart
        // in a list of ten: person 9 gets indexes 9 and 12 % 10 = 2.
        for (int k = 0; k <= person % 2; ++k)
            cast.append(otherCredit(person, (person + 3 * k) % int(otherTitles.size())));
    }
    return QJsonObject{{"id", firstPersonId + person}, {"cast", cast}, {"crew", QJsonArray()}};
}

QString TmdbCredits::personName(const QString& personId) const {
    const int person = personIndexOf(personId);
    return person < 0 ? QString() : name(person);
}

QString TmdbCredits::movieTitle(const QString& movieId) const {
    const int index = m_catalogue->movieIndexOfTmdbId(movieId);
    if (index >= 0)
        return m_catalogue->movieTitle(index);
    // Reached only when the catalogue does not know the id, so that posters of the extra films can
    // be drawn too.
    const int other = otherMovieIndexOf(movieId);
    return other < 0 ? QString() : otherTitles.at(other);
}
