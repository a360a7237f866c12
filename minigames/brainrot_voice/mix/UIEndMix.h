#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

class StarDisplay;

// The end screen of a merge: the background, the effects of the result's rarity, the star count, replay
// and back to the second pick.
class UIEndMix : public engine::Component {
public:
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<StarDisplay> starDisplay;
    engine::Ref<engine::SceneObject> objBGMerge;
    // The effects by rarity - 1: their sprite and tint.
    std::vector<std::pair<std::string, engine::Color>> objFxBlackHole;
    std::vector<std::pair<std::string, engine::Color>> objFxBGBeauty;
    engine::Ref<engine::SceneObject> pointDadFx;
    engine::Ref<engine::SceneObject> fxHole;
    engine::Ref<engine::SceneObject> fxBeauty;

    void TurnOnUIEnd();
    void SpawnFxBeauty();
    void ShowStarDisplay();
    void OnReplay();
    void OnBack();

    void Start() override;

private:
    int Rarity() const;
    engine::SceneObject* Spawn(const std::vector<std::pair<std::string, engine::Color>>& list,
                               const char* name);
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::BrainrotMix
