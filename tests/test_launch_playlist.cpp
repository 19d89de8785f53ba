// A playlist named on the player's command line: which arguments are taken, what the list
// becomes, and that only that list may name files on this machine.
#include "app/instance_channel.h"
#include "app/player_command_line.h"
#include "data/content/m3u_parser.h"
#include "data/portal/launch_playlist.h"
#include "data/storage/storage_keys.h"
#include "support/test_composition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

namespace {

// WriteOnly truncates, so a second call on the same path replaces the list, and QFile closes and
// flushes as it goes out of scope, so the text is on disk when this returns. A failed QVERIFY
// leaves only this helper: the test is marked failed, but its caller runs on.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data fills the
// table for the test of the same name. All of them share one temporary folder, so what
// initTestCase() writes there is the fixture for the later rows.
class TestLaunchPlaylist : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The channel's socket goes to the runtime folder: a private one.
        QVERIFY(QDir(m_dir.path()).mkpath("run"));
        // The XDG rules ask for a runtime folder that only its owner can enter, hence no rights
        // for group or others.
        QFile::setPermissions(m_dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // This has to be set before a test builds an InstanceChannel, as it decides where the
        // socket goes.
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath("run").toUtf8());
        // mkpath also creates "lists" itself. The "sub" folder must exist for the dotted path row
        // and for the list that the repository test writes.
        QVERIFY(QDir(m_dir.path()).mkpath("lists/sub"));
        writeFile(m_dir.filePath("lists/home.m3u"), "#EXTM3U\n");
        // The "version" row expects exactly this number in the output.
        QCoreApplication::setApplicationVersion("1.0.0");
    }

    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the player runs
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("said");
        // The one address that every spelling of the same file has to end in, whether relative,
        // dotted, absolute or already a file: address.
        const QString list = QUrl::fromLocalFile(m_dir.filePath("lists/home.m3u")).toString();
        QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString();
        QTest::newRow("relative path") << QStringList{"lists/home.m3u"} << -1 << list << QString();
        // The ".." must be resolved away: lists/sub/../home.m3u gives the address of
        // lists/home.m3u. Playlist ids follow from the address, so an uncleaned path would count
        // as another playlist.
        QTest::newRow("dotted path") << QStringList{"lists/sub/../home.m3u"} << -1 << list << QString();
        QTest::newRow("absolute path")
            << QStringList{m_dir.filePath("lists/home.m3u")} << -1 << list << QString();
        QTest::newRow("file address") << QStringList{list} << -1 << list << QString();
        QTest::newRow("http") << QStringList{"http://127.0.0.1:9/get.php?username=a&password=b"} << -1
                              << QString("http://127.0.0.1:9/get.php?username=a&password=b") << QString();
        // The .invalid domain is reserved and never resolves, so this row passes only if parsing
        // does not depend on reaching the host.
        QTest::newRow("https") << QStringList{"https://example.invalid/list.m3u8"} << -1
                               << QString("https://example.invalid/list.m3u8") << QString();
        QTest::newRow("missing file") << QStringList{"lists/none.m3u"} << 64 << QString() << "no such file";
        QTest::newRow("a folder") << QStringList{"lists"} << 64 << QString() << "not a readable file";
        QTest::newRow("other scheme") << QStringList{"ftp://127.0.0.1/list.m3u"} << 64 << QString()
                                      << "neither a file nor an http or https address";
        // Three slashes leave the host part empty, so the scheme is accepted and the address still
        // fails.
        QTest::newRow("no host") << QStringList{"http:///list.m3u"} << 64 << QString() << "names no host";
        // The second list does not exist, yet the player runs: only the first is taken, and the
        // other one ends up in the warning instead of causing exit code 64.
        QTest::newRow("two lists") << QStringList{"lists/home.m3u", "lists/none.m3u"} << -1 << list
                                   << QString();
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 64 << QString() << "frobnicate";
        QTest::newRow("version") << QStringList{"--version"} << 0 << QString() << "vexora-player 1.0.0";
        // Help wins over a bad list: the same missing file alone gives 64, here the code is 0.
        QTest::newRow("help beside a list")
            << QStringList{"lists/none.m3u", "--help"} << 0 << QString() << "[playlist]";
    }

    // Two rows pass two arguments, but the help row exits with 0, so "two lists" is the only one
    // that must produce the warning checked at the end.
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, playlist);
        QFETCH(QString, said);
        const PlayerCommandLine::Outcome outcome =
            PlayerCommandLine::parse(QStringList{"vexora-player"} + arguments, m_dir.path());
        // An empty exitCode means that the player should start; value_or turns it into the -1 used
        // in the table.
        QCOMPARE(outcome.exitCode.value_or(-1), exitCode);
        QCOMPARE(outcome.playlist, playlist);
        QVERIFY2(outcome.output.contains(said), qPrintable(outcome.output));
        if (exitCode > 0)
            QVERIFY(outcome.toStandardError);
        // Lists after the first are named as left out.
        QCOMPARE(outcome.warning.contains("lists/none.m3u"), arguments.size() == 2 && exitCode < 0);
    }

    void answersAloneOnlyForHelpAndVersion_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("alone");
        QTest::newRow("version") << QByteArrayList{"--version"} << true;
        QTest::newRow("help after Qt's option") << QByteArrayList{"-platform", "offscreen", "-h"} << true;
        QTest::newRow("a list") << QByteArrayList{"list.m3u"} << false;
        QTest::newRow("Qt's option") << QByteArrayList{"-reverse"} << false;
    }

    // The check works on the raw argument count and array as main() gets them, unlike parse(),
    // which takes a QStringList.
    void answersAloneOnlyForHelpAndVersion() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, alone);
        // The array only borrows the bytes held by the fetched arguments, which outlive the call.
        // It has no closing null pointer, so the count is the only bound.
        std::vector<const char*> argv{"vexora-player"};
        for (const QByteArray& argument : arguments)
            argv.push_back(argument.constData());
        QCOMPARE(PlayerCommandLine::answersAlone(int(argv.size()), argv.data()), alone);
    }

    // The id must depend on the address alone: the repository test below opens its data storage
    // under this id, so a changing id would mean a new, empty store at each start.
    void theSamePlaylistEveryTime() {
        const PlayListModel first = LaunchPlaylist::playlist("file:///home/a/Family%20TV.m3u");
        QCOMPARE(first, LaunchPlaylist::playlist("file:///home/a/Family%20TV.m3u"));
        QVERIFY(first.isLocal);
        QVERIFY(!first.isDemo);
        QVERIFY(first.id.startsWith("local-"));
        // The name is the file name, percent-decoded and without its suffix: Family%20TV.m3u
        // becomes "Family TV".
        QCOMPARE(first.name, QStringLiteral("Family TV"));
        QVERIFY(LaunchPlaylist::playlist("file:///home/a/other.m3u").id != first.id);
        // With no path to take a name from, the host serves, without its port.
        QCOMPARE(LaunchPlaylist::playlist("http://127.0.0.1:9/").name, QStringLiteral("127.0.0.1"));
        // A file called "index" says nothing about the list, so the folder above it gives the
        // name: /news-hd/index.m3u8 becomes "news-hd". The file: address below follows the same
        // rule.
        QCOMPARE(LaunchPlaylist::playlist("http://127.0.0.1:9/news-hd/index.m3u8").name,
                 QStringLiteral("news-hd"));
        QCOMPARE(LaunchPlaylist::playlist("file:///tv/index.m3u8").name, QStringLiteral("tv"));
        // Nothing the portal sends makes a playlist local.
        QVERIFY(
            !PlayListModel::fromJson(QJsonObject{{"id", "local-1"}, {"url", "file:///x"}, {"isLocal", true}})
                 .isLocal);
    }

    void listTexts_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("list");
        const QByteArray panelList = "#EXTM3U\n#EXTINF:-1,One\nhttp://127.0.0.1:9/1.ts\n";
        QTest::newRow("a server's list stays") << panelList << "http://127.0.0.1:9/list.m3u" << panelList;
        // A path in a server's list is not turned into a file: address, unlike the same kind of
        // line in the local list of the next row.
        QTest::newRow("a server's paths stay")
            << QByteArray("#EXTINF:-1,A\n/etc/a.ts\n") << "http://127.0.0.1:9/list.m3u"
            << QByteArray("#EXTINF:-1,A\n/etc/a.ts\n");
        // Relative entries resolve against the list's own folder: ../b.ts in /home/me/lists gives
        // /home/me/b.ts. Spaces are encoded, CRLF becomes LF, and entries that already have a
        // scheme stay. The expected text ends in two newlines because the empty piece after the
        // last line break is written out as a line too.
        QTest::newRow("local paths become addresses")
            << QByteArray("#EXTM3U\r\n#EXTINF:-1,A\r\n/media/tv/a b.ts\r\n#EXTINF:-1,B\n../b.ts\n"
                          "#EXTINF:-1,C\nhttp://127.0.0.1:9/c.ts\n#EXTINF:-1,D\nfile:///d.ts\n")
            << "file:///home/me/lists/home.m3u"
            << QByteArray(
                   "#EXTM3U\n#EXTINF:-1,A\nfile:///media/tv/a%20b.ts\n#EXTINF:-1,B\nfile:///home/me/b.ts\n"
                   "#EXTINF:-1,C\nhttp://127.0.0.1:9/c.ts\n#EXTINF:-1,D\nfile:///d.ts\n\n");
        // The entries of such a playlist are pieces of one stream, not channels. The result is
        // therefore a list with a single channel that points at the playlist's own address and is
        // named after its file.
        QTest::newRow("HLS media playlist")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4.0,\nseg-0.ts\n")
            << "http://127.0.0.1:9/tv/news.m3u8"
            << QByteArray("#EXTM3U\n#EXTINF:-1,news\nhttp://127.0.0.1:9/tv/news.m3u8\n");
        QTest::newRow("HLS master playlist")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8\n") << "file:///v/show.m3u8"
            << QByteArray("#EXTM3U\n#EXTINF:-1,show\nfile:///v/show.m3u8\n");
        // The suffix is matched in any letter case, and the body is empty: the address alone is
        // enough to build the one-channel list.
        QTest::newRow("a video file") << QByteArray() << "file:///v/Holiday.MKV"
                                      << QByteArray("#EXTM3U\n#EXTINF:-1,Holiday\nfile:///v/Holiday.MKV\n");
    }

    void listTexts() {
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        QFETCH(QByteArray, list);
        QCOMPARE(LaunchPlaylist::listText(body, address), list);
    }

    // Only the list the command line named may reach into this machine's files: a list from
    // a server that names files gives no entry for them.
    void filesOnlyFromTheLaunchList() {
        const QByteArray list =
            "#EXTM3U\n#EXTINF:-1,Mine\nfile:///media/a.ts\n#EXTINF:-1,Web\nhttp://127.0.0.1:9/b.ts\n";
        M3uParser::Marks fromServer;
        QCOMPARE(M3uParser::parse(QByteArrayView(list), fromServer).channels.size(), 1);
        M3uParser::Marks fromDisk;
        // The flag is the only difference between the two parses of the same bytes: without it one
        // channel remains, with it both do.
        fromDisk.acceptsFiles = true;
        const M3uContents mine = M3uParser::parse(QByteArrayView(list), fromDisk);
        QCOMPARE(mine.channels.size(), 2);
        QCOMPARE(mine.channels[0]->m3uUrl, QStringLiteral("file:///media/a.ts"));
    }

    // The repository reads the named list from the disk at every load, never from or into the
    // store, and reads no other file: address.
    void theRepositoryReadsTheNamedFile() {
        // The list sits in lists/sub so that its relative entry clock.ts can be seen to resolve
        // against that folder.
        const QString path = m_dir.filePath("lists/sub/mine.m3u");
        writeFile(path, "#EXTM3U\n#EXTINF:-1 group-title=\"Home\",Clock\nclock.ts\n");
        const QString address = *LaunchPlaylist::address(path, m_dir.path());
        TestComposition app;
        QCoro::waitFor(app.services().storage.initDataStorage(LaunchPlaylist::playlist(address).id));
        ContentRepository& contents = app.services().contents;

        // The second argument marks the address as the list named at launch. Without it the same
        // address gives nothing, as checked further down.
        M3uContents loaded = QCoro::waitFor(contents.parseM3U(address, true));
        QCOMPARE(loaded.channels.size(), 1);
        QCOMPARE(loaded.channels[0]->m3uUrl,
                 QUrl::fromLocalFile(m_dir.filePath("lists/sub/clock.ts")).toString());
        QVERIFY(app.services().storage.getUtf8Data(StorageKeys::savedM3uData).isEmpty());

        // The count can rise from 1 to 2 only if the second load reads the disk again, since the
        // repository object stays the same.
        writeFile(path, "#EXTM3U\n#EXTINF:-1,Clock\nclock.ts\n#EXTINF:-1,Two\n/media/two.ts\n");
        QCOMPARE(QCoro::waitFor(contents.parseM3U(address, true)).channels.size(), 2);
        // The same file named by a server's list is not read.
        QVERIFY(QCoro::waitFor(contents.parseM3U(address)).isEmpty());
        const QString other = QUrl::fromLocalFile(m_dir.filePath("lists/home.m3u")).toString();
        QVERIFY(QCoro::waitFor(contents.parseM3U(other)).isEmpty());
    }

    // A later start reaches the player of its store and hands its list over; another store's
    // player never hears of it.
    void handsTheListToThePlayerOfItsStore() {
        InstanceChannel mine(m_dir.filePath("data-a"));
        InstanceChannel other(m_dir.filePath("data-b"));
        QVERIFY(mine.listen());
        QVERIFY(other.listen());
        QSignalSpy toMine(&mine, &InstanceChannel::activationRequested);
        QSignalSpy toOther(&other, &InstanceChannel::activationRequested);
        const QString list = QUrl::fromLocalFile(m_dir.filePath("lists/home.m3u")).toString();

        // The later start is another process; here another thread, as its wait must not stop
        // this one's event loop.
        QFuture<bool> handing =
            QtConcurrent::run([&] { return InstanceChannel::send(m_dir.filePath("data-a"), list, 5000); });
        // qWaitFor keeps this thread's event loop running, which the listening channel needs to
        // accept and answer the sender. Both conditions count: the signal shows that the list
        // arrived, the finished future that the sender got its result.
        QVERIFY(QTest::qWaitFor([&] { return toMine.size() == 1 && handing.isFinished(); }, 5000));
        QVERIFY(handing.result());
        QCOMPARE(toMine.at(0).at(0).toString(), list);
        // A later start without a list still activates the running player; the signal then carries
        // an empty string.
        QFuture<bool> showing =
            QtConcurrent::run([&] { return InstanceChannel::send(m_dir.filePath("data-a"), {}, 5000); });
        QVERIFY(QTest::qWaitFor([&] { return toMine.size() == 2 && showing.isFinished(); }, 5000));
        QVERIFY(showing.result());
        QCOMPARE(toMine.at(1).at(0).toString(), QString());
        QCOMPARE(toOther.size(), 0);
        // No player of that store: nobody takes it.
        QVERIFY(!InstanceChannel::send(m_dir.filePath("data-c"), list, 500));
    }

    void refusesWhatIsNoRequest_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("unknown word") << QByteArray("play /etc/passwd\n");
        QTest::newRow("other scheme") << QByteArray("open ftp://127.0.0.1/list.m3u\n");
        QTest::newRow("missing file") << QByteArray("open /no/such/list.m3u\n");
        // 70,000 bytes without a line end: the channel has to give up on the peer instead of
        // collecting input until a newline comes.
        QTest::newRow("endless line") << QByteArray(70000, 'x');
    }

    // A bare socket is used instead of InstanceChannel::send(), so that arbitrary bytes reach the
    // channel.
    void refusesWhatIsNoRequest() {
        QFETCH(QByteArray, request);
        // Each row listens on the path of the same folder, so listen() must succeed again once the
        // previous row's channel is gone.
        InstanceChannel channel(m_dir.filePath("data-d"));
        QVERIFY(channel.listen());
        QSignalSpy requests(&channel, &InstanceChannel::activationRequested);
        QLocalSocket peer;
        peer.connectToServer(InstanceChannel::socketPath(m_dir.filePath("data-d")));
        QVERIFY(peer.waitForConnected(2000));
        peer.write(request);
        // The peer never closes the connection itself, so reaching this state means that the
        // channel hung up.
        QVERIFY(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 5000));
        QCOMPARE(requests.size(), 0);
        QVERIFY(!peer.readAll().contains("ok"));
    }

private:
    // Deleted with all its contents when the test object goes. Tests that need a store of their
    // own use differently named subfolders, data-a to data-d.
    QTemporaryDir m_dir;
};

// Creates a QCoreApplication, so the sockets and timed waits have an event loop while no display
// is needed.
QTEST_GUILESS_MAIN(TestLaunchPlaylist)
#include "test_launch_playlist.moc"
