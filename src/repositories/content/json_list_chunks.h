#pragma once

#include <QByteArray>
#include <QList>

// Cuts the text of a large JSON list into smaller JSON lists of whole elements, so they can be
// parsed on several threads and never all at once. Parsing every piece gives exactly the
// elements of the whole, and the whole is valid JSON only if every piece is; anything the cut
// cannot vouch for comes back as the one unchanged piece, for the parser to judge.
class JsonListChunks {
public:
    static QList<QByteArray> split(const QByteArray& body, qsizetype chunkBytes);
};
