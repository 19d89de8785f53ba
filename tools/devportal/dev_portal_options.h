#pragma once

#include "panel_catalogue.h"
#include "panel_images.h"
#include "stream_fault.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Command-line options of vexora-devportal.
struct DevPortalOptions {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0;
    QString dataDir;
    QList<QPair<QString, QString>> playlists; // --playlist NAME=URL, given to every new device
    QString panelUser = QStringLiteral("demo");
    QString panelPassword = QStringLiteral("demo");
    QString catalogue = QStringLiteral("demo");
    // --catalogue-size N (N of each kind) or KIND=N,… with KIND one of channels, movies, series;
    // all zero keeps the demo catalogue.
    PanelCatalogue::Sizes catalogueSizes;
    // --pictures svg|jpeg|png: the format of every poster, cover and logo.
    PanelImages::Format pictures = PanelImages::Format::svg;
    QString mediaDir;
    // The only api_key the simulated TMDB accepts.
    QString tmdbKey = QStringLiteral("vexora-demo-tmdb-key");
    // --stream-fault ID=KIND, by stream id or demo channel slug; the last wins.
    QHash<QString, StreamFault> streamFaults;
    // --max-connections N: open stream connections per line; 0 for no limit. A new one over the
    // limit closes the line's oldest, or with --limit-answer CODE is refused with that status.
    int maxConnections = 0;
    int limitAnswer = 0;
    // --list-rate: the panel's lists and the M3U lists go out at this many bytes a second; 0 at once.
    qint64 listRate = 0;
    // --quirks: the panel answers in the shapes careless real panels use (see PanelCatalogue).
    bool quirks = false;
    // The update every device is told of (--update-version, --update-file) and, when set, the
    // checksum announced instead of the file's own (--update-sha256).
    QString updateVersion;
    QString updateFile;
    QString updateSha256;
    // The generated guide at /guide/demo.xml(.gz): this many channels (0: the rich list's
    // channels alone) over this many days around now.
    int guideChannels = 0;
    int guideDays = 14;
    // --write-guide PATH: write the guide there and exit instead of serving.
    QString writeGuide;
    // One line per request on stdout. The executable keeps it; tests that host the portal in
    // their own process leave it off so that a failure is not buried under request lines.
    bool logRequests = false;
    // When set, the stream connection lines go here instead of stdout, whether or not requests
    // are logged, so that a host running the portal in its own process can read them. Called on
    // the portal's thread.
    std::function<void(const QString& line)> connectionLog;

    // Parses the arguments (without the program name); false with `error` set on a bad option.
    static bool parse(const QStringList& args, DevPortalOptions& options, QString& error);
    static QString usage();
};
