#pragma once

#include "data/content/content_marks.h"
#include "data/content/m3u_attributes.h"
#include "data/content/m3u_contents.h"

#include <QByteArrayView>
#include <QStringView>

// Splits the text of an M3U list into channels, movies and series with their categories. Pure
// and thread-safe, so a large list can be parsed off the UI thread.
class M3uParser {
public:
    struct Marks {
        ContentMarks movies;
        ContentMarks series;
        ContentMarks episodes;
        ContentMarks channels;
        // Entries may name local files (file: addresses): only for a list the person opened from
        // their own disk, never for one from a server, whose entries must not reach into it.
        bool acceptsFiles = false;
    };

    // A longer list is cut at entry starts into pieces of about this many characters (bytes for
    // UTF-8), parsed in order on the thread pool; the result is the same as in one piece.
    static constexpr qsizetype defaultPieceSize = 256 * 1024;

    static M3uContents parse(QStringView text, const Marks& marks, qsizetype pieceSize = defaultPieceSize);
    // The list as stored: each piece is decoded on its own, so the whole list never exists as
    // UTF-16 at once.
    static M3uContents parse(QByteArrayView utf8, const Marks& marks, qsizetype pieceSize = defaultPieceSize);

private:
    struct Piece;
    struct State;
    template <typename View, typename Decode>
    static M3uContents parsePieces(View text, const Marks& marks, qsizetype pieceSize, Decode decode);
    static M3uContents parsePiece(QStringView piece, int firstIndex, const Marks& marks,
                                  const M3uAttributes::ListHeader& header);
    static M3uContents merge(QList<M3uContents>& parts);
    static void parseEntry(QStringView piece, int index, const Marks& marks, State& state);
};
