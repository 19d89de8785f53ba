/*
 * Moves a window between its normal state and a small corner picture. The enter method saves the
 * window's state before touching it, cornerRect works out the place, and leave puts the saved
 * values back. The m_active flag pairs the two, so a repeated enter cannot overwrite the saved
 * state with the picture's own.
 */
#include "ui/player_bar/picture_in_picture.h"

#include <QScreen>

QRect PictureInPicture::cornerRect(const QRect& available, QSize size, int corner) {
    const int left = available.left() + cornerMargin;
    // QRect::right() is left + width - 1, hence the + 1. On a 1920 wide screen starting at 0, a
    // 350 wide picture begins at 1919 + 1 - 16 - 350 = 1554.
    const int right = available.right() + 1 - cornerMargin - size.width();
    const int top = available.top() + cornerMargin;
    const int bottom = available.bottom() + 1 - cornerMargin - size.height();
    switch (corner) {
    case 1:
        return QRect(QPoint(right, top), size);
    case 2:
        return QRect(QPoint(left, top), size);
    case 3:
        return QRect(QPoint(left, bottom), size);
    default:
        return QRect(QPoint(right, bottom), size);
    }
}

void PictureInPicture::enter(QWindow& window, int corner) {
    if (m_active)
        return;
    m_active = true;
    m_geometry = window.geometry();
    m_visibility = window.visibility();
    m_flags = window.flags();
    m_minimum = window.minimumSize();
    m_maximum = window.maximumSize();

    window.showNormal();
    window.setFlags(m_flags | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setMinimumSize(minimumSize);
    window.setMaximumSize(maximumSize);
    const QScreen* screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), pictureSize);
    window.setGeometry(cornerRect(available, pictureSize, corner));
    window.show();
}

void PictureInPicture::leave(QWindow& window) {
    if (!m_active)
        return;
    m_active = false;
    window.setFlags(m_flags);
    // The old limits return before the old geometry, so the picture's maximum size no longer
    // applies when a larger window is put back.
    window.setMinimumSize(m_minimum);
    window.setMaximumSize(m_maximum);
    window.showNormal();
    window.setGeometry(m_geometry);
    if (m_visibility == QWindow::FullScreen)
        window.showFullScreen();
    else if (m_visibility == QWindow::Maximized)
        window.showMaximized();
    else
        window.show();
}
