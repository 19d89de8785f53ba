#include "data/portal/launch_playlist.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The tags only an HLS playlist carries: its segments, or the variants of a master playlist.
bool isHlsPlaylist(const QByteArray& body) {
    return body.contains("#EXT-X-TARGETDURATION") || body.contains("#EXT-X-STREAM-INF") ||
           body.contains("#EXT-X-MEDIA-SEQUENCE");
}

QString displayName(const QUrl& url) {
    // HLS and list files are often called after what they are, not what they show; then the
    // folder they sit in says more.
    static const QStringList generic{QStringLiteral("index"),  QStringLiteral("playlist"),
                                     QStringLiteral("master"), QStringLiteral("stream"),
                                     QStringLiteral("live"),   QStringLiteral("chunklist")};
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return url.host().isEmpty() ? url.toString() : url.host();
    const QString base = QFileInfo(segments.last()).completeBaseName();
    if (base.isEmpty())
        return segments.last();
    if (generic.contains(base.toLower()) && segments.size() > 1)
        return segments.at(segments.size() - 2);
    return base;
}

// A local list's entries may be paths, absolute or from the list's own folder; the player opens
// addresses, so each becomes a file: address. Comments, directives and addresses stay.
QByteArray withFileAddresses(const QByteArray& body, const QUrl& list) {
    const QDir folder = QFileInfo(list.toLocalFile()).dir();
    QByteArray result;
    result.reserve(body.size() + body.size() / 8);
    for (const QByteArray& line : body.split('\n')) {
        const QByteArrayView text =
            line.endsWith('\r') ? QByteArrayView(line).chopped(1) : QByteArrayView(line);
        const QByteArrayView trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.contains("://") ||
            trimmed.startsWith("file:")) {
            result.append(text);
        } else {
            const QString path = folder.absoluteFilePath(QString::fromUtf8(trimmed));
            result.append(QUrl::fromLocalFile(QDir::cleanPath(path)).toEncoded());
        }
        result.append('\n');
    }
    return result;
}

} // namespace

std::optional<QString> LaunchPlaylist::address(const QString& argument, const QString& workingDirectory,
                                               QString* error) {
    const auto fail = [error](const QString& reason) -> std::optional<QString> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString text = argument.trimmed();
    if (text.isEmpty())
        return fail(QStringLiteral("the playlist argument is empty"));
    // A path stays a path even with a colon in a file name; only "scheme://" or "file:" is an address.
    const bool hasScheme = text.contains(QLatin1String("://")) || text.startsWith(QLatin1String("file:"));
    QUrl url = hasScheme ? QUrl(text) : QUrl::fromLocalFile(QDir(workingDirectory).absoluteFilePath(text));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("file")))
        return fail(QStringLiteral("%1 is neither a file nor an http or https address").arg(text));
    if (scheme == QLatin1String("file")) {
        const QFileInfo file(url.toLocalFile());
        if (!file.exists())
            return fail(QStringLiteral("%1: no such file").arg(file.filePath()));
        if (!file.isFile() || !file.isReadable())
            return fail(QStringLiteral("%1 is not a readable file").arg(file.filePath()));
        url = QUrl::fromLocalFile(file.canonicalFilePath());
    } else if (url.host().isEmpty()) {
        return fail(QStringLiteral("%1 names no host").arg(text));
    }
    return url.toString(QUrl::FullyEncoded);
}

PlayListModel LaunchPlaylist::playlist(const QString& address) {
    PlayListModel model;
    const QByteArray digest = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
    model.id = QStringLiteral("local-") + QString::fromLatin1(digest.left(16));
    model.url = address;
    model.name = displayName(QUrl(address));
    model.isLocal = true;
    return model;
}

bool LaunchPlaylist::namesStream(const QString& address) {
    static const QStringList streamSuffixes{
        QStringLiteral("ts"),  QStringLiteral("mp4"), QStringLiteral("mkv"),  QStringLiteral("webm"),
        QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("m4v"),  QStringLiteral("flv"),
        QStringLiteral("mp3"), QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("mpd"),
    };
    return streamSuffixes.contains(QFileInfo(QUrl(address).path()).suffix().toLower());
}

QByteArray LaunchPlaylist::listText(const QByteArray& body, const QString& address) {
    if (!namesStream(address) && !isHlsPlaylist(body)) {
        const QUrl list(address);
        return list.isLocalFile() ? withFileAddresses(body, list) : body;
    }
    // The name goes on the #EXTINF line, which ends at the line's end.
    QString name = displayName(QUrl(address));
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return "#EXTM3U\n#EXTINF:-1," + name.toUtf8() + '\n' + address.toUtf8() + '\n';
}
