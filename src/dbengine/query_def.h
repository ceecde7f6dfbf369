#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db_value.h"

class Database;
class DBEngine;
struct sqlite3_stmt;

// A stored query looked up by name: its SQL, prepared, and its declared parameters.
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

    QueryDef(DBEngine& engine, std::shared_ptr<Database> database, const std::string& name);
    ~QueryDef();
    QueryDef(const QueryDef&) = delete;
    QueryDef& operator=(const QueryDef&) = delete;

    // The parameter of that name (matched without regard to case).
    Parameter& parameter(const std::string& name);
    // Runs the query with its parameters; the changes lie within any open transaction.
    void execute();
    void close();

private:
    void checkOpen() const;

    DBEngine& engine_;
    std::shared_ptr<Database> database_;  // kept open while the query lives
    std::string sql_;
    sqlite3_stmt* statement_ = nullptr;
    std::vector<Parameter> parameters_;
};
