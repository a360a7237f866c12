#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace Pelican::VintorSoccer {

// Connects a button to a handler of its owner; the click does nothing once the owner is gone.
template <typename T>
void BindClick(engine::Button* button, T* owner, void (T::*handler)()) {
    if (!button || !owner) return;
    engine::Ref<T> self(owner);
    button->onClick.AddListener([self, handler] {
        if (T* o = self.get()) (o->*handler)();
    });
}

}  // namespace Pelican::VintorSoccer
