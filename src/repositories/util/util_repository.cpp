#include "repositories/util/util_repository.h"

#include <QScreen>

bool UtilRepository::isLargeDisplay(const QScreen* screen) {
    if (!screen)
        return false;
    const QSize size = screen->size();
    return size.width() >= 2200 && size.height() >= 1300;
}
