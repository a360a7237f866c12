#pragma once

#include <string>
#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SceneObject;
class ScratchCardManager;
class SpriteRenderer;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// Swaps one sprite (and hides an object); it never advances the level by itself.
class ActionChangeSprite : public ActionBase {
public:
    std::string imgChange;
    engine::Ref<engine::SpriteRenderer> spriteChange;
    engine::Ref<engine::SceneObject> objTurnOff;
    void Enter() override;
};

// Swaps the scene's objects and starts its masks afresh; it never advances the level by itself.
class ActionChangeScene : public ActionBase {
public:
    engine::Ref<engine::SceneObject> sceneBefore;
    engine::Ref<engine::SceneObject> sceneAfter;
    std::vector<engine::Ref<engine::ScratchCardManager>> scratchCardManagers;
    void Enter() override;
};

// Starts masks afresh; it never advances the level by itself.
class ActionScratchCardInit : public ActionBase {
public:
    std::vector<engine::Ref<engine::ScratchCardManager>> ScratchCardManager;
    void Enter() override;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
