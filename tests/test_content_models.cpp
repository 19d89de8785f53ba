/*
 * Checks how the record types read JSON, and how stored continue-watching entries are parsed. A
 * row of conversion_data names a record, its JSON, one field and the expected text; conversion()
 * passes the JSON through fields() and compares that one field. wrongTypeFails() takes the same
 * path but expects the whole record to be refused. The resume rows skip fields() and go straight
 * to ResumeEntry. The tests change no shared state, so their order does not matter.
 */
#include "data/records/cast_model.h"
#include "data/records/cast_movie_model.h"
#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "data/records/program_model.h"
#include "data/records/resume_entry.h"
#include "data/records/season_model.h"

#include <QJsonDocument>
#include <QTest>

// Each record is reduced to a map of its fields (flags as "true"/"false"), so one table can
// check every conversion rule; a record that fails conversion becomes the empty map.
namespace {

// The picture prefix the repository passes: the configured TMDB picture server's face size.
const QString facePictures = QStringLiteral("http://127.0.0.1:9/t/p/w220_and_h330_face");

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The record name picks the type to convert with, and the map keys are the member names that the
// tables use in their field column. A converted record gives a map with all its keys, even where
// the values are empty, which is what lets an empty map stand for failure. A new member has to be
// added here before a row can check it.
QVariantMap fields(const QString& record, const QJsonObject& json) {
    if (record == "category") {
        const auto m = CategoryModel::fromJson(json);
        return m ? QVariantMap{{"id", m->id}, {"title", m->title}} : QVariantMap();
    }
    if (record == "channel") {
        const auto m = ChannelModel::fromJson(json);
        return m ? QVariantMap{{"id", m->id},
                               {"title", m->title},
                               {"icon", m->icon},
                               {"extension", m->extension},
                               {"tvArchived", flag(m->tvArchived)},
                               {"categoryId", m->categoryId},
                               {"m3uUrl", m->m3uUrl},
                               {"liked", flag(m->liked)},
                               {"watched", flag(m->watched)},
                               {"number", m->number}}
                 : QVariantMap();
    }
    // Progress is a number in the record, so it is written as text here: 0.25 becomes "0.25".
    if (record == "content") {
        const auto m = ContentModel::fromJson(json);
        return m ? QVariantMap{{"id", m->id},
                               {"categoryId", m->categoryId},
                               {"title", m->title},
                               {"icon", m->icon},
                               {"rating", m->rating},
                               {"extension", m->extension},
                               {"added", m->added},
                               {"m3uUrl", m->m3uUrl},
                               {"trailer", m->trailer},
                               {"tmdb", m->tmdb},
                               {"liked", flag(m->liked)},
                               {"progress", QString::number(m->progress)}}
                 : QVariantMap();
    }
    if (record == "season") {
        const auto m = SeasonModel::fromJson(json);
        return m ? QVariantMap{{"title", m->title}, {"icon", m->icon}, {"seasonNumber", m->seasonNumber}}
                 : QVariantMap();
    }
    if (record == "episode") {
        const auto m = EpisodeModel::fromJson(json);
        return m ? QVariantMap{{"id", m->id},
                               {"seriesId", m->seriesId},
                               {"title", m->title},
                               {"icon", m->icon},
                               {"season", m->season},
                               {"extension", m->extension},
                               {"duration", m->duration},
                               {"overview", m->overview},
                               {"m3uUrl", m->m3uUrl},
                               {"progress", QString::number(m->progress)}}
                 : QVariantMap();
    }
    if (record == "program") {
        const auto m = ProgramModel::fromJson(json);
        return m ? QVariantMap{{"id", m->id},
                               {"title", m->title},
                               {"startTimestamp", m->startTimestamp},
                               {"stopTimestamp", m->stopTimestamp},
                               {"description", m->description},
                               {"hasArchive", flag(m->hasArchive)}}
                 : QVariantMap();
    }
    if (record == "cast") {
        // The picture prefix is handed in by the caller, so the record type does not need to know
        // the configured server.
        const auto m = CastModel::fromJson(json, facePictures);
        return m ? QVariantMap{{"id", m->id}, {"name", m->name}, {"icon", m->icon}} : QVariantMap();
    }
    // Reached for each name not handled above, not just "castMovie", so a misspelt record name in
    // a table is read as a CastMovieModel.
    const auto m = CastMovieModel::fromJson(json, facePictures);
    return m ? QVariantMap{{"id", m->id},
                           {"title", m->title},
                           {"icon", m->icon},
                           {"overview", m->overview},
                           {"releaseDate", m->releaseDate},
                           {"key", m->key},
                           {"voteAverage", m->voteAverage}}
             : QVariantMap();
}

QJsonObject object(const char* json) {
    // Text that does not parse gives a null document and thus an empty object, so a typo in a
    // row's JSON behaves like "{}".
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Qt Test pairs each slot with the table of the same name plus "_data", and runs it once for each
// row, so renaming one means renaming both.
class TestContentModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row checks one field, so a failing row's name points at the rule that broke. The other
    // fields of the record are mostly absent, which means that their defaults have to let the
    // conversion succeed too.
    void conversion_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("category id number") << "category" << object(R"({"id":12,"title":"News"})") << "id"
                                            << "12";
        // A fractional id keeps its fraction and is not cut to "4".
        QTest::newRow("category id float") << "category" << object(R"({"id":4.5})") << "id"
                                           << "4.5";
        // A missing id does not fail the record: it becomes the four-letter text "null", so an
        // emptiness test on the id would not notice it.
        QTest::newRow("category id absent") << "category" << object("{}") << "id"
                                            << "null";
        // Empty and null titles both become "Unknown", so a list row has something to show.
        QTest::newRow("category empty title") << "category" << object(R"({"title":""})") << "title"
                                              << "Unknown";
        QTest::newRow("category null title") << "category" << object(R"({"title":null})") << "title"
                                             << "Unknown";
        // Titles accept a number and turn it into text, unlike the icon and rating fields in
        // wrongTypeFails_data, where a number fails the record.
        QTest::newRow("category numeric title") << "category" << object(R"({"title":2024})") << "title"
                                                << "2024";
        // Surrounding blanks are kept in a title, while a channel number is trimmed further down.
        QTest::newRow("category title kept") << "category" << object(R"({"title":" Sport "})") << "title"
                                             << " Sport ";

        // Each equals sign is dropped, not just the first, and nothing is put in its place.
        QTest::newRow("channel = removed") << "channel" << object(R"({"name":"A=B=C"})") << "title"
                                           << "ABC";
        QTest::newRow("channel empty name") << "channel" << object(R"({"name":""})") << "title"
                                            << "Unknown";
        // Just the number 1 and the text "1" switch the archive on. The rows that follow show "0",
        // "yes", 2 and a missing field all giving false, so this is not a test for "not zero".
        QTest::newRow("channel archive 1") << "channel" << object(R"({"tv_archive":1})") << "tvArchived"
                                           << "true";
        QTest::newRow("channel archive text") << "channel" << object(R"({"tv_archive":"1"})") << "tvArchived"
                                              << "true";
        QTest::newRow("channel archive text 0")
            << "channel" << object(R"({"tv_archive":"0"})") << "tvArchived"
            << "false";
        QTest::newRow("channel archive other text")
            << "channel" << object(R"({"tv_archive":"yes"})") << "tvArchived"
            << "false";
        QTest::newRow("channel archive absent") << "channel" << object("{}") << "tvArchived"
                                                << "false";
        QTest::newRow("channel archive 2") << "channel" << object(R"({"tv_archive":2})") << "tvArchived"
                                           << "false";
        // The default extension depends on the record: "ts" for a channel, empty for a movie and
        // "mp4" for an episode.
        QTest::newRow("channel extension default") << "channel" << object("{}") << "extension"
                                                   << "ts";
        // Null counts as absent and gives an empty icon; a number in the same field fails the
        // whole record.
        QTest::newRow("channel null icon") << "channel" << object(R"({"stream_icon":null})") << "icon"
                                           << "";
        QTest::newRow("channel category absent") << "channel" << object("{}") << "categoryId"
                                                 << "";
        QTest::newRow("channel category number")
            << "channel" << object(R"({"category_id":7})") << "categoryId"
            << "7";
        QTest::newRow("channel id") << "channel" << object(R"({"stream_id":101})") << "id"
                                    << "101";
        QTest::newRow("channel liked") << "channel" << object(R"({"liked":true})") << "liked"
                                       << "true";
        // From here on the rows fix the rules for a channel number: digits with at most one dot,
        // not zero, and kept as text. Whatever breaks them gives an empty number, and the channel
        // itself still converts.
        QTest::newRow("channel number absent") << "channel" << object(R"({})") << "number"
                                           << "";
        QTest::newRow("channel number whole number") << "channel" << object(R"({"num":12})") << "number"
                                           << "12";
        QTest::newRow("channel number text") << "channel" << object(R"({"num":"12"})") << "number"
                                           << "12";
        // The JSON number has to come out in its short form, "10.1", without digits from binary
        // rounding.
        QTest::newRow("channel number sub-channel number") << "channel" << object(R"({"num":10.1})") << "number"
                                           << "10.1";
        QTest::newRow("channel number sub-channel text") << "channel" << object(R"({"num":"10.1"})") << "number"
                                           << "10.1";
        // The text is kept as sent; a round trip through a number would turn "007" into "7".
        QTest::newRow("channel number leading zeros kept") << "channel" << object(R"({"num":"007"})") << "number"
                                           << "007";
        QTest::newRow("channel number padded") << "channel" << object(R"({"num":" 7 "})") << "number"
                                           << "7";
        QTest::newRow("channel number zero") << "channel" << object(R"({"num":0})") << "number"
                                           << "";
        // Zeros alone count as no number, although leading zeros before another digit are kept.
        QTest::newRow("channel number zero text") << "channel" << object(R"({"num":"000"})") << "number"
                                           << "";
        QTest::newRow("channel number negative") << "channel" << object(R"({"num":-3})") << "number"
                                           << "";
        QTest::newRow("channel number letters") << "channel" << object(R"({"num":"7a"})") << "number"
                                           << "";
        QTest::newRow("channel number two dots") << "channel" << object(R"({"num":"1.2.3"})") << "number"
                                           << "";
        // Flags, lists and nulls are tolerated here, where a wrong type in a field such as the
        // icon would lose the channel.
        QTest::newRow("channel number flag") << "channel" << object(R"({"num":true})") << "number"
                                           << "";
        QTest::newRow("channel number list") << "channel" << object(R"({"num":[7]})") << "number"
                                           << "";
        QTest::newRow("channel number null") << "channel" << object(R"({"num":null})") << "number"
                                           << "";
        // Eleven digits are too many, and past the 32-bit range as well: the number is dropped,
        // not shortened.
        QTest::newRow("channel number too long") << "channel" << object(R"({"num":12345678901})") << "number"
                                           << "";

        // Absent and empty both become "0", so the field can be read as a number either way.
        QTest::newRow("movie added absent") << "content" << object("{}") << "added"
                                            << "0";
        QTest::newRow("movie added empty") << "content" << object(R"({"added":""})") << "added"
                                           << "0";
        // A JSON number is a double, and QString::number with its default precision would write
        // this one as 1.7e+09. The text must keep all ten digits.
        QTest::newRow("movie added number") << "content" << object(R"({"added":1700000000})") << "added"
                                            << "1700000000";
        // The default is the text "0.0", as the rating is kept as text; a numeric rating fails the
        // record, as a row of wrongTypeFails_data shows.
        QTest::newRow("movie rating default") << "content" << object("{}") << "rating"
                                              << "0.0";
        QTest::newRow("movie extension default") << "content" << object("{}") << "extension"
                                                 << "";
        QTest::newRow("movie tmdb number") << "content" << object(R"({"tmdb":550})") << "tmdb"
                                           << "550";
        QTest::newRow("movie tmdb absent") << "content" << object("{}") << "tmdb"
                                           << "";
        QTest::newRow("movie progress") << "content" << object(R"({"progress":0.25})") << "progress"
                                        << "0.25";
        QTest::newRow("movie title null") << "content" << object(R"({"title":null})") << "title"
                                          << "Unknown";

        QTest::newRow("season number") << "season" << object(R"({"season_number":3})") << "seasonNumber"
                                       << "3";
        // The JSON key differs from the member: "name" fills the title.
        QTest::newRow("season name") << "season" << object(R"({"name":"Season 3"})") << "title"
                                     << "Season 3";

        // An episode without a season lands in season "1", so it still belongs to a season that
        // can be matched by number.
        QTest::newRow("episode season absent") << "episode" << object("{}") << "season"
                                               << "1";
        QTest::newRow("episode season number") << "episode" << object(R"({"season":2})") << "season"
                                               << "2";
        QTest::newRow("episode extension") << "episode" << object("{}") << "extension"
                                           << "mp4";
        // The default is the text "0"; a number in this field is refused further down.
        QTest::newRow("episode duration") << "episode" << object("{}") << "duration"
                                          << "0";
        QTest::newRow("episode id text") << "episode" << object(R"({"id":"77"})") << "id"
                                         << "77";

        // Same rule as for the channel archive: both the text "1" and the number 1 are accepted.
        QTest::newRow("program archive text") << "program" << object(R"({"has_archive":"1"})") << "hasArchive"
                                              << "true";
        QTest::newRow("program archive number") << "program" << object(R"({"has_archive":1})") << "hasArchive"
                                                << "true";
        QTest::newRow("program archive 0") << "program" << object(R"({"has_archive":0})") << "hasArchive"
                                           << "false";
        QTest::newRow("program archive absent") << "program" << object("{}") << "hasArchive"
                                                << "false";
        // The title stays encoded in the record, so whoever displays it has to decode it first.
        QTest::newRow("program title base64") << "program" << object(R"({"title":"QQ=="})") << "title"
                                              << "QQ==";
        QTest::newRow("program start")
            << "program" << object(R"({"start_timestamp":"1700000000"})") << "startTimestamp"
            << "1700000000";

        // Prefix and path are simply joined. The path brings its own slash, so the prefix must not
        // end in one.
        QTest::newRow("cast icon") << "cast" << object(R"({"profile_path":"/a.jpg"})") << "icon"
                                   << "http://127.0.0.1:9/t/p/w220_and_h330_face/a.jpg";
        // Without a path the icon is the bare prefix, not an empty text, so testing the icon for
        // emptiness does not tell whether there is a picture. Null behaves the same.
        QTest::newRow("cast icon absent") << "cast" << object("{}") << "icon"
                                          << "http://127.0.0.1:9/t/p/w220_and_h330_face";
        QTest::newRow("cast icon null") << "cast" << object(R"({"profile_path":null})") << "icon"
                                        << "http://127.0.0.1:9/t/p/w220_and_h330_face";
        QTest::newRow("cast id") << "cast" << object(R"({"id":819})") << "id"
                                 << "819";
        // The default is "0.0", but a whole vote of 8 gives "8" below: the two are not brought to
        // one format.
        QTest::newRow("cast movie vote absent") << "castMovie" << object("{}") << "voteAverage"
                                                << "0.0";
        // A number is accepted here, in contrast to the rating of a movie record.
        QTest::newRow("cast movie vote") << "castMovie" << object(R"({"vote_average":7.3})") << "voteAverage"
                                         << "7.3";
        QTest::newRow("cast movie vote whole")
            << "castMovie" << object(R"({"vote_average":8})") << "voteAverage"
            << "8";
        QTest::newRow("cast movie poster") << "castMovie" << object(R"({"poster_path":"/p.jpg"})") << "icon"
                                           << "http://127.0.0.1:9/t/p/w220_and_h330_face/p.jpg";
    }

    void conversion() {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const QVariantMap result = fields(record, json);
        // Must come before the comparison: a failed record has no fields, and a missing value
        // reads as an empty text, so rows that expect "" would pass for a record that was not
        // converted at all.
        QVERIFY2(result.contains(field), qPrintable(field));
        QCOMPARE(result.value(field).toString(), expected);
    }

    // A text field holding another type fails the record instead of guessing.
    void wrongTypeFails_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        // Each row puts a single wrong type into an otherwise empty object, so nothing else can be
        // the cause of the failure.
        QTest::newRow("channel icon number") << "channel" << object(R"({"stream_icon":5})");
        QTest::newRow("channel extension list") << "channel" << object(R"({"container_extension":["ts"]})");
        QTest::newRow("movie rating number") << "content" << object(R"({"rating":7.5})");
        QTest::newRow("movie icon object") << "content" << object(R"({"icon":{}})");
        QTest::newRow("episode duration number") << "episode" << object(R"({"duration":2700})");
        QTest::newRow("program description number") << "program" << object(R"({"description":1})");
        QTest::newRow("cast name number") << "cast" << object(R"({"name":1})");
        QTest::newRow("season cover bool") << "season" << object(R"({"cover":true})");
    }

    void wrongTypeFails() {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        QVERIFY(fields(record, json).isEmpty());
    }

    // Continue-watching entries as they are read back: anything but "<id>-<fraction 0…1>" is
    // absent, so a damaged list never resumes a film at a wrong place.
    void resumeEntries_data() {
        // A fraction of -1.0 marks a row where no entry is expected; the id column is then not
        // looked at.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("fraction");
        QTest::newRow("movie") << "42-0.35" << "42" << 0.35;
        // The id may hold a colon, and 1 itself is still within the range.
        QTest::newRow("episode key") << "100:7-1.00" << "100:7" << 1.0;
        // The id ends at the first dash and the fraction starts after the last one, so the "x"
        // between them belongs to neither.
        QTest::newRow("the fraction after the last dash") << "9-x-0.5" << "9" << 0.5;
        QTest::newRow("no dash") << "42" << "" << -1.0;
        QTest::newRow("no id") << "-0.5" << "" << -1.0;
        QTest::newRow("no number") << "42-" << "" << -1.0;
        QTest::newRow("text") << "42-half" << "" << -1.0;
        QTest::newRow("above one") << "42-1.5" << "" << -1.0;
        // Follows from the same split: with two dashes in a row, the id is "42" and the text after
        // the last dash is "0.5", so no negative number is ever read.
        QTest::newRow("a dash before the fraction") << "42--0.5" << "42" << 0.5;
        QTest::newRow("not finite") << "42-inf" << "" << -1.0;
    }

    void resumeEntries() {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QFETCH(double, fraction);
        const std::optional<ResumeEntry> entry = ResumeEntry::parse(text);
        // Turns the -1.0 marker into "no entry"; real fractions start at 0.
        QCOMPARE(entry.has_value(), fraction >= 0);
        if (entry) {
            QCOMPARE(entry->id, id);
            // QCOMPARE compares doubles with a small relative tolerance, so the parsed value need
            // not match to the last bit.
            QCOMPARE(entry->fraction, fraction);
        }
        // The lookup has to step over the damaged first entry and match the id "42" exactly. For
        // "42-0.35" it gives 0.35; for "100:7-1.00" the entry is valid but belongs to another id,
        // so the result is 0.0, the same as for a text that does not parse.
        QCOMPARE(ResumeEntry::fractionIn({QStringLiteral("junk"), text}, QStringLiteral("42")),
                 entry && entry->id == QStringLiteral("42") ? fraction : 0.0);
    }
};

// Records and parsing need no window system, so a plain core application is enough. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestContentModels)
#include "test_content_models.moc"
