#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The utility helpers QML bindings need, as one singleton.
class UtilBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // An asset under assets/images by its file name.
    Q_INVOKABLE static QUrl asset(const QString& name);
    Q_INVOKABLE static bool isSvgFile(const QString& path);
    Q_INVOKABLE static bool isLargeWindow(qreal width, qreal height);
    Q_INVOKABLE static QString getTimeStrFromSeconds(qint64 seconds);
    // A rating with one decimal; "0.0" for anything that is not a number.
    // The translation id of a pseudo category's name; empty for a panel's own category.
    Q_INVOKABLE static QString pseudoCategoryTextId(const QString& categoryId);
    // The address when it is a network one (see NetworkAddress), else empty.
    Q_INVOKABLE static QString networkAddress(const QString& address);
    Q_INVOKABLE static QString ratingText(const QVariant& rating);
    // "12.3 MB" and the like, in the program's locale.
    Q_INVOKABLE static QString dataSizeText(qint64 bytes);
    // A count with the digit grouping of the program's locale.
    Q_INVOKABLE static QString countText(qint64 count);
};
