/*
 * Runs a round of the spring game from drag to result. Start loads the level and builds its ball
 * and fish, Update turns a drag into the spring's scale, and LetGo stores the shot's force before
 * the spring swings out. The ball then reports back through BallHit, which starts the lose timer,
 * and EatFish, which counts towards the win. The flag isPushDone allows one shot per round, and
 * isGameDone lets only the first result stand.
 */
#include "minigames/challenge/pushspring/ScaleController.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/pushspring/BallMove.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::PushSpring {

ScaleController* ScaleController::Ins = nullptr;

namespace {
constexpr int kFishVibrationMs = 30;
constexpr int kHitVibrationMs = 70;
}  // namespace

float ScaleController::LaunchForce(float scale) {
    // A deeper squeeze is stronger: scale 0.9 gives 0.1 * 350 + 3435 = 3470. Scale 0.5 gives 3610,
    // which falls in the band below and becomes 3635, as does any allowed squeeze under about
    // 0.586. The deepest squeezes therefore all shoot alike.
    float p = (1.0f - scale) * 350.0f + 3435.0f;
    return p > 3580.0f && p < 3680.0f ? 3635.0f : p;
}

void ScaleController::Start() {
    Ins = this;
    if (!game) return;
    engine::Ref<ScaleController> self = this;
    game->Begin([self] {
        if (self) self->LoseGame();
    });
    isChallenge = game->isChallenge;
    engine::PreferenceStore& prefs = engine().prefs();
    if (prefs.GetInt(kTutKey, 0) == 0) {
        isStartTut = true;
        if (objTut) objTut->SetActive(true);
    }
    indexLvl = prefs.GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
    // A stored level can exceed the number of templates, so it is wrapped. The stored value counts
    // from 1 and WrapIndex from 0, hence the shift down and back up.
    if (indexLvl > levelCount) indexLvl = WrapIndex(indexLvl - 1, levelCount) + 1;
    // The level key is this game's own in both play types; the skeleton's challenge step agrees with it.
    game->variantCount = levelCount;
    game->challengeLevel = indexLvl;
    ChangeBG(indexLvl - 1);
    game->state = ChallengeGame::PlayState::Playing;
}

// Takes a level counted from 0, unlike indexLvl, and replaces the level on show.
void ScaleController::ChangeBG(int level) {
    if (bgPart) engine().Destroy(bgPart->gameObject());
    int n = WrapIndex(level, levelCount);
    bgPart = makeLevel ? makeLevel(gameObject(), n) : nullptr;
    // BallMove ignores its contacts until it has a controller.
    if (bgPart && bgPart->ballMove) bgPart->ballMove->controller = this;
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(n, 1), true);
}

void ScaleController::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    engine::Vector2 pointer{input->mousePosition().x, input->mousePosition().y};
    // A press that begins over UI starts no drag, so buttons do not squeeze the spring.
    if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        isDragging = true;
        lastMousePosition = pointer;
    }
    if (isPushDone || isGameDone) return;
    if (isDragging && input->GetMouseButton(0)) {
        // Moving 100 pixels left in a 0.02 s frame changes the scale by -100 * 0.02 / 5 = -0.4,
        // from 1.0 to 0.6. The clamp keeps it between minScale and maxScale.
        currentScale =
            std::clamp(currentScale + (pointer.x - lastMousePosition.x) * engine().time().deltaTime / 5.0f,
                       minScale, maxScale);
        if (targetObject) {
            engine::Vector3 s = targetObject->transform()->localScale();
            targetObject->transform()->setLocalScale({currentScale, s.y, s.z});
        }
        lastMousePosition = pointer;
        if (isStartTut) {
            isStartTut = false;
            if (objTut) objTut->SetActive(false);
            engine().prefs().SetInt(kTutKey, 1);
        }
    }
    if (isDragging && input->GetMouseButtonUp(0)) {
        isDragging = false;
        // Too weak a squeeze, with a scale above 0.9, is no shot: the spring returns to full
        // length and the player may drag again.
        if (currentScale > kLaunchAtMost) {
            if (targetObject) {
                engine::Vector3 s = targetObject->transform()->localScale();
                targetObject->transform()->setLocalScale({1, s.y, 1});
            }
            return;
        }
        LetGo();
    }
}

void ScaleController::LetGo() {
    isPushDone = true;
    if (soundAll) soundAll->PlayFxSound(2);
    // Must be stored before the tween moves the head, because the ball reads it on contact.
    if (bgPart && bgPart->ballMove) bgPart->ballMove->numPower = LaunchForce(currentScale);
    if (!targetObject) return;
    engine::Ref<engine::SceneObject> spring = targetObject;
    // Going past the rest length to 1.3 is what carries the head into the ball; at 1.0 it stops
    // just short.
    engine::Tweens::DOScaleX(spring->transform(), 1.3f, 0.2f).OnComplete([spring] {
        if (spring) engine::Tweens::DOScaleX(spring->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    });
}

void ScaleController::BallHit() {
    StartCoroutine(LoseCheck());
    if (soundAll) soundAll->PlayFxSound(0);
    if (game) game->Vibrate(kHitVibrationMs);
}

engine::Routine ScaleController::LoseCheck() {
    // The wait is not cancelled by a win; LoseGame then finds isGameDone set and does nothing.
    co_await Pelican::Yielders::Get(kLoseAfterHit);
    LoseGame();
}

void ScaleController::EatFish() {
    CheckWin();
    if (soundAll) soundAll->PlayFxSoundContinues(1);
    if (game) game->Vibrate(kFishVibrationMs);
}

void ScaleController::CheckWin() {
    ++numEatFish;
    // Counts up to the level's own fish; the check is >=, so contacts after the last fish change
    // nothing once WinGame has set its flag.
    if (bgPart && numEatFish >= bgPart->numFish) WinGame();
}

void ScaleController::WinGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    // The level advances in both play types and wraps after the last template.
    int level = indexLvl;
    // With three levels, 1 leads to 2 and 3 leads back to 1. The finished level was copied above
    // because Win reports that one, while the callback stores the next.
    indexLvl = indexLvl + 1 > levelCount ? 1 : indexLvl + 1;
    game->Win(isChallenge ? 0 : level, [this] { engine().prefs().SetInt(kLevelKey, indexLvl); });
}

// Reached from the callback given to Begin and from LoseCheck, so it must tolerate being called
// after the round is decided. The level is not advanced.
void ScaleController::LoseGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    game->loseDelay = 0.0f;
    game->Lose(indexLvl);
}

void ScaleController::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

}  // namespace Challenge::PushSpring
