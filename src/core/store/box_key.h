#pragma once

#include <QString>
#include <QtGlobal>

// A key as it appears in a frame. The app writes text keys only, but integer keys found in a
// file are kept so compaction preserves them. Integer keys sort before text keys.
struct BoxKey {
    bool isInteger = false;
    quint32 integer = 0;
    QString text;

    static BoxKey fromText(const QString& t) { return BoxKey{false, 0, t}; }

    friend bool operator<(const BoxKey& a, const BoxKey& b) {
        if (a.isInteger != b.isInteger)
            return a.isInteger;
        if (a.isInteger)
            return a.integer < b.integer;
        return a.text < b.text;
    }
    friend bool operator==(const BoxKey& a, const BoxKey& b) {
        return a.isInteger == b.isInteger && a.integer == b.integer && a.text == b.text;
    }
};
