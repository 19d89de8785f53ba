/*
 * Checks how ContentFacts turns a panel's detail answer into display texts, and how it formats
 * durations and rating badges. Each row of facts_data goes through JSON parsing and fromDetails,
 * and the resulting members are compared as one list, so the order of that list and of the
 * expected column must stay the same. The duration table and the badge test call their formatting
 * functions directly. The tests keep no shared state and can run in any order.
 */
#include "data/content/content_facts.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Panel JSON written with single quotes.
QByteArray json(const char* text) {
    // Each single quote is replaced, so a row's text cannot hold an apostrophe: it would end the
    // JSON string early.
    return QByteArray(text).replace('\'', '"');
}

} // namespace

// The facts of the detail panels from panel information as panels really send it: fields
// missing, null, of another type, and answers without information at all.
class TestContentFacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void facts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected"); // description, year, duration, languages, rating, genre, codec, trailer, backdrop
        const int movie = int(ContentsType::movie);
        const int series = int(ContentsType::series);
        // Description wins over plot, the year is cut from the date, and the two comma-separated
        // countries give the count "2".
        QTest::newRow("movie, full")
            << movie
            << json("{'info':{'description':'D','plot':'P','releasedate':'2019-05-02','duration':'02:05:00','country':'US, UK','rating':7.25,'genre':'Drama','youtube_trailer':'abc','cover_big':'http://x/b.jpg','video':{'codec_name':'hevc'}}}")
            << true << QStringList{"D", "2019", "2hr 5min", "2", "7.25", "Drama", "hevc", "abc", "http://x/b.jpg"};
        // Without a country the count is still "1", not empty.
        QTest::newRow("plot when no description, nothing else")
            << movie << json("{'info':{'plot':'P'}}") << true
            << QStringList{"P", "", "", "1", "", "", "", "", ""};
        // A numeric date is taken as text ("12"), while lists, objects, flags and nulls end as
        // empty texts.
        QTest::newRow("nulls and wrong types")
            << movie
            << json("{'info':{'description':null,'plot':['x'],'releasedate':12,'duration':'long','country':null,'rating':{'x':1},'genre':false,'youtube_trailer':null,'video':[]}}")
            << true << QStringList{"", "12", "", "1", "", "", "", "", ""};
        QTest::newRow("a bad duration spoils nothing else")
            << movie << json("{'info':{'duration':'1:xx','rating':'5','genre':'War'}}") << true
            << QStringList{"", "", "", "1", "5", "War", "", "", ""};
        // A series reads releaseDate and cover where a movie reads releasedate and cover_big; both
        // spellings are present to prove which one is used.
        QTest::newRow("series names differ")
            << series
            << json("{'info':{'releaseDate':'2008-01-20','releasedate':'1999','cover':'http://x/c.jpg','cover_big':'http://x/big.jpg','video':{}},'episodes':{}}")
            << true << QStringList{"", "2008", "", "1", "", "", "h264", "", "http://x/c.jpg"};
        QTest::newRow("a missing video (info is a list)") << movie << json("{'info':[],'movie_data':{}}")
                                                          << false << QStringList(9);
        QTest::newRow("no info at all") << series << QByteArray("{}") << false << QStringList(9);
    }

    void facts() {
        QFETCH(int, kind);
        QFETCH(QByteArray, details);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        // Starts as the opposite of the expected value, so the comparison fails if fromDetails
        // leaves the flag unwritten.
        bool read = !ok;
        const ContentFacts facts =
            ContentFacts::fromDetails(ContentsType(kind), QJsonDocument::fromJson(details).object(), &read);
        QCOMPARE(read, ok);
        const QStringList got{facts.description, facts.year,  facts.duration, facts.languageCount, facts.rating,
                              facts.genre,       facts.codec, facts.trailer,  facts.backdrop};
        QCOMPARE(got, expected);
        QCOMPARE(facts.isEmpty(), !ok);
    }

    void duration_data() {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("h:m:s") << "01:45:10" << "1hr 45min";
        // Two parts mean hours and minutes, not minutes and seconds, and a zero hour is still
        // shown.
        QTest::newRow("h:m") << "0:50" << "0hr 50min";
        QTest::newRow("minutes only") << "95" << "";
        QTest::newRow("four parts") << "1:2:3:4" << "";
        QTest::newRow("negative") << "-1:20" << "";
        QTest::newRow("empty") << "" << "";
    }

    void duration() {
        QFETCH(QString, duration);
        QFETCH(QString, text);
        QCOMPARE(ContentFacts::durationText(duration), text);
    }

    void ratingBadge() {
        ContentFacts facts;
        facts.rating = QStringLiteral("7.25");
        // 7.25 is exact in binary, so this is a true tie: it must round up to 7.3, where rounding
        // half to even would give 7.2.
        QCOMPARE(facts.ratingBadge(), QStringLiteral("7.3"));
        facts.rating = QStringLiteral("n/a");
        QCOMPARE(facts.ratingBadge(), QString());
    }
};

QTEST_GUILESS_MAIN(TestContentFacts)
#include "test_content_facts.moc"
