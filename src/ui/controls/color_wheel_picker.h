#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour of a hue and saturation wheel with a brightness control: the hue runs around the
// centre counter-clockwise from red at three o'clock, the saturation grows from white at the
// centre to the full hue at the rim, and brightness darkens the whole wheel. The colour's
// opacity is kept through every pick.
class ColorWheelPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal brightness READ brightness WRITE setBrightness NOTIFY colorChanged)
    // Where the colour lies on a wheel of radius 1, from its centre, y downwards.
    Q_PROPERTY(qreal markerX READ markerX NOTIFY colorChanged)
    Q_PROPERTY(qreal markerY READ markerY NOTIFY colorChanged)
public:
    explicit ColorWheelPicker(QObject* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    qreal brightness() const { return m_value; }
    void setBrightness(qreal value);
    qreal markerX() const;
    qreal markerY() const;

    // A pick at (dx, dy) from the centre of a wheel of the given radius, y downwards; a point
    // beyond the rim takes the rim's colour in its direction. A pick on a black wheel (no
    // brightness) turns the brightness up to full.
    Q_INVOKABLE void pickAt(qreal dx, qreal dy, qreal radius);
    // The full colour of a hue given in turns (0…1), for drawing the wheel.
    Q_INVOKABLE static QColor hueColor(qreal turns);

Q_SIGNALS:
    void colorChanged();

private:
    // Hue in turns (0…1), saturation and value 0…1, alpha 0…1.
    qreal m_hue = 0;
    qreal m_saturation = 0;
    qreal m_value = 1;
    qreal m_alpha = 1;
};
