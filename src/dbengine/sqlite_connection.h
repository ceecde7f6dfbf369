#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// One SQLite connection to an existing database file, with the statements it has compiled
// kept for reuse: a stored query is looked up and run afresh for every stored row, and
// compiling its SQL each time would cost more than running it.
class SqliteConnection {
public:
    // Fails for a missing file, an empty one, one that is no SQLite database, one held
    // exclusively by another program, and, unless `readOnly`, one that the user cannot write,
    // as the file system answers, or whose folder cannot take its journal. The message names
    // the path and why; for what cannot be written, everything that cannot. It writes nothing
    // to a file that it refuses, leaves nothing beside it, and sets one that it opens to write
    // to the rollback journal.
    SqliteConnection(const std::string& path, bool exclusive, bool readOnly);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const char* sql);
    // Begins a transaction. A connection that can write takes the write lock at once, so that
    // a file locked by another program fails here and not halfway through; a read-only one
    // leaves the lock to the connection that writes.
    void begin();
    // SQLite ends a transaction by itself after some failures; then there is nothing to undo.
    void rollbackIfOpen();

    // A compiled statement lent for one run; it goes back to the connection, reset and with
    // its bindings cleared, when the loan ends.
    class Statement {
    public:
        Statement(SqliteConnection& connection, const std::string& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        sqlite3_stmt* get() const { return statement_; }

    private:
        SqliteConnection& connection_;
        std::string sql_;
        sqlite3_stmt* statement_;
    };

    sqlite3* handle() const { return db_; }

private:
    void setUp(const std::string& path, bool exclusive, bool readOnly);
    // Closes a connection that the constructor refuses, without moving a log into the file.
    void abandon();
    std::int64_t pageCount();
    // Fails for a write-ahead file that another program has open.
    void keepTheRollbackJournal();
    void close();
    sqlite3_stmt* compile(const std::string& sql);
    void keepForReuse(const std::string& sql, sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> compiled_;
};
