/*
 * Builds the fonts and drops their letter spacing for languages whose letters must stay together.
 */
#include "ui/theme/app_fonts.h"

QFont AppFonts::style(int weight, int pixelSize, qreal letterSpacing) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

void AppFonts::followLanguage(const QString& localeName) {
    // Only the part before the underscore counts: "ar_EG" gives "ar" and sets the flag, "pt_BR"
    // gives "pt" and clears it.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).toLower();
    const bool together = language == QLatin1String("ar") || language == QLatin1String("hi") ||
                          language == QLatin1String("th");
    if (together == m_lettersTogether)
        return;
    m_lettersTogether = together;
    Q_EMIT stylesChanged();
}

QFont AppFonts::shown(QFont font) const {
    if (m_lettersTogether)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}
