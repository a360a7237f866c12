#pragma once

#include "engine/scene/Component.h"

namespace Challenge::PushSpring {

// Marks the object that holds the push spring's levels; it does nothing of its own.
class LevelAll : public engine::Component {};

}  // namespace Challenge::PushSpring
