/*
 * Keeps a list of references to toggles and switches the others off when one reports that it is
 * on. Toggle::Set calls in here, while SetAllTogglesOff and EnsureValidState call back into the
 * toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t == toggle) return;
    toggles_.emplace_back(toggle);
}

// Also drops references whose toggle no longer exists.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; }),
                   toggles_.end());
}

// Returns a copy, so a listener that registers or unregisters toggles does not disturb a loop over
// the result.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t) out.push_back(t.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn_) continue;
        // Switch off directly: going through Set would consult the group again.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this, Set would switch the last toggle straight back on. The group's own setting
    // returns after the loop.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    auto list = toggles();
    // Goes through setIsOn, so listeners are told of the forced choice.
    if (!list.empty()) list.front()->setIsOn(true);
}

}  // namespace engine
