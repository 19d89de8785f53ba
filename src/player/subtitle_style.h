#pragma once

#include <QColor>

// How the video surface draws subtitles: centred text of the given size and colour on a
// background box, kept `padding` pixels away from the picture's edges.
struct SubtitleStyle {
    bool visible = true;
    double size = 40;
    QColor color = QColor(0xFF, 0xFF, 0xFF, 0xFF);
    QColor background = QColor(0, 0, 0, 0xDD);
    int padding = 0;

    bool operator==(const SubtitleStyle&) const = default;
};
