/*
 * Runs one radish-cutting round from the choice of controls to the saved result. Start reads the
 * mode from GameManager's isPlaying: 1 and 2 set up shake or voice at once, while another value
 * opens the mode screen, whose buttons come back through ChooseShake and ChooseVoice. Both set-ups
 * pass through SetUpLevel, which picks the radish and, past level 1, opens the radish chooser
 * before the round begins. CountSlice then adds up the score in numTapCutNow, and EndCut compares
 * it with the best of the mode and hands the saving to ChallengeGame::Win.
 */
#include "minigames/challenge/radishchef/SlicewellManager.h"

#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "core/utilities/scene/ShakeDetecter.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/radishchef/RadishTopTop.h"
#include "minigames/challenge/radishchef/SlicewellGameplay.h"
#include "minigames/challenge/radishchef/UIChooseMode.h"
#include "minigames/challenge/radishchef/UIChooseSkinCut.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace Challenge::Slicewell {

using Pelican::GameManager;

// Set in Awake and cleared in OnDestroy. The mode screen and the knife's tween look it up at the
// moment they need it, so both test it for null.
SlicewellManager* SlicewellManager::Instance = nullptr;

namespace {

// A choice is reported only when both the service and its analytics hub exist; otherwise it is
// dropped without a word.
void LogChoice(const std::string& content, const std::string& type) {
    if (GameService* gs = GameService::Instance())
        if (auto* hub = gs->AnalyticService())
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(*hub, content, type,
                                                                                       "");
}

std::string BestText(int best) {
    std::string text = "BEST: ";
    text.append(std::to_string(best));
    return text;
}

std::string Label() {
    return TypeLevelName::Label(LEVEL_NAME::LVL_CUT_CHALLENGE);
}

}  // namespace

// isGameDone stays true until SetUpLevel or one of the chooser's callbacks opens the round. The
// picture names are handed over here because SetUpLevel may show the chooser as early as Start.
void SlicewellManager::Awake() {
    isGameDone = true;
    Instance = this;
    if (uIChooseSkinCut) uIChooseSkinCut->spriteSkin = previewRadishs;
}

void SlicewellManager::OnDestroy() {
    // Clears the pointer only if it is still this manager's, so one that has already been followed
    // by another does not wipe its successor.
    if (Instance == this) Instance = nullptr;
    // The detector is found through its own Instance and may sit on another object, so the handler
    // and the listening are withdrawn by hand.
    if (Pelican::ShakeDetecter* shake = Pelican::ShakeDetecter::Instance()) {
        shake->ShakeInput.Remove(shakeToken_);
        shake->SetUseShakeDetecter(false);
    }
}

void SlicewellManager::HideInGameNormal() {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
}

// Only isPlaying 1 gives "_shake"; 0 and 2 both give "_voice". The text is therefore right only
// while the mode is still set.
std::string SlicewellManager::ModeText() const {
    GameManager* gm = GameManager::Instance();
    std::string text = gm ? gm->RunningMinigameName() : std::string(ToString(LEVEL_NAME::LVL_CUT_CHALLENGE));
    text.append(gm && gm->isPlaying == 1 ? "_shake" : "_voice");
    return text;
}

void SlicewellManager::Start() {
    GameManager* gm = GameManager::Instance();
    int mode = gm ? gm->isPlaying : 0;
    if (mode == 2) {
        SetUpVoice();
    } else if (mode == 1) {
        SetUpShake();
    } else {
        if (uIChooseMode) uIChooseMode->Show(true, false);
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
        // AfterSetUp waits here: no mode is chosen yet, and ChooseShake or ChooseVoice calls it
        // later.
        return;
    }
    AfterSetUp();
}

// Swaps the normal in-game UI for the back button. Without that button the method leaves at once
// and the in-game UI stays up. backBound_ keeps a second call from adding a second listener, which
// would run OnClickBack twice for one press.
void SlicewellManager::AfterSetUp() {
    engine::Button* back = uIChooseMode ? uIChooseMode->buttonBack.get() : nullptr;
    if (!back) return;
    if (!backBound_) {
        backBound_ = true;
        engine::Ref<SlicewellManager> self = this;
        back->onClick.AddListener([self] {
            if (self) self->OnClickBack();
        });
    }
    back->gameObject()->SetActive(true);
    HideInGameNormal();
}

void SlicewellManager::SetUpShake() {
    // Must come before SetUpLevel, whose start event reads the mode through ModeText.
    if (GameManager* gm = GameManager::Instance()) gm->isPlaying = 1;
    if (objShake) objShake->SetActive(true);
    if (objVoice) objVoice->SetActive(false);
    if (gameplay) gameplay->typeGameplay = 0;
    Pelican::ShakeDetecter* shake = Pelican::ShakeDetecter::Instance();
    if (!shake) shake = gameObject()->AddComponent<Pelican::ShakeDetecter>();
    shake->SetUseShakeDetecter(true);
    engine::Ref<SlicewellGameplay> play = gameplay;
    // Drops the handler of an earlier set-up first, so repeated calls leave one handler. The
    // handler only raises a flag in the gameplay component, and it holds that component by Ref
    // because the detector may outlive it.
    shake->ShakeInput.Remove(shakeToken_);
    shakeToken_ = shake->ShakeInput.Add([play] {
        if (play) play->OnShake();
    });
    SetUpLevel();
    numHighScore = engine().prefs().GetInt(kShakeBestKey, 0);
    if (txtHighscore) txtHighscore->setText(BestText(numHighScore));
    if (txtTapToPlay) txtTapToPlay->setText("SHAKE TO CUT");
}

void SlicewellManager::SetUpVoice() {
    if (GameManager* gm = GameManager::Instance()) gm->isPlaying = 2;
    // Raised here as well as in UIChooseMode, since a replay in voice mode comes straight from
    // Start and never passes the mode screen's button.
    Pelican::Utilities::Helper::IsPausePermission = true;
    if (objShake) objShake->SetActive(false);
    if (objVoice) objVoice->SetActive(true);
    if (gameplay) gameplay->typeGameplay = 1;
    if (Pelican::ShakeDetecter* shake = Pelican::ShakeDetecter::Instance()) shake->SetUseShakeDetecter(false);
    if (gameplay && gameplay->micInput) gameplay->micInput->Init();
    SetUpLevel();
    numHighScore = engine().prefs().GetInt(kVoiceBestKey, 0);
    if (txtHighscore) txtHighscore->setText(BestText(numHighScore));
    if (txtTapToPlay) txtTapToPlay->setText("SING TO CUT");
}

// look counts from 0, while indexLvl counts from 1, so callers pass indexLvl - 1. The index is
// wrapped into the list before it is used.
void SlicewellManager::ShowRadish(int look) {
    if (spriteRadishs.empty() || !radishTopTop || !radishTopTop->spriteFruit) return;
    int at = WrapIndex(look, static_cast<int>(spriteRadishs.size()));
    radishTopTop->spriteFruit->sprite = engine::SpriteLibrary::Load(spriteRadishs[static_cast<size_t>(at)]);
}

void SlicewellManager::SetUpLevel() {
    indexLvl = engine().prefs().GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
    int looks = static_cast<int>(spriteRadishs.size());
    // A saved level past the list comes back into it.
    if (looks > 0 && (indexLvl < 1 || indexLvl > looks)) indexLvl = WrapIndex(indexLvl - 1, looks) + 1;
    // Level 1 starts straight away. From level 2 on the round stays closed and the controls hidden
    // until the chooser calls back.
    if (indexLvl > 1 && uIChooseSkinCut) {
        isGameDone = true;
        if (gameplayCanvas) gameplayCanvas->SetActive(false);
        engine::Ref<SlicewellManager> self = this;
        uIChooseSkinCut->onApply = [self](int theme) {
            if (!self) return;
            self->ShowRadish(theme);
            self->isGameDone = false;
            std::string content = "level_cut_challenge_";
            content.append(std::to_string(theme));
            LogChoice(content, "skin_select");
        };
        // Opens the round at once, but brings the controls back half a second later through
        // ShowControlsLater.
        uIChooseSkinCut->onStart = [self] {
            if (!self) return;
            self->isGameDone = false;
            self->StartCoroutine(self->ShowControlsLater());
        };
        // Both callbacks are in place before Show and Init, so a call made during either of them
        // is not lost.
        uIChooseSkinCut->Show(true, true);
        uIChooseSkinCut->Init(indexLvl - 1);
    } else {
        isGameDone = false;
    }
    // Puts the level's own radish on the board, also behind a waiting chooser: level 3 shows look
    // 2. It is passed over only when the round is already open while the chooser is still up, so
    // that a look applied by then is not overwritten.
    if (isGameDone || !uIChooseSkinCut || !uIChooseSkinCut->IsShow()) ShowRadish(indexLvl - 1);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(indexLvl, ModeText());
}

engine::Routine SlicewellManager::ShowControlsLater() {
    co_await Pelican::Yielders::Get(0.5f);
    ShowControls();
}

void SlicewellManager::ShowControls() {
    if (gameplayCanvas) gameplayCanvas->SetActive(true);
}

// Takes the same steps as Start does for a known mode, then logs the choice. A replay skips this
// method, so the choice is logged once and not on each round.
void SlicewellManager::ChooseShake() {
    SetUpShake();
    if (uIChooseMode) uIChooseMode->Show(false, false);
    AfterSetUp();
    LogChoice(Label() + "_shake_mode", "control_select");
}

void SlicewellManager::ChooseVoice() {
    SetUpVoice();
    if (uIChooseMode) uIChooseMode->Show(false, false);
    AfterSetUp();
    LogChoice(Label() + "_voice_mode", "voice_select");
}

void SlicewellManager::OnClickBack() {
    // Read before isPlaying goes back to 0, or a shake round would be reported as "_voice".
    std::string text = ModeText();
    GameManager* gm = GameManager::Instance();
    // With the mode at 0 the reloaded level opens the mode screen again instead of going on with
    // the old controls.
    if (gm) gm->isPlaying = 0;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    Pelican::SoundManager::PlayClick();
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->QuitLevelEvent(engine().prefs().GetCount(kLevelKey, 1), text);
    if (gm) gm->LoadLevelReplay();
}

void SlicewellManager::CountSlice() {
    if (radishTopTop) {
        // The radish grows a little wider with each slice: 50 slices add 0.1 to its x scale. This
        // comes before the mark is placed, so the stretch of this slice does not shift the new
        // mark away from the blade.
        engine::Vector3 s = radishTopTop->transform()->localScale();
        radishTopTop->transform()->setLocalScale({s.x + 0.002f, s.y, s.z});
    }
    if (gameplay && gameplay->knifePostion && radishTopTop) {
        // The slice mark under the radish, where the knife came down.
        engine::SceneObject* mark = radishTopTop->gameObject()->CreateChild("Slice");
        engine::Vector3 knife = gameplay->knifePostion->transform()->position();
        // The mark takes x from the knife and y from the radish. Being the radish's child, it is
        // stretched along with it by later slices.
        mark->transform()->setPosition({knife.x, radishTopTop->transform()->position().y, 0});
        auto* renderer = mark->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::SpriteLibrary::Load("CH_SliceMark");
        renderer->sortingOrder = 3;
    }
    if (game) game->Vibrate(30);
    ++numTapCutNow;
    if (txtNumCutNow) txtNumCutNow->setText(std::to_string(numTapCutNow));
}

void SlicewellManager::EndCut() {
    // A round that has already ended is left alone, so its result is not handed in twice.
    if (!game || game->IsEnded()) return;
    std::string bestKey = gameplay && gameplay->typeGameplay == 1 ? kVoiceBestKey : kShakeBestKey;
    // A new best must beat the old one; equalling it changes nothing. The answer is kept for the
    // callback because numHighScore is raised just below, after which the comparison would fail.
    bool best = numTapCutNow > numHighScore;
    if (best) {
        numHighScore = numTapCutNow;
        if (txtHighscore) txtHighscore->setText(BestText(numHighScore));
    }
    if (gameplay) gameplay->StopCut();
    if (objShake) objShake->SetActive(false);
    if (objVoice) objVoice->SetActive(false);
    if (uIChooseMode && uIChooseMode->buttonBack) uIChooseMode->buttonBack->gameObject()->SetActive(false);
    game->Win(0, [this, best, bestKey] {
        if (best) engine().prefs().SetInt(bestKey, numHighScore);
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(indexLvl, ModeText());
        // With four looks level 3 leads to 4, and level 4 would give 5, which is past the list, so
        // it goes back to 1. An empty list also gives 1.
        int next = indexLvl + 1 > static_cast<int>(spriteRadishs.size()) ? 1 : indexLvl + 1;
        engine().prefs().SetInt(kLevelKey, next);
    });
}

}  // namespace Challenge::Slicewell
