/*
 * Size thresholds that choose between layouts, and the default window geometry derived from them.
 */
#include "ui/controls/window_layout.h"

#include <QScreen>
#include <QWindow>

bool WindowLayout::isLargeWindow(QSizeF windowSize) {
    return windowSize.width() > 1400 && windowSize.height() > 1000;
}

bool WindowLayout::isLargeDisplay(const QScreen* screen) {
    if (!screen)
        return false;
    const QSize size = screen->size();
    return size.width() >= 2200 && size.height() >= 1300;
}

QSize WindowLayout::normalSize(bool largeDisplay) {
    // Neither size passes isLargeWindow(), as 890 and 800 are both below its height limit.
    return largeDisplay ? QSize(1590, 890) : QSize(1300, 800);
}

void WindowLayout::restoreNormalGeometry(QWindow& window) {
    const QScreen* screen = window.screen();
    // Without a screen this falls back to 1300 × 800 and the position stays untouched.
    const QSize size = normalSize(isLargeDisplay(screen));
    window.resize(size);
    if (screen)
        window.setPosition(screen->availableGeometry().center() -
                           QPoint(size.width() / 2, size.height() / 2));
}
