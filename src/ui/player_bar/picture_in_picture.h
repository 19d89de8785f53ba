#pragma once

#include <QRect>
#include <QSize>
#include <QWindow>

// Turns the window into a small frameless always-on-top picture in one corner of its screen and
// back. Leaving restores exactly what entering found: geometry, full-screen or maximized state,
// size limits and window flags.
class PictureInPicture {
public:
    static constexpr QSize pictureSize{350, 220};
    static constexpr QSize minimumSize{200, 150};
    static constexpr QSize maximumSize{1200, 800};
    static constexpr int cornerMargin = 16;

    // Corner values as stored: 0 bottom right, 1 top right, 2 top left, 3 bottom left; any other
    // value is bottom right.
    static QRect cornerRect(const QRect& available, QSize size, int corner);

    bool active() const { return m_active; }
    void enter(QWindow& window, int corner);
    void leave(QWindow& window);

private:
    bool m_active = false;
    QRect m_geometry;
    QWindow::Visibility m_visibility = QWindow::Windowed;
    Qt::WindowFlags m_flags;
    QSize m_minimum;
    QSize m_maximum;
};
