/*
 * Runs one round of the candy catch. Start draws the target count and the wanted kind and holds
 * the game through isGameDone; the first touch outside the UI releases it, and Update then spawns
 * a candy whenever the timer runs out. The box's trigger reports back through CatchCorrect and
 * CatchFail, the countdown through TimeOut. Each ending sets both isStopGame and isGameDone, which
 * stops the spawning and keeps a later touch from starting the round again.
 */
#include "minigames/challenge/catchcandy/CatchCandyManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/catchcandy/BoxMoveLeftRight.h"
#include "minigames/challenge/catchcandy/CandyDown.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::CatchCandy {

namespace {
std::string CountText(int n) {
    return std::string("X ").append(std::to_string(n));
}
}  // namespace

void CatchCandyManager::Start() {
    Ins = this;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (game) {
        game->isChallenge = isChallenge;
        // Both play types run against the countdown.
        if (MissionTime* time = game->missionTime.get()) {
            time->gameObject()->SetActive(true);
            time->Init();
            engine::Ref<CatchCandyManager> self = this;
            time->ActionLoseGame = [self] {
                if (self) self->TimeOut();
            };
        }
    }
    engine::Random& random = engine().random();
    // The upper bound is excluded, so the target is 5, 6 or 7.
    numMustCorrect_ = random.Range(kTargetMin, kTargetMax);
    numCorrectNow = numMustCorrect_;
    if (txtNumCorrect) txtNumCorrect->setText(CountText(numMustCorrect_));
    // Must be saved before Update starts counting timeNow down: the same field holds the interval
    // first and the remaining time afterwards.
    timeSpawnCandy_ = timeNow;
    // A kind needs both a sprite and a template, so the shorter list sets the count and an index
    // below it is valid in both.
    int kinds = static_cast<int>(std::min(spriteCandys.size(), CandyDowns.size()));
    if (kinds == 0) {
        engine::Log::Error("Catch candy without candy kinds: nothing will fall");
        numChoose = 0;
    } else {
        numChoose = random.Range(0, kinds);
        if (imgCandy) {
            imgCandy->setSprite(engine::SpriteLibrary::Load(spriteCandys[static_cast<size_t>(numChoose)]));
            imgCandy->SetNativeSize();
        }
    }
    isGameDone = true;  // held until the first touch
    if (isChallenge) return;
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

void CatchCandyManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a manager that has since taken
    // over keeps it.
    if (Ins.get() == this) Ins = nullptr;
}

void CatchCandyManager::StartBegin() {
    begun_ = true;
    isGameDone = false;
    if (objTut) objTut->SetActive(true);
    if (game) game->state = ChallengeGame::PlayState::Playing;
}

void CatchCandyManager::Update() {
    engine::Input* input = engine::Input::Current();
    // isStopGame matters if the countdown ends before any touch: begun_ is still false then, and
    // without this test a touch would start a lost round.
    if (!begun_ && !isStopGame && input && input->GetMouseButtonDown(0) &&
        !Pelican::Utilities::UIUlti::IsPointerOverUIObject())
        StartBegin();
    if (isGameDone) return;
    if (input && input->GetMouseButton(0) && objTut) objTut->SetActive(false);
    // The frame that takes the timer to zero or below still returns; the candy comes on the next
    // one. The overshoot is not carried over, so the real gap is slightly more than the interval.
    if (timeNow > 0.0f) {
        timeNow -= engine().time().deltaTime;
        return;
    }
    timeNow = timeSpawnCandy_;
    Spawn();
}

// Traced from a count of 3: unwanted draws take it to 2 and 1 and fall as drawn, the third takes
// it to 0 and is turned into the wanted kind. The count is then 4, so three unwanted ones fall
// before the next forced one. A wanted draw leaves the count alone.
int CatchCandyManager::NextKind(int drawn) {
    if (drawn == numChoose) return drawn;
    countNumCorrect -= 1;
    if (countNumCorrect > 0) return drawn;
    countNumCorrect = kForcedEvery;
    return numChoose;
}

void CatchCandyManager::Spawn() {
    int kinds = static_cast<int>(std::min(spriteCandys.size(), CandyDowns.size()));
    if (kinds == 0) return;
    engine::Random& random = engine().random();
    int kind = NextKind(random.Range(0, kinds));
    const auto& make = CandyDowns[static_cast<size_t>(kind)];
    CandyDown* candy = make ? make(gameObject()) : nullptr;
    // Without a template or a candy this turn is lost; the timer was already reset, so the next
    // try comes an interval later.
    if (!candy) return;
    candy->kind = kind;
    candy->isCorrect = kind == numChoose;
    engine::Vector3 local = candy->transform()->localPosition();
    candy->transform()->setLocalPosition({random.Range(-kSpawnHalfWidth, kSpawnHalfWidth), local.y, 0});
    candy->transform()->setLocalEulerAngles({0, 0, static_cast<float>(random.Range(0, 361))});
}

void CatchCandyManager::Vibrate(int ms) {
    if (game) game->Vibrate(ms);
}

void CatchCandyManager::CatchCorrect(engine::Vector3 at) {
    numCorrectNow -= 1;
    if (fxSpawn) fxSpawn(gameObject(), at);
    if (numCorrectNow > 0) {
        if (soundAll) soundAll->PlayFxSound(0);
        if (txtNumCorrect) txtNumCorrect->setText(CountText(numCorrectNow));
        Vibrate(kCatchVibrationMs);
        return;
    }
    // Reached only when the count is down to zero; the test keeps a catch after the end from
    // winning a finished round.
    if (isGameDone) return;
    if (soundAll) soundAll->PlayFxSound(0);
    if (txtNumCorrect) txtNumCorrect->setText(CountText(0));
    isStopGame = true;
    isGameDone = true;
    if (moveBoxCatch) moveBoxCatch->SetStopMove(true);
    Vibrate(kCatchVibrationMs);
    if (game) game->Win(1);
}

void CatchCandyManager::CatchFail() {
    // Several candies can be in the air, so a second wrong one after the end must not lose the
    // round twice.
    if (isGameDone) return;
    if (soundAll) soundAll->PlayFxSound(1);
    isStopGame = true;
    isGameDone = true;
    if (moveBoxCatch) moveBoxCatch->SetStopMove(true);
    for (engine::SpriteRenderer* box : {spriteBoxCatch.get(), spriteBoxCatch1.get()})
        if (box) box->color = engine::Color(1, 0, 0, 1);
    Vibrate(kFailVibrationMs);
    if (game) game->Lose(1);
}

void CatchCandyManager::TimeOut() {
    if (soundAll) soundAll->PlayFxSound(1);
    isStopGame = true;
    isGameDone = true;
    if (moveBoxCatch) moveBoxCatch->SetStopMove(true);
    Vibrate(kFailVibrationMs);
    // A false result from EndByTimeOut also skips the loss report below.
    if (!game || !game->EndByTimeOut()) return;
    // The countdown opens the challenge lose screen; free play shows its own a second later and, as every
    // other free-play loss, reports the level lost.
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->LoseLevelEvent(1, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Challenge::CatchCandy
