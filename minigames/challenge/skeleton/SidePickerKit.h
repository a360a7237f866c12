#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
namespace Pelican {
class UIChooseItem;
}
class UILeftMove;

namespace Challenge {

// A vertical picker (its choice is the game manager's numChooseVertical) in a panel at the right edge that
// slides out of the way on its button or when play starts (UILeftMove). The sliding panel is what CHALLENGE
// hides.
struct SidePickerKit {
    static Pelican::UIChooseItem* Build(engine::SceneObject* canvas, const std::vector<std::string>& icons,
                                        const std::vector<bool>& videoLocked, const std::string& videoKey,
                                        const std::vector<std::string>& backgrounds, UILeftMove*& slide);
};

}  // namespace Challenge
