#pragma once

#include "core/SharedEnums.h"
#include "core/data/D_InstrumentInfo.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"
#include "minigames/scream_chicken/stickbridge/D_MapStickBridges.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class UIGameWin;
class UILoseNormal;

namespace Quillo::Minigame::HoriEndless {
class SoundController;
}

namespace Quillo::Minigame::StickBridge {

class SBridge_CameraFollow;
class SBridge_DieLine;
class SBridge_EndlessManager;
class SBridge_LevelMap;
class SBridge_Platform;
class SBridge_Player;
class SBridge_SoundController;
class UiChooseControl;
class UiChooseInstrument;
class UiEndlessEndgame;
class UiIngame;
class UiRevive;

// The bridge game's scene manager: decides the mode, builds the level map of the stored level (or starts
// endless mode), keeps the bridges painted with the current instrument, shows the instrument chooser and
// ends the level with the win screen, the revive popup, the lose screen or the endless end screen.
class SBridge_LevelManager : public engine::Component {
public:
    static SBridge_LevelManager* Instance;
    static constexpr const char* kTapLevelKey = "_STICK_BRIDGES_DISPLAYLEVEL";
    static constexpr const char* kVoiceLevelKey = "_STICK_BRIDGES_VOICE_DISPLAYLEVEL";
    static constexpr const char* kFirstTimeKey = "_STICK_BRIDGES_FIRST_TIME_ENTER_GAME";

    bool isEndgame = false;
    engine::Ref<SBridge_EndlessManager> endlessManager;
    engine::Ref<HoriEndless::SoundController> soundController;
    bool effectsEnabled = true;
    engine::Ref<SBridge_SoundController> instrumentSound;
    engine::Ref<SBridge_CameraFollow> cameraFollow;
    engine::Ref<SBridge_DieLine> dieLine;
    engine::Ref<SBridge_LevelMap> levelMap;
    engine::Ref<SBridge_Player> player;
    D_MapStickBridges dataLevel;
    D_InstrumentInfo dataInstrument;
    engine::Ref<engine::SceneObject> noMicroDetected;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<UIGameWin> uiWin;
    engine::Ref<UILoseNormal> uiLose;
    engine::Ref<UiRevive> uiRevive;
    engine::Ref<UiChooseControl> uiChooseControl;
    engine::Ref<UiChooseInstrument> uiChooseInstrument;
    engine::Ref<UiIngame> uiIngame;
    engine::Ref<UiEndlessEndgame> uiEndlessEndgame;
    engine::Ref<engine::SceneObject> objCanvasOverlay;
    SC_TypeLevel currentTypeLevel = SC_TypeLevel::VOICE;

    bool IsEndless() const { return isEndless_; }
    SBridge_CameraFollow* CameraFollow() const { return cameraFollow.get(); }
    SBridge_LevelMap* LevelMap() const { return levelMap.get(); }
    SBridge_Player* Player() const { return player.get(); }
    SBridge_EndlessManager* EndlessManager() const { return endlessManager.get(); }
    const D_InstrumentInfo& DataInstrument() const { return dataInstrument; }
    SBridge_SoundController* InstrumentSound() const { return instrumentSound.get(); }
    HoriEndless::SoundController* SoundController() const { return soundController.get(); }
    UiIngame* Ingame() const { return uiIngame.get(); }
    float DieLineY() const;

    // Builds and starts a tap or voice level; false (logged) when the mode has no map at all.
    bool InitializeMap(SC_TypeLevel type);
    // Starts endless mode; false (logged) when it has no platform template.
    bool PlayEndless();
    int GetLevel(SC_TypeLevel type) const;
    void SetLevel(SC_TypeLevel type, int level);
    bool CheckEndgame(const SBridge_Platform* platform) const;
    void Endgame(LevelResult result);
    void ShowUiEndgame(LevelResult result);
    void Revive();
    void ChangeInstrument(TypeInstrument type);
    void ShowIngameBar(bool on);
    void PlayEffect(HoriEndless::ScreamChickenSound sound);
    void SpawnPickUpEffect(engine::Vector3 position);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartGame();
    void InstrumentStep();
    void ListenToInstrument();
    void HideIngame();
    engine::Routine ShowWinLater();

    bool isEndless_ = false;
    bool listening_ = false;
    engine::Ref<engine::SceneObject> hiddenMainCamera_;
};

}  // namespace Quillo::Minigame::StickBridge
