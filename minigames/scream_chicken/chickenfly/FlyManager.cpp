/*
 * Runs one flight from the skin choice to the score screen. Start opens the chooser or goes
 * straight to BeginGame, whose button leads through StartGame and the microphone permission to
 * EnterLevel. From then on Update drives ChickenFly each frame and turns its depth into the score,
 * while ChickenFly calls back into StartFly and EndFly through Ins. EndFly stops the updates and
 * plays the landing, and EndRoutine shows and saves the result after a pause. The flags
 * isStartGame, isBeginFly and isDoneGame are set once and not cleared here, so an instance serves
 * a single run.
 */
#include "minigames/scream_chicken/chickenfly/FlyManager.h"

#include <cmath>
#include <string>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseHighscore.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Permissions.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"
#include "minigames/scream_chicken/chickenfly/ChickenSkin.h"
#include "minigames/scream_chicken/chickenfly/EggSpawn.h"
#include "minigames/scream_chicken/chickenfly/UIHighscore.h"
#include "minigames/scream_chicken/chickenfly/UIMicChicken.h"
#include "services/analytics/SDKManager.h"

FlyManager* FlyManager::Ins = nullptr;

void FlyManager::Awake() {
    Ins = this;
}

void FlyManager::OnDestroy() {
    // Gives back the shared camera that Start switched off; the field is empty if that camera was
    // missing or already inactive.
    if (hiddenMainCamera_) hiddenMainCamera_->SetActive(true);
    // Clears the pointer only if it is still this instance, so a newer manager that has taken over
    // keeps its place.
    if (Ins == this) Ins = nullptr;
}

int FlyManager::GetHighscore() const {
    return engine().prefs().GetInt(kHighscoreKey, 0);
}

void FlyManager::SetHighscore(int value) {
    engine().prefs().SetInt(kHighscoreKey, value);
}

void FlyManager::Start() {
    // Applies to tweens that name no ease of their own, such as the egg's growth and the song
    // label's shrinking.
    if (auto* tweens = engine().FindSystem<engine::TweenManager>())
        tweens->SetDefaultEase(engine::Ease::OutQuad);
    if (uIHighscore) uIHighscore->ChangeHighscore(GetHighscore());
    // The chooser appears only after an earlier flight has reached kTutorialScore, which is when
    // EndRoutine writes this mark.
    if (engine().prefs().GetInt(kTutorialKey, 0) == 1 && uIChooseSkinAll) {
        // The score labels wait behind the chooser.
        if (uIHighscore) uIHighscore->gameObject()->SetActive(false);
        uIChooseSkinAll->Show(true, true);
        uIChooseSkinAll->Init();
        engine::Ref<FlyManager> self = this;
        uIChooseSkinAll->ActionTouchBtn = [self] {
            if (self) self->ChangeAnimal();
        };
        uIChooseSkinAll->ActionNoThank = [self] {
            if (self) self->BeginGame();
        };
    } else {
        BeginGame();
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The scene brings its own camera, so the shared one is hidden, and remembered only when it
    // was active; OnDestroy thus never turns on a camera that was off before.
    if (gm && gm->mainCamera && gm->mainCamera->gameObject()->activeSelf()) {
        hiddenMainCamera_ = gm->mainCamera->gameObject();
        hiddenMainCamera_->SetActive(false);
    }
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

void FlyManager::BeginGame() {
    engine::Log::Info("Begin Game");
    if (uIHighscore) uIHighscore->gameObject()->SetActive(true);
    if (objSingToPlay) objSingToPlay->SetActive(true);
}

void FlyManager::ChangeAnimal() {
    int pick = uIChooseSkinAll ? uIChooseSkinAll->numChooseFinal : -1;
    // The pick comes from the chooser and indexes chickenAlls, so a missing chooser (-1) or a
    // number past the list keeps the current model and logs an error.
    if (pick < 0 || pick >= static_cast<int>(chickenAlls.size()) || !chickenFly ||
        !chickenFly->doMoveZicZac) {
        engine::Log::Error(
            std::string("Chicken fly has no chicken model ").append(std::to_string(pick)).append("."));
        return;
    }
    // The old model goes at once, before the new one is built, so the sway holder never carries
    // two.
    if (chickenSkin) engine().DestroyImmediate(chickenSkin->gameObject());
    chickenSkin = chickenAlls[static_cast<size_t>(pick)](chickenFly->doMoveZicZac->transform());
}

void FlyManager::StartGame() {
    // One tap can arrive twice, from the button and from Update's retry after a refusal;
    // isAskingMic_ keeps the second from opening another request.
    if (isStartGame || isDoneGame || isAskingMic_) return;
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        EnterLevel();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    isAskingMic_ = true;
    // The answer may come after the scene has closed, so both callbacks test this Ref first.
    engine::Ref<FlyManager> self = this;
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (!self) return;
        self->isAskingMic_ = false;
        self->StartCoroutine(self->EnterLevelNextFrame());
    };
    // Both kinds of refusal are treated alike: the warning appears and Update starts listening for
    // a touch to ask again.
    auto refused = [self](const std::string&) {
        if (!self) return;
        self->isAskingMic_ = false;
        if (self->uIMicChicken) self->uIMicChicken->ShowWarning(true);
        self->isNotAllowMic = true;
    };
    callbacks.denied = refused;
    callbacks.deniedForGood = refused;
    permissions.Request(mic, std::move(callbacks));
}

engine::Routine FlyManager::EnterLevelNextFrame() {
    co_await engine::NextFrame();
    EnterLevel();
}

// Opens the microphone and lets Update run the flight. The chicken stays on the ground until the
// first loud frame.
void FlyManager::EnterLevel() {
    if (microphoneInput) microphoneInput->Init();
    isStartGame = true;
    isNotAllowMic = false;
    if (uIMicChicken) uIMicChicken->ShowWarning(false);
}

void FlyManager::Update() {
    if (isDoneGame) return;
    if (!isStartGame) {
        // After a refusal any touch asks for the microphone again.
        engine::Input* input = engine::Input::Current();
        if (isNotAllowMic && input && input->GetMouseButtonDown(0)) StartGame();
        return;
    }
    if (!chickenFly) return;
    chickenFly->UpdateInGame();
    // UpdateInGame can call EndFly within this frame; the score then stays as the previous frame
    // left it.
    if (isDoneGame) return;
    // Half the depth, rounded to the nearest whole number, with ties going to the even one by
    // default: depth 7 gives 3.5 and scores 4, depth 5 gives 2.5 and scores 2.
    int score = static_cast<int>(std::nearbyint(chickenFly->transform()->localPosition().z * 0.5f));
    numScoreNow = score;
    if (uIHighscore) uIHighscore->ChangeTextScoreNow(score);
}

void FlyManager::StartFly() {
    // ChickenFly calls this on every loud frame, but only the first has an effect.
    if (isBeginFly) return;
    isBeginFly = true;
    if (chickenSkin) chickenSkin->SetIsFly(true);
    if (fxWind) fxWind->SetActive(true);
    if (objSingToPlay) objSingToPlay->SetActive(false);
}

void FlyManager::EndFly() {
    if (isDoneGame) return;
    isDoneGame = true;
    if (chickenSkin) chickenSkin->SetIsFly(false);
    if (eggSpawn) {
        // The egg has to be active before SpawnEgg pushes its body.
        eggSpawn->gameObject()->SetActive(true);
        // The point's world position is used as the egg's local one, which agrees because their
        // common root, Flight, is created without an offset.
        if (chickenSkin && chickenSkin->pointMongGa)
            eggSpawn->transform()->setLocalPosition(chickenSkin->pointMongGa->transform()->position());
        eggSpawn->SpawnEgg(chickenFly ? chickenFly->transform()->localPosition().z : 0.0f);
    }
    if (uIMicChicken) uIMicChicken->DoneGame();
    if (soundAll) soundAll->PlayFxSound(engine().random().Range(0, 2));
    for (auto* fx : {fxStun.get(), fxExplo.get()})
        if (fx) fx->SetActive(true);
    if (fxWind) fxWind->SetActive(false);
    if (objSong) {
        // The label can be gone before the tween ends, so the callback holds its own Ref.
        engine::Ref<engine::SceneObject> song = objSong;
        engine::Tweens::DOScale(objSong->transform(), 0.0f, 0.25f).OnComplete([song] {
            if (song) song->SetActive(false);
        });
    }
    StartCoroutine(EndRoutine());
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a GameManager there is no setting to read, and the phone vibrates.
    if (!gm || gm->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(70);
}

engine::Routine FlyManager::EndRoutine() {
    // Leaves time for the egg and the landing effects before the score screen covers them.
    co_await Pelican::Yielders::Get(1.5f);
    int score = numScoreNow;
    // Read before the new score is stored, so the tests below compare with the old record.
    // Equalling it does not count as a new best.
    int best = GetHighscore();
    // The score screen's counts, the best score, the tutorial mark and the stars are saved as one step.
    Pelican::SaveStep::Run("Chicken flight end", [&] {
        if (uILoseHighscore) {
            uILoseHighscore->Show(true);
            if (score > best)
                uILoseHighscore->Init(score, score, true);
            else
                uILoseHighscore->Init(score, best, false);
        }
        if (score > best) SetHighscore(score);
        // The star check is nested here, so a star needs both scores to be reached.
        if (score >= kTutorialScore) {
            engine().prefs().SetInt(kTutorialKey, 1);
            if (score >= kStarScore)
                if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance()) {
                    Pelican::GameManager* gm = Pelican::GameManager::Instance();
                    currency->AddStarToRightSide(gm ? gm->CurrentMinigamePlaying
                                                    : LEVEL_NAME::LVL_SCREAM_CHICKEN);
                }
        }
        // Sent after each finished flight, whatever its score.
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    });
}
