#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"

#include <algorithm>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::DogWoof {

namespace {

constexpr float kMicSettle = 0.5f;
constexpr float kMicSearch = 3.0f;
constexpr float kWinDelay = 1.5f;
constexpr float kLoseDelay = 1.2f;
constexpr float kFlash = 0.07f;

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->UiController() : nullptr;
}

void SetFlash(engine::Image* image, float peak, float timer) {
    if (!image) return;
    // Up and back down in two equal halves.
    float half = kFlash / 2.0f;
    float a = timer <= 0.0f ? 0.0f : (timer > half ? (kFlash - timer) / half : timer / half) * peak;
    engine::Color c = image->color;
    c.a = std::clamp(a, 0.0f, peak);
    image->color = c;
}

}  // namespace

void GameManagerDogWoof::Awake() {
    if (Instance && Instance.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void GameManagerDogWoof::Start() {
    if (Instance.get() != this) return;
    if (level) level->Init();
    LoadLevel(LevelNow());
    ShowTut(false);
    ShowTextWarningNoMic(false);
    if (txtReadyGo) txtReadyGo->gameObject()->SetActive(false);
    RequestMicrophonePermission();
}

void GameManagerDogWoof::OnDestroy() {
    if (Instance.get() != this) return;
    Pelican::Utilities::Helper::IsPermissionShowAOA = true;
    if (GameState == StateGame::Play && !ended_)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(engine::AddSaturated(LevelNow(), 1), 0);
    Instance.reset();
}

int GameManagerDogWoof::LevelNow() const {
    return level ? level->levelNow : 0;
}

void GameManagerDogWoof::LoadLevel(int index) {
    if (levels.empty()) {
        engine::Log::Error("Dog woof: the list of computer dogs is empty; the default dog barks.");
        levels.push_back({"Buddy", DifficultyLevel::Easy, {0.8f, 0.55f, 0.3f, 1}});
    }
    const LevelDogWoof& dog = levels[static_cast<size_t>(std::max(index, 0)) % levels.size()];
    if (enemy) enemy->LoadDataEnemy(dog);
    if (player && !skinPlayer.empty())
        player->LoadPlayerData(skinPlayer[static_cast<size_t>(
            std::clamp(indexSkin, 0, static_cast<int>(skinPlayer.size()) - 1))]);
}

void GameManagerDogWoof::RequestMicrophonePermission() {
    engine::device::Permissions& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        wait_ = Wait::Microphone;
        waitTimer_ = 0.0f;
        micLookTimer_ = kMicSearch;  // already granted: one look at once
        Update();
        return;
    }
    if (hasRequestedPermissionThisSession) {
        PermissionDeniedCallback(mic);
        return;
    }
    Pelican::Utilities::Helper::IsPermissionShowAOA = false;
    hasRequestedPermissionThisSession = true;
    engine::Ref<GameManagerDogWoof> self(this);
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string& name) {
        if (self) self->PermissionGrantedCallback(name);
    };
    callbacks.denied = [self](const std::string& name) {
        if (self) self->PermissionDeniedCallback(name);
    };
    callbacks.deniedForGood = callbacks.denied;
    permissions.Request(mic, callbacks);
}

void GameManagerDogWoof::PermissionGrantedCallback(const std::string&) {
    wait_ = Wait::Microphone;
    waitTimer_ = kMicSettle;
    micLookTimer_ = 0.0f;
}

void GameManagerDogWoof::PermissionDeniedCallback(const std::string&) {
    engine::Log::Warning("Dog woof: the player refused the microphone.");
    ShowTextWarningNoMic(true);
    Pelican::Utilities::Helper::IsPermissionShowAOA = true;
}

bool GameManagerDogWoof::HasMicrophone() {
    return !engine().System<engine::PlatformServices>().microphone().Devices().empty();
}

void GameManagerDogWoof::InitGame() {
    StartGameFirst();
    StartCoroutine(DelaySetPermissionShowAOA());
}

engine::Routine GameManagerDogWoof::DelaySetPermissionShowAOA() {
    co_await Pelican::Yielders::Get(1.0f);
    Pelican::Utilities::Helper::IsPermissionShowAOA = true;
    if (player && player->micInput) player->micInput->Init();
}

void GameManagerDogWoof::StartGameFirst() {
    if (LevelNow() != 0) {
        ShowChooseTheme();
    } else {
        StartGame();
        firstPlay = true;
    }
    if (Pelican::SDKManager* sdk = Sdk()) sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), false);
}

void GameManagerDogWoof::ShowChooseTheme() {
    if (!uiChooseSkin) {
        StartGame();
        return;
    }
    uiChooseSkin->Show(true, true);
    uiChooseSkin->Init();
    engine::Ref<GameManagerDogWoof> self(this);
    uiChooseSkin->ActionTouchBtn = [self] {
        if (self) self->OnChooseTheme();
    };
    // The chooser closes through this after a choice as after "no thanks": one countdown either way.
    uiChooseSkin->ActionNoThank = [self] {
        if (self) self->CloseChooseTheme();
    };
}

void GameManagerDogWoof::OnChooseTheme() {
    if (uiChooseSkin) ChangeTheme(uiChooseSkin->numChooseFinal);
    LoadLevel(LevelNow());
}

void GameManagerDogWoof::CloseChooseTheme() {
    StartGame();
}

void GameManagerDogWoof::ChangeTheme(int numTheme) {
    indexSkin = numTheme;
}

void GameManagerDogWoof::SetNextLevel(bool isRevive) {
    if (level) level->Init();
    LoadLevel(LevelNow());
    StartGame();
    if (!isRevive)
        if (Pelican::SDKManager* sdk = Sdk())
            sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), false);
}

void GameManagerDogWoof::StartGame() {
    wait_ = Wait::Countdown;
    countdownIndex_ = 0;
    waitTimer_ = 0.0f;
    StepCountdown();
}

void GameManagerDogWoof::StepCountdown() {
    if (countdownIndex_ < static_cast<int>(strDes.size())) {
        if (txtReadyGo) {
            txtReadyGo->gameObject()->SetActive(true);
            txtReadyGo->setText(strDes[static_cast<size_t>(countdownIndex_)]);
        }
        bool last = countdownIndex_ + 1 == static_cast<int>(strDes.size());
        waitTimer_ = 0.5f + (last ? 0.8f : 1.0f);
        ++countdownIndex_;
        return;
    }
    if (txtReadyGo) txtReadyGo->gameObject()->SetActive(false);
    wait_ = Wait::None;
    GameState = StateGame::Play;
}

void GameManagerDogWoof::Update() {
    float dt = engine().time().deltaTime;
    if (playerFlash_ > 0) playerFlash_ -= dt;
    if (enemyFlash_ > 0) enemyFlash_ -= dt;
    SetFlash(imagePlayer.get(), 15.0f / 255.0f, playerFlash_);
    SetFlash(imageEnemy.get(), 80.0f / 255.0f, enemyFlash_);
    switch (wait_) {
        case Wait::None:
            return;
        case Wait::Microphone:
            if (waitTimer_ > 0.0f) {
                waitTimer_ -= dt;
                return;
            }
            if (HasMicrophone()) {
                wait_ = Wait::None;
                InitGame();
                return;
            }
            micLookTimer_ += dt;
            if (micLookTimer_ >= kMicSearch) {
                wait_ = Wait::None;
                engine::Log::Warning("Dog woof: no microphone was found after the permission was granted.");
                ShowTextWarningNoMic(true);
            }
            return;
        case Wait::Countdown:
            waitTimer_ -= dt;
            if (waitTimer_ <= 0.0f) StepCountdown();
            return;
        case Wait::ShowWin:
            waitTimer_ -= dt;
            if (waitTimer_ <= 0.0f) OpenWin();
            return;
        case Wait::ShowLose:
            waitTimer_ -= dt;
            if (waitTimer_ <= 0.0f) OpenLose();
            return;
    }
}

void GameManagerDogWoof::ShowTut(bool isShow) {
    if (txtTut) txtTut->gameObject()->SetActive(isShow);
}

void GameManagerDogWoof::ShowTextWarningNoMic(bool isShow) {
    if (textWarning) textWarning->gameObject()->SetActive(isShow);
}

void GameManagerDogWoof::OnPlayerBark() {
    if (LevelNow() == 0) ShowTut(false);
}

void GameManagerDogWoof::FlashPlayer() {
    if (playerFlash_ <= 0) playerFlash_ = kFlash;
}

void GameManagerDogWoof::FlashEnemy() {
    if (enemyFlash_ <= 0) enemyFlash_ = kFlash;
}

void GameManagerDogWoof::EndBattle(bool playerWins) {
    if (GameState != StateGame::Play) return;
    GameState = StateGame::End;
    ended_ = true;
    if (player) player->HandleEndGame(playerWins);
    if (enemy) enemy->HandleEndGame(!playerWins);
    if (battleManager && battleManager->imgBg) battleManager->imgBg->color = {0.25f, 0.2f, 0.35f, 1};
    ShowTut(false);
    if (txtReadyGo) {
        txtReadyGo->gameObject()->SetActive(true);
        txtReadyGo->setText(playerWins ? "YOU WIN!" : "YOU LOSE!");
    }
    if (playerWins) {
        if (Pelican::UI::UiController* ui = Ui()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
        if (Pelican::SDKManager* sdk = Sdk()) sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
        wait_ = Wait::ShowWin;
        waitTimer_ = kWinDelay;
    } else {
        wait_ = Wait::ShowLose;
        waitTimer_ = kLoseDelay;
    }
}

void GameManagerDogWoof::OpenWin() {
    wait_ = Wait::None;
    if (level) level->SetNextLevel();
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    if (uIGameWin) uIGameWin->Show(true, true);
}

void GameManagerDogWoof::OpenLose() {
    wait_ = Wait::None;
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    if (uILoseNormal) uILoseNormal->Show(true);
    if (Pelican::SDKManager* sdk = Sdk())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Minigame::DogWoof
