/*
 * Runs the 3D singing and tapping runner from mode choice to win. Start enters a preset mode or
 * opens the chooser, and InitMode prepares the ball, map, theme and start prompt. Update waits for
 * a tap or a loud enough voice in state 0, moves the camera, map and ball in state 1, and does
 * nothing in state 2. A win goes through WinGame to WinRoutine, which raises the stored level of
 * the running mode. GameState, isInChooseMode and typeLevelDoReMi steer all these steps, so a
 * change to one has to stay in agreement with the others.
 */
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"

#include "core/LevelName.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/doremi3d/MapRandom3D.h"
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"
#include "minigames/brainrot_voice/doremi3d/SquereMovement3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseModeDoReMi3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"
#include "minigames/brainrot_voice/doremi_kit/TutDoreMi3D.h"
#include "services/analytics/SDKManager.h"

engine::Ref<DoReMiManager3D> DoReMiManager3D::Ins;

namespace {

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

std::string LevelWord() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    LEVEL_NAME level = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::LVL_DO_RE_MI;
    return std::string(ToString(level));
}

}  // namespace

void DoReMiManager3D::Awake() {
    // The game's main camera is off for as long as this manager lives; OnDestroy turns it back on.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    Ins = this;
    if (btnOpenTut) btnOpenTut->onClick.AddListener([this] { OnClickBtnOpenTut(); });
    if (btnCloseTut) btnCloseTut->onClick.AddListener([this] { OnClickBtnCloseTut(); });
    if (btnBackChoose) btnBackChoose->onClick.AddListener([this] { OnClickBtnBackChoose(); });
}

void DoReMiManager3D::Start() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // 0 means no mode is preset. The other values are the codes InitMode writes at its end (1
    // voice, 2 tap-hold, 3 karaoke), so while the value stands, the next Start goes straight into
    // the same mode.
    int preset = gm ? gm->isPlaying : 0;
    if (preset == 2) {
        InitTapTap();
    } else if (preset == 1) {
        InitVoice();
    } else if (preset != 0) {
        InitKaraoke();
    } else {
        OpenChooseMode();
    }
    ActiveObjInGame(false);
    // Both callbacks hold a plain this pointer, which is why OnDestroy has to clear them before
    // the manager goes away.
    if (UIChooseSkinDoReMi) UIChooseSkinDoReMi->ActionClose = [this] { ActiveObjInGame(true); };
    if (UIChooseModeDoReMi) UIChooseModeDoReMi->ActionOpen = [this] { ActiveObjInGame(false); };
}

void DoReMiManager3D::OnDestroy() {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    if (UIChooseSkinDoReMi) UIChooseSkinDoReMi->ActionClose = nullptr;
    if (UIChooseModeDoReMi) UIChooseModeDoReMi->ActionOpen = nullptr;
    // Cleared only when it still points here, so a manager that has since taken over the slot
    // keeps it.
    if (Ins.get() == this) Ins = nullptr;
}

void DoReMiManager3D::ShowInGameBar(bool shown) {
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(shown, true);
}

void DoReMiManager3D::OpenChooseMode() {
    // Update skips StartCheck while this is set, so a voice or a click on the chooser cannot start
    // a run even though GameState is 0.
    isInChooseMode = true;
    if (UIChooseModeDoReMi) {
        UIChooseModeDoReMi->Show(true, true);
        UIChooseModeDoReMi->Init();
    }
    ShowInGameBar(true);
}

void DoReMiManager3D::ActiveObjInGame(bool shown) {
    for (auto& o : listObjPlayInGame) Show(o, shown);
}

// Asks for the device list on every call, so a microphone plugged in or removed during a run is
// noticed on the next frame.
bool DoReMiManager3D::MicMissing() const {
    return const_cast<DoReMiManager3D*>(this)
        ->engine()
        .System<engine::PlatformServices>()
        .microphone()
        .Devices()
        .empty();
}

void DoReMiManager3D::InitVoice() {
    InitMode(TypeLevelDoReMi::SING_NORMAL);
}
void DoReMiManager3D::InitTapTap() {
    InitMode(TypeLevelDoReMi::TAP_HOLD);
}
void DoReMiManager3D::InitKaraoke() {
    InitMode(TypeLevelDoReMi::KARAOKE);
}

// Prepares one run in the given mode and can be called again to switch modes, since it replaces
// the previous map. The checks for a buildable map come before any change of state, so a refused
// mode leaves the current mode, ball and map as they were and returns false.
bool DoReMiManager3D::InitMode(TypeLevelDoReMi mode) {
    const bool karaoke = mode == TypeLevelDoReMi::KARAOKE;
    const bool tap = mode == TypeLevelDoReMi::TAP_HOLD;
    int lvl = karaoke ? GetLevelKaraoke() : tap ? GetLevelNormal() : GetLevelNormalVoice();
    // Stored levels count from 0. With 5 fixed maps, levels 0 to 4 use them and level 5 onwards
    // uses the random layout; karaoke instead wraps around its own list.
    const bool random = !karaoke && lvl >= static_cast<int>(objMap.size());
    // A mode whose map cannot be built does not start: the chooser stays.
    if ((karaoke && objMapKaraoke.empty()) || (random && (!mapRandom || mapRandom->objMap.empty()))) {
        engine::Log::Error(karaoke ? "DoReMi: there is no karaoke map"
                                   : "DoReMi: there is no chunk template");
        OpenChooseMode();
        return false;
    }
    ShowInGameBar(false);
    if (!tap && squereMove && squereMove->microInput) squereMove->microInput->Init();

    if (textWarning) textWarning->gameObject()->SetActive(false);
    isInGame = false;
    if (squereMove) squereMove->ResetForStart();
    Show(objTutTap, false);
    if (txtLevelNum) txtLevelNum->gameObject()->SetActive(true);

    Show(objPowerVoice, !tap);
    Show(objPowerTap, tap);
    typeLevelDoReMi = mode;
    if (!tap && MicMissing() && textWarning) textWarning->gameObject()->SetActive(true);

    if (txtLevelNum) txtLevelNum->setText("LEVEL " + std::to_string(lvl + 1));
    if (txtToPlay) txtToPlay->setText(tap ? "TAP TO PLAY" : "SING TO PLAY");

    // The very first level goes straight to the start prompt. From stored level 1 on the skin
    // chooser comes first, and isInChooseMode holds back the start input meanwhile.
    if (lvl < 1) {
        Show(objTapToPlay, true);
        isInChooseMode = false;
        ActiveObjInGame(true);
    } else {
        Show(objTapToPlay, false);
        if (UIChooseSkinDoReMi) {
            UIChooseSkinDoReMi->Show(true, true);
            UIChooseSkinDoReMi->Init(numRd, lvl == 1);
        }
        isInChooseMode = true;
    }

    // The old map goes before the new one is made, so two maps never share the road.
    if (objMapNow) engine().Destroy(objMapNow->gameObject());
    objMapNow = nullptr;
    if (karaoke || !random) {
        if (mapRandom) {
            mapRandom->gameObject()->SetActive(false);
            if (karaoke) mapRandom->DeleteAll();
        }
        const auto& maps = karaoke ? objMapKaraoke : objMap;
        // With 3 karaoke maps, level 7 gives 7 % 3 = 1, the second map. In the other modes lvl is
        // already known to be below the list size here.
        size_t index = static_cast<size_t>(karaoke ? lvl % static_cast<int>(maps.size()) : lvl);
        objMapNow = maps[index](mapRoot ? mapRoot->transform() : nullptr);
    } else {
        // Init appends to the chunk list, so the chunks of an earlier layout have to be deleted
        // first.
        mapRandom->DeleteAll();
        mapRandom->gameObject()->SetActive(true);
        mapRandom->Init();
        isMapRandom = true;
    }

    if (!tap && btnOpenTut) btnOpenTut->gameObject()->SetActive(false);

    // Only the first successful start of this manager picks a theme; later mode switches keep the
    // player's current one. This has to follow the map building, because ChangeMatAll calls back
    // into ChangeChristmas, which decorates the pieces of the current map.
    if (!isFisrtOpen) {
        isFisrtOpen = true;
        int theme = 0;
        if (lvl == 1) numRd = 0;
        if (lvl > 1 && skinManager) {
            theme = engine().random().Range(0, skinManager->ThemeCount());
            numRd = theme;
        }
        if (skinManager) skinManager->ChangeMatAll(theme);
    }

    // The mark is set by a tap-hold win, so the tutorial opens on every tap-hold start until then.
    // OpenTut hides the start prompt shown above, so it has to come after it.
    if (tap && engine().prefs().GetInt("TutDoReMi", 0) == 0) {
        OpenTut(false);
        if (squereMove) squereMove->isLevelTut = true;
    }

    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->isPlaying = karaoke ? 3 : tap ? 2 : 1;
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(lvl, 1), LabelOfMode());
    return true;
}

// State 1 lasts beyond the finish: once isDoneGame is set the map stops, but the camera and the
// ball's own update still run, which lets the ball land.
void DoReMiManager3D::Update() {
    float dt = engine().time().deltaTime;
    if (GameState == 0) {
        if (!isInChooseMode) StartCheck();
        return;
    }
    if (GameState != 1 || !squereMove) return;
    if (squereMove->cameraFollow) squereMove->cameraFollow->UpdateInGame(dt);
    if (squereMove->mapMove && !squereMove->isDoneGame) squereMove->mapMove->UpdateInGame(dt);
    if (typeLevelDoReMi == TypeLevelDoReMi::TAP_HOLD) {
        squereMove->UpdateTapHold(dt);
        return;
    }
    // Without a microphone the ball gets no voice step this frame; the warning goes away by itself
    // once a device is found.
    if (MicMissing()) {
        if (textWarning) textWarning->gameObject()->SetActive(true);
        return;
    }
    if (textWarning) textWarning->gameObject()->SetActive(false);
    squereMove->UpdateVoice(dt);
}

// Turns the waiting state into a run on the mode's own input: a press outside the UI for tap-hold,
// or a voice level above 0.3 for the singing modes. The UI test keeps a press on a button from
// also starting the run.
void DoReMiManager3D::StartCheck() {
    if (!squereMove) return;
    bool go = false;
    if (typeLevelDoReMi == TypeLevelDoReMi::TAP_HOLD) {
        engine::Input& input = engine::Input::Of(engine());
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        bool overUi =
            gm ? !gm->CheckNoTouchUI() : engine::EventSystem::Of(engine()).IsPointerOverGameObject();
        go = input.GetMouseButtonDown(0) && !overUi;
    } else {
        go = squereMove->Voice() > 0.3f;
    }
    if (!go) return;
    Show(objTapToPlay, false);
    GameState = 1;
    isInGame = true;
    Click();
    if (txtLevelNum) txtLevelNum->gameObject()->SetActive(false);
    doRotateBall.Restart();
}

void DoReMiManager3D::WinGame() {
    // The flag is never cleared, so touching the finish again cannot start a second WinRoutine and
    // raise the level twice.
    if (winning_) return;
    winning_ = true;
    if (Pelican::GameManager::Instance()) {
        if (auto* ui = Pelican::UI::UiController::Current()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
        // With the buttons gone, the player cannot change the mode during the wait in WinRoutine,
        // which reads typeLevelDoReMi only afterwards.
        if (btnBackChoose) btnBackChoose->gameObject()->SetActive(false);
        if (btnOpenTut) btnOpenTut->gameObject()->SetActive(false);
    }
    Show(objPowerBar, false);
    StartCoroutine(WinRoutine());
}

// Waits 1.5 seconds, then reports the win and raises the level of the mode just played. The level
// is read before it is raised, so stored level 4 is reported as 5 and then saved as 5.
// AddSaturated stops the count at the integer limit instead of overflowing.
engine::Routine DoReMiManager3D::WinRoutine() {
    co_await Pelican::Yielders::Get(1.5f);
    auto* sdk = Pelican::SDKManager::Instance();
    // The tutorial mark, the level with its random layout and the win screen's counts are saved as one step.
    Pelican::SaveStep::Run("DoReMi win", [&] {
        if (typeLevelDoReMi == TypeLevelDoReMi::TAP_HOLD) {
            engine().prefs().SetInt("TutDoReMi", 1);
            int lvl = GetLevelNormal();
            if (sdk) sdk->WinLevelEvent(engine::AddSaturated(lvl, 1), LabelOfMode());
            SetLevelNormal(engine::AddSaturated(lvl, 1));
            if (btnOpenTut) btnOpenTut->gameObject()->SetActive(false);
        } else {
            bool karaoke = typeLevelDoReMi == TypeLevelDoReMi::KARAOKE;
            int lvl = karaoke ? GetLevelKaraoke() : GetLevelNormalVoice();
            if (sdk) sdk->WinLevelEvent(engine::AddSaturated(lvl, 1), LabelOfMode());
            karaoke ? SetLevelKaraoke(engine::AddSaturated(lvl, 1))
                    : SetLevelNormalVoice(engine::AddSaturated(lvl, 1));
        }
        if (uIWin) uIWin->Show(true, true);
    });
}

// Pauses the game in state 2. withClick is false when InitMode opens the panel itself, so that no
// button sound plays without a press.
void DoReMiManager3D::OpenTut(bool withClick) {
    if (objTut) {
        objTut->gameObject()->SetActive(true);
        objTut->Init();
    }
    GameState = 2;
    // The ball's update, which normally ends the note, does not run in state 2, so the looping
    // note has to be stopped here.
    if (squereMove && squereMove->soundAll) squereMove->soundAll->PlaySoundLoop2(-1);
    Show(objTapToPlay, false);
    if (withClick) Click();
}

void DoReMiManager3D::OnClickBtnCloseTut() {
    if (objTut) objTut->gameObject()->SetActive(false);
    // isInGame remembers whether the panel interrupted a run or was opened before one: the first
    // resumes, the second returns to the start prompt.
    if (isInGame) {
        GameState = 1;
    } else {
        GameState = 0;
        Show(objTapToPlay, true);
    }
    Click();
}

void DoReMiManager3D::OnClickBtnBackChoose() {
    OpenChooseMode();
    GameState = 0;
    if (squereMove && squereMove->soundAll) squereMove->soundAll->PlaySoundLoop2(-1);
    Click();
    // typeLevelDoReMi still names the mode being left, because it changes only when InitMode
    // accepts a new one.
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->QuitLevelEvent(engine::AddSaturated(LevelOfMode(), 1), LabelOfMode());
}

void DoReMiManager3D::ChangeChristmas(bool shown) {
    if (isMapRandom) {
        if (mapRandom) mapRandom->ChangeChristmas(shown);
    } else if (objMapNow) {
        objMapNow->ChangeChristmas(shown);
    }
}

int DoReMiManager3D::GetLevelNormalVoice() {
    return engine().prefs().GetCount("level_doremi_voice");
}
int DoReMiManager3D::GetLevelNormal() {
    return engine().prefs().GetCount("level_doremi");
}
int DoReMiManager3D::GetLevelKaraoke() {
    return engine().prefs().GetCount("level_doremi_kara");
}

void DoReMiManager3D::SetLevelNormalVoice(int level) {
    // Reaching a level past the fixed maps stores a fresh layout here, not when the map is built,
    // so replaying that level gives the same chunks. With 5 fixed maps, winning stored level 4
    // sets 5 and draws the first one. The layout is stored without a mode, so voice and tap-hold
    // share it.
    if (level >= static_cast<int>(objMap.size()) && mapRandom) mapRandom->SetLvlNew();
    engine().prefs().SetInt("level_doremi_voice", level);
}
void DoReMiManager3D::SetLevelNormal(int level) {
    if (level >= static_cast<int>(objMap.size()) && mapRandom) mapRandom->SetLvlNew();
    engine().prefs().SetInt("level_doremi", level);
}
// Karaoke repeats its own maps, so no layout is drawn here.
void DoReMiManager3D::SetLevelKaraoke(int level) {
    engine().prefs().SetInt("level_doremi_kara", level);
}

int DoReMiManager3D::LevelOfMode() {
    switch (typeLevelDoReMi) {
        case TypeLevelDoReMi::TAP_HOLD:
            return GetLevelNormal();
        case TypeLevelDoReMi::KARAOKE:
            return GetLevelKaraoke();
        default:
            return GetLevelNormalVoice();
    }
}

std::string DoReMiManager3D::LabelOfMode() const {
    switch (typeLevelDoReMi) {
        case TypeLevelDoReMi::TAP_HOLD:
            return LevelWord() + "_tap";
        case TypeLevelDoReMi::KARAOKE:
            return LevelWord() + "_karaoke";
        default:
            return LevelWord() + "_voice";
    }
}
