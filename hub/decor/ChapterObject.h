#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::LobbyDecoration {

class AppearableObject;

// One furniture object of a chapter; its pieces animate in when it is bought.
class ChapterObject : public engine::Component {
public:
    int objectId = 0;
    std::vector<engine::Ref<AppearableObject>> arrObjects;

    int Id() const { return objectId; }
    void SetId(int id) { objectId = id; }
    // Shows or hides the object and its pieces at once.
    void ToggleObject(bool isOn);
    // Shows the object with the appear sound and each piece's appear animation.
    void Unlock();
};

}  // namespace Quillo::Minigame::LobbyDecoration
