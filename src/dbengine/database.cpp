#include "database.h"

#include <sqlite3.h>

#include "db_engine.h"
#include "query_def.h"
#include "sqlite_call.h"

namespace {

// How long a statement waits for a lock that another connection holds before it fails:
// short, so that a file locked by another program never hangs the window for long.
constexpr int kLockWaitMs = 2000;

}  // namespace

Database::Database(DBEngine& engine, const std::string& path, bool exclusive, bool readOnly)
    : engine_(engine) {
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int opened = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    try {
        checkSqlite(db_, opened);
        sqlite3_busy_timeout(db_, kLockWaitMs);
        // Reading the schema proves that the file is a database and that no other program
        // holds it exclusively.
        exec("SELECT count(*) FROM sqlite_schema");
        if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
            throw DbError(DbError::kNotWritable, "the database file cannot be written: " + path);
        }
        // A commit is durable once it returns, even across a power loss.
        exec("PRAGMA synchronous = FULL");
        if (exclusive) {
            exec("PRAGMA locking_mode = EXCLUSIVE");
        }
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    for (const auto& [sql, statement] : compiled_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

std::shared_ptr<QueryDef> Database::queryDef(const std::string& name) {
    engine_.checkFault(DbOperation::LookUpQuery);
    return std::make_shared<QueryDef>(engine_, shared_from_this(), name);
}

sqlite3_stmt* Database::compile(const std::string& sql) {
    if (const auto kept = compiled_.find(sql); kept != compiled_.end()) {
        sqlite3_stmt* statement = kept->second;
        compiled_.erase(kept);
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    checkSqlite(db_, sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                        nullptr));
    return statement;
}

void Database::keepForReuse(const std::string& sql, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!compiled_.try_emplace(sql, statement).second) {
        sqlite3_finalize(statement);
    }
}

void Database::exec(const char* sql) {
    checkSqlite(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void Database::rollbackIfOpen() {
    // SQLite ends a transaction by itself after some failures; then there is nothing to undo.
    if (sqlite3_get_autocommit(db_) == 0) {
        exec("ROLLBACK");
    }
}

void Database::checkpoint() {
    exec("PRAGMA wal_checkpoint(PASSIVE)");
}
