#include "sqlite_connection.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "file_access.h"
#include "sqlite_call.h"

namespace {

// How long a statement waits for a lock that another connection holds before it fails:
// short, so that a file locked by another program never hangs the window for long.
constexpr int kLockWaitMs = 2000;

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, bool exclusive, bool readOnly) {
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (const int opened = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
        opened != SQLITE_OK) {
        const std::string why = whyUnopened(path, sqlite3_errmsg(db_));
        close();
        throw DbError(opened, why);
    }
    try {
        setUp(path, exclusive, readOnly);
    } catch (const DbError& error) {
        abandon();
        // The engine's own refusals name what they refuse; SQLite's messages name nothing.
        if (error.code() == DbError::kNotWritable) {
            throw;
        }
        throw DbError(error.code(),
                      "the database file cannot be opened: " + path + " (" + error.what() + ")");
    } catch (...) {
        abandon();
        throw;
    }
}

void SqliteConnection::setUp(const std::string& path, bool exclusive, bool readOnly) {
    // SQLite keeps its journal, log and index beside the file it opened, past any link.
    const std::string opened = sqlite3_db_filename(db_, "main");
    // Judged before anything is read: reading a write-ahead file makes its log and index beside
    // it.
    if (!readOnly) {
        if (const auto why = whyUnwritable(path, opened, sqlite3_db_readonly(db_, "main") == 1)) {
            throw DbError(DbError::kNotWritable, *why);
        }
    }
    sqlite3_busy_timeout(db_, kLockWaitMs);
    // Reading the schema proves that the file is a database and that no other program holds it
    // exclusively. Nothing here writes to the file.
    exec("SELECT count(*) FROM sqlite_schema");
    // SQLite takes an empty file for an empty database, which it would start writing at the
    // first change; a database made ready for use is never empty.
    if (pageCount() == 0) {
        throw DbError(SQLITE_NOTADB, "the file is empty, not a database");
    }
    if (!readOnly) {
        keepTheRollbackJournal();
        // Last, once nothing else refuses the file, as the trial makes a file in the folder.
        if (const auto why = whyTheFolderTakesNoFile(opened)) {
            throw DbError(DbError::kNotWritable, *why);
        }
    }
    // A commit is on the disk once it returns, even across a power loss. The setting belongs to
    // the connection: a file cannot carry it.
    exec("PRAGMA synchronous = FULL");
    if (exclusive) {
        exec("PRAGMA locking_mode = EXCLUSIVE");
    }
}

void SqliteConnection::abandon() {
    // A refused file is not written, and its write-ahead log may be another program's.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

std::int64_t SqliteConnection::pageCount() {
    const Statement count(*this, "PRAGMA page_count");
    checkSqlite(db_, sqlite3_step(count.get()));
    return sqlite3_column_int64(count.get(), 0);
}

void SqliteConnection::keepTheRollbackJournal() {
    // With the rollback journal every commit lands in the file itself, and SQLite notices a
    // file deleted or replaced under it. The mode is kept in the file, and leaving write-ahead
    // mode moves the commits that the log holds into it; that needs the file to itself, so it
    // fails while another program has a write-ahead file open.
    const Statement journalMode(*this, "PRAGMA journal_mode = DELETE");
    checkSqlite(db_, sqlite3_step(journalMode.get()));
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journalMode.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "delete") {
        throw DbError(SQLITE_BUSY, "another program has it open in write-ahead mode");
    }
}

SqliteConnection::~SqliteConnection() {
    close();
}

void SqliteConnection::close() {
    for (const auto& [sql, statement] : compiled_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

void SqliteConnection::exec(const char* sql) {
    checkSqlite(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void SqliteConnection::begin() {
    exec(sqlite3_db_readonly(db_, "main") == 1 ? "BEGIN" : "BEGIN IMMEDIATE");
}

void SqliteConnection::rollbackIfOpen() {
    if (sqlite3_get_autocommit(db_) == 0) {
        exec("ROLLBACK");
    }
}

sqlite3_stmt* SqliteConnection::compile(const std::string& sql) {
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

void SqliteConnection::keepForReuse(const std::string& sql, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!compiled_.try_emplace(sql, statement).second) {
        sqlite3_finalize(statement);
    }
}

SqliteConnection::Statement::Statement(SqliteConnection& connection, const std::string& sql)
    : connection_(connection), sql_(sql), statement_(connection.compile(sql)) {}

SqliteConnection::Statement::~Statement() {
    connection_.keepForReuse(sql_, statement_);
}
