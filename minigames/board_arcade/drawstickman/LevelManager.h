#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/ObserverEvent.h"

namespace engine {
class Button;
class Camera;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// The levels: which of the 30 is on screen, the hint and the skip by rewarded video, retry and next.
class LevelManager : public engine::Component {
public:
    using LevelTemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;

    static constexpr float cooldownDuration = 1.0f;
    static constexpr const char* kHintPlacement = "video_hint_thief";
    static constexpr const char* kSkipPlacement = "video_skip_thief";

    static LevelManager* Instance() { return instance_.get(); }
    static inline BoardArcade::ObserverEvent<bool> OnShowTutorial;
    static void ShowTutorial(bool isShow) { OnShowTutorial.Raise(isShow); }

    std::vector<LevelTemplate> levelPrefabs;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::SceneObject> currentLevelInstance;
    int currentLevelIndex = 0;
    double lastHintOrSkipTime = -1.0;
    engine::Ref<engine::Camera> cam;
    bool skipLevel = false;

    void Awake() override;
    void OnDestroy() override;

    void StartGame();
    void SpawnLevel(int levelIndex);
    void UpdateLevelText();
    void FixCamera();
    void NextLevel();
    void TryAgain();
    void CompleteLevel();
    void HintLevel();
    void SkipLevel();
    void HintLevelRoutine();
    void SkipLevelRoutine();
    // The template index of a shown level number.
    int IndexOf(int fakeLevel) const;

private:
    // A granted hint or skip: not within the cool-down, not on a decided level.
    bool MayGrant() const;
    static inline engine::Ref<LevelManager> instance_;
};

}  // namespace DrawStickMan::SamoLD
