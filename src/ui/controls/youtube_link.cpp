/*
 * Builds a video's watch address and opens it.
 */
#include "ui/controls/youtube_link.h"

#include <QDesktopServices>

QUrl YoutubeLink::watchUrl(const QString& videoId) {
    if (videoId.isEmpty())
        return {};
    // The id is already encoded here ("a&b" is "a%26b"), so fromEncoded() keeps it from being
    // encoded twice.
    return QUrl::fromEncoded("https://www.youtube.com/watch?v=" + QUrl::toPercentEncoding(videoId),
                             QUrl::StrictMode);
}

bool YoutubeLink::open(const QString& videoId) {
    const QUrl url = watchUrl(videoId);
    return url.isValid() && QDesktopServices::openUrl(url);
}
