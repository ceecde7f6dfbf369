#pragma once

#include <stdexcept>
#include <string>

// A failed engine operation: the engine's own code (SQLite's result code, or one of the
// engine's codes below) and message. Callers decide what, if anything, the operator sees.
class DbError : public std::runtime_error {
public:
    // Codes of the engine's own checks, outside SQLite's range of result codes.
    enum EngineCode : int {
        kNoSuchWorkspace = 1000,
        kNotWritable,
        kPasswordNotSupported,
        kNoSuchQuery,
        kNoSuchParameter,
        kBadParameterValue,
        kParameterNotSet,
        kQueryClosed,
        kTransactionState,
    };

    DbError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};
