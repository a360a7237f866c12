#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace OnelineGame {

class PopupWin;

// The play window: the board with the level title, the hint counter and the hint, replay, level-list,
// menu, pack-list and colour buttons; it owns the hint button's pulse.
class GW_GAME_PLAY : public engine::Component {
public:
    static constexpr const char* kVideoHint = "video_hint_oneline";
    static constexpr const char* kInterSelectPack = "inter_select_pack_oneline";
    static GW_GAME_PLAY* instance;

    engine::Ref<engine::SceneObject> OneLineGameplay;
    engine::Ref<PopupWin> popupWin;
    engine::Ref<engine::SceneObject> popupHint;
    engine::Ref<engine::Button> bLight;
    engine::Ref<engine::Button> bMenu;
    engine::Ref<engine::Button> bReplay;
    engine::Ref<engine::Button> bHint;
    engine::Ref<engine::Button> bBack;
    engine::Ref<engine::Button> bPack;
    engine::Ref<engine::Text> tGamePackAndLevel;
    engine::Ref<engine::Text> tPackName;
    engine::Ref<engine::SceneObject> iconVideoHint;
    engine::Ref<engine::SceneObject> objAmountHint;
    engine::Ref<engine::Text> txtAmountHint;
    int amountHints = 0;

    void InitInfo();
    void SetupHints();
    void ShowHintPoupup();
    void Hint();
    void OnRewardHints();
    void Restart();
    void BackToLevelSelect();
    void Menu();
    void SelectPack();
    void ActiveBtnExit(bool active);
    // The hint button's pulse: scale steps that report to the board at the end of each.
    void PlayTweenHints();
    void PauseTweenHints();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::TweenHandle TweenHints;
};

// The next-puzzle window over the play window: it marks the solved level as won and lets the player look
// at the solved board.
class PopupWin : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> bShowBoard;
    engine::Ref<engine::Button> bHideBoard;
    engine::Ref<engine::Button> bNext;
    engine::Ref<engine::Button> bLight;
    engine::Ref<engine::Button> bMenu;
    engine::Ref<engine::Button> bReplay;
    engine::Ref<engine::Button> bHint;

    bool isShowBoard() const { return _isShowBoard; }
    void setIsShowBoard(bool value);
    void HideBoard() { setIsShowBoard(false); }
    void ShowBoard() { setIsShowBoard(true); }
    void Next();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _isShowBoard = true;
};

// A popup over the board that pauses it while shown.
class PopupHint : public engine::Component {
public:
    void Cancel();
    void OnEnable() override;
};

class PopupRewardVideo : public engine::Component {
public:
    void Cancel();
    void GetMoreHints();
};

}  // namespace OnelineGame
