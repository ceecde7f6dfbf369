#include "query_def.h"

#include <sqlite3.h>
#include <strings.h>

#include <charconv>
#include <limits>

#include "db_engine.h"
#include "sqlite_call.h"

namespace {

// The stored queries and their declared parameters live in two tables of the file itself.
constexpr const char* kQuerySql = "SELECT Sql FROM StoredQueries WHERE Name = ?1";
constexpr const char* kParametersSql =
    "SELECT Name, Type FROM StoredQueryParameters WHERE QueryName = ?1 ORDER BY Position";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        checkSqlite(db, sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindText(int index, const std::string& text) {
        checkSqlite(db_, sqlite3_bind_text(statement_, index, text.data(),
                                           static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    bool step() {
        const int result = sqlite3_step(statement_);
        checkSqlite(db_, result);
        return result == SQLITE_ROW;
    }
    std::string text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

QueryDef::ParameterType parseType(const std::string& name, const std::string& type) {
    if (strcasecmp(type.c_str(), "Long") == 0) {
        return QueryDef::ParameterType::Long;
    }
    if (strcasecmp(type.c_str(), "Text") == 0) {
        return QueryDef::ParameterType::Text;
    }
    throw DbError(DbError::kBadParameterValue,
                  "parameter " + name + " has an unknown declared type: " + type);
}

DbError badValue(const std::string& name) {
    return DbError(DbError::kBadParameterValue,
                   "the value does not convert to the type of parameter " + name);
}

std::int64_t toLong(const std::string& name, const DbValue& value) {
    std::int64_t number = 0;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        number = *whole;
    } else {
        const auto& text = std::get<std::string>(value);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            throw badValue(name);
        }
    }
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        throw badValue(name);
    }
    return number;
}

std::string toText(const DbValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*whole);
    }
    return std::get<std::string>(value);
}

}  // namespace

void QueryDef::Parameter::setValue(const DbValue& value) {
    value_ = type_ == ParameterType::Long ? DbValue(toLong(name_, value)) : DbValue(toText(value));
}

QueryDef::QueryDef(DBEngine& engine, sqlite3* db, const std::string& name)
    : engine_(engine), db_(db) {
    std::string sql;
    {
        Statement query(db, kQuerySql);
        query.bindText(1, name);
        if (!query.step()) {
            throw DbError(DbError::kNoSuchQuery, "no stored query named " + name);
        }
        sql = query.text(0);
    }
    Statement parameters(db, kParametersSql);
    parameters.bindText(1, name);
    while (parameters.step()) {
        const std::string parameterName = parameters.text(0);
        parameters_.emplace_back(parameterName, parseType(parameterName, parameters.text(1)));
    }
    checkSqlite(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr));
    // Every placeholder of the SQL must be a declared parameter, and the reverse.
    const int placeholders = sqlite3_bind_parameter_count(statement_);
    bool consistent = placeholders == static_cast<int>(parameters_.size());
    for (const auto& parameter : parameters_) {
        consistent = consistent &&
                     sqlite3_bind_parameter_index(statement_, (":" + parameter.name()).c_str()) > 0;
    }
    if (!consistent) {
        sqlite3_finalize(statement_);
        throw DbError(DbError::kNoSuchParameter,
                      "stored query " + name + " does not match its declared parameters");
    }
}

QueryDef::~QueryDef() { sqlite3_finalize(statement_); }

void QueryDef::checkOpen() const {
    if (statement_ == nullptr) {
        throw DbError(DbError::kQueryClosed, "the stored query is closed");
    }
}

QueryDef::Parameter& QueryDef::parameter(const std::string& name) {
    engine_.checkFault(DbOperation::SetParameter);
    checkOpen();
    for (auto& parameter : parameters_) {
        if (strcasecmp(parameter.name().c_str(), name.c_str()) == 0) {
            return parameter;
        }
    }
    throw DbError(DbError::kNoSuchParameter, "the stored query has no parameter " + name);
}

void QueryDef::execute() {
    engine_.checkFault(DbOperation::Execute);
    checkOpen();
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    for (const auto& parameter : parameters_) {
        if (!parameter.value()) {
            throw DbError(DbError::kParameterNotSet, "parameter " + parameter.name() + " has no value");
        }
        const int index = sqlite3_bind_parameter_index(statement_, (":" + parameter.name()).c_str());
        if (const auto* whole = std::get_if<std::int64_t>(&*parameter.value())) {
            checkSqlite(db_, sqlite3_bind_int64(statement_, index, *whole));
        } else {
            const auto& text = std::get<std::string>(*parameter.value());
            checkSqlite(db_, sqlite3_bind_text(statement_, index, text.data(),
                                               static_cast<int>(text.size()), SQLITE_TRANSIENT));
        }
    }
    const int result = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    checkSqlite(db_, result);
}

void QueryDef::close() {
    engine_.checkFault(DbOperation::CloseQuery);
    checkOpen();
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}
