/*
 * Keeps the runner's pose flags and turns two of them, isLose and animatorOn, into a grey tint on
 * the body. A setter that affects the tint calls Redraw itself.
 */
#include "minigames/challenge/skeleton/AniSquid.h"

#include "engine/render/SpriteRenderer.h"

namespace Challenge {

void AniSquid::Set(bool front, bool side) {
    isRunFront = front;
    isRunSide = side;
}

void AniSquid::SetIsWin() {
    Set(true, true);
    isWin = true;
}

void AniSquid::SetIsLose() {
    Set(true, true);
    isLose = true;
    Redraw();
}

void AniSquid::SetIsNotLose() {
    isLose = false;
    Redraw();
}

void AniSquid::EnableAni(bool on) {
    animatorOn = on;
    Redraw();
}

void AniSquid::Redraw() {
    if (!body) return;
    // Losing outranks freezing: a frozen loser is drawn at 0.45, and SetIsNotLose brings it back
    // to 0.8, not 1.0. The body's alpha is kept.
    float shade = isLose ? 0.45f : (animatorOn ? 1.0f : 0.8f);
    body->color = {shade, shade, shade, body->color.a};
}

}  // namespace Challenge
