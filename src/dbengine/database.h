#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class DBEngine;
class QueryDef;
struct sqlite3;
struct sqlite3_stmt;

// An open database file. Its stored queries are looked up by name at each use.
class Database : public std::enable_shared_from_this<Database> {
public:
    Database(DBEngine& engine, const std::string& path, bool exclusive, bool readOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The stored query of that name (matched without regard to case), ready to take its
    // parameters and run.
    std::shared_ptr<QueryDef> queryDef(const std::string& name);

private:
    friend class Workspace;
    friend class QueryDef;
    void exec(const char* sql);
    void rollbackIfOpen();
    void checkpoint();

    // Compiled statements are kept for reuse: a stored query is looked up afresh for every
    // stored voucher, and compiling its SQL each time would cost more than running it.
    sqlite3_stmt* compile(const std::string& sql);
    void keepForReuse(const std::string& sql, sqlite3_stmt* statement);

    DBEngine& engine_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> compiled_;
};
