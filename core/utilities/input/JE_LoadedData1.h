#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Parvand::Editor {

// A loosely typed list of values: index, name, index, name, ...
struct JE_LoadedData1 {
    using Value = std::variant<long long, double, std::string>;
    std::vector<Value> native;

    // Writes every value to the debug log.
    void LogData() const;
    static std::string ToText(const Value& value);
    // An integer for a number or a numeric text; 0 (logged) otherwise.
    static int ToInt(const Value& value);
};

}  // namespace Parvand::Editor
