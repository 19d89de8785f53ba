#pragma once

#include <QSizeF>

// Sizing helper built from the window's logical size: one hundredth of its height and width.
class App {
public:
    explicit App(const QSizeF& windowSize) : m_h(windowSize.height() / 100.0), m_w(windowSize.width() / 100.0) {}

    double h() const { return m_h; }
    double w() const { return m_w; }
    // Width of a 4:3 picture of full window height; the players' 4:3 video width.
    double appHeight() const { return m_h * 133.0; }

private:
    double m_h;
    double m_w;
};
