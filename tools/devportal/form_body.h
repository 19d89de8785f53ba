#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// An application/x-www-form-urlencoded body: '+' is a space, %XX a byte; the first value of a
// repeated name wins.
class FormBody {
public:
    static QHash<QString, QString> parse(const QByteArray& body);
};
