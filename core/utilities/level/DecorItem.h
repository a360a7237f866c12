#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// A decoration object as placed in a room: its name, picture and whether it is unlocked.
class DecorItem : public engine::Component {
public:
    std::string name;
    engine::Ref<engine::Image> image;
    bool isUnlocked = false;
};
