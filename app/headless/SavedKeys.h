#pragma once

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace app {

// The saved keys as a play script reads and writes them: values as text, whatever their stored type.
struct SavedKeys {
    // The stored value as text ("7", "0.5", "two words"); nothing when the key is not saved.
    static std::optional<std::string> ValueText(const engine::PreferenceStore& prefs, const std::string& key);
    // "int", "float" or "text".
    static const char* TypeName(const engine::PreferenceStore& prefs, const std::string& key);
    // Whether a stored value shows the wanted text (numbers compare by value).
    static bool Matches(const std::string& have, const std::string& want);
    // Stores the value: in the key's own type when it is saved (false, with why, when the text does not
    // fit that type), else as a whole number, a number or a text, whichever the text reads as.
    static bool Set(engine::PreferenceStore& prefs, const std::string& key, const std::string& value,
                    std::string& why);
};

}  // namespace app
