#include "query_def.h"

#include <sqlite3.h>
#include <strings.h>

#include <charconv>
#include <limits>
#include <utility>

#include "database.h"
#include "db_engine.h"
#include "sqlite_call.h"

namespace {

// The stored queries and their declared parameters live in two tables of the file itself.
constexpr const char* kCatalogueSql =
    "SELECT q.Sql, p.Name, p.Type FROM StoredQueries q "
    "LEFT JOIN StoredQueryParameters p ON p.QueryName = q.Name "
    "WHERE q.Name = ?1 ORDER BY p.Position";

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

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

QueryDef::QueryDef(DBEngine& engine, std::shared_ptr<Database> database, const std::string& name)
    : engine_(engine), database_(std::move(database)) {
    sqlite3* db = database_->db_;
    {
        // The catalogue's statement goes back to the database however the reading ends.
        struct Borrowed {
            Database& database;
            sqlite3_stmt* statement;
            ~Borrowed() { database.keepForReuse(kCatalogueSql, statement); }
        } catalogue{*database_, database_->compile(kCatalogueSql)};
        sqlite3_stmt* rows = catalogue.statement;
        checkSqlite(db, sqlite3_bind_text(rows, 1, name.data(), static_cast<int>(name.size()),
                                          SQLITE_TRANSIENT));
        int step = sqlite3_step(rows);
        if (step == SQLITE_DONE) {
            throw DbError(DbError::kNoSuchQuery, "no stored query named " + name);
        }
        for (; step == SQLITE_ROW; step = sqlite3_step(rows)) {
            sql_ = columnText(rows, 0);
            if (sqlite3_column_type(rows, 1) != SQLITE_NULL) {
                const std::string parameterName = columnText(rows, 1);
                parameters_.emplace_back(parameterName,
                                         parseType(parameterName, columnText(rows, 2)));
            }
        }
        checkSqlite(db, step);
    }
    statement_ = database_->compile(sql_);
    // Every placeholder of the SQL must be a declared parameter, and the reverse.
    const int placeholders = sqlite3_bind_parameter_count(statement_);
    bool consistent = placeholders == static_cast<int>(parameters_.size());
    for (const auto& parameter : parameters_) {
        consistent = consistent &&
                     sqlite3_bind_parameter_index(statement_, (":" + parameter.name()).c_str()) > 0;
    }
    if (!consistent) {
        database_->keepForReuse(sql_, std::exchange(statement_, nullptr));
        throw DbError(DbError::kNoSuchParameter,
                      "stored query " + name + " does not match its declared parameters");
    }
}

QueryDef::~QueryDef() {
    if (statement_ != nullptr) {
        database_->keepForReuse(sql_, statement_);
    }
}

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
            throw DbError(DbError::kParameterNotSet,
                          "parameter " + parameter.name() + " has no value");
        }
        const int index =
            sqlite3_bind_parameter_index(statement_, (":" + parameter.name()).c_str());
        if (const auto* whole = std::get_if<std::int64_t>(&*parameter.value())) {
            checkSqlite(database_->db_, sqlite3_bind_int64(statement_, index, *whole));
        } else {
            const auto& text = std::get<std::string>(*parameter.value());
            checkSqlite(database_->db_,
                        sqlite3_bind_text(statement_, index, text.data(),
                                          static_cast<int>(text.size()), SQLITE_TRANSIENT));
        }
    }
    const int result = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    checkSqlite(database_->db_, result);
}

void QueryDef::close() {
    engine_.checkFault(DbOperation::CloseQuery);
    checkOpen();
    database_->keepForReuse(sql_, std::exchange(statement_, nullptr));
}
