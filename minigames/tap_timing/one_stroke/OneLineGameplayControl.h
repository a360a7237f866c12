#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"

namespace engine {
class Camera;
class SceneObject;
class PointerEventData;
}  // namespace engine
namespace Quillo {
class InputHandler;
}

namespace OnelineGame {

class OneLineBlock;

// The board: builds the cells of the current level from its text, fits the camera, and turns presses
// and drags into the stroke; a full stroke wins, a hint fills the first links of the solution.
class OneLineGameplayControl : public engine::Component {
public:
    static constexpr const char* kBlockTemplate = "OneLine/Block";
    static constexpr int kPreloadCells = 100;
    static constexpr int kVibrateMs = 40;
    static constexpr float kHintPulseAfter = 5.0f;
    static constexpr float kWinPopupAfter = 2.0f;
    static OneLineGameplayControl* instance;

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<Quillo::InputHandler> inputHandler;
    std::vector<engine::Ref<OneLineBlock>> listBlocks;
    std::vector<engine::Ref<OneLineBlock>> listCurrentBlocks;
    engine::Ref<OneLineBlock> currentBlock;
    engine::Ref<engine::SceneObject> finger;
    std::vector<GameElementColorType> listBlockColorType;
    GameElementColorType currentBlockColorType = GameElementColorType::BEGINNER_COLOR;
    bool isLevelEditor = false;
    int boardW = 5;
    int boardH = 5;
    std::vector<engine::Ref<OneLineBlock>> hintList;
    std::vector<int> levelEditListBlockID;
    int hintCount = 0;
    int hintStep = 3;

    bool isDraging = false;
    float timeShowHints = 0.0f;
    bool isPlayingHints = false;
    bool isPauseHints = false;
    int step = 0;
    int numWin = 0;
    std::function<void(int)> vibrate;  // the device vibration, in milliseconds

    void StartNewGame();
    void CreateLevelEditorBoard(int w, int h);
    void CalcCamera(int columns, int rows);
    void ShowFinger();
    void HideFinger();

    void HandlePointerDown(engine::PointerEventData& event);
    void HandleDrag(engine::PointerEventData& event);
    void HandlePointerUp(engine::PointerEventData& event);
    // The cell under the screen point nearest to the head; false when there is none.
    bool RaycastBlock(engine::Vector2 screen, int& index) const;
    bool CheckWin(const std::function<void()>& onWin = {});
    void Hint();
    void OnStepCompleteScaleHints();
    void ShowWinPopup();
    // The end of a win is still to come (the next-puzzle window is up or about to open).
    bool WinPending() const { return winPending_; }
    // "{0}_{1}": the running minigame's name and the pack's.
    static std::string Label(const std::string& packName);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A press or drag on the cell: true when the stroke changed.
    bool StepBack(OneLineBlock* block);
    bool CutBack(OneLineBlock* block);
    bool Extend(OneLineBlock* block);
    void MakeHead(OneLineBlock* block);
    void ReturnAllCells();
    void Vibrate();
    void AwardStar();
    engine::Routine WinSweep();

    engine::Ref<engine::SceneObject> poolRoot_;
    bool winPending_ = false;
};

}  // namespace OnelineGame
