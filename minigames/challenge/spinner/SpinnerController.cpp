/*
 * Turns pointer drags into a spin speed, rotates the current design by it and counts full turns.
 * Start asks the game whether this is a challenge or free play, then wires the counter or the
 * picker to match. Each Update reads the pointer, changes spinSpeed, turns the part, feeds the
 * same angle to CountTurn, and then applies friction and sound. Turns reach WinGame through the
 * counter's callback, while LoseGame is the callback handed to the game; isGameDone lets only the
 * first of them end the round.
 */
#include "minigames/challenge/spinner/SpinnerController.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Spinner {

// The larger axis of the move decides, and the screen half gives the sign: a move of (3, 10) in
// the right half yields 10, and (10, 3) in the upper half yields -10. Equal axes count as
// horizontal.
float SpinnerController::DragAmount(engine::Vector2 delta, engine::Vector2 at, int screenWidth,
                                    int screenHeight) {
    bool right = at.x > static_cast<float>(screenWidth / 2);
    bool upper = at.y > static_cast<float>(screenHeight / 2);
    if (std::fabs(delta.x) < std::fabs(delta.y)) return right ? delta.y : -delta.y;
    return upper ? -delta.x : delta.x;
}

// The remainder carries over: 350 plus 20 makes 370, which counts one turn and leaves 10. Turning
// back unwinds the sum, so 200 forward and 200 back count nothing.
bool SpinnerController::CountTurn(float degrees) {
    totalRotation += degrees;
    if (totalRotation >= 360.0f) {
        totalRotation -= 360.0f;
    } else if (totalRotation <= -360.0f) {
        totalRotation += 360.0f;
    } else {
        return false;
    }
    if (missionCount) missionCount->CheckMissionDone();
    return true;
}

void SpinnerController::Start() {
    engine::Screen& screen = engine().screen();
    if (screen.width > 0 && screen.height > 0) {
        // Scales against a 16:9 portrait screen: at 16:9 the factor is 1, and at 2:1 it is about
        // 0.89.
        float fit = (16.0f / 9.0f) / (static_cast<float>(screen.height) / static_cast<float>(screen.width));
        transform()->setLocalScale(transform()->localScale() * fit);
    }
    if (!game) return;
    game->variantCount = designCount;
    engine::Ref<SpinnerController> self = this;
    int variant = game->Begin([self] {
        if (self) self->LoseGame();
    });
    isChallenge = game->isChallenge;
    freePlay_ = !isChallenge;
    // A challenge takes its design from Begin's result, while free play follows the picker's
    // current choice.
    if (isChallenge) {
        if (missionCount) {
            missionCount->Init(false);
            missionCount->ActionMissionDone = [self] {
                if (self) self->WinGame();
            };
        }
        indexLvl = game->challengeLevel;
        ChangeSpine(variant);
        if (uILeftMove) uILeftMove->gameObject()->SetActive(false);
    } else {
        if (missionCount) missionCount->OnlyCount();
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        ChangeSpine(gm ? gm->numChooseVertical : 0);
        if (uIChooseItem) {
            uIChooseItem->SetChoice(gm ? gm->numChooseVertical : 0);
            uIChooseItem->ResetUI();
            uIChooseItem->Init([self] {
                Pelican::GameManager* g = Pelican::GameManager::Instance();
                if (self) self->ChangeSpine(g ? g->numChooseVertical : 0);
            });
        }
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    // The hint shows at each start until a first press stores the key.
    if (engine().prefs().GetInt(kTutKey, 0) == 0) {
        isStartTut = true;
        if (objTut) objTut->SetActive(true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void SpinnerController::ChangeSpine(int design) {
    // The old part goes before the new one is made, and pointRotate is replaced along with it so
    // that Update turns the new design. Without makeDesign both end up null and nothing visible
    // turns.
    if (spinePart) engine().Destroy(spinePart->gameObject());
    spinePart = makeDesign ? makeDesign(gameObject(), WrapIndex(design, designCount)) : nullptr;
    pointRotate = spinePart ? spinePart->pointRotate : nullptr;
}

void SpinnerController::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    engine::Screen& screen = engine().screen();
    float dt = engine().time().deltaTime;
    engine::Vector2 pointer{input->mousePosition().x, input->mousePosition().y};
    // A press that begins on a UI element never sets isDragging, so holding it does not drive the
    // spinner.
    if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        isDragging = true;
        // Starting from the press position keeps the first delta from spanning the gap since the
        // last drag.
        lastMousePosition = pointer;
        if (freePlay_ && uILeftMove) uILeftMove->CheckMoveLeft();
        if (isStartTut) {
            isStartTut = false;
            if (objTut) objTut->SetActive(false);
            engine().prefs().SetInt(kTutKey, 1);
        }
        ChallengeGame::CountPlayed();
    }
    if (isDragging && input->GetMouseButton(0)) {
        float a = DragAmount(pointer - lastMousePosition, pointer, screen.width, screen.height);
        // The first held frame opens the drive window. For half a second drags add speed; after
        // that, holding on slows the spinner every frame.
        if (!isTouchDown) {
            isTouchDown = true;
            timeTouchDown = kDriveSeconds;
        }
        timeTouchDown -= dt;
        if (timeTouchDown >= 0.0f) {
            // With the default factor, a drag of 100 pixels adds 100 * 0.1 * 0.1 = 1 to the speed.
            if (spinSpeed < kSpeedCap) spinSpeed += a * 0.1f * speedIncreaseFactor;
        } else {
            // A held touch brakes.
            spinSpeed *= 0.9f;
            if (soundAll) {
                soundAll->PlaySoundLoop(-1);
                soundAll->StopFxSound();
            }
        }
        lastMousePosition = pointer;
    }
    if (input->GetMouseButtonUp(0)) {
        isTouchDown = false;
        isDragging = false;
    }
    // At speed 5 and a frame of 0.02 seconds this gives 20 degrees.
    float degrees = spinSpeed * dt * kDegreesPerUnit;
    if (pointRotate) {
        engine::Vector3 e = pointRotate->transform()->localEulerAngles();
        pointRotate->transform()->setLocalEulerAngles({e.x, e.y, e.z + degrees});
    }
    if (objFxRotate) {
        bool fast = std::fabs(spinSpeed) > 6.0f;
        objFxRotate->SetActive(fast);
        if (fast) objFxRotate->transform()->setLocalEulerAngles({0, spinSpeed > 0 ? 180.0f : 0.0f, 0});
    }
    CountTurn(degrees);
    // Friction acts once per frame and only between drags: at the default rate, speed 10 falls to
    // 9.5 and then 9.025.
    if (!isDragging) spinSpeed *= decelerationRate;
    // After the end the spinner still coasts, but this return keeps its sound from being started
    // again.
    if (isGameDone || !soundAll) return;
    float speed = std::fabs(spinSpeed);
    if (speed > 5.0f)
        soundAll->PlaySoundLoop(0);
    else if (speed > 0.05f)
        soundAll->PlaySoundLoop(-1);
}

void SpinnerController::WinGame() {
    // The first ending wins: a time-out after a win, or a win after a time-out, is ignored.
    if (isGameDone || !game) return;
    if (soundAll) soundAll->StopFxSound();
    isGameDone = true;
    game->Win(0);
}

void SpinnerController::LoseGame() {
    if (isGameDone || !game) return;
    if (soundAll) soundAll->StopFxSound();
    isGameDone = true;
    game->EndByTimeOut();
}

void SpinnerController::OnDestroy() {
    // freePlay_ is set only once Start has got past its game check, so a spinner without a game
    // logs nothing.
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::Spinner
