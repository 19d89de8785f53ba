#pragma once

#include <QSize>
#include <QSizeF>

class QScreen;
class QWindow;

// Which layout a screen draws: the larger one in a large window, and large windows on large
// displays.
class WindowLayout {
public:
    // Wider than 1400 and higher than 1000.
    static bool isLargeWindow(QSizeF windowSize);
    // At least 2200 × 1300; false when the display cannot be queried.
    static bool isLargeDisplay(const QScreen* screen);
    // The window's normal size: 1590 × 890 on a large display, else 1300 × 800.
    static QSize normalSize(bool largeDisplay);
    // Gives the window its normal size, centred on its screen's free area.
    static void restoreNormalGeometry(QWindow& window);
};
