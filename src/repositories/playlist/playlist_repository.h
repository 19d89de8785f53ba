#pragma once

// Registered at start-up; its operations are not built yet.
class PlaylistRepository {
public:
    PlaylistRepository() = default;
};
