#pragma once

#include "repositories/content/content_marks.h"
#include "repositories/content/m3u_contents.h"

#include <QStringView>

// Splits the text of an M3U list into channels, movies and series with their categories. Pure
// and thread-safe, so a large list can be parsed off the UI thread.
class M3uParser {
public:
    struct Marks {
        ContentMarks movies;
        ContentMarks series;
        ContentMarks episods;
        ContentMarks channels;
    };

    static M3uContents parse(QStringView text, const Marks& marks);

private:
    struct State;
    static void parseEntry(QStringView piece, int index, const Marks& marks, State& state);
};
