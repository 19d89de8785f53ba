#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QVarLengthArray>

// The members of one JSON object read straight from its text, without a document: the common
// shape of panel list elements (texts, numbers, literals, small nested values) is read here
// quickly. read() accepts only texts QJsonDocument accepts too, with the same values;
// anything else it declines, and the caller leaves that element to QJsonDocument.
class JsonFields {
public:
    struct Member {
        QByteArrayView key;
        QJsonValue::Type type = QJsonValue::Undefined;
        QByteArrayView raw; // the value's text; for a String without its quotes
        bool plain = true;  // a String of ASCII without escapes
        double number = 0.0;
    };

    // Reads the object starting at `p` (at its opening brace) and moves `p` past its closing one.
    bool read(const char*& p, const char* end);
    // The member a document would keep for `key` (the last of duplicates), or nullptr.
    const Member* find(QLatin1StringView key) const;
    // The text of a String member that is not plain, decoded as the document decodes it.
    static QString decodeText(QByteArrayView raw);
    // Past the whitespace the document skips between tokens.
    static const char* skipSpace(const char* p, const char* end);

private:
    QVarLengthArray<Member, 32> m_members;
};
