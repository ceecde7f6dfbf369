#include "workspace.h"

#include <algorithm>
#include <cctype>

#include "database.h"
#include "db_error.h"
#include "sqlite_connection.h"

namespace {

// The connect text is a list of ";key=value" pairs; of them only an empty password can be
// honoured.
void checkConnectText(const std::string& connect) {
    std::string lower(connect.size(), ' ');
    std::transform(connect.begin(), connect.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t at = lower.find("pwd="); at != std::string::npos;
         at = lower.find("pwd=", at + 1)) {
        const bool startsPair = at == 0 || lower[at - 1] == ';';
        const std::size_t valueStart = at + 4;
        if (startsPair && valueStart < lower.size() && lower[valueStart] != ';') {
            throw DbError(DbError::kPasswordNotSupported,
                          "database passwords are not supported by this engine");
        }
    }
}

}  // namespace

std::shared_ptr<Database> Workspace::openDatabase(const std::string& path, bool exclusive,
                                                  bool readOnly, const std::string& connect) {
    checkConnectText(connect);
    auto database = std::make_shared<Database>(path, exclusive, readOnly);
    std::erase_if(databases_, [](const auto& weak) { return weak.expired(); });
    databases_.push_back(database);
    return database;
}

std::vector<std::shared_ptr<Database>> Workspace::openDatabases() {
    std::vector<std::shared_ptr<Database>> open;
    for (const auto& weak : databases_) {
        if (auto database = weak.lock()) {
            open.push_back(std::move(database));
        }
    }
    return open;
}

void Workspace::beginTrans() {
    if (inTransaction_) {
        throw DbError(DbError::kTransactionState, "a transaction is already open");
    }
    auto databases = openDatabases();
    for (std::size_t i = 0; i < databases.size(); ++i) {
        try {
            databases[i]->connection_->begin();
        } catch (...) {
            for (std::size_t j = 0; j < i; ++j) {
                databases[j]->connection_->rollbackIfOpen();
            }
            throw;
        }
    }
    inTransaction_ = true;
}

void Workspace::commitTrans(int /*options*/) {
    if (!inTransaction_) {
        throw DbError(DbError::kTransactionState, "no transaction is open");
    }
    for (const auto& database : openDatabases()) {
        database->connection_->exec("COMMIT");
    }
    inTransaction_ = false;
}

void Workspace::rollback() {
    if (!inTransaction_) {
        throw DbError(DbError::kTransactionState, "no transaction is open");
    }
    for (const auto& database : openDatabases()) {
        database->connection_->rollbackIfOpen();
    }
    inTransaction_ = false;
}
