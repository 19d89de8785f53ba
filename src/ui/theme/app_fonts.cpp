#include "ui/theme/app_fonts.h"

QFont AppFonts::style(int weight, int pixelSize, qreal letterSpacing) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}
