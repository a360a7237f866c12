/*
 * Moves the bomb from hand to hand in timed swings. GiveBomb ends the giver's turn at once and
 * calls ActStartGiveBomb, through which the controller calls TakeBomb on the next player, so both
 * hands move together. The bomb object's active state records who holds it, while canGiveBomb says
 * who may pass it on.
 */
#include "minigames/challenge/passbomb/BasePlayer.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/passbomb/LevelBombController.h"
#include "minigames/challenge/passbomb/SoundManager.h"

namespace Challenge::PassBomb {

void BasePlayer::SetScared(bool scared) {
    isScared = scared;
    if (body) body->color = scared ? engine::Color(1.0f, 0.8f, 0.8f, 1) : engine::Color::white();
}

void BasePlayer::Init(int ringId, bool holds) {
    id = ringId;
    isDie = false;
    canGiveBomb = holds;
    if (bomb) bomb->SetActive(holds);
    SetScared(holds);
}

bool BasePlayer::HoldsBomb() const {
    return bomb && bomb->activeSelf();
}

void BasePlayer::Update() {
    if (!isDie) OnUpdate();
}

void BasePlayer::GiveBomb() {
    if (isDie || !canGiveBomb) return;
    // Cleared before the callback and the swing, so a second tap or a bot's next frame cannot pass
    // the same bomb twice.
    canGiveBomb = false;
    SetScared(false);
    if (ActStartGiveBomb) ActStartGiveBomb(id);
    StartCoroutine(GiveRoutine());
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioTake();
}

engine::Routine BasePlayer::GiveRoutine() {
    if (hand) engine::Tweens::DOLocalRotate(hand->transform(), {0, 0, 45}, kHandSeconds);
    // The bomb stays visible during this swing, so the giver still counts as the holder if the
    // clock runs out now.
    co_await Pelican::Yielders::Get(kHandSeconds);
    if (bomb) bomb->SetActive(false);
    if (hand) engine::Tweens::DOLocalRotate(hand->transform(), {0, 0, 0}, kHandSeconds);
}

void BasePlayer::TakeBomb() {
    SetScared(true);
    StartCoroutine(TakeRoutine());
}

engine::Routine BasePlayer::TakeRoutine() {
    if (hand) engine::Tweens::DOLocalRotate(hand->transform(), {0, 0, -45}, kHandSeconds);
    co_await Pelican::Yielders::Get(kHandSeconds);
    // The round may have ended during the swing, and showing the bomb then would name a new holder
    // after the blast.
    if (bomb && !IsEndGame) bomb->SetActive(true);
    if (hand) engine::Tweens::DOLocalRotate(hand->transform(), {0, 0, 0}, kHandSeconds);
    co_await Pelican::Yielders::Get(kHandSeconds);
    // The taker may pass only after both swings, 0.4 s after the take began.
    if (!IsEndGame) canGiveBomb = true;
}

void BasePlayer::Die() {
    isDie = true;
    canGiveBomb = false;
    // Stops a swing in progress, which could otherwise still change the bomb or the hand after the
    // blast.
    StopAllCoroutines();
    for (auto& burnt : listSprRenders) {
        if (!burnt) continue;
        burnt->color = {0, 0, 0, 1};
        burnt->gameObject()->SetActive(true);
    }
    if (body) body->gameObject()->SetActive(false);
    if (bomb) bomb->SetActive(false);
}

void BotController::OnUpdate() {
    if (!canGiveBomb || IsEndGame) {
        // A negative wait means no delay has been drawn, so the next turn draws a new one.
        wait_ = -1.0f;
        return;
    }
    if (wait_ < 0.0f) {
        engine::Random& random = engine().random();
        // A delay already drawn runs on unchanged when the warning comes; the shorter range
        // applies from the next draw.
        wait_ = IsWarning ? random.Range(0.3f, 0.5f) : random.Range(0.5f, 3.0f);
    }
    wait_ -= engine().time().deltaTime;
    if (wait_ <= 0.0f) {
        wait_ = -1.0f;
        GiveBomb();
    }
}

}  // namespace Challenge::PassBomb
