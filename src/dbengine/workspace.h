#pragma once

#include <memory>
#include <string>
#include <vector>

class DBEngine;
class Database;

// Opens databases and carries transactions: a transaction of the workspace covers every
// database opened through it.
class Workspace {
public:
    explicit Workspace(DBEngine& engine) : engine_(engine) {}

    // Opens a database file. `exclusive` keeps other connections out for as long as it is
    // open; `connect` is the connect text, of which only an empty password (";pwd=") is
    // accepted, since the file format has no passwords.
    std::shared_ptr<Database> openDatabase(const std::string& path, bool exclusive, bool readOnly,
                                           const std::string& connect);

    void beginTrans();
    // `options` 0: commit with the engine's ordinary durability.
    void commitTrans(int options = 0);
    void rollback();

    // For DBEngine::idle: every open database finishes its pending work.
    void finishPendingWork();

private:
    std::vector<std::shared_ptr<Database>> openDatabases();

    DBEngine& engine_;
    // The workspace does not keep a database open: it ends with its last user.
    std::vector<std::weak_ptr<Database>> databases_;
    bool inTransaction_ = false;
};
