#pragma once

class DevPortalServer;

// Posters, covers and channel logos of the simulated panel: generated SVG pictures at
// /images/KIND/ID.svg, each with its own colour and label.
class PanelImages {
public:
    static void install(DevPortalServer& server);
};
