#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "db_operation.h"

class Workspace;

// The database engine: one per process, brought into being by its first use.
class DBEngine {
public:
    enum class IdleAction : std::int32_t { FreeLocks = 1 };
    using FaultHook = std::function<void(DbOperation)>;

    static DBEngine& instance();

    // The workspace with the given index; only the default workspace, 0, exists.
    Workspace& workspace(std::int16_t index);

    // Lets the engine finish pending work on every open database.
    void idle(IdleAction action);

    // Called at the start of every operation; a hook that throws makes that operation fail.
    // For tests that must force a fault; empty in the program.
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }
    void checkFault(DbOperation operation) const;

    DBEngine(const DBEngine&) = delete;
    DBEngine& operator=(const DBEngine&) = delete;

private:
    DBEngine();
    ~DBEngine();

    std::unique_ptr<Workspace> defaultWorkspace_;
    FaultHook faultHook_;
};
