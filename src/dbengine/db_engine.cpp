#include "db_engine.h"

#include "db_error.h"
#include "workspace.h"

DBEngine& DBEngine::instance() {
    static DBEngine engine;
    return engine;
}

DBEngine::DBEngine() : defaultWorkspace_(std::make_unique<Workspace>()) {}
DBEngine::~DBEngine() = default;

Workspace& DBEngine::workspace(std::int16_t index) {
    if (index != 0) {
        throw DbError(DbError::kNoSuchWorkspace,
                      "no workspace with index " + std::to_string(index));
    }
    return *defaultWorkspace_;
}
