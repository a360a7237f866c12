#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "core/data/LevelConstraint.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneHandle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Pelican {
class PelicanDataLevel;
struct DataTextureSkin;
}  // namespace Pelican
namespace Pelican::VintorSoccer {
class FeelManager;
class LevelManagerNew;
class SoundController;
class ShopVisualController;
struct D_Config;
}  // namespace Pelican::VintorSoccer
class CameraControllerNew;
class LevelControl;
class UIGameWin;
class UILoseNormal;
class UIChooseSkinAll;
class UiSingleInGame;
class UICanvas;

// The soccer's own hub: its main menu (campaign, PvP, shop), the one additive level or match scene it
// loads and unloads, the play mode, the campaign's end flow, the continue flags of a replay and the ball
// try-out. The campaign, the match, the shop and the flag popups reach the soccer's screens, cameras,
// sound and data through it. It lives exactly as long as the soccer scene.
class SimpleLevelMenuManager : public engine::Component {
public:
    enum class SimpleGameState : int {
        MainMenu = 0,
        Lobby = 1,
        InGame = 2,
        EndGame = 3,
        PvpLobby = 4,
        PvpInGame = 5,
        PvpEndGame = 6
    };
    // gameMode values.
    static constexpr int kModeCampaign = 0;
    static constexpr int kModePvp = 1;
    static constexpr int kModeDeciding = 2;

    static constexpr const char* kContinueCampaignKey = "Continue_Level_Soccer_Campaign";
    static constexpr const char* kContinuePvpKey = "Continue_Level_Soccer_Pvp";
    static constexpr const char* kPvpLevelKey = "Level_pvp_soccer_wc";

    static SimpleLevelMenuManager* Instance() { return instance_.get(); }

    // Scene data.
    Pelican::LevelConstraint levelConstraint;
    std::vector<engine::SceneReference> campaignLevelScenes;
    engine::SceneReference pvpSceneRef;
    engine::Ref<Pelican::VintorSoccer::FeelManager> feelManager;
    engine::Ref<CameraControllerNew> mainCamera;
    engine::Ref<CameraControllerNew> minimapCamera;
    Pelican::VintorSoccer::D_Config* configer = nullptr;
    engine::Ref<engine::SceneObject> uiMainMenu;
    engine::Ref<engine::Button> campaignButton;
    engine::Ref<engine::Button> pvpButton;
    engine::Ref<engine::Button> shopBtn;
    bool showMainMenuOnStart = true;
    float endGameDelay = 0.0f;
    engine::Ref<LevelControl> level;
    engine::Ref<Pelican::VintorSoccer::ShopVisualController> visualLobby;  // the shop preview
    engine::Ref<engine::SceneObject> PopupGoal;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UILoseNormal> uiGameLose;
    engine::Ref<UiSingleInGame> uiSingleInGame;
    engine::Ref<UICanvas> uiShopCharacter;
    engine::Ref<UICanvas> uiChooseTeam;  // the campaign's choose-team popup
    engine::Ref<UIChooseSkinAll> uiChooseSkinObject;
    const Pelican::DataTextureSkin* DataTextureSkin = nullptr;
    // The scene's own copy of the cosmetic catalogue, its pictures taken from the sprite library.
    std::shared_ptr<Pelican::DataTextureSkin> ownSkins;
    engine::Ref<Pelican::VintorSoccer::SoundController> soundController;
    // Screens the match reaches through the hub (built by the match's own issue).
    engine::Ref<UICanvas> uiPlayerInfo, uiPvpTimer, uiPvpLobby, uiPvpIngame, uiPlayerTurn, uiEnemyTurn,
        uiPvpBooster, uiPvpChooseTeam;

    // Run-time state.
    int gameMode = kModeDeciding;
    bool IsLevelLoading = false;
    bool IsChooseSkin = false;
    int TemporaryBallSkinId = -1;
    bool hasStoppedCampaignProjectilesForEndgame = false;
    // The pull of the soccer's pitch while its scene runs (the world's is given back afterwards).
    engine::Vector2 pitchGravity{0.0f, -5.0f};

    Pelican::VintorSoccer::D_Config* Configer() const { return configer; }
    Pelican::VintorSoccer::FeelManager* FeelManager() const { return feelManager.get(); }
    CameraControllerNew* MainCamera() const { return mainCamera.get(); }
    CameraControllerNew* MinimapCamera() const { return minimapCamera.get(); }
    LevelControl* LevelControl_() const { return level.get(); }
    UIGameWin* UIGameWin_() const { return uIGameWin.get(); }
    UILoseNormal* UIGameLose() const { return uiGameLose.get(); }
    UiSingleInGame* UISingleInGame() const { return uiSingleInGame.get(); }
    UICanvas* UIShopCharacter() const { return uiShopCharacter.get(); }
    SimpleGameState CurrentGameState() const { return currentGameState_; }
    Pelican::VintorSoccer::LevelManagerNew* LevelManager() const { return levelManager_.get(); }
    void SetLevelManager(Pelican::VintorSoccer::LevelManagerNew* lm);
    Pelican::PelicanDataLevel* DataLevel() const { return dataLevel_; }
    // The level record's current level; 1 without a record.
    int CurrentLevel() const;
    int MaxCampaignLevel() const { return static_cast<int>(campaignLevelScenes.size()); }
    bool IsSceneLoaded() const { return isSceneLoaded_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowMainMenu(bool isShow);
    void LoadCampaignLevel();
    void LoadPvp();
    void RegisterLevelManager(Pelican::VintorSoccer::LevelManagerNew* lm);
    void SetGameState(SimpleGameState s);
    void RefreshMainMenuButtons();
    void StartLevel();
    engine::Routine StartLevelMulti();
    void DelayedEndgame(LevelResult result, float delayTime);
    bool ShouldStopCampaignProjectiles(LevelResult result) const;
    void StopAllCampaignProjectiles();
    void EndLevel(LevelResult result);
    void IncreaseLevel();
    void IncreaseWins();
    void ReturnToMainMenu();
    void UnloadCurrentScene(std::function<void()> onComplete);
    void LoadSceneAsyncAddressable(const engine::SceneReference& ref, std::function<void()> onComplete);
    void ExecuteLoad(const engine::SceneReference& ref, std::function<void()> onComplete);
    bool IsValidScene(const engine::SceneReference& ref) const;
    void TogglePopupGoal(bool isOn);
    int GetCurrentCampaignLevelIndex() const { return CurrentLevel() - 1; }
    void ReloadCampaignLevel() { LoadCampaignLevel(); }
    void LoadNextCampaignLevel();
    void OpenChooseBallSkinUI();
    void ApplyBallSkinFromUI();
    void CloseUIChooseSkin() { IsChooseSkin = false; }
    void TryOutBallSkin(int skinId);
    void ResetTryOutSkin() { TemporaryBallSkinId = -1; }
    void SentEventLose(bool) {}

    void OnCampaignButtonClicked();
    void OnPvpButtonClicked();
    void OnShopButtonClicked();
    // "{LEVEL_NAME}_campaign" or "{LEVEL_NAME}_pvp".
    static std::string SubMode(const char* mode);

private:
    int CampaignEventLevel() const;
    void SetSubMode(const char* mode) const;
    void ShowLoseAfterDelay();
    engine::Routine EndAfter(LevelResult result, float delay);

    static inline engine::Ref<SimpleLevelMenuManager> instance_;
    SimpleGameState currentGameState_ = SimpleGameState::MainMenu;
    engine::Ref<Pelican::VintorSoccer::LevelManagerNew> levelManager_;
    Pelican::PelicanDataLevel* dataLevel_ = nullptr;
    engine::SceneHandle handle_;
    engine::Vector2 worldGravity_;
    bool gravitySet_ = false;
    bool isSceneLoaded_ = false;
};
