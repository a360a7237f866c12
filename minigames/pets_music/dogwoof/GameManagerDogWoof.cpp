/*
 * Leads the game from the microphone permission to the countdown and holds the lists of dogs and
 * the state the other classes read through Instance. Start loads the dogs at once, but play has to
 * wait for a microphone: the permission leads to a device search, then to InitGame. From there
 * level 0 goes straight to the countdown, and later levels pass through the skin chooser first.
 * Without permission or a device, the warning shows and no countdown starts.
 */
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"

#include <algorithm>

#include "core/LevelName.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/Helper.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::DogWoof {

namespace {

// Seconds: the pause after the permission is granted, then the longest search for a device.
constexpr float kMicSettle = 0.5f;
constexpr float kMicSearch = 3.0f;

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

}  // namespace

void GameManagerDogWoof::Awake() {
    // The first manager stays and a second one destroys its own object. Start and OnDestroy make
    // the same test, so the second neither loads a level nor clears Instance.
    if (Instance && Instance.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void GameManagerDogWoof::Start() {
    if (Instance.get() != this) return;
    // Has to come before LoadLevel, which picks the dog by the level number this component holds.
    if (level) level->Init();
    LoadLevel(LevelNow());
    if (UIIngame* ui = UIBrain::Ingame()) {
        ui->ShowTut(false);
        if (ui->txtReadyGo) ui->txtReadyGo->gameObject()->SetActive(false);
    }
    ShowTextWarningNoMic(false);
    RequestMicrophonePermission();
}

void GameManagerDogWoof::OnDestroy() {
    if (Instance.get() != this) return;
    // The flag is static and outlives the scene, so leaving while the permission is still being
    // asked must not keep it false.
    Pelican::Utilities::Helper::IsPermissionShowAOA = true;
    if (GameState == StateGame::Play)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(engine::AddSaturated(LevelNow(), 1), 0);
    Instance.reset();
}

int GameManagerDogWoof::LevelNow() const {
    return level ? level->levelNow : 0;
}

void GameManagerDogWoof::LoadLevel(int index) {
    if (levels.empty()) {
        engine::Log::Error("Dog woof: the list of computer dogs is empty; the default dog barks.");
        levels.push_back({});
    }
    // Wraps round the list: with four dogs, index 5 gives the dog at 1. A negative index counts as
    // 0.
    LoadEnemy(levels[static_cast<size_t>(std::max(index, 0)) % levels.size()]);
}

void GameManagerDogWoof::LoadEnemy(const LevelDogWoof& lvl) {
    if (enemy) enemy->LoadDataEnemy(lvl);
    // The skin number comes from the chooser unchecked, so it is clamped here: with five skins, 7
    // gives the last one, at 4. Both dogs are reloaded together, so each starts the level fresh.
    if (player && !skinPlayer.empty())
        player->LoadPlayerData(skinPlayer[static_cast<size_t>(
            std::clamp(indexSkin, 0, static_cast<int>(skinPlayer.size()) - 1))]);
}

void GameManagerDogWoof::RequestMicrophonePermission() {
    engine::device::Permissions& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        StartCoroutine(WaitAndInitMicrophone(false));
        return;
    }
    // One request per session: a second call without the permission goes straight to the warning.
    if (hasRequestedPermissionThisSession) {
        PermissionDeniedCallback(mic);
        return;
    }
    // Held false while the player is being asked. A refusal, the delay after InitGame and
    // OnDestroy each set it back to true.
    Pelican::Utilities::Helper::IsPermissionShowAOA = false;
    hasRequestedPermissionThisSession = true;
    // The answer can come after this object is gone, so the callbacks hold a reference that they
    // test before use.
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
    StartCoroutine(WaitAndInitMicrophone(true));
}

void GameManagerDogWoof::OnApplicationFocus(bool focused) {
    hasFocus_ = focused;
}

engine::Routine GameManagerDogWoof::WaitAndInitMicrophone(bool isAskMicro) {
    // Only a fresh grant waits for focus, settles and searches. With the permission already held,
    // the device list is looked at once, without delay.
    if (isAskMicro) {
        engine::WaitUntil focused([this] { return hasFocus_; });
        co_await focused;
        co_await engine::WaitRealtime(kMicSettle);
        float searched = 0.0f;
        while (!HasMicrophone() && searched < kMicSearch) {
            co_await engine::NextFrame();
            // Counted in frame time, so the device list is asked again each frame until about
            // three seconds have gone by.
            searched += engine().time().deltaTime;
        }
    }
    if (HasMicrophone()) {
        InitGame();
        co_return;
    }
    engine::Log::Warning("Timeout: Không tìm thấy Microphone nào sau khi cấp quyền.");
    ShowTextWarningNoMic(true);
}

void GameManagerDogWoof::PermissionDeniedCallback(const std::string&) {
    engine::Log::Warning("Người dùng từ chối quyền Micro!");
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
    // The microphone input starts a second after InitGame, alongside the countdown or the chooser,
    // which do not wait for it.
    if (player && player->micInput) player->micInput->Init();
}

void GameManagerDogWoof::StartGameFirst() {
    if (LevelNow() != 0) {
        ShowChooseTheme();
    } else {
        StartGame();
        // Makes EnemyAI stop after a single bark and show the hint.
        firstPlay = true;
    }
    if (Pelican::SDKManager* sdk = Sdk()) sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), false);
}

void GameManagerDogWoof::ShowChooseTheme() {
    // Without a chooser the game still has to begin, so the countdown starts directly.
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
    // The number must be stored before the reload, as LoadEnemy reads it to pick the skin. The
    // countdown is left to CloseChooseTheme; starting it here too would run it twice.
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
    // A revive replays a level whose start has already been reported, so it sends no second event.
    if (!isRevive)
        if (Pelican::SDKManager* sdk = Sdk())
            sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), false);
}

void GameManagerDogWoof::StartGame() {
    // Starts the countdown and leaves GameState as it is.
    if (UIIngame* ui = UIBrain::Ingame()) ui->ReadyGo();
}

void GameManagerDogWoof::ShowTextWarningNoMic(bool isShow) {
    if (UIIngame* ui = UIBrain::Ingame()) ui->ShowTextWarningNoMic(isShow);
}

}  // namespace Minigame::DogWoof
