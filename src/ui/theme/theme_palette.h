#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours C++ paints with that QML paints as well. Theme.qml takes its roles of the same name
// from here, so a dialog coloured from C++ options matches one QML colours by itself.
class ThemePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
    Q_PROPERTY(QColor scrimSoft READ scrimSoft CONSTANT)
public:
    using QObject::QObject;

    // Dialogs, input fields, the stock controls' base.
    static QColor surface() { return QColor(0x14, 0x14, 0x14); }
    // Text and icons on dark ground.
    static QColor textPrimary() { return QColor(Qt::white); }
    // Behind badges and missing pictures.
    static QColor scrimSoft() { return QColor::fromRgbF(0, 0, 0, 0.45f); }
};
