#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>

// The writes of the crash test. Everything follows from a generation number, so the writer
// process and the test that checks its box agree on every key and value without talking, and
// no two writes store the same bytes.
namespace CrashWorkload {

enum class Kind { Small, Megabyte, Large, Removal, Clear };

constexpr int kKeys = 24;

inline quint64 mix(quint64 x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

inline Kind kindOf(qint64 generation) {
    if (generation % 499 == 250)
        return Kind::Clear;
    if (generation % 151 == 41)
        return Kind::Large;
    if (generation % 13 == 5)
        return Kind::Megabyte;
    if (generation % 17 == 9)
        return Kind::Removal;
    return Kind::Small;
}

inline QString keyOf(qint64 generation) {
    return QStringLiteral("entry-%1").arg(mix(quint64(generation)) % kKeys);
}

inline QByteArray valueOf(qint64 generation) {
    qint64 size = 16 + generation % 200;
    if (kindOf(generation) == Kind::Megabyte)
        size = (1 << 20) + generation % 1000;
    else if (kindOf(generation) == Kind::Large)
        size = (20 << 20) + generation % 1000;
    QByteArray value = "gen=" + QByteArray::number(generation) + ';';
    const qsizetype head = value.size();
    value.resize(head + size);
    // Eight letters per step of the generator: 20 MB values are made often.
    quint64 state = mix(quint64(generation) + 1);
    for (qsizetype i = head; i < value.size(); i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        quint64 bits = state;
        for (qsizetype j = i; j < std::min(i + 8, value.size()); ++j, bits >>= 8)
            value[j] = char('a' + (bits & 0xff) % 26);
    }
    return value;
}

// The generation whose value `value` claims to be, or -1 when it is no value of this workload.
inline qint64 generationOf(const QByteArray& value) {
    const qsizetype end = value.indexOf(';');
    if (!value.startsWith("gen=") || end < 0)
        return -1;
    bool ok = false;
    const qint64 generation = value.mid(4, end - 4).toLongLong(&ok);
    return ok && generation >= 0 ? generation : -1;
}

} // namespace CrashWorkload
