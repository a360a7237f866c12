#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::KirPA {

class FaceControl;
class FacePuzzleCamInput;
class FacePuzzleUIControl;

// One classic level: the face to build and its difficulty on the first pass through the list.
struct FacePuzzleLevel {
    std::function<FaceControl*(engine::Transform* parent)> faceAsset;  // builds the face under the parent
    int difficulty = 0;
};

// The face puzzle: faces rebuilt part by part with taps, in a classic series of drawn faces or from a
// selfie. `isPlaying` of the game manager keeps the mode across scene reloads (1 classic, 2 selfie).
class FacePuzzleManager : public engine::Component {
public:
    enum class Difficulty { EASY = 0, NORMAL = 1, HARD = 2 };
    static constexpr const char* kWord = "FACE_PUZZLE";
    static constexpr const char* kTitle = "Face Puzzle";
    static constexpr const char* kTutKey = "FPuzzleTut";
    static constexpr const char* kLevelKey = "FacePuzzleLevel";
    static constexpr const char* kDisplayKey = "FacePuzzleDisplay";
    static constexpr const char* kFinishedKey = "FinishedFacePuzzle";
    static constexpr const char* kClassicDiffKey = "FPuzzleDiff";
    static constexpr const char* kSelfieDiffKey = "FSelfieDiff";
    static constexpr const char* kFreeKey = "FacePuzzleFree";
    static inline engine::Ref<FacePuzzleManager> Instance;

    std::vector<FacePuzzleLevel> levels;
    engine::Ref<engine::SceneObject> faceHolder;
    engine::Ref<engine::SceneObject> placeEffect;
    engine::AudioClipRef heartBreakSound;
    engine::Ref<FaceControl> currentFace;
    engine::Ref<FacePuzzleUIControl> UIControl;
    engine::Vector2 horizontalLimit{1.2f, 2.6f};
    float verticalHeight = 9.0f;
    engine::Vector2 scaleRange{0.6f, 1.5f};
    float baseDropSpeed = 3.5f, baseStrafeSpeed = 3.0f, baseScaleSpeed = 1.5f;
    float dropSpeed = 3.5f, strafeSpeed = 3.0f, scaleSpeed = 1.5f;
    Difficulty difficulty = Difficulty::EASY;
    engine::Ref<FacePuzzleCamInput> camInput;
    engine::Ref<FaceControl> realFace;
    float realMultiplier = 1.0f;

    int currentLevelIndex() const { return currentLevelIndex_; }
    int displayLevel() const { return displayLevel_; }
    bool isSelfieMode() const { return isSelfieMode_; }
    bool inTutorial() const { return inTutorial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void InitClassicMode();
    void InitSelfieMode();
    void SetDifficulty(Difficulty target, bool isClassic);
    void SetFace(FaceControl* targetFace);
    void Play();
    void EndGame(bool isWin);
    void AdvanceLevel();
    void ShowEffect(engine::Vector3 position);
    // The name the core builds labels from for this minigame.
    std::string Name() const;

private:
    engine::Routine EndRoutine(bool isWin);
    int currentLevelIndex_ = 0;
    int displayLevel_ = 1;
    bool isSelfieMode_ = false;
    bool inTutorial_ = false;
};

}  // namespace Minigame::KirPA
