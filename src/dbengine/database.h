#pragma once

#include <memory>
#include <string>

class DBEngine;
class QueryDef;
struct sqlite3;

// An open database file. Its stored queries are looked up by name at each use.
class Database {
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
    void exec(const char* sql);
    void rollbackIfOpen();
    void checkpoint();

    DBEngine& engine_;
    sqlite3* db_ = nullptr;
};
