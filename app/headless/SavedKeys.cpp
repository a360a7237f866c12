/*
 * Moves saved values between the preference store and script text. The stored type of a key steers
 * reading and writing, so a script cannot change the type of a saved key through Set. ScriptText
 * does the parsing, both for storing a value and for comparing two of them.
 */
#include "app/headless/SavedKeys.h"

#include <cmath>
#include <sstream>

#include "app/headless/ScriptText.h"
#include "engine/storage/PreferenceStore.h"

namespace app {

namespace {

using ValueType = engine::PreferenceStore::ValueType;

ValueType TypeOf(const engine::PreferenceStore& prefs, const std::string& key) {
    return prefs.TypeOf(key);
}

}  // namespace

std::optional<std::string> SavedKeys::ValueText(const engine::PreferenceStore& prefs,
                                                const std::string& key) {
    switch (TypeOf(prefs, key)) {
        case ValueType::None:
            return std::nullopt;
        case ValueType::Int:
            return std::to_string(prefs.GetInt(key));
        case ValueType::Float: {
            // The stream writes six significant digits by default, so a stored 0.1f reads as "0.1"
            // and not as its longer binary value.
            std::ostringstream f;
            f << prefs.GetFloat(key);
            return f.str();
        }
        case ValueType::Text:
            return prefs.GetString(key);
    }
    return std::nullopt;
}

const char* SavedKeys::TypeName(const engine::PreferenceStore& prefs, const std::string& key) {
    switch (TypeOf(prefs, key)) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::Text:
            return "text";
        case ValueType::None:
            break;
    }
    return "none";
}

bool SavedKeys::Matches(const std::string& have, const std::string& want) {
    if (have == want) return true;
    // Equal text has matched by now, so this lets "0.5" match "0.50". The stored type plays no
    // part: a saved text "1.0" matches "1" too.
    auto a = ScriptText::Number(have), b = ScriptText::Number(want);
    return a && b && std::fabs(*a - *b) < 1e-4;
}

bool SavedKeys::Set(engine::PreferenceStore& prefs, const std::string& key, const std::string& value,
                    std::string& why) {
    std::optional<int> whole = ScriptText::Integer(value);
    std::optional<double> number = ScriptText::Number(value);
    switch (TypeOf(prefs, key)) {
        case ValueType::Int:
            if (!whole) {
                why = "the key " + key + " holds a whole number, not \"" + value + "\"";
                return false;
            }
            prefs.SetInt(key, *whole);
            return true;
        case ValueType::Float:
            if (!number) {
                why = "the key " + key + " holds a number, not \"" + value + "\"";
                return false;
            }
            prefs.SetFloat(key, static_cast<float>(*number));
            return true;
        case ValueType::Text:
            prefs.SetString(key, value);
            return true;
        case ValueType::None:
            break;
    }
    // Only an unsaved key gets here. The whole number goes first because "7" parses as both: "7"
    // becomes an int, "0.5" a float and "two words" a text. Digits too large for an int, such as
    // 3000000000, are stored as a float.
    if (whole)
        prefs.SetInt(key, *whole);
    else if (number)
        prefs.SetFloat(key, static_cast<float>(*number));
    else
        prefs.SetString(key, value);
    return true;
}

}  // namespace app
