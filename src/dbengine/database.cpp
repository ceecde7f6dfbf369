#include "database.h"

#include "query_def.h"
#include "sqlite_connection.h"

Database::Database(const std::string& path, bool exclusive, bool readOnly)
    : connection_(std::make_shared<SqliteConnection>(path, exclusive, readOnly)) {}

Database::~Database() = default;

std::shared_ptr<QueryDef> Database::queryDef(const std::string& name) {
    return std::make_shared<QueryDef>(connection_, name);
}
