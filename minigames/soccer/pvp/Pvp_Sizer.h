#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace Pelican::VintorSoccer {

class Baller_SkinChanger;

enum class TypeSize : int { SHORT = 0, MEDIUM = 1, LONG = 2 };

// The body size of either match kicker: one look and one body collider per size, and the hair. The player
// shows its equipped look (with the hair a video granted), the opponent the hair and colour drawn for it.
class Pvp_Sizer : public engine::Component {
public:
    std::array<engine::Ref<Baller_SkinChanger>, 3> arrSkinChanger;
    std::array<engine::Ref<engine::SceneObject>, 3> arrVisuals;
    std::array<ColliderInfo, 3> arrColliderInfo{};
    bool isPlayer = true;
    engine::Ref<engine::BoxCollider2D> naturalCollider;
    std::function<void(engine::Vector3 at)> fxSmoke;
    TypeSize typeSize = TypeSize::SHORT;
    std::string currentHair;
    int currentColorIndex = 0;
    int currentHairIndex = 0;

    TypeSize CurrentTypeSize() const { return typeSize; }
    engine::BoxCollider2D* NaturalCollider() const { return naturalCollider.get(); }
    Baller_SkinChanger* CurrentSkinChanger() const {
        return arrSkinChanger[static_cast<size_t>(typeSize)].get();
    }

    void Init();
    void ChangeType(TypeSize size);
    void ApplyHair();
    // The opponent's stored hair and colour, shown at once.
    void TakeOpponentLook(int hairIndex, int colorIndex);

private:
    void Show(TypeSize size);
    void RefreshLook();
};

}  // namespace Pelican::VintorSoccer
