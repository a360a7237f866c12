#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class SceneObject;
}  // namespace engine

enum class TypeWin : int { NEXT_LEVEL = 0, REPLAY_LEVEL = 1 };

// The win screen a minigame opens once after its own win logic: win jingle and confetti, the rate prompt on
// the fourth win after install, the first-play count, the bottom ad area, and replay and home buttons that
// each ask for an interstitial named after the running minigame.
class UIGameWin : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnHome;
    // In CHALLENGE play the way on: the challenge level the win has reached (hidden in free play).
    engine::Ref<engine::Button> btnNextChallenge;
    engine::Ref<engine::RectTransform> btnReplayRect;
    engine::Ref<engine::RectTransform> btnHomeRect;
    float mrecButtonPosY = 0.0f;
    float timeMoveButton = 0.2f;
    engine::Ref<engine::SceneObject> objCamWin;
    engine::Ref<engine::ParticleSystem> fxConffeti;
    TypeWin typeWin = TypeWin::NEXT_LEVEL;

    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnReplay();
    void OnClickHome();
    void OnClickNextChallenge();
    void OnCloseCollabBanner();
    void AdjustButtonsForMREC(bool isDotweenMove);

    engine::Routine DelayTurnPlayVfx();
    engine::Routine IEShowRateGame();

    void Start() override;
    void OnDestroy() override;

private:
    // Replay and home side by side, or narrower with the next challenge between them; the row's height
    // stays where the bottom ad area put it.
    void LayOutRow(bool withNextChallenge);

    uint64_t collabToken_ = 0;
};
