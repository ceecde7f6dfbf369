#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db_error.h"
#include "db_value.h"

class SqliteConnection;

// A stored query looked up by name: its SQL and its declared parameters, read from the
// file's catalogue. The SQL is compiled when the query runs, so a fault in it, or in the
// tables it names, is a failure to run.
class QueryDef {
public:
    enum class ParameterType { Long, Text };

    class Parameter {
    public:
        Parameter(std::string name, ParameterType type) : name_(std::move(name)), type_(type) {}
        const std::string& name() const { return name_; }
        ParameterType type() const { return type_; }
        const std::optional<DbValue>& value() const { return value_; }
        // Takes the value converted to the declared type, or fails and keeps the old one.
        void setValue(const DbValue& value);

    private:
        std::string name_;
        ParameterType type_;
        std::optional<DbValue> value_;
    };

    QueryDef(std::shared_ptr<SqliteConnection> connection, const std::string& name);
    QueryDef(const QueryDef&) = delete;
    QueryDef& operator=(const QueryDef&) = delete;

    // The parameter of that name (matched without regard to case).
    Parameter& parameter(const std::string& name);
    // Runs the query with its parameters; the changes lie within any open transaction. Fails
    // when a placeholder of the SQL is no declared parameter, or the reverse.
    void execute();
    void close();

private:
    void checkOpen() const;
    DbError mismatch() const;

    std::shared_ptr<SqliteConnection> connection_;  // kept open while the query lives
    std::string name_;
    std::string sql_;
    std::vector<Parameter> parameters_;
    bool open_ = true;
};
