#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot::Ranking {

// One numbered rank slot: tapped once to place the drawn character there.
class RankingSlot : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objIcon;
    engine::Ref<engine::Image> slotImage;
    engine::Ref<engine::Image> imgTop;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> txtSlotText;
    // The rank number's jolt, played when a character is placed.
    engine::Ref<engine::TweenAnimation> doMoveText;
    engine::Ref<engine::Text> txtName;
    bool IsUsed = false;

    void Init(int defaultText, std::function<void()> onClick);
    void SetCharacterImage(const std::string& characterSprite, const std::string& name);
    void SetTop(const std::string& spriteTop);
    void SetUsed() { IsUsed = true; }
    void Disable();
    void Enable();
};

}  // namespace TobiRK::Minigame::BrainRot::Ranking
