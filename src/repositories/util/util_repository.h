#pragma once

class QScreen;

// Display, time and dialog helpers shared by every screen.
class UtilRepository {
public:
    UtilRepository() = default;

    // True when the display is at least 2200 × 1300; false when it cannot be queried.
    static bool isLargeDisplay(const QScreen* screen);
};
