#pragma once

#include "data/records/play_list_model.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A playlist named on the command line or by the desktop's "Open with": a local M3U file or an
// address, opened as a playlist of its own without the portal. A single stream (an HLS media
// playlist, a video file) becomes a list of one channel so that it plays like any other.
class LaunchPlaylist {
public:
    // The address `argument` stands for: an http(s) or file address as given, or a path, relative
    // to `workingDirectory` when it is not absolute. Nothing, with the reason, for another scheme
    // or a file that cannot be read.
    static std::optional<QString> address(const QString& argument, const QString& workingDirectory,
                                          QString* error = nullptr);

    // The playlist record of an address made by address(): its id is the same at every start, so
    // its favourites, history and resume positions are kept.
    static PlayListModel playlist(const QString& address);

    // Whether the address names one stream rather than a list, by its file name alone, so a
    // live stream is never downloaded as if it were a list.
    static bool namesStream(const QString& address);
    // The M3U list to read for what the address gave: a channel list as it is, a local file's
    // entries named by path made file: addresses (relative ones from the list's folder); an HLS
    // media or master playlist, or a stream named by namesStream(), as one channel playing the
    // address.
    static QByteArray listText(const QByteArray& body, const QString& address);
};
