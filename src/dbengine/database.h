#pragma once

#include <memory>
#include <string>

class QueryDef;
class SqliteConnection;

// An open database file. Its stored queries are looked up by name at each use.
class Database {
public:
    Database(const std::string& path, bool exclusive, bool readOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The stored query of that name (matched without regard to case), ready to take its
    // parameters and run.
    std::shared_ptr<QueryDef> queryDef(const std::string& name);

private:
    friend class Workspace;  // runs its transactions on the connection

    // Shared with the stored queries looked up here, which keep the file open while they live.
    std::shared_ptr<SqliteConnection> connection_;
};
