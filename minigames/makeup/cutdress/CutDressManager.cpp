/*
 * Runs a dress round from the level choice to the end screen. Start either spawns the level in
 * GameManager's isPlaying or shows the chooser; SpawnLevel replaces the level and resets the
 * round, StartCut stops the sweep, Endgame splits the dress and starts the scoring, and the end of
 * the count-up calls WinGame or LoseGame. isCutDone allows one cut per spawn and isGameDone one
 * result, for which the countdown competes through LoseTimeEvent. Level indexes start at 0 here,
 * while isPlaying starts at 1 and uses 0 for no level chosen.
 */
#include "minigames/makeup/cutdress/CutDressManager.h"

#include "core/SharedEnums.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/makeup/cutdress/CutDressLevel.h"
#include "minigames/makeup/cutdress/CutDressLevels.h"
#include "minigames/makeup/cutdress/CutDressProgress.h"
#include "minigames/makeup/cutdress/TapMoveLeft.h"
#include "minigames/makeup/cutdress/UICutDress.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::CutDress {

namespace {
CutDressManager* g_cutDressManager = nullptr;

Pelican::GameManager* Gm() {
    return Pelican::GameManager::Instance();
}

// Start switches the game's main camera off for this minigame and OnDestroy must switch it back
// on.
void ShowMasterCamera(bool shown) {
    Pelican::GameManager* gm = Gm();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(shown);
}

}  // namespace

CutDressManager* CutDressManager::Ins() {
    return g_cutDressManager;
}

// Without a table the count is 0, which makes SpawnLevel refuse every index before it touches
// itemDB.
int CutDressManager::LevelCount() const {
    return itemDB ? static_cast<int>(itemDB->levelItems.size()) : 0;
}

void CutDressManager::Awake() {
    g_cutDressManager = this;
    // Every level gets a row: an odd table's last level shares its row with a hidden page.
    if (scrollerControllerCustom) scrollerControllerCustom->SetPageCount(LevelCount());
}

void CutDressManager::Start() {
    ShowMasterCamera(false);
    Pelican::GameManager* gm = Gm();
    int n = gm ? gm->isPlaying : 0;
    if (missionTime) {
        // The countdown may outlive the manager, so the handler holds a Ref and tests it; the
        // earlier handler is kept and runs first.
        engine::Ref<CutDressManager> self(this);
        auto previous = missionTime->ActionLoseGame;
        missionTime->ActionLoseGame = [self, previous] {
            if (previous) previous();
            if (self) self->LoseTimeEvent();
        };
    }
    if (n != 0) {
        if (objChooseLevel) objChooseLevel->SetActive(false);
        if (objBanner) objBanner->SetActive(true);
        // With seven levels, a win on the last leaves isPlaying at 8, so the next start wraps
        // round to level 1.
        if (n > LevelCount()) {
            if (gm) gm->isPlaying = 1;
            n = 1;
        }
        SpawnLevel(n - 1);
        return;
    }
    if (objChooseLevel) objChooseLevel->SetActive(true);
    if (objBanner) objBanner->SetActive(false);
    // The chooser has two levels to a row, so level index 5 is on page 2.
    if (scrollerControllerCustom && cutDressProgress)
        scrollerControllerCustom->MoveToPage(cutDressProgress->GetLevelIsPlaying() / 2);
}

void CutDressManager::OnDestroy() {
    ShowMasterCamera(true);
    // The pointer is cleared only while it is still this manager's, since another one's Awake may
    // have replaced it.
    if (g_cutDressManager == this) g_cutDressManager = nullptr;
}

void CutDressManager::SpawnLevel(int index) {
    // Checked before anything changes, so a bad index leaves the current level and its interface
    // as they were.
    if (index < 0 || index >= LevelCount()) {
        engine::Log::Error("The dress table has no level " + std::to_string(index) + ".");
        return;
    }
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
    }
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (uiCutDress) {
        uiCutDress->Show(true, true);
        uiCutDress->Init(index + 1);
    }
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(index, 1), true);
    if (Pelican::GameManager* gm = Gm()) gm->isPlaying = index + 1;
    if (cutDressProgress) cutDressProgress->Unlock(index);
    if (objChooseLevel) objChooseLevel->SetActive(false);
    if (objBanner) objBanner->SetActive(true);

    if (cutDressLevelNow) engine().Destroy(cutDressLevelNow->gameObject());
    cutDressLevelNow = nullptr;
    // The pieces hang from the manager, not from the level, so destroying the level does not
    // remove them.
    if (objAll1) engine().Destroy(objAll1.get());
    if (objAll2) engine().Destroy(objAll2.get());
    const LevelItemData& item = itemDB->levelItems[static_cast<size_t>(index)];
    if (uiCutDress) uiCutDress->ChangeBG(item.spriteBG);
    engine::SceneObject* level = engine().Instantiate(item.cutDressLevel, transform());
    cutDressLevelNow = level ? level->GetComponent<CutDressLevel>() : nullptr;
    isCutDone = false;
    isGameDone = false;
    if (tweenUIMoveUp) tweenUIMoveUp->DORewind();
    if (txtScore) {
        txtScore->setText("0");
        txtScore->color = engine::Color(1, 1, 1, 1);
    }
    // Progress gets the level number before its best score is read for the label below.
    if (cutDressProgress && cutDressLevelNow) cutDressProgress->levelSTT = cutDressLevelNow->levelSTT;

    // Until the tutorial is done, the hint line and tutorial show and the hint button is hidden;
    // afterwards it is the reverse. Missing progress counts as not done.
    bool tutDone = cutDressProgress && cutDressProgress->IsTutDone();
    if (cutDressLevelNow && cutDressLevelNow->objHint) cutDressLevelNow->objHint->SetActive(!tutDone);
    if (uiCutDress && uiCutDress->btnHint) uiCutDress->btnHint->gameObject()->SetActive(tutDone);
    if (objTut) objTut->SetActive(!tutDone);
    if (uiCutDress && uiCutDress->txtHighscore && cutDressProgress)
        uiCutDress->txtHighscore->setText("BEST " + std::to_string(cutDressProgress->GetHighscore()));
    if (cutDressProgress) cutDressProgress->SetLevelIsPlaying(index);
}

void CutDressManager::StartCut() {
    // tapMover is empty until the level's Start has added the scissors, so an early tap is dropped
    // without using up the cut.
    if (isCutDone || !cutDressLevelNow || !cutDressLevelNow->tapMover) return;
    isCutDone = true;
    if (objTut) objTut->SetActive(false);
    if (soundAll) soundAll->PlayFxSound(0);
    cutDressLevelNow->tapMover->StopVerticalAndMoveLeft();
    if (cutDressLevelNow->objHint) cutDressLevelNow->objHint->SetActive(false);
    if (uiCutDress) uiCutDress->Show(false, true);
}

// Leaves the piece that must fall in objAll2, which Endgame relies on. After a cut at -1.5 the
// bottoms are -1.5 and -4: a normal level keeps that order and drops the lower piece, while an
// isLevelCutUp level swaps them and drops the upper. The falling piece is drawn in front.
void CutDressManager::CheckLayer() {
    if (!objAll1 || !objAll2) return;
    // The lower edge of each piece: its centre less half its height.
    auto bottom = [](engine::SceneObject* piece) {
        auto* sr = piece->GetComponent<engine::SpriteRenderer>();
        float half =
            sr && sr->sprite ? sr->sprite->worldSize().y * 0.5f * piece->transform()->lossyScale().y : 0.0f;
        return piece->transform()->position().y - half;
    };
    float a = bottom(objAll1.get());
    float b = bottom(objAll2.get());
    bool cutUp = cutDressLevelNow && cutDressLevelNow->isLevelCutUp;
    if ((!cutUp && a < b) || (cutUp && a >= b)) std::swap(objAll1, objAll2);
    if (auto* sr = objAll1->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = 4;
    if (auto* sr = objAll2->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = 6;
}

void CutDressManager::Endgame() {
    CutDressLevel* level = cutDressLevelNow.get();
    if (!level) return;
    // The dress parts at the cut: the piece that falls goes down and fades.
    if (level->dress && level->tapMover) {
        engine::SceneObject* dress = level->dress.get();
        auto* sr = dress->GetComponent<engine::SpriteRenderer>();
        if (sr && sr->sprite) {
            float cut = level->tapMover->transform()->position().y;
            engine::Vector3 c = dress->transform()->position();
            engine::Vector2 size = sr->sprite->worldSize();
            float top = c.y + size.y * 0.5f;
            float low = c.y - size.y * 0.5f;
            // A cut beyond the dress is pulled to its edge, so neither piece gets a negative
            // height.
            cut = std::clamp(cut, low, top);
            auto piece = [&](const char* name, float from, float to) {
                engine::SceneObject* p = engine().CreateObject(name, transform());
                auto* r = p->AddComponent<engine::SpriteRenderer>();
                r->sprite = sr->sprite;
                r->color = sr->color;
                // The minimum keeps the scale above zero when the cut lies on an edge.
                float h = std::max(to - from, 0.001f);
                p->transform()->setPosition({c.x, (from + to) * 0.5f, 0.0f});
                // Each piece is the whole sprite squeezed, not cropped. A dress 8 tall centred on
                // 0 and cut at -1.5 gives an upper piece with centre 1.25 and scale 5.5 / 8 =
                // 0.6875, and a lower one with centre -2.75 and scale 0.3125. The size is the
                // sprite's own, so the dress is taken to stand at scale 1.
                p->transform()->setLocalScale({1.0f, h / size.y, 1.0f});
                return p;
            };
            objAll1 = piece("PieceUpper", cut, top);
            objAll2 = piece("PieceLower", low, cut);
            dress->SetActive(false);
            CheckLayer();
        }
    }
    // Runs even when the dress could not be split, because the end of its count-up is what decides
    // the round.
    level->UpdateScore();
    if (objAll2) {
        engine::Vector3 p = objAll2->transform()->localPosition();
        engine::Tweens::DOLocalMove(objAll2->transform(), {p.x, p.y - 5.0f, p.z}, 1.0f)
            .SetEase(engine::Ease::Linear);
        if (auto* sr = objAll2->GetComponent<engine::SpriteRenderer>())
            engine::Tweens::DOFade(sr, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    }
}

// Time counts as out only below zero; at exactly 0 a result can still be taken.
bool CutDressManager::Decided() const {
    bool timedOut = missionTime && missionTime->GetTimeRemaining() < 0.0f;
    return timedOut || isGameDone;
}

void CutDressManager::WinGame() {
    // The score finishes counting 0.75 seconds after Endgame, and by then the countdown may
    // already have ended the round.
    if (Decided()) return;
    if (cutDressProgress && !cutDressProgress->IsTutDone()) cutDressProgress->SetTutDone(1);
    Pelican::GameManager::Vibrate(engine(), 60);
    // Set before the 1.8 seconds that WinRoutine waits, so a time-out in between opens no lose
    // screen.
    isGameDone = true;
    if (txtScore) txtScore->color = engine::Color(0.011764706f, 0.8509804f, 0.1254902f, 1.0f);
    if (missionTime) missionTime->SetStopTime();
    if (cutDressLevelNow && cutDressLevelNow->objBefore) cutDressLevelNow->objBefore->SetActive(false);
    if (cutDressLevelNow && cutDressLevelNow->objWin) cutDressLevelNow->objWin->SetActive(true);
    StartCoroutine(WinRoutine());
    if (objBanner) objBanner->SetActive(false);
}

void CutDressManager::LoseGame() {
    if (Decided()) return;
    Pelican::GameManager::Vibrate(engine(), 60);
    isGameDone = true;
    if (soundAll) soundAll->PlayFxSound(1);
    if (missionTime) missionTime->SetStopTime();
    if (cutDressLevelNow && cutDressLevelNow->objBefore) cutDressLevelNow->objBefore->SetActive(false);
    if (cutDressLevelNow && cutDressLevelNow->objLose) cutDressLevelNow->objLose->SetActive(true);
    StartCoroutine(LoseRoutine());
    if (objBanner) objBanner->SetActive(false);
}

engine::Routine CutDressManager::WinRoutine() {
    co_await Pelican::Yielders::Get(0.3f);
    if (tweenUIMoveUp) tweenUIMoveUp->DORestart();
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    co_await Pelican::Yielders::Get(1.5f);
    Pelican::GameManager* gm = Gm();
    Pelican::SaveStep::Run("Cut dress win", [&] {
        if (uIGameWin) uIGameWin->Show(true, true);
        int level = gm ? gm->isPlaying : 0;
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(level);
    });
    // Raised last, so the event above reports the level just won and not the next one.
    if (gm) gm->isPlaying += 1;
}

engine::Routine CutDressManager::LoseRoutine() {
    if (txtScore) txtScore->color = engine::Color(1, 0, 0, 1);
    co_await Pelican::Yielders::Get(1.75f);
    if (uILoseNormal) uILoseNormal->Show(true);
    LoseGameEvent();
}

void CutDressManager::LoseTimeEvent() {
    if (objBanner) objBanner->SetActive(false);
    Pelican::GameManager* gm = Gm();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(gm ? gm->isPlaying : 0, REASON_LOSE::TIME_OUT);
    // The countdown opens a lose screen only in challenge play; a free-play time-out needs one too.
    if (isGameDone) return;
    // Makes Decided true, so a score still counting up cannot add a win or a loss.
    isGameDone = true;
    if (uiCutDress) uiCutDress->Show(false, true);
    if (uILoseNormal && (!gm || gm->typeLevelPlay != TypeLevelPlay::CHALLENGE)) uILoseNormal->Show(true);
}

// LoseRoutine calls this for a missed cut, hence a different reason from the time-out's.
void CutDressManager::LoseGameEvent() {
    if (objBanner) objBanner->SetActive(false);
    Pelican::GameManager* gm = Gm();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(gm ? gm->isPlaying : 0, REASON_LOSE::STUCK_LEVEL);
}

void CutDressManager::BackUIChoose() {
    if (missionTime) {
        // SpawnLevel switches the countdown's object on again and calls Init, so the next level
        // starts with its own time.
        missionTime->SetStopTime();
        missionTime->gameObject()->SetActive(false);
    }
    if (objChooseLevel) objChooseLevel->SetActive(true);
    if (objBanner) objBanner->SetActive(false);
    if (scrollerControllerCustom && cutDressProgress) {
        // The index is the one SpawnLevel stored last, so the chooser reopens at the row of the
        // level just played.
        scrollerControllerCustom->MoveToPage(cutDressProgress->GetLevelIsPlaying() / 2);
        if (scrollerControllerCustom->myScroller)
            scrollerControllerCustom->myScroller->RefreshActiveCellViews();
    }
    if (cutDressLevelNow) engine().Destroy(cutDressLevelNow->gameObject());
    cutDressLevelNow = nullptr;
}

}  // namespace TobiRK::Minigame::CutDress
