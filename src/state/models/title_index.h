#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <vector>

// The lower-cased titles of a record list, kept one after another in a single UTF-8 buffer. A
// search over every title is then one memmem pass over that buffer instead of one string search
// per record, and no keystroke allocates per record. Comparing UTF-8 bytes is comparing code
// points: a valid UTF-8 needle can only match at a character boundary.
class TitleIndex {
public:
    // The form both a title and a search text take before they are compared.
    static QByteArray key(QStringView text);

    void clear();
    void reserve(qsizetype records);
    void append(QStringView title);
    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }
    QByteArrayView keyAt(int record) const;
    bool contains(int record, QByteArrayView needle) const;

    // The candidates, in their order, whose title contains the needle (a key()).
    QList<int> filter(QByteArrayView needle, QList<int> candidates);

    // Records by key ascending; computed on first use and kept until clear().
    const std::vector<int>& ascendingOrder();

private:
    void markMatches(QByteArrayView needle);

    QByteArray m_keys;                  // every key followed by a NUL, which no key contains
    std::vector<qsizetype> m_starts{0}; // where each key starts, then the end of the buffer
    std::vector<quint8> m_hits;         // scratch of markMatches, one flag per record
    std::vector<int> m_ascending;
};
