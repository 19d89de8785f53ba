#pragma once

#include <QSize>
#include <QString>

#include <optional>

class DevPortalServer;

// Posters, covers, episode pictures and channel logos of the simulated panel at
// /images/KIND/ID.EXT, each with its own colour and label. SVG pictures are written per request;
// JPEG and PNG ones, as real panels serve, come from a small set drawn and encoded once at start
// and chosen by the id's hash, so answering costs a look-up.
class PanelImages {
public:
    enum class Format { svg, jpeg, png };
    static constexpr int rastersPerShape = 48;

    // The format named "svg", "jpeg" or "png"; nothing for any other name.
    static std::optional<Format> formatNamed(const QString& name);
    // The extension of the picture addresses: "svg", "jpg" or "png".
    static QString extension(Format format);
    // Backdrops and episode pictures 640x360, logos 256x256, posters, covers and the rest 300x450.
    static QSize sizeOf(const QString& kind);

    // The route for the format of the server's options. JPEG and PNG pictures are drawn on the
    // thread pool and need a QGuiApplication for the fonts of their labels; a request that comes
    // before they are ready waits for them.
    static void install(DevPortalServer& server);
};
