/*
 * Formats a report as one block of coloured rich text and writes it to the engine log in a single
 * call. The block's level picks both the colour and the engine level, and a level with no engine
 * counterpart prints nothing. Log assembles the text in a member buffer that it clears on each
 * call.
 */
#include "services/analytics/runtime/logs/DefaultLog.h"

#include <optional>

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
        default:
            // Message ends up here, which gives the pair values in Log their grey.
            return "#BBBBBB";
    }
}

// Where a block of this level goes: an engine level, or nowhere for Assert and Message.
std::optional<engine::LogLevel> EngineLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
        case LogLevel::Debug:
        case LogLevel::Info:
            return engine::LogLevel::Info;
        case LogLevel::Warning:
            return engine::LogLevel::Warning;
        case LogLevel::Error:
            return engine::LogLevel::Error;
        default:
            return std::nullopt;
    }
}

void AppendColored(std::string& out, LogLevel level, const std::string& text) {
    out += "<color=";
    out += Colour(level);
    out += ">[ ";
    out += text;
    out += " ]</color> ";
}

}  // namespace

std::string DefaultLog::GetColoredMessage(LogLevel level, const std::string& text) {
    std::string out;
    AppendColored(out, level, text);
    return out;
}

bool DefaultLog::Wanted() const {
    std::optional<engine::LogLevel> level = EngineLevel(logLevel);
    // The engine is asked only when the level maps to one, so Assert and Message give false at
    // once.
    return level && engine::Log::Wants(*level);
}

void DefaultLog::Log(const std::string& header, const Pairs& pairs) {
    if (!Wanted()) return;
    _stringBuilder.clear();
    AppendColored(_stringBuilder, logLevel, header);
    for (const auto& [key, value] : pairs) {
        _stringBuilder += "\n<b>";
        AppendColored(_stringBuilder, logLevel, key);
        _stringBuilder += "</b> : ";
        // Values use the Message colour whatever the block's level, so they stand apart from the
        // header and keys.
        AppendColored(_stringBuilder, LogLevel::Message, value);
    }
    // Dereferencing is valid because Wanted has already returned false for levels without an
    // engine level.
    engine::Log::Write(*EngineLevel(logLevel), _stringBuilder);
}

}  // namespace Corvid::Analytics::Runtime::Logs
