#pragma once

#include <QtGlobal>

// How the video surface draws subtitles: centred text of the given size and colour on a
// background box, kept `padding` pixels away from the picture's edges.
struct SubtitleStyle {
    bool visible = true;
    double size = 40;
    // 0xAARRGGBB, as QColor::rgba() gives it: the engine stays below Qt Gui.
    quint32 color = 0xFFFFFFFF;
    quint32 background = 0xDD000000;
    int padding = 0;

    bool operator==(const SubtitleStyle&) const = default;
};
