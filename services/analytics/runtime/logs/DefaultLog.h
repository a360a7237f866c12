#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/runtime/logs/LogLevel.h"

namespace Corvid::Analytics::Runtime::Logs {

// Writes one report as a block of coloured rich-text lines to the engine's console.
class DefaultLog {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    LogLevel logLevel = LogLevel::Verbose;

    // The header line, then one "key : value" line per pair; an information line for Verbose, Debug and
    // Info, a warning for Warning, an error for Error, nothing for Assert and Message.
    void Log(const std::string& header, const Pairs& pairs);
    // Whether a block would be printed or captured now; a caller asks before building the pairs.
    bool Wanted() const;
    // "<color=...>[ text ]</color> ".
    static std::string GetColoredMessage(LogLevel level, const std::string& text);

private:
    std::string _stringBuilder;
};

}  // namespace Corvid::Analytics::Runtime::Logs
