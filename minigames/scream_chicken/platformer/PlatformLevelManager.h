#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

class UIGameWin;
class UILoseNormal;
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::LiveOps {
class LiveOpsController;
namespace Ui {
class PopupLiveOps;
}
}  // namespace Quillo::Minigame::LiveOps

namespace Quillo::Minigame::HoriEndless {

using LiveOps::LiveOpsController;
using LiveOps::Ui::PopupLiveOps;
class CameraFollow;
class D_DataAddressLevelScreamChicken;
class D_DataLevelScreamChicken;
class DieCheckBox;
class EndgameGoal;
class LevelMap;
class PlayerController;
class SoundController;
class ThemeController;
class UIChooseControl;
class UiChooseSkin;
class UiIngame;
class UiShopSkin;
class WaterSwimPlatform;

// The scream-chicken platformer's flow: the control chooser or a direct start, the level's map (loaded by
// its mode's level counter, or the selected live-event level), the skin chooser, play, and the end: the win
// screen two seconds after the goal, or the revive popup and then the lose screen.
class PlatformLevelManager : public engine::Component {
public:
    static PlatformLevelManager* Instance();
    static constexpr const char* kTapLevelKey = "_SCREAM_CHICKEN_DISPLAYLEVEL";
    static constexpr const char* kVoiceLevelKey = "_SCREAM_CHICKEN_VOICE_DISPLAYLEVEL";
    static constexpr const char* kFirstTimeKey = "_SCREAM_CHICKEN_FIRST_TIME_ENTER_GAME";

    std::function<void()> onLiveOpsWon;
    std::function<void()> onNormalWon;
    std::function<void()> onEnemyStomped;
    engine::Ref<LiveOpsController> liveOpsController;
    engine::Ref<ThemeController> themeController;
    engine::Ref<SoundController> soundController;
    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<PlayerController> player;
    engine::Ref<DieCheckBox> dieCheckBox;
    engine::Ref<WaterSwimPlatform> waterSwimPlatform;
    std::shared_ptr<D_DataAddressLevelScreamChicken> dataLevelsVoice;
    std::shared_ptr<D_DataAddressLevelScreamChicken> dataLevelsTap;
    std::shared_ptr<D_DataLevelScreamChicken> dataCurrentLevel;  // held, not read by the level flow
    engine::Ref<PopupLiveOps> popupLiveOps;
    engine::Ref<UiIngame> uiIngame;
    engine::Ref<UIGameWin> UiWin;
    engine::Ref<UILoseNormal> UiLose;
    engine::Ref<UIChooseControl> uiChooseControl;
    engine::Ref<UiChooseSkin> uiChooseSkin;
    engine::Ref<ToiletPicking::UiRevive> uiRevive;
    engine::Ref<engine::SceneObject> noMicroDetected;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<UiShopSkin> uiShopSkin;
    std::vector<engine::Ref<engine::SceneObject>> listObjImmersiveAds;
    engine::Ref<engine::SceneObject> objAdsInGame;

    engine::Ref<EndgameGoal> endgameGoal;
    bool isEndgame = false;
    engine::Ref<LevelMap> levelMap;
    SC_TypeLevel currentTypeLevel = SC_TypeLevel::VOICE;
    bool isOpenLoading = false;

    PlayerController* Player() const { return player.get(); }
    EndgameGoal* GetEndgameGoal() const { return endgameGoal.get(); }
    LiveOpsController* GetLiveOpsController() const { return liveOpsController.get(); }
    UiShopSkin* UiShopSkinRef() const { return uiShopSkin.get(); }
    PopupLiveOps* GetPopupLiveOps() const { return popupLiveOps.get(); }
    ThemeController* ThemeControllerRef() const { return themeController.get(); }
    LevelMap* GetLevelMap() const { return levelMap.get(); }
    DieCheckBox* GetDieCheckBox() const { return dieCheckBox.get(); }
    WaterSwimPlatform* GetWaterSwimPlatform() const { return waterSwimPlatform.get(); }
    SoundController* GetSoundController() const { return soundController.get(); }
    CameraFollow* GetCameraFollow() const { return cameraFollow.get(); }
    // Whether the level now played is a live-event level.
    bool IsLiveOpsPlay() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeMap(SC_TypeLevel typeLevel);
    static int GetLevel(SC_TypeLevel type);
    static void SetLevel(SC_TypeLevel type, int level);
    void Endgame(LevelResult result);
    void Revive();
    void ShowUiEndgame(LevelResult result);
    void QuitGameEvent();
    void ToggleImmersiveAds(bool isOn);
    void PlayLiveOps(SC_TypeLevel typeLevel);
    bool GetFirstTimeEnter() const;
    void SetFirstTimeEnter();

private:
    void OnLoadMapDone();
    void InitializeIngame();
    void CheckPopupChooseSkin();
    void LoadNormalMap(int index);
    // The mode text, the game mode and the skin name the level events carry.
    SC_TypeLevel ModeOfPlay() const;
    std::string GameMode() const;
    std::string SkinName() const;
    // The level number the events report: the stored level of the mode, or the selected event level.
    int ReportedLevel() const;

    uint64_t voiceToken_ = 0, tapToken_ = 0, liveToken_ = 0;
    bool subscribed_ = false;
    bool mainCameraHidden_ = false;
};

}  // namespace Quillo::Minigame::HoriEndless
