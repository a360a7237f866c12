#pragma once

#include <vector>

#include "engine/ui/UiEvent.h"

namespace BosKE::Collections {

enum class UITransitionEventType {
    OnOpenStart = 0,
    OnOpenComplete = 1,
    OnCloseStart = 2,
    OnCloseComplete = 3
};

// A callback a transition runs at one of its moments.
struct TransitionEventEntry {
    UITransitionEventType eventType = UITransitionEventType::OnOpenStart;
    engine::UiEvent<> callback;
};

// Runs the callbacks of one moment in list order.
inline void RunTransitionEvents(const std::vector<TransitionEventEntry>& entries,
                                UITransitionEventType type) {
    auto copy = entries;  // a callback may change the list
    for (const auto& e : copy)
        if (e.eventType == type) e.callback.Invoke();
}

}  // namespace BosKE::Collections
