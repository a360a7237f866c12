#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine::sdk {

// Where a remote-configuration value came from.
enum class ConfigValueSource {
    Static,   // the key has neither a remote value nor an in-app default: the value is empty
    Default,  // an in-app default handed to the backend
    Remote,   // fetched and activated
};

const char* ToString(ConfigValueSource source);

// One remote-configuration value: its text and its source, with typed readings of the text.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ConfigValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ConfigValueSource Source() const { return source_; }
    // "1", "true", "t", "yes", "y" and "on" in any letter case are true; every other text is false.
    bool BooleanValue() const;
    // The whole text (surrounding blanks allowed) as a 64-bit integer; nullopt for a fraction or other text.
    std::optional<int64_t> TryLong() const;
    std::optional<double> TryDouble() const;
    int64_t LongValue() const { return TryLong().value_or(0); }
    double DoubleValue() const { return TryDouble().value_or(0.0); }

private:
    std::string text_;
    ConfigValueSource source_ = ConfigValueSource::Static;
};

}  // namespace engine::sdk
