#pragma once

#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class SBridge_LevelManager;
class SBridge_Platform;

// Endless mode: one platform ahead of the chicken at a random distance, a point for each arrival and each
// caught pick-up, and the best score saved as soon as it is beaten.
class SBridge_EndlessManager : public engine::Component {
public:
    static constexpr const char* kFirstTimeKey = "_IS_FIRST_TIME_SBRIDGE_ENDLESS";

    std::vector<float> arrPrefabs;  // platform templates, by width; index 0 is the first template
    float minDistance = 2.0f;
    float maxDistance = 9.5f;
    float itemChance = 40.0f;  // percent of new platforms that carry a pick-up
    engine::Ref<engine::SceneObject> objectScore;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBest;

    // Starts a run; false (logged) when there is no platform template.
    bool Initialize(SBridge_LevelManager* manager);
    SBridge_Platform* SpawnNextPlatform();
    void IncreaseScore();
    void SetInstrument(TypeInstrument type);
    void SetFirstTimeEndless();
    bool IsFirstTimeEndless() const;

    SBridge_Platform* NextPlatform() const { return nextPlatform_.get(); }
    int Score() const { return currentScore_; }
    int LastBest() const { return originBest_; }
    // Every platform made in this run, oldest first.
    const std::vector<engine::Ref<SBridge_Platform>>& Platforms() const { return platforms_; }
    // The template index each of them was made from.
    const std::vector<int>& TemplatesUsed() const { return templatesUsed_; }

private:
    SBridge_Platform* CreatePlatform(engine::Vector3 position, bool duringPlay);
    int ChooseTemplate(bool duringPlay);
    void Repaint(SBridge_Platform* platform);
    void DisplayScore();

    engine::Ref<SBridge_Platform> nextPlatform_;
    TypeInstrument currentInstrument_ = TypeInstrument::PIANO;
    engine::Ref<SBridge_LevelManager> levelManager_;
    int currentScore_ = 0;
    int originBest_ = 0;
    int firstTimeCounter_ = 0;
    std::vector<engine::Ref<SBridge_Platform>> platforms_;
    std::vector<int> templatesUsed_;
};

}  // namespace Quillo::Minigame::StickBridge
