/*
 * Serves cast lists and filmographies as JSON, and SVG pictures drawn on request. install() builds
 * one TmdbCredits over the panel catalogue and shares it among three route handlers. The two /3/
 * handlers compare the api_key first, then turn an empty optional from TmdbCredits into the 404
 * body. The /t/p/ handler goes to picture(), which checks the form of the address, looks up a
 * label and passes it with the id to face() or poster(); both wrap the label through textLines().
 */
#include "tmdb_api.h"

#include "dev_portal_server.h"
#include "panel_catalogue.h"
#include "tmdb_credits.h"

#include <QColor>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

QHttpServerResponse json(const QJsonObject& body, StatusCode status = StatusCode::Ok) {
    return QHttpServerResponse("application/json;charset=utf-8",
                               QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

// The 7 in the body is separate from the HTTP status 401, which travels in the status line.
QHttpServerResponse invalidKey() {
    return json(QJsonObject{{"status_code", 7},
                            {"status_message", "Invalid API key: You must be granted a valid key."},
                            {"success", false}},
                StatusCode::Unauthorized);
}

QHttpServerResponse notFound() {
    return json(QJsonObject{{"status_code", 34},
                            {"status_message", "The resource you requested could not be found."},
                            {"success", false}},
                StatusCode::NotFound);
}

bool keyAccepted(const QHttpServerRequest& request, const QString& key) {
    // Full decoding lets a key sent with percent escapes match the plain text of the option.
    return QUrlQuery(request.url()).queryItemValue(QStringLiteral("api_key"), QUrl::FullyDecoded) == key;
}

// The words of `text` on lines of about `width` characters.
QStringList lines(const QString& text, int width) {
    QStringList result;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space. At width 16, "Kwame Arkwright" (5 + 1 + 9 = 15) stays on one
        // line and "Kwame Quillfeather" (18) becomes two. A word longer than the width gets a line
        // of its own, unbroken.
        if (!result.isEmpty() && result.last().size() + 1 + word.size() <= width)
            result.last() += QLatin1Char(' ') + word;
        else
            result.append(word);
    }
    return result;
}

// Baselines step down by 24 from `firstY`: a 330-high picture has room for four lines from 255 and
// five from 230. Escaping follows the wrapping, so an ampersand counts as one character and its
// entity is not measured.
QString textLines(const QString& text, int firstY, int width) {
    QString out;
    int y = firstY;
    for (const QString& line : lines(text, width)) {
        // Centred on the 220-wide picture in absolute units: Qt's SVG reader misplaces percentages.
        out += QStringLiteral(
                   "<text x=\"110\" y=\"%1\" font-family=\"sans-serif\" font-size=\"20\" fill=\"white\" "
                   "text-anchor=\"middle\">%2</text>")
                   .arg(y)
                   .arg(line.toHtmlEscaped());
        y += 24;
    }
    return out;
}

// A face: head and shoulders on the person's own colour, the name below.
QByteArray face(qint64 id, const QString& name) {
    // The id alone fixes the hue, so a person keeps the same colour on every request: 5001 * 47 %
    // 360 = 327.
    const QColor colour = QColor::fromHsv(int(id * 47 % 360), 110, 150);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"220\" height=\"330\" viewBox=\"0 0 220 330\">"
                          "<rect width=\"220\" height=\"330\" fill=\"%1\"/>"
                          "<circle cx=\"110\" cy=\"110\" r=\"52\" fill=\"%2\"/>"
                          "<ellipse cx=\"110\" cy=\"250\" rx=\"88\" ry=\"70\" fill=\"%2\"/>"
                          "%3</svg>")
        .arg(colour.name(), colour.lighter(150).name(), textLines(name, 255, 16))
        .toUtf8();
}

// A poster: the movie's own colour with its title.
QByteArray poster(qint64 id, const QString& title) {
    const QColor colour = QColor::fromHsv(int(id * 83 % 360), 150, 120);
    // The three-string arg() fills all places in one pass, so a title that itself contains %1 is
    // drawn as it stands.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"220\" height=\"330\" viewBox=\"0 0 220 330\">"
                          "<rect width=\"220\" height=\"330\" fill=\"%1\"/>"
                          "<rect x=\"20\" y=\"20\" width=\"180\" height=\"180\" fill=\"%2\"/>"
                          "%3</svg>")
        .arg(colour.name(), colour.darker(170).name(), textLines(title, 230, 16))
        .toUtf8();
}

// `size` must have the right form but does not change the picture, which is always 220 by 330
// units. People whose profile_path is null in the cast list still get a face here when asked for
// by id.
QHttpServerResponse picture(const TmdbCredits& credits, const QString& size, const QString& file) {
    static const QRegularExpression sizeForm(QStringLiteral("^[a-z0-9_]+$"));
    static const QRegularExpression fileForm(QStringLiteral("^(person|movie)-([0-9]{1,12})\\.svg$"));
    const QRegularExpressionMatch match = fileForm.match(file);
    if (!sizeForm.match(size).hasMatch() || !match.hasMatch())
        return QHttpServerResponse(StatusCode::NotFound);
    // At most twelve digits fit a qint64, so toLongLong() below succeeds and the hue products
    // cannot overflow.
    const QString id = match.captured(2);
    const bool person = match.captured(1) == QLatin1String("person");
    const QString label = person ? credits.personName(id) : credits.movieTitle(id);
    if (label.isEmpty())
        return QHttpServerResponse(StatusCode::NotFound);
    return QHttpServerResponse("image/svg+xml",
                               person ? face(id.toLongLong(), label) : poster(id.toLongLong(), label));
}

} // namespace

void TmdbApi::install(DevPortalServer& server) {
    // Each handler keeps its own copy of this pointer, so the credits outlive install().
    const auto credits = std::make_shared<const TmdbCredits>(PanelCatalogue::shared(server.options()));
    const QString key = server.options().tmdbKey;
    server.http().route("/3/movie/<arg>/credits",
                        [credits, key](const QString& id, const QHttpServerRequest& request) {
                            // The key comes before the lookup: a wrong one gets 401 whether or not
                            // the movie exists.
                            if (!keyAccepted(request, key))
                                return invalidKey();
                            const std::optional<QJsonObject> answer = credits->movieCredits(id);
                            return answer ? json(*answer) : notFound();
                        });
    server.http().route("/3/person/<arg>/movie_credits",
                        [credits, key](const QString& id, const QHttpServerRequest& request) {
                            if (!keyAccepted(request, key))
                                return invalidKey();
                            const std::optional<QJsonObject> answer = credits->personMovieCredits(id);
                            return answer ? json(*answer) : notFound();
                        });
    server.http().route("/t/p/<arg>/<arg>", [credits](const QString& size, const QString& file) {
        return picture(*credits, size, file);
    });
}
