// `vexora-cli guide` as a person runs it: a compressed guide matched against a playlist, a broken
// guide, and a guide address on a loopback server that never stops sending.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <zlib.h>

namespace {

// The defaults describe a run that did not finish: -1 matches neither the 0 nor the 1 the tests
// expect.
struct Finished {
    int exitCode = -1;
    QJsonObject figures;
    QString errors;
    qint64 elapsedMs = 0;
};

// Runs the CLI while this thread's event loop keeps serving the loopback server.
Finished runCli(const QStringList& args) {
    QProcess process;
    // The spy exists before the start, so even a very quick exit is recorded. Waiting through it
    // runs the event loop; QProcess's own blocking wait would leave the loopback server unanswered
    // and the CLI stuck on it.
    QSignalSpy finished(&process, &QProcess::finished);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(VEXORA_CLI), args);
    Finished result;
    // A program that cannot be started never sends finished either, so that case also ends here
    // after the full 60 seconds.
    if (!finished.wait(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.elapsedMs = clock.elapsed();
    result.exitCode = process.exitCode();
    // Output that is not a JSON object gives an empty one, in which each figure reads as 0.
    result.figures = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QByteArray gzipped(const QByteArray& text) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings above, so it is asked for after the init. It covers the
    // worst case, which lets one deflate call with Z_FINISH take the whole text; the unused end is
    // cut off below.
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), Qt::Uninitialized);
    // zlib declares its input pointer as non-const but only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The file closes on return, so its bytes are on disk before the CLI is started.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Four channels, two programmes each, the first channel's second programme without a stop.
QByteArray sampleGuide() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const QList<QPair<const char*, const char*>> channels{
        {"one.tv", "One TV"}, {"two.tv", "Two TV"}, {"three.tv", "Three TV"}, {"four.tv", "Four TV"}};
    for (const auto& [id, name] : channels)
        xml += QByteArray("<channel id=\"") + id + "\"><display-name>" + name + "</display-name></channel>\n";
    // All eight programmes carry a stop and run back to back, 20:00 to 21:00 and 21:00 to 22:00 at
    // +0100, which is 19:00 to 21:00 UTC. None overlaps another, so no programme is lost for its
    // times and the counts depend on channel matching alone.
    for (const char* id : {"one.tv", "two.tv", "three.tv", "four.tv"}) {
        xml += QByteArray("<programme start=\"20240115200000 +0100\" stop=\"20240115210000 +0100\" channel=\"") + id +
               "\"><title>A</title></programme>\n";
        xml += QByteArray("<programme start=\"20240115210000 +0100\" stop=\"20240115220000 +0100\" channel=\"") + id +
               "\"><title>B</title></programme>\n";
    }
    return xml + "</tv>\n";
}

} // namespace

class TestGuideCommand : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, so each uses its own file name; the rows of badSources overwrite the
    // same one.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void compressedGuideAgainstAPlaylist() {
        const QString guidePath = m_dir.filePath(QStringLiteral("guide.xml.gz"));
        write(guidePath, gzipped(sampleGuide()));
        const QString playlist = m_dir.filePath(QStringLiteral("list.m3u"));
        // One by tvg-id (or its name while entries carry no guide attributes), one by tvg-name, one
        // by its name, one unknown.
        write(playlist, "#EXTM3U\n"
                        "#EXTINF:-1 tvg-id=\"ONE.TV\",one_tv\nhttp://127.0.0.1/1\n"
                        "#EXTINF:-1 tvg-name=\"two_TV\",Second\nhttp://127.0.0.1/2\n"
                        "#EXTINF:-1,three tv\nhttp://127.0.0.1/3\n"
                        "#EXTINF:-1 tvg-id=\"none\",Nothing\nhttp://127.0.0.1/4\n");
        const Finished run = runCli({"guide", guidePath, "--stats", "--playlist", playlist});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.figures.value("channels").toInt(), 4);
        QCOMPARE(run.figures.value("programmes").toInt(), 8);
        QCOMPARE(run.figures.value("targets").toInt(), 4);
        // "ONE.TV" finds one.tv without regard to case, "two_TV" finds the display name "Two TV"
        // with the underscore read as a space, and "three tv" matches by the entry's own name.
        // "none" finds nothing.
        QCOMPARE(run.figures.value("matched_channels").toInt(), 3);
        // Three matched channels with two programmes each make 6; the two of four.tv are the
        // skipped ones, and both add up to the 8 read.
        QCOMPARE(run.figures.value("kept_programmes").toInt(), 6);
        QCOMPARE(run.figures.value("skipped_programmes").toInt(), 2);
        QCOMPARE(run.figures.value("file_programmes").toInt(), 6);
        // The figure differs between machines and runs, so it only has to be there and above zero.
        QVERIFY(run.figures.value("peak_rss_mb").toDouble() > 0);
    }

    void everyGuideChannelWithoutAPlaylist() {
        const QString guidePath = m_dir.filePath(QStringLiteral("plain.xml"));
        write(guidePath, sampleGuide());
        const Finished run = runCli({"guide", guidePath, "--stats"});
        QCOMPARE(run.exitCode, 0);
        // Without a playlist there is nothing to choose by, so all four guide channels and their
        // eight programmes are kept.
        QCOMPARE(run.figures.value("matched_channels").toInt(), 4);
        QCOMPARE(run.figures.value("file_channels").toInt(), 4);
        QCOMPARE(run.figures.value("kept_programmes").toInt(), 8);
    }

    void badSources_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray gz = gzipped(sampleGuide());
        QTest::newRow("truncated gzip") << gz.first(gz.size() / 2) << "truncated";
        // Removes the closing title tag of the first programme of two.tv, so its programme tag
        // closes while the title is still open. The pattern runs on into the next programme to hit
        // that one place only.
        QTest::newRow("broken XML") << sampleGuide().replace("</title></programme>\n<programme start=\"20240115210000 +0100\" stop=\"20240115220000 +0100\" channel=\"two.tv",
                                                             "</programme>\n<programme start=\"20240115210000 +0100\" stop=\"20240115220000 +0100\" channel=\"two.tv")
                                    << "line ";
        // This page is well-formed XML, so the parser has no syntax error to report; it has to be
        // refused for what it contains.
        QTest::newRow("a web page") << QByteArray("<html><body>Access denied</body></html>") << "not an XMLTV guide";
    }
    void badSources() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The cut gzip is saved under an .xml name too, so the name gives no hint that the bytes
        // are compressed.
        const QString path = m_dir.filePath(QStringLiteral("bad.xml"));
        write(path, bytes);
        const Finished run = runCli({"guide", path, "--stats"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
    }

    void aRedirectedAddressStreamsOnlyTheGuide() {
        // The redirect's own body is a web page: only the guide's bytes may reach the import.
        const QByteArray body = gzipped(sampleGuide());
        QTcpServer server;
        // No port is given, so the system picks a free one, and the address below is built from
        // serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, &body] {
            // One newConnection signal may stand for several waiting sockets, hence the loop.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &body] {
                    const QByteArray request = socket->readAll();
                    // The space after the path makes this match /old alone; any other request gets
                    // the guide.
                    if (request.startsWith("GET /old ")) {
                        const QByteArray page = "<html><body>Moved</body></html>";
                        // The new location is only a path, so the CLI has to resolve it against
                        // the address it first asked for.
                        socket->write("HTTP/1.1 302 Found\r\nLocation: /guide.xml.gz\r\nContent-Length: " +
                                      QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    } else {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/gzip\r\nContent-Length: " +
                                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    }
                });
            }
        });
        const Finished run =
            runCli({"guide", QStringLiteral("http://127.0.0.1:%1/old").arg(server.serverPort()), "--stats"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Equal to the size of the compressed guide, so neither the redirect page nor the unpacked
        // size was counted.
        QCOMPARE(run.figures.value("input_bytes").toInt(), body.size());
        QCOMPARE(run.figures.value("kept_programmes").toInt(), 8);
    }

    void aGuideThatNeverEndsTimesOut() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> clients;
        QTimer trickle;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // There is no Content-Length, so only closing the connection would end the body,
                // and this server never closes it.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\n\r\n"
                              "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"a\"><display-name>A</display-name></channel>\n"
                              "<programme start=\"20240115200000\" stop=\"20240115210000\" channel=\"a\"><title>Early</title></programme>\n");
                clients << socket;
            }
        });
        // Data keeps coming every 50 ms, so a limit that started afresh with each read would never
        // run out; the time-out has to cover the whole transfer. XML comments keep the document
        // valid without adding programmes.
        QObject::connect(&trickle, &QTimer::timeout, &server, [&clients] {
            for (QTcpSocket* socket : std::as_const(clients))
                socket->write("<!-- still coming -->\n");
        });
        trickle.start(50);
        const QString url = QStringLiteral("http://127.0.0.1:%1/guide.xml").arg(server.serverPort());
        const Finished run = runCli({"guide", url, "--stats", "--timeout", "2"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("timed out"), qPrintable(run.errors));
        // Far below the 60 seconds after which runCli kills the process, so the CLI must have
        // stopped by itself.
        QVERIFY2(run.elapsedMs < 20000, qPrintable(QString::number(run.elapsedMs)));
        // What arrived before the time-out was read.
        QCOMPARE(run.figures.value("programmes").toInt(), 1);
        // The opening body is 185 bytes and each trickled comment 22, so passing 200 takes at
        // least one comment: 185 + 22 = 207.
        QVERIFY(run.figures.value("input_bytes").toInt() > 200);
    }
};

// Sockets, timers and processes need an event loop but no display, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestGuideCommand)
#include "test_guide_command.moc"
