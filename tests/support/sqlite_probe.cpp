#include "sqlite_probe.h"

#include <sqlite3.h>

#include <cstring>

namespace {

sqlite3* lastConnection = nullptr;
bool rollbacksRefused = false;

int authorise(void* /*unused*/, int action, const char* detail, const char* /*unused*/,
              const char* /*unused*/, const char* /*unused*/) {
    const bool rollback =
        action == SQLITE_TRANSACTION && detail != nullptr && std::strcmp(detail, "ROLLBACK") == 0;
    return rollback && rollbacksRefused ? SQLITE_DENY : SQLITE_OK;
}

int watch(sqlite3* db, const char** /*error*/, const void* /*api*/) {
    lastConnection = db;
    sqlite3_set_authorizer(db, authorise, nullptr);
    return SQLITE_OK;
}

}  // namespace

void sqlite_probe::install() {
    // SQLite's hook takes any entry point as a function without arguments and registers one
    // entry point once, however often it is given.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
}

sqlite3* sqlite_probe::lastOpened() {
    return lastConnection;
}

void sqlite_probe::refuseRollbacks(bool refuse) {
    rollbacksRefused = refuse;
}
