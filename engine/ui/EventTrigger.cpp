#include "engine/ui/EventTrigger.h"

namespace engine {

UiEvent<BaseEventData&>& EventTrigger::Add(EventTriggerType type) {
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback;
}

void EventTrigger::Run(EventTriggerType type, BaseEventData& data) {
    // Callbacks may add entries; run the ones present now.
    size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) {
            UiEvent<BaseEventData&> copy = triggers[i].callback;
            copy.Invoke(data);
        }
}

}  // namespace engine
