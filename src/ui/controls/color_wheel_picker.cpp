#include "ui/controls/color_wheel_picker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ColorWheelPicker::ColorWheelPicker(QObject* parent) : QObject(parent) {}

QColor ColorWheelPicker::color() const {
    // In the 8 bits per channel the colour is stored with, so what is shown is what is kept.
    return QColor::fromRgba(
        QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), float(m_alpha)).rgba());
}

void ColorWheelPicker::setColor(const QColor& color) {
    if (!color.isValid() || color == this->color())
        return;
    const QColor hsv = color.toHsv();
    // Greys have no hue of their own; they sit at the centre, facing red.
    m_hue = std::max(0.0f, hsv.hsvHueF());
    m_saturation = hsv.hsvSaturationF();
    m_value = hsv.valueF();
    m_alpha = hsv.alphaF();
    Q_EMIT colorChanged();
}

void ColorWheelPicker::setBrightness(qreal value) {
    value = std::clamp(value, 0.0, 1.0);
    if (qFuzzyCompare(value, m_value))
        return;
    m_value = value;
    Q_EMIT colorChanged();
}

qreal ColorWheelPicker::markerX() const {
    return m_saturation * std::cos(2 * std::numbers::pi * m_hue);
}

qreal ColorWheelPicker::markerY() const {
    return -m_saturation * std::sin(2 * std::numbers::pi * m_hue);
}

void ColorWheelPicker::pickAt(qreal dx, qreal dy, qreal radius) {
    if (radius <= 0)
        return;
    const qreal turns = std::atan2(-dy, dx) / (2 * std::numbers::pi);
    m_hue = turns < 0 ? turns + 1 : turns;
    m_saturation = std::min(1.0, std::hypot(dx, dy) / radius);
    // On a black wheel every point is black: a pick there asks for a colour, so it lights up.
    if (m_value <= 0)
        m_value = 1;
    Q_EMIT colorChanged();
}

QColor ColorWheelPicker::hueColor(qreal turns) {
    return QColor::fromHsvF(float(std::clamp(turns, 0.0, 1.0)), 1, 1).toRgb();
}
