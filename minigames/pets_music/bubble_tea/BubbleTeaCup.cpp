/*
 * Drains and refills the tea by changing the height of its rectangle frame by frame, with the size
 * recorded in Start as the full cup.
 */
#include "minigames/pets_music/bubble_tea/BubbleTeaCup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Minigame::BubbleTea {

void BubbleTeaCup::Start() {
    if (sr) sizeNormal = sr->sizeDelta();
}

float BubbleTeaCup::Height() const {
    return sr ? sr->sizeDelta().y : 0.0f;
}

void BubbleTeaCup::SetHeight(float h) {
    if (sr) sr->setSizeDelta({sr->sizeDelta().x, h});
}

void BubbleTeaCup::Drink() {
    // Ends a running drain first, as two at once would empty the cup twice as fast.
    StopDrink();
    drinking_ = StartCoroutine(DrinkRoutine());
}

void BubbleTeaCup::StopDrink() {
    if (drinking_) StopCoroutine(drinking_);
    drinking_ = {};
}

void BubbleTeaCup::FillBack() {
    StartCoroutine(FillBackRoutine());
}

// Runs until StopDrink, staying at zero once empty. A full height of 300 falls by 50 a second.
engine::Routine BubbleTeaCup::DrinkRoutine() {
    for (;;) {
        co_await engine::NextFrame{};
        float dt = engine().time().deltaTime;
        SetHeight(std::max(0.0f, Height() - sizeNormal.y * dt / kEmptySeconds));
    }
}

engine::Routine BubbleTeaCup::FillBackRoutine() {
    timer = 0.0f;
    // The height is capped at full, so the timer is what ends this loop.
    while (Height() <= sizeNormal.y && timer < kFillBackSeconds) {
        co_await engine::NextFrame{};
        float dt = engine().time().deltaTime;
        timer += dt;
        SetHeight(std::min(sizeNormal.y, Height() + sizeNormal.y * dt / kFillBackSeconds));
    }
}

}  // namespace Minigame::BubbleTea
