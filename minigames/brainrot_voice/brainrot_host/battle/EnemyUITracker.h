/*
 * Declares the component that keeps a battle's enemy icons, with the handles needed to cross one
 * out or remove it later.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Collider2D;
class Image;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot {

// The row of enemy icons of a battle, each crossed out when its enemy dies.
class EnemyUITracker : public engine::Component {
public:
    // Root is the coloured back image's object; the picture and the cross are its children.
    struct EnemyIcon {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Image> xMarkImage;
    };
    engine::Ref<engine::SceneObject> iconContainer;
    // Same order as the list last given to CreateIcons.
    std::vector<EnemyIcon> activeIcons;
    // Back colours by character level, the first one for level 1.
    std::vector<engine::Color> enemyColors;

    void CreateIcons(const std::vector<BrainRotCharacterData::BrainRotCharacter>& list);
    void ClearIcons();
    void MarkEnemyAsDead(int index);
};

}  // namespace TobiRK::Minigame::BrainRot
