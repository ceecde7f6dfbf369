#pragma once

#include <exception>
#include <string>

// What the exception being handled says, for a line in the log; call it only inside a catch.
inline std::string currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}
