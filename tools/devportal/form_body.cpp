/*
 * Splits a form body into decoded fields; a name without '=' gets an empty value, so "a=1&a=2&b"
 * gives a as "1" and b as empty.
 */
#include "form_body.h"

#include <QUrl>

QHash<QString, QString> FormBody::parse(const QByteArray& body) {
    QHash<QString, QString> fields;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray& pair : pairs) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // '+' is replaced before decoding, so an encoded plus survives: "a+b%2Bc" becomes "a b+c".
        const QString key = QUrl::fromPercentEncoding(name.replace('+', ' '));
        if (!fields.contains(key))
            fields.insert(key, QUrl::fromPercentEncoding(value.replace('+', ' ')));
    }
    return fields;
}
