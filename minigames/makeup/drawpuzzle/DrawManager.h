#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class LevelControl;
class SoundAll;
class UIGameWin;
namespace engine {
class Button;
class Camera;
class Polyline;
}  // namespace engine

namespace TobiRK::Minigame::DrawPuzze {

class DrawLevel;

// The draw-a-line puzzle: makes the level the counter points at, offers the hint, and runs the win.
class DrawManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "Level_Draw_Puzzle";
    static constexpr const char* kHintPlacement = "video_draw_puzzle_hint";
    static constexpr const char* kTutorial = "tut_draw_puzzle_step1";
    static DrawManager* Ins();

    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<SoundAll> soundAllLoop;
    std::vector<std::string> drawLevels;  // template paths
    engine::Ref<DrawLevel> currentLevel;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Polyline> polyline;
    engine::Ref<engine::Button> btnHint;
    int hintUsed = 0;
    float targetAspect = 0.5625f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Half the view height that shows the puzzle's width on a screen of the given width over height.
    static float OrthographicSize(float screenAspect, float targetAspect);
    void AdjustCamera();
    void OnClickBtnHint();
    void GameWin();
    // Whether this level is won: from then on no stroke is taken.
    bool IsWon() const { return isWin_; }
    int LevelNow() const;

private:
    engine::Routine WinRoutine();
    void LogWin();

    bool isWin_ = false;
    int levelNow_ = 0;
    bool isWinShown_ = false;
    bool isStarted_ = false;  // a level was made and its start reported
};

}  // namespace TobiRK::Minigame::DrawPuzze
