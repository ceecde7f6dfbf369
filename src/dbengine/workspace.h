#pragma once

#include <memory>
#include <string>
#include <vector>

class Database;

// Opens databases and carries transactions: a transaction of the workspace covers every
// database opened through it.
class Workspace {
public:
    // Opens a database file. `exclusive` keeps other connections out for as long as it is
    // open; `connect` is the connect text, of which only an empty password (";pwd=") is
    // accepted, since the file format has no passwords.
    std::shared_ptr<Database> openDatabase(const std::string& path, bool exclusive, bool readOnly,
                                           const std::string& connect);

    void beginTrans();
    // `options` 0: commit with the engine's ordinary durability.
    void commitTrans(int options = 0);
    void rollback();

private:
    std::vector<std::shared_ptr<Database>> openDatabases();

    // The workspace does not keep a database open: it ends with its last user.
    std::vector<std::weak_ptr<Database>> databases_;
    bool inTransaction_ = false;
};
