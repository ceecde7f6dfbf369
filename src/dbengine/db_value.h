#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value handed to a stored query's parameter; the engine converts it to the parameter's
// declared type. Texts are UTF-8.
using DbValue = std::variant<std::int64_t, std::string>;
