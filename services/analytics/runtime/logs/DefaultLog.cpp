/*
 * Builds a report as rich text in one reused string buffer, then sends it to the engine console in
 * a single call. The public logLevel field colours the header and keys and picks the console
 * channel, so it must be set before Log is called.
 */
#include "services/analytics/runtime/logs/DefaultLog.h"

#include "engine/core/Log.h"

namespace Corvid::Analytics::Runtime::Logs {
namespace {

const char* Colour(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "white";
        case LogLevel::Debug:
            return "#4DB6AC";
        case LogLevel::Info:
            return "#1E88E5";
        case LogLevel::Warning:
            return "#FBC02D";
        case LogLevel::Error:
            return "#E53935";
        case LogLevel::Assert:
            return "#8E24AA";
        // Message lands here, which gives values their neutral grey.
        default:
            return "#BBBBBB";
    }
}

}  // namespace

std::string DefaultLog::GetColoredMessage(LogLevel level, const std::string& text) {
    return std::string("<color=") + Colour(level) + ">[ " + text + " ]</color> ";
}

void DefaultLog::Log(const std::string& header, const Pairs& pairs) {
    // The buffer outlives the call, so without this the previous report would be printed again.
    _stringBuilder.clear();
    _stringBuilder += GetColoredMessage(logLevel, header);
    for (const auto& [key, value] : pairs) {
        _stringBuilder += '\n';
        _stringBuilder += "<b>";
        _stringBuilder += GetColoredMessage(logLevel, key);
        _stringBuilder += "</b> : ";
        // Values keep the Message colour whatever the severity: at Error the key is #E53935 and
        // its value #BBBBBB.
        _stringBuilder += GetColoredMessage(LogLevel::Message, value);
    }
    switch (logLevel) {
        case LogLevel::Verbose:
        case LogLevel::Debug:
        case LogLevel::Info:
            engine::Log::Info(_stringBuilder);
            break;
        case LogLevel::Warning:
            engine::Log::Warning(_stringBuilder);
            break;
        case LogLevel::Error:
            engine::Log::Error(_stringBuilder);
            break;
        default:
            break;
    }
}

}  // namespace Corvid::Analytics::Runtime::Logs
