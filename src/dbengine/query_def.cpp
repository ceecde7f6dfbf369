#include "query_def.h"

#include <sqlite3.h>
#include <strings.h>

#include <charconv>
#include <limits>
#include <utility>

#include "sqlite_call.h"
#include "sqlite_connection.h"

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

QueryDef::QueryDef(std::shared_ptr<SqliteConnection> connection, const std::string& name)
    : connection_(std::move(connection)), name_(name) {
    sqlite3* db = connection_->handle();
    const SqliteConnection::Statement catalogue(*connection_, kCatalogueSql);
    sqlite3_stmt* rows = catalogue.get();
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
            parameters_.emplace_back(parameterName, parseType(parameterName, columnText(rows, 2)));
        }
    }
    checkSqlite(db, step);
}

void QueryDef::checkOpen() const {
    if (!open_) {
        throw DbError(DbError::kQueryClosed, "the stored query is closed");
    }
}

QueryDef::Parameter& QueryDef::parameter(const std::string& name) {
    checkOpen();
    for (auto& parameter : parameters_) {
        if (strcasecmp(parameter.name().c_str(), name.c_str()) == 0) {
            return parameter;
        }
    }
    throw DbError(DbError::kNoSuchParameter, "the stored query has no parameter " + name);
}

void QueryDef::execute() {
    checkOpen();
    sqlite3* db = connection_->handle();
    const SqliteConnection::Statement compiled(*connection_, sql_);
    sqlite3_stmt* statement = compiled.get();
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters_.size())) {
        throw mismatch();
    }
    for (const auto& parameter : parameters_) {
        const int index = sqlite3_bind_parameter_index(statement, (":" + parameter.name()).c_str());
        if (index == 0) {
            throw mismatch();
        }
        if (!parameter.value()) {
            throw DbError(DbError::kParameterNotSet,
                          "parameter " + parameter.name() + " has no value");
        }
        if (const auto* whole = std::get_if<std::int64_t>(&*parameter.value())) {
            checkSqlite(db, sqlite3_bind_int64(statement, index, *whole));
        } else {
            const auto& text = std::get<std::string>(*parameter.value());
            checkSqlite(db, sqlite3_bind_text(statement, index, text.data(),
                                              static_cast<int>(text.size()), SQLITE_TRANSIENT));
        }
    }
    checkSqlite(db, sqlite3_step(statement));
}

DbError QueryDef::mismatch() const {
    return DbError(DbError::kNoSuchParameter,
                   "stored query " + name_ + " does not match its declared parameters");
}

void QueryDef::close() {
    checkOpen();
    open_ = false;
}
