#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// Cuts the text of a large JSON list into runs of whole elements, so they can be parsed on
// several threads and never all at once. Parsing every run as a list of its own gives exactly
// the elements of the whole, and the whole is valid JSON only if every run is. When the cut
// cannot vouch for that, there are no runs and the whole text goes to the parser as it is.
class JsonListChunks {
public:
    // Runs of about `chunkBytes` each, pointing into `body`.
    static std::optional<QList<QByteArrayView>> split(QByteArrayView body, qsizetype chunkBytes);
    // The JSON text of one run as a list.
    static QByteArray asList(QByteArrayView run);
    // Where the element starting at `p` ends: at the comma or closing bracket after it, or `end`.
    static const char* elementEnd(const char* p, const char* end);
};
