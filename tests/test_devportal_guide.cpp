/*
 * Checks the portal's XMLTV guides, its rich channel list, its header-guarded channels and its
 * catch-up addresses by making real HTTP requests. initTestCase starts one in-process portal that
 * the HTTP tests share, and get() turns a request into an Answer by spinning a local event loop.
 * The bodies then go through gunzip and readGuide, or through readList, into plain structures that
 * the tests compare with computed values. The guide writer and the request log are tested
 * differently: there the portal program runs as a separate process, judged by its exit code, its
 * files and its output.
 */
#include "dev_portal_server.h"
#include "support/media_portal.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <zlib.h>

#include <memory>

namespace {

// Bounds each HTTP exchange and each wait on a child process. When get() runs into it before a
// response has come, the status stays 0, so the caller's comparison fails instead of the test
// hanging.
constexpr int kWaitMs = 20'000;
// Length of a programme in seconds, 1800. Dividing a time by it and multiplying back rounds down
// to the half hour, and a day holds 48 of them.
constexpr qint64 kSlot = 30 * 60;

// One finished or cut-off HTTP exchange. A status of 0 means no HTTP response was received.
struct Answer {
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
};

// Inflates a complete gzip stream held in memory. `ok` becomes true only if the stream reached its
// end and used up the whole input, so a truncated file and one with bytes after the end both fail.
// Whatever was inflated before a failure is still returned.
QByteArray gunzip(const QByteArray& data, bool* ok) {
    // Window bits of 15 allow the largest window, and adding 16 makes zlib expect a gzip header
    // and trailer, so a bare zlib stream is refused.
    z_stream stream{};
    *ok = inflateInit2(&stream, 15 + 16) == Z_OK;
    QByteArray out;
    if (!*ok)
        return out;
    // zlib's input pointer is not const in its default build, hence the cast; inflate does not
    // write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    int result = Z_OK;
    // Z_OK means there is more to do. With truncated input, inflate at last makes no progress and
    // returns Z_BUF_ERROR, which ends the loop rather than spinning for ever.
    while (result == Z_OK) {
        const qsizetype used = out.size();
        // Grows the buffer by 256 KiB for this round. The output pointer must be set again
        // afterwards because the resize may move the data.
        out.resize(used + 256 * 1024);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = 256 * 1024;
        result = inflate(&stream, Z_NO_FLUSH);
        // Trims the part inflate left unused, so the next round appends directly after the real
        // output. If 56 KiB of the 256 KiB stay free, the buffer ends up 200 KiB longer than
        // `used`.
        out.resize(used + 256 * 1024 - qsizetype(stream.avail_out));
    }
    *ok = result == Z_STREAM_END && stream.avail_in == 0;
    // Frees zlib's state on success and failure alike; the early return above needs no such call
    // because initialisation failed there.
    inflateEnd(&stream);
    return out;
}

// What a guide holds, read with QXmlStreamReader.
struct Guide {
    // Empty when the XML was well formed to its end. mainGuide also sets it when decompression
    // fails.
    QString error;
    QStringList channels;                     // ids, in order
    QHash<QString, QString> names;            // id -> first display-name
    // A start is stored as -1 when its time does not parse or the programme does not last exactly
    // one slot. The entry is kept so that the number of programmes stays right.
    QHash<QString, QList<qint64>> programmes; // channel -> start times
    int withAllParts = 0;                     // programmes with every element the demo promises
    bool descriptionsHaveAmpersand = false;
};

// Turns an XMLTV time into epoch seconds, or -1. It accepts just the UTC form: "20260101103000
// +0000" parses, while the same digits with " +0100" or with no offset give -1.
qint64 xmltvTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text.left(14), QStringLiteral("yyyyMMddHHmmss"));
    // fromString yields local time. This relabels the same digits as UTC without shifting them, so
    // the result does not depend on the machine's time zone.
    time.setTimeSpec(Qt::UTC);
    return text.endsWith(QLatin1String(" +0000")) && time.isValid() ? time.toSecsSinceEpoch() : -1;
}

// Collects channels and programmes in document order. The outer loop looks for the two element
// kinds at whatever depth they occur, and the inner loops consume their children up to the closing
// tag.
Guide readGuide(const QByteArray& xml) {
    Guide guide;
    QXmlStreamReader reader(xml);
    QSet<QString> parts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("channel")) {
            const QString id = reader.attributes().value("id").toString();
            guide.channels.append(id);
            // Stops at the channel's own end tag. Each child must be read or skipped completely,
            // or the reader would descend into it and lose its place.
            while (reader.readNextStartElement()) {
                // A channel may carry several display names, for example in different languages;
                // the first one wins.
                if (reader.name() == QLatin1String("display-name") && !guide.names.contains(id))
                    guide.names.insert(id, reader.readElementText());
                else
                    reader.skipCurrentElement();
            }
        } else if (reader.isStartElement() && reader.name() == QLatin1String("programme")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const qint64 start = xmltvTime(attributes.value("start").toString());
            const qint64 stop = xmltvTime(attributes.value("stop").toString());
            // If both times are invalid, the difference is 0 and not 1800, so -1 is stored in that
            // case too.
            guide.programmes[attributes.value("channel").toString()].append(stop - start == kSlot ? start : -1);
            parts.clear();
            while (reader.readNextStartElement()) {
                const QString name = reader.name().toString();
                // An icon holds its value in an attribute and has no text, so it is judged by its
                // `src` and skipped before the text is read.
                if (name == QLatin1String("icon")) {
                    if (!reader.attributes().value("src").isEmpty())
                        parts.insert(name);
                    reader.skipCurrentElement();
                    continue;
                }
                // Raises a reader error if the element has child elements, which then surfaces in
                // `error`.
                const QString text = reader.readElementText();
                if (name == QLatin1String("desc")) {
                    // Must come before the length check, whose `continue` would otherwise hide
                    // ampersands in descriptions of the wrong length. The text is already
                    // unescaped here, so `&amp;` in the file shows up as a single ampersand.
                    guide.descriptionsHaveAmpersand = guide.descriptionsHaveAmpersand || text.contains('&');
                    // A description outside 100 to 300 characters is not added to `parts`, so its
                    // programme does not count as complete.
                    if (text.size() < 100 || text.size() > 300)
                        continue;
                }
                if (!text.isEmpty())
                    parts.insert(name);
            }
            // The sets must be equal, so an unexpected extra element with text disqualifies a
            // programme just as a missing one does. Repeated elements make no difference.
            if (parts == QSet<QString>{"title", "sub-title", "desc", "category", "icon", "episode-num"})
                ++guide.withAllParts;
        }
    }
    if (reader.hasError())
        guide.error = reader.errorString();
    return guide;
}

// The #EXTINF line and the option lines before the address, by tvg-id; and every address.
struct ListEntries {
    // The first non-empty line, or an empty string when the list has no lines.
    QString header;
    QHash<QString, QString> blocks;
    QHash<QString, QString> addresses;
    // In list order, including entries without a tvg-id, which the two hashes leave out.
    QStringList allAddresses;
};

// Splits an M3U list into entries. Lines that start with '#' pile up in `block` until a line
// without one, the address, closes the entry. Two option lines after an #EXTINF line thus give a
// block of three lines, each ending in a newline.
ListEntries readList(const QByteArray& text) {
    ListEntries list;
    const QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    list.header = lines.value(0);
    static const QRegularExpression tvgId(QStringLiteral("tvg-id=\"([^\"]*)\""));
    QString block;
    for (const QString& line : lines.mid(1)) {
        if (line.startsWith('#')) {
            block += line + '\n';
            continue;
        }
        // A block without the attribute gives an empty id, as does one where the attribute is
        // empty. If an id occurs twice, the later entry replaces the earlier one in the hashes.
        const QString id = tvgId.match(block).captured(1);
        if (!id.isEmpty()) {
            list.blocks.insert(id, block);
            list.addresses.insert(id, line);
        }
        list.allAddresses.append(line);
        // Without this, the next entry would inherit the options of the one just closed.
        block.clear();
    }
    return list;
}

} // namespace

// The test functions share the portal that initTestCase starts, and they change none of the
// members afterwards. Each fetches what it needs itself, so they do not rely on one another's
// order.
class TestDevportalGuide : public QObject {
    Q_OBJECT

private:
    // Declared before the portal, and so destroyed after it: the data directory outlives the
    // server that uses it.
    QTemporaryDir m_dir;
    QNetworkAccessManager m_http;
    std::unique_ptr<DevPortalServer> m_portal;
    // Ends in a slash, which is why the paths in the tests start without one.
    QString m_base;

    // Fetches `path`; an endless live answer is cut off once its first bytes are in.
    Answer get(const QString& path, const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
        // An absolute address is used as it stands. This lets tests follow addresses found in
        // lists and talk to a portal other than the shared one.
        QNetworkRequest request(QUrl(path.startsWith("http") ? path : m_base + path));
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(m_http.get(request));
        Answer answer;
        QEventLoop loop;
        // The loop is the timer's context object, so the pending timer is dropped when the loop
        // goes out of scope after a quick answer.
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
            answer.body += reply->readAll();
            // No Content-Length and Connection: close is a live channel, or a streamed guide.
            const bool endless = !reply->header(QNetworkRequest::ContentLengthHeader).isValid() &&
                                 reply->header(QNetworkRequest::ContentTypeHeader).toByteArray() == "video/mp2t";
            // 188 bytes is one MPEG transport stream packet, enough to check the start of the
            // media. Live answers have no end, so waiting for `finished` would run into the
            // timeout.
            if (endless && answer.body.size() >= 188)
                loop.quit();
        });
        loop.exec();
        // Picks up bytes that arrived after the last readyRead was handled.
        answer.body += reply->readAll();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Header names are case-insensitive in HTTP; lowering them here lets the tests look them
        // up with one spelling.
        for (const auto& [name, value] : reply->rawHeaderPairs())
            answer.headers.insert(name.toLower(), value);
        // Ends a live answer that is still being sent. The body, status and headers have been
        // copied out by now.
        reply->abort();
        return answer;
    }

    // Fetches the compressed main guide and parses it. Pass `answer` to see the HTTP side of the
    // same fetch as well.
    Guide mainGuide(Answer* answer = nullptr) {
        const Answer fetched = get("guide/demo.xml.gz");
        bool ok = false;
        const QByteArray xml = gunzip(fetched.body, &ok);
        if (answer)
            *answer = fetched;
        Guide guide = readGuide(xml);
        // Replaces an XML error from the partial text, since the failed decompression is the real
        // cause.
        if (!ok)
            guide.error = QStringLiteral("the guide does not gunzip");
        return guide;
    }

private Q_SLOTS:
    // Runs once before the other tests. If a check fails here, Qt Test does not run the test
    // functions, so they can rely on a running portal.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        DevPortalOptions options;
        QString error;
        QVERIFY(DevPortalOptions::parse({"--data", m_dir.filePath("portal")}, options, error));
        m_portal = MediaPortal::start(options, MediaPortal::Panel | MediaPortal::Streams | MediaPortal::Channels,
                                      &error);
        QVERIFY2(m_portal, qPrintable(error));
        m_base = m_portal->baseUrl();
    }

    // Each channel carries the attributes and options of its mode; the catalogue's movies and
    // episodes follow as in the plain list.
    void richListAttributes_data() {
        QTest::addColumn<QString>("tvgId");
        QTest::addColumn<QStringList>("fragments");
        // The channel's id serves as both row name and first column.
        const auto row = [](const char* id, QStringList fragments) { QTest::newRow(id) << QString(id) << fragments; };
        // The logo fragment stops after "http", so the rest of the address is free to vary with
        // the portal's port.
        row("news.demo", {"tvg-chno=\"101\"", "catchup=\"default\"", "archive-{utc}-{duration}.ts", "catchup-days=\"7\"",
                          "group-title=\"News\"", "tvg-name=\"Vexora News\"", "tvg-logo=\"http"});
        row("weather.demo", {"tvg-chno=\"102\"", "catchup=\"default\"", "range-${start}-${end}.ts"});
        row("sport.demo", {"tvg-chno=\"110\"", "catchup=\"append\"", "catchup-source=\"?start={utc:YmdHMS}&"});
        row("kids.demo", {"tvg-chno=\"205\"", "catchup=\"shift\"", "catchup-days=\"5\""});
        row("music.demo", {"tvg-chno=\"206\"", "timeshift=\"3\""});
        row("docs.demo", {"tvg-chno=\"301\"", "catchup=\"xc\""});
        row("cinema.demo", {"tvg-chno=\"302\"", "catchup=\"flussonic\""});
        row("arena.demo", {"tvg-chno=\"303\"", "catchup=\"flussonic\""});
        // The newlines at both ends make the fragment match a whole option line that follows
        // another line of the block, rather than a part of a longer one. This relies on readList
        // ending each line with a newline.
        row("lounge.demo", {"tvg-chno=\"401\"", "\n#EXTVLCOPT:http-user-agent=VexoraDemoBox/2.1\n"});
        row("partner.demo", {"tvg-chno=\"402\"", "\n#EXTVLCOPT:http-referrer=http://partner.vexora.invalid/watch\n"});
        row("studio.demo", {"tvg-chno=\"404\"", "\n#EXTHTTP:{\"Origin\":\"http://studio.vexora.invalid\"}\n"});
    }
    void richListAttributes() {
        QFETCH(QString, tvgId);
        QFETCH(QStringList, fragments);
        const Answer answer = get("lists/rich.m3u");
        QCOMPARE(answer.status, 200);
        const ListEntries list = readList(answer.body);
        // Shows the beginning of the list on failure, which tells a missing channel from an answer
        // that is no list.
        QVERIFY2(list.blocks.contains(tvgId), answer.body.left(2000).constData());
        for (const QString& fragment : fragments)
            QVERIFY2(list.blocks.value(tvgId).contains(fragment), qPrintable(tvgId + ": " + fragment));
    }

    void richListAddressesAndGuides() {
        const ListEntries rich = readList(get("lists/rich.m3u").body);
        QCOMPARE(rich.header, QStringLiteral("#EXTM3U url-tvg=\"%1guide/demo.xml.gz\" x-tvg-url=\"%1guide/extra.xml\"")
                                  .arg(m_base));
        // readList keeps the header suffix after the '|' as part of the address, so it is compared
        // too.
        QCOMPARE(rich.addresses.value("relay.demo"),
                 m_base + "channels/relay.ts|Referer=http://partner.vexora.invalid/watch");
        QCOMPARE(rich.addresses.value("docs.demo"), m_base + "live/demo/demo/301.m3u8");
        QCOMPARE(rich.addresses.value("cinema.demo"), m_base + "fs/cinema/index.m3u8");
        QCOMPARE(rich.addresses.value("arena.demo"), m_base + "fs/arena/mpegts");

        // Channel numbers are unique and not simply the list's order.
        static const QRegularExpression number(QStringLiteral("tvg-chno=\"(\\d+)\""));
        QSet<int> numbers;
        for (const QString& block : rich.blocks)
            numbers.insert(number.match(block).captured(1).toInt());
        // Equal sizes mean that no two channels share a number, because the set would merge them.
        QCOMPARE(numbers.size(), rich.blocks.size());
        QVERIFY(!numbers.contains(1));

        // Movies and episodes are those of the plain list.
        QStringList vod;
        for (const QString& address : readList(get("lists/demo.m3u").body).allAddresses) {
            // In the plain list, "/live/" marks the channels; what remains is movies and episodes.
            if (!address.contains("/live/"))
                vod.append(address);
        }
        // Guards the next comparison, which would hold trivially for an empty selection.
        QVERIFY(vod.size() > 30);
        // Compares the tail of the rich list. With 100 addresses and 40 of them movies and
        // episodes, the last 40 must match in content and in order.
        QCOMPARE(rich.allAddresses.mid(rich.allAddresses.size() - vod.size()), vod);

        // Every channel of the list is in one of its two guides, the second one only where the
        // first lacks it.
        const Guide main = mainGuide();
        QVERIFY2(main.error.isEmpty(), qPrintable(main.error));
        const Guide extra = readGuide(get("guide/extra.xml").body);
        QVERIFY2(extra.error.isEmpty(), qPrintable(extra.error));
        QVERIFY(!extra.channels.isEmpty());
        const QSet<QString> mainIds(main.channels.begin(), main.channels.end());
        const QSet<QString> extraIds(extra.channels.begin(), extra.channels.end());
        // Together with the next check, this puts each listed channel in exactly one guide, and no
        // guide names a channel the list lacks.
        QVERIFY(!mainIds.intersects(extraIds));
        const QList<QString> listIds = rich.blocks.keys();
        QCOMPARE(mainIds + extraIds, QSet<QString>(listIds.begin(), listIds.end()));
        QCOMPARE(main.names.value("news.demo"), QStringLiteral("Vexora News"));
    }

    // Fourteen days of half hours around now, each programme complete.
    void guideProgrammes() {
        Answer answer;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const Guide guide = mainGuide(&answer);
        QVERIFY2(guide.error.isEmpty(), qPrintable(guide.error));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.headers.value("content-type"), QByteArray("application/gzip"));
        QVERIFY(guide.descriptionsHaveAmpersand);
        int programmes = 0;
        for (const QString& id : guide.channels) {
            const QList<qint64> starts = guide.programmes.value(id);
            // 14 days of 48 half hours, so 672 programmes per channel.
            QCOMPARE(starts.size(), 14 * 48);
            // The guide begins seven days before the current half hour. For a `now` of 1766000000,
            // the division gives 981111, the slot starts at 1765999800 and the first programme at
            // 1765395000.
            QCOMPARE(starts.first(), now / kSlot * kSlot - 7 * 24 * 3600);
            // Demands a grid without gaps or overlaps. A start recorded as -1 breaks the chain, so
            // wrong durations are caught here as well.
            for (qsizetype i = 1; i < starts.size(); ++i)
                QCOMPARE(starts.at(i), starts.at(i - 1) + kSlot);
            programmes += int(starts.size());
        }
        // The left side counts programmes over the whole document, the right side just those of
        // declared channels.
        QCOMPARE(guide.withAllParts, programmes);
        // The plain guide is the same document.
        const Answer plain = get("guide/demo.xml");
        bool ok = false;
        // The two forms are fetched one after the other, so they are compared only if both carry
        // the same modification time.
        if (plain.headers.value("last-modified") == answer.headers.value("last-modified"))
            QCOMPARE(plain.body, gunzip(answer.body, &ok));
    }

    void notModified_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("value"); // "etag" and "date" stand for the first answer's own
        QTest::addColumn<int>("status");
        QTest::newRow("same etag") << "guide/demo.xml.gz" << QByteArray("If-None-Match") << "etag" << 304;
        QTest::newRow("one of several") << "guide/demo.xml.gz" << QByteArray("If-None-Match") << "\"x\", etag" << 304;
        QTest::newRow("other etag") << "guide/demo.xml.gz" << QByteArray("If-None-Match") << "\"x\"" << 200;
        // The compressed and the plain form must have different tags, so a tag from one does not
        // validate the other.
        QTest::newRow("gzip etag on plain") << "guide/demo.xml" << QByteArray("If-None-Match") << "etag" << 200;
        QTest::newRow("same date") << "guide/demo.xml.gz" << QByteArray("If-Modified-Since") << "date" << 304;
        QTest::newRow("older date") << "guide/demo.xml.gz" << QByteArray("If-Modified-Since")
                                    << "Mon, 01 Jan 2024 00:00:00 GMT" << 200;
        QTest::newRow("not a date") << "guide/demo.xml.gz" << QByteArray("If-Modified-Since") << "soon" << 200;
    }
    // Fetches the compressed guide for its validators, then repeats the request on the row's path
    // with one conditional header.
    void notModified() {
        QFETCH(QString, path);
        QFETCH(QByteArray, header);
        QFETCH(QString, value);
        QFETCH(int, status);
        const Answer first = get("guide/demo.xml.gz");
        QCOMPARE(first.status, 200);
        const QByteArray etag = first.headers.value("etag");
        const QByteArray date = first.headers.value("last-modified");
        QVERIFY(!etag.isEmpty());
        QVERIFY(!date.isEmpty());
        QByteArray sent = value.toLatin1();
        // The tag goes in with its own quotes, so `"x", etag` becomes a valid list of two tags.
        // Rows holding neither placeholder word are sent unchanged.
        sent.replace("etag", etag);
        sent.replace("date", date);
        const Answer second = get(path, {{header, sent}});
        QCOMPARE(second.status, status);
        // A 304 must come without a body, and a 200 must bring the guide again.
        QCOMPARE(second.body.isEmpty(), status == 304);
    }

    // A guarded channel refuses without its header, or with another value, and plays with it.
    void guardedChannels_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("user agent") << "channels/lounge.ts" << QByteArray("User-Agent")
                                    << QByteArray("VexoraDemoBox/2.1");
        QTest::newRow("referrer option") << "channels/partner.ts" << QByteArray("Referer")
                                         << QByteArray("http://partner.vexora.invalid/watch");
        QTest::newRow("referer suffix") << "channels/relay.ts" << QByteArray("Referer")
                                        << QByteArray("http://partner.vexora.invalid/watch");
        QTest::newRow("origin") << "channels/studio.ts" << QByteArray("Origin")
                                << QByteArray("http://studio.vexora.invalid");
    }
    void guardedChannels() {
        QFETCH(QString, path);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QCOMPARE(get(path).status, 403);
        // One extra character must be enough for a refusal, which rules out a mere prefix
        // comparison.
        QCOMPARE(get(path, {{header, value + "x"}}).status, 403);
        const Answer played = get(path, {{header, value}});
        QCOMPARE(played.status, 200);
        QVERIFY(played.body.size() >= 188);
        // 0x47 is the sync byte that starts a transport stream packet. The size check before it
        // keeps the index valid.
        QCOMPARE(played.body.at(0), '\x47');
    }

    // Every catch-up address shape plays the demo media; a time that does not parse gets 400.
    void catchUpShapes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // Four slots before the current one, so a programme that started at least two hours ago.
        // For a time of 1766000000 this gives 1765992600.
        const qint64 start = (QDateTime::currentSecsSinceEpoch() / kSlot - 4) * kSlot;
        const QString epoch = QString::number(start);
        const QString compact =
            QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
        // The same instant as `epoch` and `compact`, but with minutes as the smallest unit.
        const QString xcTime = QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
        const auto row = [](const char* name, const QString& path, int status) {
            QTest::newRow(name) << path << status;
        };
        row("default", "channels/news/archive-" + epoch + "-1800.ts", 200);
        row("default range", "channels/weather/range-" + epoch + "-" + QString::number(start + kSlot) + ".ts", 200);
        row("default bad", "channels/news/archive-" + epoch + "x-1800.ts", 400);
        // An end one second before the start: both numbers parse, yet the range must be refused.
        row("default range reversed", "channels/weather/range-" + epoch + "-" + QString::number(start - 1) + ".ts",
            400);
        row("append", "channels/sport.ts?start=" + compact + "&end=" + compact, 200);
        // Twelve digits leave out the seconds, so the time is incomplete.
        row("append bad", "channels/sport.ts?start=" + compact.left(12), 400);
        // Right length, but it reads as month 13, day 40 and hour 25.
        row("append no date", "channels/sport.ts?start=20261340250000", 400);
        row("shift", "channels/kids.ts?utc=" + epoch + "&lutc=" + epoch, 200);
        row("legacy shift", "channels/music.ts?utc=" + epoch, 200);
        row("shift bad", "channels/kids.ts?utc=yesterday", 400);
        row("shift on the panel", "live/demo/demo/5.ts?utc=" + epoch + "&lutc=" + epoch, 200);
        row("xc ts", "timeshift/demo/demo/30/" + xcTime + "/301.ts", 200);
        row("xc hls", "timeshift/demo/demo/30/" + xcTime + "/301.m3u8", 200);
        // Well formed, but February has no 30th day.
        row("xc bad", "timeshift/demo/demo/30/2026-02-30:10-00/301.ts", 400);
        row("xc bad minutes", "timeshift/demo/demo/half/" + xcTime + "/301.ts", 400);
        // The time is valid here, so the 403 comes from the password alone.
        row("xc wrong password", "timeshift/demo/nope/30/" + xcTime + "/301.ts", 403);
        row("flussonic hls", "fs/cinema/timeshift_rel-3600.m3u8", 200);
        row("flussonic ts", "fs/arena/timeshift_abs-" + epoch + ".ts", 200);
        row("flussonic bad", "fs/arena/timeshift_abs-noon.ts", 400);
        row("unknown channel", "channels/nowhere/archive-" + epoch + "-1800.ts", 404);
    }
    void catchUpShapes() {
        QFETCH(QString, path);
        QFETCH(int, status);
        const Answer answer = get(path);
        QCOMPARE(answer.status, status);
        if (status != 200)
            return;
        if (!path.endsWith(".m3u8")) {
            // Taking the first byte with left() also works on an empty body, which then fails the
            // comparison instead of being indexed out of range.
            QCOMPARE(answer.body.left(1), QByteArray("\x47"));
            return;
        }
        // An HLS answer names segments next to its own address, and they play.
        QVERIFY(answer.body.startsWith("#EXTM3U"));
        // Keeps lines whose first character is not '#'. The pattern needs one character, so blank
        // lines drop out too, and value(0) is empty when no segment is left.
        const QString segment = QString::fromLatin1(answer.body).split('\n').filter(QRegularExpression("^[^#]")).value(0);
        QVERIFY(!segment.isEmpty());
        // Resolves the segment as a player does, against the playlist's own address: a segment
        // `a.ts` named by `fs/cinema/x.m3u8` becomes `fs/cinema/a.ts`.
        const Answer piece = get(QUrl(m_base + path).resolved(QUrl(segment)).toString());
        QCOMPARE(piece.status, 200);
        QCOMPARE(piece.body.left(1), QByteArray("\x47"));
    }

    // The list's own templates, filled in as a player would, reach media.
    void listTemplatesPlay() {
        const ListEntries list = readList(get("lists/rich.m3u").body);
        static const QRegularExpression source(QStringLiteral("catchup-source=\"([^\"]*)\""));
        // Two slots back, so the programme ended at least half an hour ago and lies wholly in the
        // past.
        const qint64 start = (QDateTime::currentSecsSinceEpoch() / kSlot - 2) * kSlot;
        const QString compact =
            QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString end =
            QDateTime::fromSecsSinceEpoch(start + kSlot, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
        // The first two templates are complete addresses. The third is a query that has to be
        // appended to the channel's live address.
        QStringList addresses{source.match(list.blocks.value("news.demo")).captured(1),
                              source.match(list.blocks.value("weather.demo")).captured(1),
                              list.addresses.value("sport.demo") + source.match(list.blocks.value("sport.demo")).captured(1)};
        for (QString& address : addresses) {
            address.replace("{utc:YmdHMS}", compact).replace("{utcend:YmdHMS}", end);
            address.replace("{utc}", QString::number(start)).replace("${start}", QString::number(start));
            address.replace("{duration}", QString::number(kSlot)).replace("${end}", QString::number(start + kSlot));
            // A brace left over means the list uses a placeholder this test does not fill in; it
            // is reported before a request is made with it.
            QVERIFY2(!address.contains('{'), qPrintable(address));
            const Answer answer = get(address);
            QCOMPARE(answer.status, 200);
            QCOMPARE(answer.body.left(1), QByteArray("\x47"));
        }
    }

    // The one-shot writer: N channels (the list's, then generated ones) over D days.
    void writeGuide_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("days");
        // The file name's ending selects compression, and 20 channels exceed the list's own 12, so
        // 8 are generated.
        QTest::newRow("gzip, generated channels") << "big.xml.gz" << QStringList{"--guide-channels", "20", "--guide-days", "3"} << 20 << 3;
        QTest::newRow("plain, demo channels") << "demo.xml" << QStringList{"--guide-days", "2"} << 12 << 2;
    }
    void writeGuide() {
        QFETCH(QString, fileName);
        QFETCH(QStringList, options);
        QFETCH(int, channels);
        QFETCH(int, days);
        const QString path = m_dir.filePath(fileName);
        QProcess writer;
        // Runs the portal program itself, which writes the guide and exits instead of serving.
        writer.start(QStringLiteral(VEXORA_DEVPORTAL), QStringList{"--write-guide", path} + options);
        QVERIFY(writer.waitForFinished(kWaitMs));
        QCOMPARE(writer.exitCode(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray xml = file.readAll();
        if (fileName.endsWith(".gz")) {
            bool ok = false;
            xml = gunzip(xml, &ok);
            QVERIFY(ok);
        }
        const Guide guide = readGuide(xml);
        QVERIFY2(guide.error.isEmpty(), qPrintable(guide.error));
        QCOMPARE(guide.channels.size(), channels);
        QCOMPARE(guide.channels.first(), QStringLiteral("news.demo"));
        // Generated channels are numbered from 1 after the list's twelve, so with 20 channels the
        // last is `gen-8.demo`.
        if (channels > 12)
            QCOMPARE(guide.channels.last(), QStringLiteral("gen-%1.demo").arg(channels - 12));
        int programmes = 0;
        for (const QList<qint64>& starts : guide.programmes)
            programmes += int(starts.size());
        // 20 channels over 3 days make 2880 programmes, and 12 over 2 days make 1152.
        QCOMPARE(programmes, channels * days * 48);
        QCOMPARE(guide.withAllParts, programmes);
    }

    void writeGuideRefusesBadOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no days") << QStringList{"--guide-days", "0"};
        QTest::newRow("negative channels") << QStringList{"--guide-channels", "-3"};
        QTest::newRow("unwritable") << QStringList{};
    }
    // A refusal means a non-zero exit code, a message on standard error and no file left behind.
    void writeGuideRefusesBadOptions() {
        QFETCH(QStringList, arguments);
        QProcess writer;
        writer.start(QStringLiteral(VEXORA_DEVPORTAL),
                     QStringList{"--write-guide", m_dir.filePath("missing/dir/guide.xml")} + arguments);
        QVERIFY(writer.waitForFinished(kWaitMs));
        QVERIFY(writer.exitCode() != 0);
        QVERIFY(!writer.readAllStandardError().isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath("missing/dir/guide.xml")));
    }

    // The program's log names each stream request's address, channel, mode and user agent.
    void logNamesChannelsAndAgents() {
        QProcess portal;
        // Port 0 lets the system pick a free port, so the address has to be read from the
        // program's first line of output.
        portal.start(QStringLiteral(VEXORA_DEVPORTAL),
                     {"--port", "0", "--data", m_dir.filePath("logged"), "--media", MediaPortal::mediaDir()});
        QVERIFY(portal.waitForStarted(kWaitMs));
        QVERIFY(portal.waitForReadyRead(kWaitMs));
        const QRegularExpressionMatch listening =
            QRegularExpression("^listening on (http://\\S+/)").match(QString::fromUtf8(portal.readLine()));
        QVERIFY(listening.hasMatch());
        const QString base = listening.captured(1);
        // Fixed times, unlike in the other tests, so that the expected log lines can be written
        // out literally.
        QCOMPARE(get(base + "channels/news/archive-1766000000-1800.ts", {{"User-Agent", "Agent-One"}}).status, 200);
        QCOMPARE(get(base + "channels/kids.ts?utc=1766000000&lutc=1766003600", {{"User-Agent", "Agent-Two"}}).status,
                 200);
        QCOMPARE(get(base + "channels/lounge.ts", {{"User-Agent", "VexoraDemoBox/2.1"}}).status, 200);
        QCOMPARE(get(base + "live/demo/demo/7.ts", {{"User-Agent", "Agent-Three"}, {"Referer", "http://r/"}}).status,
                 200);
        // The log is read after the process has ended, so output still buffered while it ran is
        // not missed.
        portal.terminate();
        QVERIFY(portal.waitForFinished(kWaitMs));
        const QByteArray log = portal.readAllStandardOutput();
        // The lines are looked for anywhere in the log, in no fixed order. The last one shows the
        // password masked as *** and the referer added at the end.
        for (const char* line :
             {"GET /channels/news/archive-1766000000-1800.ts 200 channel=news mode=default user-agent=\"Agent-One\"",
              "GET /channels/kids.ts?utc=1766000000&lutc=1766003600 200 channel=kids mode=shift "
              "user-agent=\"Agent-Two\"",
              "GET /channels/lounge.ts 200 channel=lounge mode=live user-agent=\"VexoraDemoBox/2.1\"",
              "GET /live/demo/***/7.ts 200 channel=7 mode=live user-agent=\"Agent-Three\" referer=\"http://r/\""})
            QVERIFY2(log.contains(line), log.constData());
    }
};

// Creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestDevportalGuide)
#include "test_devportal_guide.moc"
