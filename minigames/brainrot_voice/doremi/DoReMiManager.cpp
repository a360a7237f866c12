/*
 * Runs one round of the 2D voice runner, from the start menu to the win screen. Start either
 * begins at once, when the game manager is already playing, or shows the menu and lets its start
 * action call StartGame. StartGame calls InitVoice, which builds the map for the saved level and
 * may open the skin chooser. Update then waits in state 0 until no choice is pending and the voice
 * is loud enough, and drives camera, map and voice in state 1. WinGame moves to state 2, saves the
 * next level and shows the win screen after a delay.
 */
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"

#include "core/LevelName.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/CameraFollow.h"
#include "core/kits/MapMove.h"
#include "core/kits/MicrophoneInput.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "core/utilities/menu/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"
#include "minigames/brainrot_voice/doremi/MapRandom.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"
#include "minigames/brainrot_voice/doremi/SquereMovement.h"
#include "minigames/brainrot_voice/doremi/UIBarFill.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::DoReMi {

engine::Ref<DoReMiManager> DoReMiManager::Ins;

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// Ins is set here, before Start runs, and holds the manager that woke last.
void DoReMiManager::Awake() {
    Ins = this;
}

void DoReMiManager::Start() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->isPlaying != 0) {
        StartGame();
        return;
    }
    if (uIMenu) {
        uIMenu->Show(true, true);
        uIMenu->startAction.Add([this] { StartGame(); });
    }
    // Keeps Update waiting behind the menu, so noise picked up there cannot start the run;
    // StartGame clears it unless the skin chooser is open.
    isChooseMap = true;
}

void DoReMiManager::OnDestroy() {
    // A won round sends no quit event, since WinGame has already reported it.
    if (GameState != 2)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(GetLevel(), 1);
    // Clears the shared reference only if it still points here, so a manager that woke later keeps
    // its own.
    if (Ins.get() == this) Ins = nullptr;
}

// Asks for the device list on every call, so Update notices a microphone that is plugged in or
// removed during the run.
bool DoReMiManager::MicMissing() {
    return engine().System<engine::PlatformServices>().microphone().Devices().empty();
}

void DoReMiManager::StartGame() {
    Pelican::Utilities::Helper::IsPausePermission = true;
    InitVoice();
    int index = engine().prefs().GetInt("DoReMi_Ball", 0);
    // The saved index may be negative or past the end of the current ball list; the ball then
    // keeps the look it has.
    if (index >= 0 && static_cast<size_t>(index) < ballSprites.size() && mapDoReMi)
        mapDoReMi->ChangeBall(ballSprites[static_cast<size_t>(index)]);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->numChooseVertical = index;
    if (uIChooseItem) uIChooseItem->Init([this] { ChangeBall(); });
    // InitVoice sets isChooseMap from level 1 on even when there is no chooser. Clearing it here
    // unless a chooser is really showing keeps Update from waiting for a choice that nobody can
    // make.
    if (!(UIChooseSkinDoReMi && UIChooseSkinDoReMi->IsShow())) isChooseMap = false;
}

void DoReMiManager::InitVoice() {
    int lvl = GetLevel();
    // Levels count from 0. With 3 templates in objMap, levels 0 to 2 use the fixed maps and level
    // 3 onwards the random layout; with none, every level is random.
    const bool random = lvl >= static_cast<int>(objMap.size());
    if (squereMove && squereMove->microInput) squereMove->microInput->Init();
    if (textWarning) textWarning->gameObject()->SetActive(false);
    isInGame = false;
    if (squereMove) squereMove->ResetForStart();
    Show(objTutTap, false);
    if (txtLevelNum) txtLevelNum->gameObject()->SetActive(true);
    Show(objPowerVoice, true);
    if (MicMissing() && textWarning) textWarning->gameObject()->SetActive(true);
    if (txtLevelNum) txtLevelNum->setText("LEVEL " + std::to_string(lvl + 1));
    if (txtToPlay) txtToPlay->setText("SING TO PLAY");

    if (lvl < 1) {
        Show(objTapToPlay, true);
    } else {
        // The start prompt stays hidden while the chooser is up; both of its callbacks bring it
        // back.
        Show(objTapToPlay, false);
        if (UIChooseSkinDoReMi) {
            UIChooseSkinDoReMi->Show(true, true);
            UIChooseSkinDoReMi->Init();
            UIChooseSkinDoReMi->ActionTouchBtn = [this] { OnMapSkinChosen(); };
            UIChooseSkinDoReMi->ActionNoThank = [this] { OnSkinChooserClosed(); };
        }
        isChooseMap = true;
    }

    // Removes the map of an earlier call before building a new one, so two maps never overlap.
    if (objMapNow) engine().Destroy(objMapNow->gameObject());
    objMapNow = nullptr;
    engine::SceneObject* finish = nullptr;
    if (!random) {
        if (mapRandom) mapRandom->gameObject()->SetActive(false);
        objMapNow = objMap[static_cast<size_t>(lvl)](mapRoot ? mapRoot->transform() : nullptr);
        if (objMapNow) finish = objMapNow->endPoint.get();
    } else if (mapRandom && !mapRandom->objMap.empty()) {
        // The old chunks must go first, because Init appends to the chunk list and does not clear
        // it.
        mapRandom->DeleteAll();
        mapRandom->gameObject()->SetActive(true);
        mapRandom->Init();
        // Tells OnMapSkinChosen to reskin the random chunks instead of a fixed map.
        isMapRandom = true;
        finish = mapRandom->pointEnd.get();
    } else {
        engine::Log::Error("DoReMi: there is no chunk template");
    }
    // finish is still null here when no map could be built or the map has no end point.
    if (uIBarFill) uIBarFill->Init(finish);
    isFisrtOpen = true;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->isPlaying = 1;
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(lvl, 1), Label());
}

void DoReMiManager::OnMapSkinChosen() {
    // The prompt and the flag are handled before the null check, so the run can start even if no
    // skin can be applied.
    Show(objTapToPlay, true);
    isChooseMap = false;
    if (!UIChooseSkinDoReMi || !mapDoReMi) return;
    // Must come before the ChangeMap calls below, because the gates read the current skin from
    // mapDoReMi.
    mapDoReMi->ApplySkin(static_cast<MapSkinType>(UIChooseSkinDoReMi->numChooseFinal));
    if (isMapRandom && mapRandom)
        mapRandom->ChangeMap();
    else if (objMapNow)
        objMapNow->ChangeMap();
}

// Closing without a choice keeps the current skin and only releases the wait in Update.
void DoReMiManager::OnSkinChooserClosed() {
    Show(objTapToPlay, true);
    isChooseMap = false;
}

void DoReMiManager::ChangeBall() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    int index = gm ? gm->numChooseVertical : 0;
    // Saved before the range check, which is why StartGame checks the index again when it loads
    // it.
    engine().prefs().SetInt("DoReMi_Ball", index);
    if (index >= 0 && static_cast<size_t>(index) < ballSprites.size() && mapDoReMi)
        mapDoReMi->ChangeBall(ballSprites[static_cast<size_t>(index)]);
}

void DoReMiManager::Update() {
    if (!squereMove) return;
    if (GameState == 0) {
        // The voice has to rise above 0.3; a level of exactly 0.3 or less keeps waiting. The frame
        // that starts the run only switches state, and movement begins on the next one.
        if (isChooseMap || squereMove->Voice() <= 0.3f) return;
        if (uILeftMove) uILeftMove->CheckMoveLeftNoSoundBtn();
        Show(objTapToPlay, false);
        GameState = 1;
        isInGame = true;
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
        if (txtLevelNum) txtLevelNum->gameObject()->SetActive(false);
        return;
    }
    if (GameState == 0 || !isInGame) return;
    float dt = engine().time().deltaTime;
    if (squereMove->cameraFollow) squereMove->cameraFollow->UpdateInGame();
    // The map stops once isDoneGame is set, while the camera goes on following.
    if (squereMove->mapMove && !squereMove->isDoneGame) squereMove->mapMove->UpdateInGame();
    if (MicMissing()) {
        if (textWarning) textWarning->gameObject()->SetActive(true);
        return;
    }
    if (textWarning) textWarning->gameObject()->SetActive(false);
    squereMove->UpdateVoice(dt);
}

void DoReMiManager::WinGame() {
    // Reaching the finish again must not raise the level or send the win event a second time.
    if (GameState == 2) return;
    GameState = 2;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm)
        if (auto* ui = Pelican::UI::UiController::Current()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
    // Read before SetLevel changes it, so the event names the level just played: a stored 4 is
    // reported as 5, and 5 is then stored.
    int lvl = GetLevel();
    if (gm) gm->StopStartCountTime();
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(lvl, 1), Label());
    SetLevel(engine::AddSaturated(lvl, 1));
    StartCoroutine(WinRoutine());
}

// Runs as a coroutine, so the level is already saved when the 1.5 second wait begins; leaving
// during the wait loses no progress.
engine::Routine DoReMiManager::WinRoutine() {
    co_await Pelican::Yielders::Get(1.5f);
    if (uIWin) uIWin->Show(true, true);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->isPlaying = 1;
}

int DoReMiManager::GetLevel() {
    return engine().prefs().GetCount("level_doremi_voice");
}

void DoReMiManager::SetLevel(int level) {
    // The level and the random layout drawn for it are saved as one step.
    Pelican::SaveStep::Run("DoReMi level", [&] {
        // Draws a layout for each level past the fixed maps. With 3 maps, winning level 2 stores 3
        // and draws the layout that InitVoice will build for it; it stays the same until the level
        // is set again.
        if (level >= static_cast<int>(objMap.size()) && mapRandom) mapRandom->SetLvlNew();
        engine().prefs().SetInt("level_doremi_voice", level);
    });
}

std::string DoReMiManager::Label() const {
    // The 2D scene plays the DoReMi minigame whichever entry opened it; upper case, unlike the 3D labels.
    return std::string(ToString(LEVEL_NAME::LVL_DO_RE_MI)) + "_VOICE";
}

}  // namespace TobiRK::Minigame::DoReMi
