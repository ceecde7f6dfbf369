#pragma once

#include <cstdint>
#include <memory>

class Workspace;

// The database engine: one per process, brought into being by its first use.
class DBEngine {
public:
    enum class IdleAction : std::int32_t { FreeLocks = 1 };

    static DBEngine& instance();

    // The workspace with the given index; only the default workspace, 0, exists.
    Workspace& workspace(std::int16_t index);

    // Lets the engine finish pending work and free its read locks. Between transactions a
    // connection holds no lock and has no work pending, so this always succeeds at once.
    void idle(IdleAction /*action*/) {}

    DBEngine(const DBEngine&) = delete;
    DBEngine& operator=(const DBEngine&) = delete;

private:
    DBEngine();
    ~DBEngine();

    std::unique_ptr<Workspace> defaultWorkspace_;
};
