#include "data/content/m3u_parser.h"
#include "record_lines.h"

#include <QString>

// An M3U list cut into small pieces must parse to exactly the records of one piece, from text
// and from UTF-8 alike. The first byte picks the piece size, the rest is the list.
namespace {

QStringList describe(const M3uContents& contents) {
    QStringList lines;
    RecordLines::append(lines, contents.movieCategories);
    RecordLines::append(lines, contents.seriesCategories);
    RecordLines::append(lines, contents.channelCategories);
    RecordLines::append(lines, contents.movies);
    RecordLines::append(lines, contents.series);
    RecordLines::append(lines, contents.channels);
    return lines;
}

const M3uParser::Marks& marks() {
    static const M3uParser::Marks marks{
        .movies = {{QStringLiteral("7")}, {QStringLiteral("8")}, {{QStringLiteral("7"), 0.5}}},
        .series = {{QStringLiteral("ShowA")}, {QStringLiteral("ShowB")}, {}},
        .episodes = {{QStringLiteral("ShowA-1")}, {QStringLiteral("ShowA-2")}, {}},
        .channels = {{QStringLiteral("1")}, {QStringLiteral("2")}, {}},
    };
    return marks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype pieceSize = 1 + data[0] % 64;
    const QByteArrayView utf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const QString text = QString::fromUtf8(utf8);

    const QStringList whole = describe(M3uParser::parse(QStringView(text), marks(), text.size() + 1));
    RecordLines::expectSame(whole, describe(M3uParser::parse(QStringView(text), marks(), pieceSize)),
                            "text in pieces");
    RecordLines::expectSame(whole, describe(M3uParser::parse(utf8, marks(), utf8.size() + 1)), "UTF-8 whole");
    RecordLines::expectSame(whole, describe(M3uParser::parse(utf8, marks(), pieceSize)), "UTF-8 in pieces");
    return 0;
}
