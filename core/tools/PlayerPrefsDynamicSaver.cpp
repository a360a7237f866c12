/*
 * Writes an integer preference taken from two text fields when the save button is clicked. Awake
 * registers the click listener and OnDestroy removes it. A click trims the key, parses the value
 * and reaches SaveToPrefs only if both are usable; otherwise it logs an error and leaves the
 * preferences alone.
 */
#include "core/tools/PlayerPrefsDynamicSaver.h"

#include <charconv>

#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace {

std::string Trim(const std::string& s) {
    const char* space = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(space);
    // Text made only of white space becomes empty, which both callers reject.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(space);
    return s.substr(b, e - b + 1);
}

bool ParseInt32(const std::string& raw, int& out) {
    std::string text = Trim(raw);
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first: " +12 "
    // gives 12.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed and fit an int: "12a" stops early and "3000000000"
    // overflows, so both are refused.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void PlayerPrefsDynamicSaver::Awake() {
    if (!saveButton) return;
    // Remembers which button holds the listener, so OnDestroy removes it from that one even if
    // saveButton is reassigned.
    registeredOn_ = saveButton;
    listener_ = saveButton->onClick.AddListener([this] { OnSaveButtonClicked(); });
}

void PlayerPrefsDynamicSaver::OnDestroy() {
    if (registeredOn_) registeredOn_->onClick.RemoveListener(listener_);
    registeredOn_ = nullptr;
}

void PlayerPrefsDynamicSaver::OnSaveButtonClicked() {
    if (!Tools::DeveloperMode::Require("The preference writer")) return;
    std::string key = Trim(keyInputField ? keyInputField->text() : std::string());
    std::string valueText = valueInputField ? valueInputField->text() : std::string();
    if (key.empty()) {
        engine::Log::Error("<color=red>[Error]</color> Tên Key không được để trống!");
        return;
    }
    int value = 0;
    if (!ParseInt32(valueText, value)) {
        engine::Log::Error("<color=yellow>[Warning]</color> Giá trị nhập vào phải là số nguyên!");
        return;
    }
    SaveToPrefs(key, value);
}

void PlayerPrefsDynamicSaver::SaveToPrefs(const std::string& key, int value) {
    // Checked here as well because this method is public and can be called without a click.
    if (!Tools::DeveloperMode::Require("The preference writer")) return;
    auto& prefs = engine().prefs();
    prefs.SetInt(key, value);
    prefs.Save();
    engine::Log::Info("<color=cyan>[System]</color> Đã lưu thành công: <b>" + key +
                      "</b> = " + std::to_string(value));
}
