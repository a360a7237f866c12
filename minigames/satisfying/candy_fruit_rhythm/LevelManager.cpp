/*
 * Runs a round of stacked fruits from the opening rows to the win or lose screen. Start picks the
 * mode, scales the board and fills the sticks, and Update hands each tap to the first stick under
 * it. From there CheckCounter turns the move count into previewed and dropped rows, while
 * OnLevelUp widens the range of new fruits and looks for a record or a win. Fruits pass between
 * pool_ and the groups, and all_ keeps each one created. WinGame and LoseGame both stop at
 * isDoneGame, so the first ending stands.
 */
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/candy_fruit_rhythm/Fruit.h"
#include "minigames/satisfying/candy_fruit_rhythm/Stick.h"
#include "services/analytics/SDKManager.h"

namespace Parvand::Game9 {

LevelManager* LevelManager::instance = nullptr;

void LevelManager::Start() {
    instance = this;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (isChallenge) {
        if (missionTime) {
            missionTime->gameObject()->SetActive(true);
            missionTime->Init();
            missionTime->ActionLoseGame = [this] { TimeDone(); };
        }
        if (objHighscore) objHighscore->SetActive(false);
        if (objTarget) objTarget->SetActive(true);
        // A value of -1 means no set target, so one is drawn. Levels count from zero and labels
        // from one: a value of 3 loads SpriteOf(3), shows "4" and is met by a fruit of level 3.
        int value = gm->GetValueLevel();
        numTarget = value != -1 ? value : engine().random().Range(3, 5);
        if (spriteTarget) spriteTarget->setSprite(engine::SpriteLibrary::Load(SpriteOf(numTarget)));
        if (textTarget) textTarget->setText(std::to_string(numTarget + 1));
    } else {
        if (missionTime) missionTime->gameObject()->SetActive(false);
        if (objHighscore) objHighscore->SetActive(true);
        if (objTarget) objTarget->SetActive(false);
        InitHighscore();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    // The board keeps its look on screens of another shape than 9:16.
    const engine::Screen& screen = engine().screen();
    if (screen.height > 0) {
        // A 9:16 screen gives k = 1, while 1080 by 2160 gives about 0.889, so FruitSize becomes
        // 1.156 and StickOffset 1.333. Both come from fixed bases and replace values set by the
        // scene. This precedes the sticks' Init so that they start from the scaled sizes.
        float k = 1.7777778f * static_cast<float>(screen.width) / static_cast<float>(screen.height);
        transform()->setLocalScale(transform()->localScale() * k);
        FruitSize = 1.3f * k;
        StickOffset = 1.5f * k;
    }
    numValueMax = 2;
    if (listStick.empty()) engine::Log::Error("The fruit stacks have no sticks; nothing to play.");
    for (size_t i = 0; i < listStick.size(); ++i) {
        Stick* stick = listStick[i].get();
        // The back pointer is set before Init, so the stick can reach its manager from that call
        // on. Two fruits of level 0 stay one short of a merging run.
        stick->manager = this;
        stick->Init(static_cast<int>(i));
        for (int k = 0; k < 2; ++k) {
            Fruit* f = GetNewFruit();
            f->SetLevel(0);
            stick->Group().AddFruit(f);
        }
        stick->UpdatePosition(true);
    }
}

void LevelManager::OnDestroy() {
    // A newer manager may already have stored itself in Start, and clearing the pointer then would
    // cut off the live one.
    if (instance == this) instance = nullptr;
    // Leaving a running endless game is its win; a lost one keeps its loss only.
    if (!isChallenge && !isLost)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

void LevelManager::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0) || !mainCamera) return;
    // A tap on an interface element must not also reach a stick behind it.
    if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) return;
    engine::Vector3 world = mainCamera->ScreenToWorldPoint(input->mousePosition());
    for (auto& stick : listStick)
        if (stick && stick->Contains(world)) {
            stick->HandleMouseDown();
            return;
        }
}

// Levels beyond the list wrap around: with five names, level 7 uses entry 2. An empty list gives
// an empty name, which also avoids a modulo by zero.
std::string LevelManager::SpriteOf(int level) const {
    if (levelSprite.empty()) return "";
    return levelSprite[static_cast<size_t>(level) % levelSprite.size()];
}

Fruit* LevelManager::GetNewFruit() {
    Fruit* f = nullptr;
    // Null references left in the pool are dropped until a live fruit turns up. Only a newly built
    // fruit joins all_, so reuse adds no duplicates there.
    while (!pool_.empty() && !f) {
        f = pool_.back().get();
        pool_.pop_back();
    }
    if (!f) {
        engine::SceneObject* obj = fruitRoot->CreateChild("Fruit");
        f = obj->AddComponent<Fruit>();
        f->manager = this;
        f->spriteRenderer = obj->AddComponent<engine::SpriteRenderer>();
        engine::SceneObject* label = obj->CreateChild("TextLevel");
        label->transform()->setLocalPosition({0, -0.05f, -0.1f});
        auto* text = label->AddComponent<engine::TextMeshWorld>();
        text->fontSize = 44;
        f->textLevel = text;
        engine::SceneObject* fxObj = obj->CreateChild("FxSpawn");
        auto* fx = fxObj->AddComponent<engine::ParticleSystem>();
        fx->playOnAwake = false;
        fx->looping = false;
        fx->duration = 0.3f;
        fx->startLifetime = 0.45f;
        fx->startSpeed = 3.0f;
        fx->startSize = 0.22f;
        fx->startColor = {1.0f, 0.95f, 0.55f, 1};
        // With no steady rate and no looping, each play is a single burst of 14 particles, and
        // nothing shows until someone starts it.
        fx->emission.rateOverTime = 0.0f;
        fx->emission.bursts = {engine::ParticleBurst{0.0f, 14}};
        fx->sortingOrder = 23;
        f->fxSpawn = fx;
        all_.push_back(f);
    }
    f->transform()->setLocalScale({1, 1, 1});
    f->Fade(false);
    return f;
}

// Hand a fruit back once per use: a second entry in the pool would give the same object to two
// callers.
void LevelManager::ReturnFruit(Fruit* fruit) {
    fruit->gameObject()->SetActive(false);
    pool_.push_back(fruit);
}

bool LevelManager::AnyMoving() const {
    // Pooled fruits stay in all_, so the active check keeps a leftover slide or merge flag from
    // counting as movement.
    for (const auto& f : all_)
        if (f && f->gameObject()->activeSelf() && (f->IsSliding() || f->isMerging)) return true;
    return false;
}

void LevelManager::CheckCounter() {
    // The third counted move previews the row and the fourth drops it. The order matters because
    // FallFruit moves only what PrepareFall has put into fallGroup.
    if (turnCounter == 3) {
        PrepareFall();
    } else if (turnCounter >= 4) {
        StartCoroutine(Fall());
    }
}

engine::Routine LevelManager::Fall() {
    // Touch stays blocked during the 0.4 second wait. The counter restarts after the drop, so the
    // next preview needs three further moves.
    isStopTouch = true;
    co_await Pelican::Yielders::Get(0.4f);
    isStopTouch = false;
    FallFruit();
    turnCounter = 0;
}

void LevelManager::PrepareFall() {
    fallGroup.Clear();
    for (size_t i = 0; i < listStick.size(); ++i) {
        Fruit* f = GetNewFruit();
        f->SetLevel(engine().random().Range(0, numValueMax));
        // GetNewFruit hands fruits out unfaded, so the preview look has to be set afterwards;
        // FallFruit removes it again.
        f->Fade(true);
        fallGroup.AddFruit(f);
    }
    fallGroup.SetHorizontalPosition(fallPoint, true, StickOffset);
}

void LevelManager::FallFruit() {
    // Preview fruit i goes to stick i, and the second bound covers a group shorter than the stick
    // list. The sticks hold the fruits from here on, so the group lets go of them below.
    for (size_t i = 0; i < listStick.size() && static_cast<int>(i) < fallGroup.Count(); ++i) {
        Fruit* f = fallGroup.GetFruit(static_cast<int>(i));
        f->Fade(false);
        listStick[i]->Group().AddFruit(f);
        listStick[i]->UpdatePosition(false);
    }
    fallGroup.Clear();
}

void LevelManager::InitHighscore() {
    int best = engine().prefs().GetInt(kHighscoreKey, 0);
    if (spriteHighscore) spriteHighscore->setSprite(engine::SpriteLibrary::Load(SpriteOf(best)));
    // The stored best counts from zero and the label from one, so an unset best shows "1". The
    // saturating add keeps a huge stored value from overflowing.
    if (txtHighscore) txtHighscore->setText(std::to_string(engine::AddSaturated(best, 1)));
}

void LevelManager::CheckHighscore(int level) {
    // Equalling the best is no record, and neither is level 0 with nothing stored. The new value
    // is saved before InitHighscore, which reads it back from the preferences. The play count
    // therefore grows per record, not per round.
    if (level <= engine().prefs().GetInt(kHighscoreKey, 0)) return;
    engine().prefs().SetInt(kHighscoreKey, level);
    InitHighscore();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (gm && store) store->CountPlayedMinigame(gm->RunningMinigameName());
}

// The range for new rows only grows, up to the cap. A new fruit of level 3 arrives here as 4, and
// unless the cap is lower PrepareFall then draws from Range(0, 4).
void LevelManager::CheckValueMax(int level) {
    int capped = std::min(level, LevelHelper::MaxFruitsInStick);
    if (capped > numValueMax) numValueMax = capped;
}

void LevelManager::OnLevelUp(int newLevel) {
    CheckValueMax(newLevel + 1);
    if (isChallenge) {
        if (newLevel >= numTarget) WinGame();
    } else {
        CheckHighscore(newLevel);
    }
}

void LevelManager::PlaySound(int index) {
    if (soundAll) soundAll->PlayFxSound(index);
}

void LevelManager::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

void LevelManager::LoseGame() {
    if (isDoneGame) return;
    isDoneGame = true;
    // OnDestroy reads this flag, and without it leaving a lost endless game would also be reported
    // as a win.
    isLost = true;
    isStopTouch = true;
    if (missionTime) missionTime->SetStopTime();
    for (auto& stick : listStick) stick->LoseGame();
    // The overflow ends endless play: its loss is reported, and leaving afterwards reports no win.
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->LoseLevelEvent(1, REASON_LOSE::STUCK_LEVEL);
    StartCoroutine(ShowLose());
}

engine::Routine LevelManager::ShowLose() {
    co_await Pelican::Yielders::Get(1.0f);
    if (isChallenge) {
        if (uIGameLose) uIGameLose->Show(true);
    } else if (uILoseNormal) {
        uILoseNormal->Show(true);
    }
}

void LevelManager::WinGame() {
    if (isDoneGame) return;
    isDoneGame = true;
    // Stopping the clock keeps the countdown from running out during the two seconds before the
    // win screen.
    if (missionTime) {
        missionTime->SetStopTime();
        missionTime->gameObject()->SetActive(false);
    }
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) {
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui && ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
        gm->RaiseLevelDisplay();
    }
    StartCoroutine(ShowWin());
}

engine::Routine LevelManager::ShowWin() {
    co_await Pelican::Yielders::Get(2.0f);
    if (uIGameWin) uIGameWin->Show(true, true);
}

// Closes the round, so a merge or overflow that comes after the countdown returns at the guard in
// WinGame or LoseGame.
void LevelManager::TimeDone() {
    isDoneGame = true;
}

}  // namespace Parvand::Game9
