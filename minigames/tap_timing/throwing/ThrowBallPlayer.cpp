/*
 * Turns a press and release of one finger or the mouse into a throw. HandleInput, which does
 * nothing outside a running match, records where the swipe began and ended and hands over to
 * Judge, which takes the side from the sideways travel and the height from the length.
 */
#include "minigames/tap_timing/throwing/ThrowBallPlayer.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"

namespace MiniGame::ThrowingBall {

void ThrowBallPlayer::Awake() {
    swipeThreshold = 0.3f * static_cast<float>(engine().screen().height);
}

void ThrowBallPlayer::OnEnable() {
    // OnEnable runs again after every disabling; without the flag a later enable would put the
    // frog back over the animal chosen since.
    if (placedModel_) return;
    placedModel_ = true;
    SetAnimalModel(AnimalRider::Frog);
}

void ThrowBallPlayer::HandleInput() {
    ThrowingBallManager* manager = ThrowingBallManager::Instance;
    if (!manager || manager->gameState != GameState::Playing || !IsInputEnable) return;
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->touchCount() > 0) {
        const engine::Touch touch = input->GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            startPos = touch.position;
            pressed_ = true;
        }
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // A touch that began and ended between two frames starts where it went down.
            if (!pressed_) startPos = touch.rawPosition;
            pressed_ = false;
            endPos = touch.position;
            Judge();
        }
        // The mouse is read only in frames without a touch, so a finger that is also reported as a
        // mouse is not judged twice.
        return;
    }
    // The desktop mouse stands for touch 0.
    engine::Vector2 mouse{input->mousePosition().x, input->mousePosition().y};
    if (input->GetMouseButtonDown(0)) {
        startPos = mouse;
        pressed_ = true;
    }
    if (input->GetMouseButtonUp(0) && pressed_) {
        pressed_ = false;
        endPos = mouse;
        Judge();
    }
}

void ThrowBallPlayer::Judge() {
    ThrowingBallManager* manager = ThrowingBallManager::Instance;
    // Until the first level's tutorial has been shown, any release counts as a straight low throw,
    // however short or slanted the swipe was.
    if (manager && manager->levelControlLevel() == 0 && !manager->isShowTut) {
        ThrowingBallLow(ThrowDirection::Correct);
        return;
    }
    float width = static_cast<float>(engine().screen().width);
    float dx = endPos.x - startPos.x;
    // On a screen 1000 px wide the limit is 200 px: dx 250 goes off to the right, -250 to the
    // left, and 150 is still Correct.
    ThrowDirection direction = dx > 0.2f * width    ? ThrowDirection::WrongRight
                               : dx < -0.2f * width ? ThrowDirection::WrongLeft
                                                    : ThrowDirection::Correct;
    float length = (endPos - startPos).magnitude();
    // On a screen 2000 px high the threshold is 600: 700 px throws high, 300 px low, and 5 px or
    // less throws nothing.
    if (length >= swipeThreshold)
        ThrowingBallHigh(direction);
    else if (length > kMinSwipe)
        ThrowingBallLow(direction);
}

}  // namespace MiniGame::ThrowingBall
