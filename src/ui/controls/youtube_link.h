#pragma once

#include <QString>
#include <QUrl>

// The YouTube web page of a video id from a panel or TMDB.
class YoutubeLink {
public:
    // The id is percent-encoded whole, so nothing in it can change the address beyond the
    // video parameter. Empty for an empty id.
    static QUrl watchUrl(const QString& videoId);
    // Opens the page in the system browser; false when there is no id or no browser took it.
    static bool open(const QString& videoId);
};
