#pragma once

#include <array>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class MissionTime;
class SoundAll;

namespace Challenge {
class AniSquid;
class ChallengeGame;
class SkinManagerAll;
}  // namespace Challenge

namespace Challenge::Glass {

class UIChooseSkinGlass;

class GlassSquid;

// The glass bridge: four rows of a left and a right pane, one of each pair safe. The safe panes light up
// row by row; then each tap on the left or right half of the screen jumps to that pane of the next row.
// A wrong pane breaks and the character falls; past the fourth row it wins.
class GlassDownManager : public engine::Component {
public:
    static GlassDownManager* Ins;
    static constexpr int kRows = 4;
    static constexpr float kRevealStep = 0.75f;
    static constexpr float kWinDelay = 2.0f;
    static constexpr const char* kWinKey = "WinGlass";

    engine::Ref<ChallengeGame> game;
    std::array<engine::Ref<GlassSquid>, kRows> glassSquidRight;
    std::array<engine::Ref<GlassSquid>, kRows> glassSquidLeft;
    std::array<std::array<engine::Ref<GlassSquid>, kRows>, 2> glassSquids;  // 0 left, 1 right
    std::array<int, kRows> numChooses{};                                    // 0 left, 1 right
    std::array<float, kRows> numScales{1, 1, 1, 1};
    int numNow = -1;
    bool isStopGame = true;
    bool isLeft = false;
    bool isChallenge = false;
    bool isDoneGame = false;
    engine::Ref<engine::SceneObject> pointPlayer;
    engine::Ref<engine::SceneObject> pointSpine;
    engine::Ref<engine::SceneObject> pointEnd;
    engine::Ref<AniSquid> aniSquid;
    engine::Ref<engine::SceneObject> objTxtYou;
    engine::Ref<engine::SceneObject> objLeftRight;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<engine::SceneObject> fxDead;
    engine::Ref<engine::SceneObject> fxWater1;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<SkinManagerAll> skinManager;
    engine::Ref<UIChooseSkinGlass> uIChooseSkinGlass;
    bool revealDone = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartReveal();
    // Jumps to the left (0) or right (1) pane of the next row.
    void Jump(int side);
    void TimeOut();

private:
    engine::Routine Reveal();
    void Landing(int side);
    void FinalJump();
    void WinGame();
    void LoseFall(int side);
    engine::Routine FallRoutine();
    void Face(bool turned);
    void Play(int sound);
};

}  // namespace Challenge::Glass
