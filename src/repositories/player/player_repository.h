#pragma once

// Registered at start-up; its operations are not built yet.
class PlayerRepository {
public:
    PlayerRepository() = default;
};
