/*
 * Holds the lists of looks and the current choice in each; the scene builder fills the lists
 * before a change is requested.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::Stackmoor {

// The animal's skins and the scene's backgrounds, each background with its cloud colour.
class StackmoorSkins : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> skeletonMecanim;
    std::vector<std::string> skinNames;
    // Put before the skin name to form the sprite's name, as in SM_Ball_Fox.
    std::string skinPrefix;
    int numSkinNow = 0;
    engine::Ref<engine::SpriteRenderer> bgSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> cloundAlls;
    std::vector<std::string> bgAll;
    // Matches bgAll by index; it may be shorter.
    std::vector<engine::Color> colorClounds;
    int numBackgroundNow = 0;
    bool isRoll = false;

    void ChangeSkin(int n);
    void ChangeSkinRandom();
    void ChangeBackground(int n);
    void RandomBG();
    void SetAniOuch() { isRoll = true; }
};

}  // namespace Challenge::Stackmoor
