/*
 * Checks the rules of the player repository: the addresses it builds, the comma-separated lists it
 * stores, the subtitle preferences it reads back, and the choices it makes for seeking, volume and
 * tracks. Most tests come as a pair, where a _data function supplies the rows and its partner
 * turns one row into calls and compares the outcome. Storage is opened anew before each row and
 * deleted after it, while the panel session lives through the whole run and has its account and
 * time offset reset instead. Engine rules run against a scripted engine that only records
 * requests, so no media is played.
 */
#include "core/store/box_store.h"
#include "data/records/program_model.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "player/media_engine_interface.h"
#include "state/player/player_repository.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <ctime>

using namespace std::chrono_literals;
using Duration = MediaEngineInterface::Duration;

namespace {

// Holds just the values the seek, volume and track rules read, and records what they set.
class ScriptedEngine : public MediaEngineInterface {
public:
    // The tests set these fields directly before a call. A recorded seek or volume does not change
    // them, so the engine keeps reporting the position and volume the test gave it.
    Duration positionValue{};
    Duration durationValue{};
    double volumeValue = 100;
    MediaTrackList subtitles;
    MediaTrackList audios;
    MediaTrack currentSubtitle;
    MediaTrack currentAudio;
    QList<Duration> seeks;
    QList<double> volumes;

    void open(const MediaItem&) override {}
    void play() override {}
    void pause() override {}
    void playOrPause() override {}
    void seek(Duration position) override { seeks.append(position); }
    void setVolume(double volume) override { volumes.append(volume); }
    void setRate(double) override {}
    void setPlaylistMode(PlaylistMode) override {}
    void setSubtitleTrack(const MediaTrack&) override {}
    void setAudioTrack(const MediaTrack&) override {}
    bool playing() const override { return false; }
    bool completed() const override { return false; }
    bool buffering() const override { return false; }
    Duration position() const override { return positionValue; }
    Duration duration() const override { return durationValue; }
    double volume() const override { return volumeValue; }
    double rate() const override { return 1; }
    int videoWidth() const override { return 0; }
    int videoHeight() const override { return 0; }
    MediaTrack currentSubtitleTrack() const override { return currentSubtitle; }
    MediaTrack currentAudioTrack() const override { return currentAudio; }
    MediaTrackList subtitleTracks() const override { return subtitles; }
    MediaTrackList audioTracks() const override { return audios; }
    QStringList openedMedia() const override { return {}; }
};

// Writes the zone into the process environment so that local-time conversions follow it.
class TimeZoneScope {
public:
    // Takes both facts about the old zone before overwriting it. The presence flag is needed
    // because qgetenv returns an empty array for an unset variable as well as for an empty one.
    explicit TimeZoneScope(const QByteArray& zone)
        : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // The C library keeps the zone it has already parsed, so it is told to read TZ again after
        // the change.
        tzset();
    }
    // Restores the zone when the scope ends. That includes a failed QCOMPARE, which returns from
    // the test function early, so later rows do not inherit the zone.
    ~TimeZoneScope() {
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

// With the defaults the track has an id but neither title nor language, which is the kind of
// engine track the choosers leave out of their choices.
MediaTrack track(const QString& id, const QString& title = {}, const QString& language = {}) {
    return {id, title, language};
}

} // namespace

class TestPlayerRepository : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order of declaration, so the player goes before the storage
    // and the storage before the boxes. Keep this order, which cleanup() follows as well.
    BoxStore m_boxes;
    PanelSession m_panel;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<PlayerRepository> m_player;

    // A subdirectory, so that cleanup() can delete the stored data while the temporary directory
    // itself lasts for the whole run.
    QString dataPath() const { return m_dir.path() + QStringLiteral("/localData"); }
    void setCredentials(const QString& user, const QString& password) {
        m_panel.setAccount({QStringLiteral("http://127.0.0.1:8080"), user, password});
    }

    // Reads the raw text through the storage and not through the player, so a test sees exactly
    // what was written.
    QString stored(const QString& key) const { return m_storage->getStringData(key); }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. The account and
    // the offset are set here because m_panel outlives a row: playAddresses() and
    // timeshiftAddress() change them, and the next row would otherwise start with those values.
    void init() {
        QVERIFY(m_dir.isValid());
        setCredentials(QStringLiteral("user"), QStringLiteral("pass"));
        m_panel.setTimeOffset(0);
        m_storage = std::make_unique<StorageRepository>(m_boxes, dataPath());
        QCoro::waitFor(m_storage->initCoreStorage());
        // Opens the data of playlist "P1", which the list operations need;
        // listsWithoutAnOpenPlaylistFail() leaves this step out and expects them to return false.
        QCoro::waitFor(m_storage->initDataStorage(QStringLiteral("P1")));
        m_player = std::make_unique<PlayerRepository>(*m_storage, m_panel);
    }

    // Takes things down in the reverse order of init(): the player, the storage under it, then the
    // open boxes, and the directory only once the boxes are closed. Removing the directory gives
    // the next row lists that have never been written.
    void cleanup() {
        m_player.reset();
        m_storage.reset();
        m_boxes.closeAll();
        QDir(dataPath()).removeRecursively();
    }

    void playAddresses_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("http://127.0.0.1:8080");
        // Live addresses end in ".ts" whatever extension is passed, so "mkv" must not appear in
        // the result.
        QTest::newRow("live ignores its extension") << "user"
                                                    << "pass"
                                                    << "live"
                                                    << "123"
                                                    << "mkv" << base + "/live/user/pass/123.ts";
        QTest::newRow("movie") << "user"
                               << "pass"
                               << "movie"
                               << "7"
                               << "mkv" << base + "/movie/user/pass/7.mkv";
        QTest::newRow("episode") << "user"
                                 << "pass"
                                 << "series"
                                 << "55"
                                 << "mp4" << base + "/series/user/pass/55.mp4";
        // "Live" with a capital is not the live kind: the segment keeps its spelling and the
        // extension is used as given, so the address ends in "1.m3u8" and not "1.ts".
        QTest::newRow("kind compared exactly") << "user"
                                               << "pass"
                                               << "Live"
                                               << "1"
                                               << "m3u8" << base + "/Live/user/pass/1.m3u8";
        // Characters with a meaning in an address are percent-encoded: "a/b?c" becomes
        // "a%2Fb%3Fc". Left raw, the slash would start a new segment and the question mark would
        // start the query.
        QTest::newRow("credentials stay inside their segments")
            << "a/b?c"
            << "p#q&r s%"
            << "movie"
            << "7"
            << "mp4" << base + "/movie/a%2Fb%3Fc/p%23q%26r%20s%25/7.mp4";
        // The dots stay as they are but the slashes become "%2F", so ".." never forms a segment of
        // its own and cannot shorten the path. The "?" in the extension is encoded too, which
        // keeps "token=1" out of the query.
        QTest::newRow("panel id and extension stay inside the last segment")
            << "user"
            << "pass"
            << "movie"
            << "7/../../x?y=1#z"
            << "mp4?token=1" << base + "/movie/user/pass/7%2F..%2F..%2Fx%3Fy%3D1%23z.mp4%3Ftoken%3D1";
    }

    void playAddresses() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        setCredentials(user, password);
        const QString url = m_player->getPlayUrl(kind, id, extension);
        QCOMPARE(url, expected);
        const QUrl parsed(url);
        QVERIFY(parsed.isValid());
        // Splitting has to happen on the encoded path, because full decoding would turn "%2F" back
        // into a slash and add segments. "/movie/user/pass/7.mkv" gives five parts, the first one
        // empty because of the leading slash, so the user is at index 2 and the password at index
        // 3.
        const QStringList segments = parsed.path(QUrl::FullyEncoded).split('/');
        QCOMPARE(segments.size(), 5);
        QCOMPARE(QUrl::fromPercentEncoding(segments.at(2).toUtf8()), user);
        QCOMPARE(QUrl::fromPercentEncoding(segments.at(3).toUtf8()), password);
    }

    // The start is written as local time with the offset subtracted, and the length is cut to
    // whole minutes. In the first two rows 5399 seconds give 89 minutes, and an offset of 3600
    // moves 20:00 back to 19:00.
    void timeshiftAddress_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("lengthSeconds");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<int>("minutes");
        // 1714593600 is 2024-05-01 20:00:00 UTC.
        QTest::newRow("UTC, 20:00 to 21:29:59")
            << QByteArray("UTC0") << qint64(1714593600) << 5399 << qint64(0) << "2024-05-01:20-00" << 89;
        QTest::newRow("UTC, panel an hour ahead")
            << QByteArray("UTC0") << qint64(1714593600) << 5399 << qint64(3600) << "2024-05-01:19-00" << 89;
        // POSIX zone strings count hours west of UTC, so EST5EDT is behind UTC and IST-5:30 is
        // ahead of it. 1714609800 is 00:30 UTC on 2 May, which is 20:30 on 1 May in New York
        // because summer time is four hours behind.
        QTest::newRow("New York, 20:30 summer time")
            << QByteArray("EST5EDT,M3.2.0,M11.1.0") << qint64(1714609800) << 3600 << qint64(0)
            << "2024-05-01:20-30" << 60;
        // The local start is 00:30 on 2 May, and taking off the hour moves the date as well as the
        // time. A programme of 59 seconds gives 0 minutes.
        QTest::newRow("New York, panel an hour ahead, across midnight")
            << QByteArray("EST5EDT,M3.2.0,M11.1.0") << qint64(1714624200) << 59 << qint64(3600)
            << "2024-05-01:23-30" << 0;
        // A negative offset moves the start later: 20:00 local time becomes 20:30.
        QTest::newRow("Kolkata, panel behind") << QByteArray("IST-5:30") << qint64(1714573800) << 120
                                               << qint64(-1800) << "2024-05-01:20-30" << 2;
    }

    void timeshiftAddress() {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, start);
        QFETCH(int, lengthSeconds);
        QFETCH(qint64, offset);
        QFETCH(QString, startText);
        QFETCH(int, minutes);
        // The zone has to be in place before the address is built, since the start text is made
        // from local time.
        TimeZoneScope scope(zone);
        m_panel.setTimeOffset(offset);
        ProgramModel program;
        program.startTimestamp = QString::number(start);
        program.stopTimestamp = QString::number(start + lengthSeconds);
        const QString url = m_player->getProgramPlayUrl("42", program);
        QCOMPARE(url,
                 QStringLiteral("http://127.0.0.1:8080/streaming/timeshift.php?username=user&password=pass"
                                "&stream=42&start=%1&duration=%2")
                     .arg(startText)
                     .arg(minutes));
    }

    // Feeds values that would alter the query if they were inserted raw: "&stream=9" would add a
    // second stream, "&duration=1" a second duration, and "#" would cut the rest off as a
    // fragment. Asking for the full list of values shows that "stream" and "duration" each occur
    // once; the duration is 3600 seconds, so 60.
    void timeshiftValuesStayQueryValues() {
        setCredentials(QStringLiteral("u&stream=9"), QStringLiteral("p=1#x"));
        ProgramModel program;
        program.startTimestamp = QStringLiteral("1714593600");
        program.stopTimestamp = QStringLiteral("1714597200");
        const QString channel = QStringLiteral("42&duration=1#x");
        const QUrl url(m_player->getProgramPlayUrl(channel, program));
        QCOMPARE(url.path(), QStringLiteral("/streaming/timeshift.php"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("username", QUrl::FullyDecoded), m_panel.username());
        QCOMPARE(query.queryItemValue("password", QUrl::FullyDecoded), m_panel.password());
        QCOMPARE(query.allQueryItemValues("stream", QUrl::FullyDecoded), QStringList{channel});
        QCOMPARE(query.allQueryItemValues("duration"), QStringList{"60"});
    }

    // Each step runs one list operation and compares the stored text byte for byte.
    void listWrites_data() {
        // A step is words separated by spaces: the operation, the kind, the id and, for "resume",
        // the watched fraction. "remove" takes only the id. texts holds the expected stored text
        // after the step at the same index.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");
        // An empty text counts as a list with one empty entry, and that entry is kept: putting 5
        // in front gives "5,". Watching 5 again changes nothing, and 9 then goes in front of both.
        QTest::newRow("watched channel keeps the empty entry")
            << StorageKeys::watchedChannels << QString()
            << QStringList{"watched channel 5", "watched channel 5", "watched channel 9"}
            << QStringList{"5,", "5,", "9,5,"};
        // liked() is a toggle that appends at the end, unlike watched(), which inserts at the
        // front. The first call gives ",3", and the second takes the 3 out and leaves the empty
        // entry.
        QTest::newRow("liked movie twice")
            << StorageKeys::favoriteMovies << QString() << QStringList{"liked movie 3", "liked movie 3"}
            << QStringList{",3", ""};
        // With "4,8,4" one call removes only the first 4 and leaves "8,4". The 1 is not in the
        // list, so it is appended.
        QTest::newRow("liked removes the first occurrence only")
            << StorageKeys::favoriteSeries << "4,8,4" << QStringList{"liked series 4", "liked series 1"}
            << QStringList{"8,4", "8,4,1"};
        QTest::newRow("watched episode keeps an existing place")
            << StorageKeys::watchedEpisodes << "10-1,10-2"
            << QStringList{"watched episode 10-2", "watched episode 10-3"}
            << QStringList{"10-1,10-2", "10-3,10-1,10-2"};
        // The fraction is stored with two decimals, so 0.456 becomes "0.46", and the old entry for
        // 42 is gone instead of standing beside the new one.
        QTest::newRow("resume movie replaces its entry at the front")
            << StorageKeys::continueWatchMovies << "42-0.10,17-0.50" << QStringList{"resume movie 42 0.456"}
            << QStringList{"42-0.46,17-0.50"};
        QTest::newRow("resume movie on an empty list")
            << StorageKeys::continueWatchMovies << QString() << QStringList{"resume movie 42 0.5"}
            << QStringList{"42-0.50,"};
        // Ids are compared whole: 42 replaces "42-0.30" and moves to the front, while "4-0.10"
        // stays although its id is how 42 begins.
        QTest::newRow("resume id is the text before the first dash")
            << StorageKeys::continueWatchMovies << "4-0.10,42-0.30" << QStringList{"resume movie 42 1"}
            << QStringList{"42-1.00,4-0.10"};
        // Episodes have a list apart from the movies, and their ids may contain a colon. A
        // fraction of 0.004 is rounded to "0.00" and the entry is still kept.
        QTest::newRow("resume episode under its own key")
            << StorageKeys::continueWatchEpisodes << "100:6-0.20"
            << QStringList{"resume episode 100:7 0.5", "resume episode 100:6 0.004"}
            << QStringList{"100:7-0.50,100:6-0.20", "100:6-0.00,100:7-0.50"};
        QTest::newRow("resume of other kinds is filed with the movies")
            << StorageKeys::continueWatchMovies << "1-0.30" << QStringList{"resume channel 2 0.25"}
            << QStringList{"2-0.25,1-0.30"};
        // Removal takes the first match only, so the second entry for 42 remains. Removing the
        // absent 99 leaves the text alone and still reports success.
        QTest::newRow("remove resume entry")
            << StorageKeys::continueWatchMovies << "42-0.46,17-0.50,42-0.20"
            << QStringList{"remove 42", "remove 99"} << QStringList{"17-0.50,42-0.20", "17-0.50,42-0.20"};
        // An entry survives only with an id, a dash and a finite fraction that is not above 1.
        // "abc" has no dash, "x-" no fraction, "-0.3" no id, and 1.5, nan and inf fail as numbers;
        // 42 and 5 keep their order behind the new entry.
        QTest::newRow("damaged resume entries are dropped when the list is written")
            << StorageKeys::continueWatchMovies << "abc,42-0.10,17-1.5,x-,-0.3,9-nan,8-inf,5-0.20"
            << QStringList{"resume movie 7 0.5"} << QStringList{"7-0.50,42-0.10,5-0.20"};
        // "42-2.0" is dropped before the search, so the removal hits "42-0.30". Were the damaged
        // entry taken as the first match, "42-0.30" would stay in the list.
        QTest::newRow("a damaged entry never stands for its id")
            << StorageKeys::continueWatchMovies << "42-2.0,42-0.30,3-0.40" << QStringList{"remove 42"}
            << QStringList{"3-0.40"};
        QTest::newRow("remove from an empty list writes the empty text")
            << StorageKeys::continueWatchMovies << QString() << QStringList{"remove 42"} << QStringList{""};
    }

    // Runs the steps in order on the same list, so each expected text builds on the step before
    // it.
    void listWrites() {
        QFETCH(QString, key);
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        // Rows without an initial text start with the key absent, not with an empty text stored
        // under it.
        if (!initial.isEmpty())
            m_storage->saveStringData(key, initial);
        // QHash::value() returns a default-constructed ContentsType for a word that is not listed,
        // so a misspelt kind in a row would run as some other kind instead of failing here.
        const QHash<QString, ContentsType> kinds{{"movie", ContentsType::movie},
                                                 {"episode", ContentsType::episode},
                                                 {"series", ContentsType::series},
                                                 {"channel", ContentsType::channel}};
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QStringList words = steps.at(i).split(' ');
            bool result = false;
            if (words[0] == "liked")
                result = QCoro::waitFor(m_player->liked(kinds.value(words[1]), words[2]));
            else if (words[0] == "watched")
                result = QCoro::waitFor(m_player->watched(kinds.value(words[1]), words[2]));
            else if (words[0] == "resume")
                result = QCoro::waitFor(
                    m_player->saveToContinueWatching(kinds.value(words[1]), words[2], words[3].toDouble()));
            else
                result = QCoro::waitFor(m_player->removeFromContinueWatching(words[1]));
            // Steps that leave the list unchanged must return true as well; false is what
            // kindsWithoutListsWriteNothing() and listsWithoutAnOpenPlaylistFail() expect.
            QVERIFY2(result, qPrintable(steps.at(i)));
            QCOMPARE(stored(key), texts.at(i));
        }
    }

    // Closes the boxes and builds a new storage on the same path and playlist, so the texts read
    // at the end come from what was saved and not from the objects that wrote them.
    void listsSurviveReopening() {
        QVERIFY(QCoro::waitFor(m_player->watched(ContentsType::movie, "5")));
        QVERIFY(QCoro::waitFor(m_player->liked(ContentsType::channel, "8")));
        m_player.reset();
        m_storage.reset();
        m_boxes.closeAll();
        m_storage = std::make_unique<StorageRepository>(m_boxes, dataPath());
        QCoro::waitFor(m_storage->initCoreStorage());
        QCoro::waitFor(m_storage->initDataStorage(QStringLiteral("P1")));
        QCOMPARE(stored(StorageKeys::watchedMovies), QStringLiteral("5,"));
        QCOMPARE(stored(StorageKeys::favoriteChannels), QStringLiteral(",8"));
    }

    void kindsWithoutListsWriteNothing() {
        const QStringList keys = {StorageKeys::favoriteMovies, StorageKeys::favoriteEpisodes,
                                  StorageKeys::favoriteSeries, StorageKeys::favoriteChannels,
                                  StorageKeys::watchedMovies,  StorageKeys::watchedEpisodes,
                                  StorageKeys::watchedSeries,  StorageKeys::watchedChannels};
        // These kinds have neither a favourites nor a watched list, so both operations must return
        // false.
        for (ContentsType type : {ContentsType::program, ContentsType::none, ContentsType::m3u}) {
            QVERIFY(!QCoro::waitFor(m_player->liked(type, "1")));
            QVERIFY(!QCoro::waitFor(m_player->watched(type, "1")));
        }
        // Looks for the keys themselves, because a key written with an empty text would be a write
        // too. The data is new for this test, so a key found here was written by the calls above.
        for (const QString& key : keys)
            QVERIFY2(!m_storage->dataHive()->contains(key), qPrintable(key));
    }

    // A second repository over the same boxes opens only the core storage and no playlist. Each of
    // the four list operations must then report failure through its result.
    void listsWithoutAnOpenPlaylistFail() {
        StorageRepository noPlaylist(m_boxes, dataPath());
        QCoro::waitFor(noPlaylist.initCoreStorage());
        PlayerRepository player(noPlaylist, m_panel);
        QVERIFY(!QCoro::waitFor(player.liked(ContentsType::movie, "1")));
        QVERIFY(!QCoro::waitFor(player.watched(ContentsType::movie, "1")));
        QVERIFY(!QCoro::waitFor(player.saveToContinueWatching(ContentsType::movie, "1", 0.5)));
        QVERIFY(!QCoro::waitFor(player.removeFromContinueWatching("1")));
    }

    // An empty text stands for a preference that is not set and yields the default. Colours are
    // stored as a decimal number holding alpha, red, green and blue from the highest byte down:
    // 0x80FF1020 is alpha 0x80, red 0xFF, green 0x10, blue 0x20. QColor takes alpha last, hence
    // the different order in the expected values.
    void preferences_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text colour default")
            << StorageKeys::subtitleColor << "" << QVariant(QColor(255, 255, 255, 255));
        QTest::newRow("background default")
            << StorageKeys::subtitleBackgroundColor << "" << QVariant(QColor(0, 0, 0, 0xDD));
        QTest::newRow("text colour stored") << StorageKeys::subtitleColor << QString::number(0x80FF1020u)
                                            << QVariant(QColor(0xFF, 0x10, 0x20, 0x80));
        QTest::newRow("background stored")
            << StorageKeys::subtitleBackgroundColor << QString::number(0x11223344u)
            << QVariant(QColor(0x22, 0x33, 0x44, 0x11));
        QTest::newRow("size default") << StorageKeys::subtitleSize << "" << QVariant(40.0);
        QTest::newRow("size stored") << StorageKeys::subtitleSize << "32.5" << QVariant(32.5);
        // Sizes are held between 20 and 100, so 3 is read as 20 and 400 as 100.
        QTest::newRow("size below the range") << StorageKeys::subtitleSize << "3" << QVariant(20.0);
        QTest::newRow("size above the range") << StorageKeys::subtitleSize << "400" << QVariant(100.0);
        QTest::newRow("enabled default") << StorageKeys::subtitleEnabled << "" << QVariant(true);
        QTest::newRow("enabled") << StorageKeys::subtitleEnabled << "1" << QVariant(true);
        QTest::newRow("disabled") << StorageKeys::subtitleEnabled << "0" << QVariant(false);
        // Only "1" switches subtitles on. "true" reads as off, although an empty text means on.
        QTest::newRow("enabled only by 1") << StorageKeys::subtitleEnabled << "true" << QVariant(false);
        QTest::newRow("pip default") << StorageKeys::pipPosition << "" << QVariant(0);
        QTest::newRow("pip stored") << StorageKeys::pipPosition << "3" << QVariant(3);
    }

    void preferences() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        // Preferences are written to the core data, not to the data of the open playlist that the
        // lists use.
        m_storage->saveCoreData(key, text);
        QVariant actual;
        // The key selects the getter, and the flag of getSubtitleColor() selects the background
        // colour. The last branch takes the remaining keys, so a row with a new key needs a branch
        // of its own or it would be compared with the picture position.
        if (key == StorageKeys::subtitleColor)
            actual = m_player->getSubtitleColor(false);
        else if (key == StorageKeys::subtitleBackgroundColor)
            actual = m_player->getSubtitleColor(true);
        else if (key == StorageKeys::subtitleSize)
            actual = m_player->getSubtitleSize();
        else if (key == StorageKeys::subtitleEnabled)
            actual = m_player->getSubtitleEnabled();
        else
            actual = m_player->getPicturePosition();
        QCOMPARE(actual, expected);
    }

    // A step is 10 seconds and the values are in microseconds. Backwards stops at 0, so 9.9 s
    // gives 0 and 25 s gives 15 s. Forwards stops at the duration: 89 s gives 99 s, while 95 s
    // would give 105 s and is held at 100 s.
    void seekSteps_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<qint64>("positionUs");
        QTest::addColumn<qint64>("durationUs");
        QTest::addColumn<qint64>("targetUs");
        QTest::newRow("back at 9.9 s") << false << qint64(9'900'000) << qint64(100'000'000) << qint64(0);
        QTest::newRow("back just under 10 s")
            << false << qint64(9'999'999) << qint64(100'000'000) << qint64(0);
        QTest::newRow("back at 10 s") << false << qint64(10'000'000) << qint64(100'000'000) << qint64(0);
        QTest::newRow("back at 25 s")
            << false << qint64(25'000'000) << qint64(100'000'000) << qint64(15'000'000);
        QTest::newRow("forward at 89 s")
            << true << qint64(89'000'000) << qint64(100'000'000) << qint64(99'000'000);
        QTest::newRow("forward at 90 s")
            << true << qint64(90'000'000) << qint64(100'000'000) << qint64(100'000'000);
        QTest::newRow("forward at 95 s")
            << true << qint64(95'000'000) << qint64(100'000'000) << qint64(100'000'000);
        // With a duration of 0 the upper limit is 0 too, so the step from 3 s asks for position 0
        // and not 13 s.
        QTest::newRow("forward, duration unknown") << true << qint64(3'000'000) << qint64(0) << qint64(0);
    }

    void seekSteps() {
        QFETCH(bool, forward);
        QFETCH(qint64, positionUs);
        QFETCH(qint64, durationUs);
        QFETCH(qint64, targetUs);
        ScriptedEngine engine;
        engine.positionValue = Duration(positionUs);
        engine.durationValue = Duration(durationUs);
        if (forward)
            PlayerRepository::seekForward(engine);
        else
            PlayerRepository::seekPreview(engine);
        // Comparing the whole list checks the target and also that exactly one seek was requested.
        QCOMPARE(engine.seeks, QList<Duration>{Duration(targetUs)});
    }

    // A step is 10 in either direction and the result goes to the engine without limits: 195 gives
    // 205 and 5 gives -5.
    void volumeSteps_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("expected");
        QTest::newRow("up") << true << 100.0 << 110.0;
        QTest::newRow("up is not clamped") << true << 195.0 << 205.0;
        QTest::newRow("down") << false << 100.0 << 90.0;
        QTest::newRow("down is not clamped") << false << 5.0 << -5.0;
    }

    void volumeSteps() {
        QFETCH(bool, up);
        QFETCH(double, volume);
        QFETCH(double, expected);
        ScriptedEngine engine;
        engine.volumeValue = volume;
        if (up)
            PlayerRepository::volumeUp(engine);
        else
            PlayerRepository::volumeDown(engine);
        QCOMPARE(engine.volumes, QList<double>{expected});
    }

    // Choices are "no", "auto" and the tracks with a title or a language, in engine order. The
    // height is 250 plus 50 for each choice, up to 600: three choices give 400, seven reach 600
    // exactly, and eight stay there instead of 650.
    void trackChoosers_data() {
        QTest::addColumn<MediaTrackList>("tracks");
        QTest::addColumn<QString>("currentId");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QStringList>("choiceIds");
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << MediaTrackList{} << "no" << false << QStringList{} << -1 << 250;
        // No dialog opens when the engine offers nothing beyond "no" and "auto". The choices are
        // then empty, so the index is -1 although "auto" is current.
        QTest::newRow("no and auto only") << MediaTrackList{MediaTrack::no(), MediaTrack::automatic()}
                                          << "auto" << false << QStringList{} << -1 << 250;
        // Whether the dialog opens depends on the engine's tracks, not on the choices left: the
        // unnamed track makes it open but is not listed. As it is also the current one, the index
        // is -1.
        QTest::newRow("unnamed engine track opens two choices")
            << MediaTrackList{MediaTrack::no(), MediaTrack::automatic(), track("1")} << "1" << true
            << QStringList{"no", "auto"} << -1 << 350;
        QTest::newRow("three choices")
            << MediaTrackList{MediaTrack::no(), MediaTrack::automatic(), track("1", {}, "eng"), track("2")}
            << "1" << true << QStringList{"no", "auto", "1"} << 2 << 400;
        // The index counts positions in the filtered choices. "no" comes second here because the
        // engine lists track 3 before it.
        QTest::newRow("title or language, engine order")
            << MediaTrackList{track("3", "Commentary"), MediaTrack::no(), track("1", {}, "deu"),
                              track("2", "Main", "eng")}
            << "no" << true << QStringList{"3", "no", "1", "2"} << 1 << 450;
        MediaTrackList seven{MediaTrack::no(), MediaTrack::automatic()};
        for (int i = 1; i <= 5; ++i)
            seven.append(track(QString::number(i), {}, "l" + QString::number(i)));
        QTest::newRow("seven choices")
            << seven << "5" << true << QStringList{"no", "auto", "1", "2", "3", "4", "5"} << 6 << 600;
        MediaTrackList eight = seven;
        eight.append(track("6", "Six"));
        QTest::newRow("eight choices")
            << eight << "6" << true << QStringList{"no", "auto", "1", "2", "3", "4", "5", "6"} << 7 << 600;
    }

    void trackChoosers() {
        QFETCH(MediaTrackList, tracks);
        QFETCH(QString, currentId);
        QFETCH(bool, dialog);
        QFETCH(QStringList, choiceIds);
        QFETCH(int, currentIndex);
        QFETCH(int, height);
        // Each chooser must read its own kind of track: the other kind holds a decoy.
        const MediaTrackList decoy{track("9", "Decoy")};
        ScriptedEngine subtitleEngine;
        subtitleEngine.subtitles = tracks;
        // The current track is built from its id alone, without the title or language of its
        // counterpart in the list, so the chooser has to find it by id.
        subtitleEngine.currentSubtitle = track(currentId);
        subtitleEngine.audios = decoy;
        subtitleEngine.currentAudio = decoy.first();
        ScriptedEngine audioEngine;
        audioEngine.audios = tracks;
        audioEngine.currentAudio = track(currentId);
        audioEngine.subtitles = decoy;
        audioEngine.currentSubtitle = decoy.first();
        const TrackChooser subtitle = m_player->subtitleChooser(subtitleEngine);
        const TrackChooser audio = m_player->audioTrackChooser(audioEngine);
        QCOMPARE(subtitle.titleKey, QStringLiteral("subtitle"));
        QCOMPARE(subtitle.toastKey, QStringLiteral("no_subtitle"));
        QCOMPARE(audio.titleKey, QStringLiteral("audio_track"));
        QCOMPARE(audio.toastKey, QStringLiteral("no_audio"));
        // Both choosers got the same tracks, each through its own engine, so one set of
        // expectations serves for the two.
        for (const TrackChooser& chooser : {subtitle, audio}) {
            QCOMPARE(chooser.showsDialog, dialog);
            QStringList ids;
            for (const MediaTrack& t : chooser.choices)
                ids.append(t.id);
            QCOMPARE(ids, choiceIds);
            QCOMPARE(chooser.currentIndex, currentIndex);
            QCOMPARE(chooser.dialogHeight(), height);
        }
    }
};

// Starts a core application without a GUI. The waits on coroutines need its event loop, and QColor
// is a plain value that needs no window system.
QTEST_GUILESS_MAIN(TestPlayerRepository)
#include "test_player_repository.moc"
