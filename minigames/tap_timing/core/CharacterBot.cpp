/*
 * Drives a racer without input: two shared state objects pass their calls back to the bot, and
 * Update runs whichever is current. The bot starts idle, and the start event switches it to
 * racing, which renews its forward speed on each update. Touching a ring starts a delayed tap that
 * ends in EvaluateDistance, the judgement a player's tap also reaches.
 */
#include "minigames/tap_timing/core/CharacterBot.h"

#include <string>

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace MiniGame::HorseRacing {

// One object of each state serves every bot, so the states hold no fields; anything about one bot
// belongs in the bot passed in.
BotIdleState CharacterBot::IdleState;
BotRacingState CharacterBot::RacingState;

void BotIdleState::OnEnter(CharacterBot& bot) {
    bot.IdleEnter();
}

void BotRacingState::OnEnter(CharacterBot& bot) {
    bot.RacingEnter();
}

void BotRacingState::OnExcute(CharacterBot& bot) {
    bot.RacingStateExcute();
}

void CharacterBot::Start() {
    OnInit();
}

void CharacterBot::OnInit() {
    ChangeState(&IdleState);
    engine::Random& random = engine().random();
    isMaster = random.Range(0, 2) == 0;
    // Mastery is a one in two draw that counts from difficulty 3 up. Without a strategy the bot is
    // ordinary, so the strategy has to be set before Start.
    if (!tapStrategy || tapStrategy->GetCurrentDifficult() <= 2) isMaster = false;
    if (botName || nameLabel) {
        std::string name = Const::GetRandomName();
        if (botName) botName->setText(name);
        if (nameLabel) nameLabel->text = name;
    }
    SetAnimal(static_cast<AnimalRider>(random.Range(0, AnimalRiders::kCount)));
}

// The new state is stored before its OnEnter runs. Null leaves the bot with no state, and passing
// the current state again exits and re-enters it.
void CharacterBot::ChangeState(IState<CharacterBot>* state) {
    if (currentState) currentState->OnExit(*this);
    currentState = state;
    if (currentState) currentState->OnEnter(*this);
}

void CharacterBot::Update() {
    if (isJumping) return;
    if (currentState) currentState->OnExcute(*this);
}

void CharacterBot::StartRacing() {
    ChangeState(&RacingState);
    StartGame();
    ResetRigid();
}

void CharacterBot::RacingEnter() {
    ChangeAnim(Const::WALK_ANIM);
}

void CharacterBot::RacingStateExcute() {
    if (!characterRigid) return;
    // The vertical speed is carried over so that falling goes on as before, while x is set to 0 to
    // stop sideways drift.
    engine::Vector3 v{0, characterRigid->velocity().y, movingSpeed};
    characterRigid->setVelocity(v);
}

void CharacterBot::ContactEntered(engine::Collider3D* other) {
    Character::ContactEntered(other);
    if (other && other->gameObject()->CompareTag(Const::RING_TRIGGER_TAG)) HitRing();
}

void CharacterBot::HitRing() {
    // A second ring touched during the wait restarts the delay, so at most one tap is pending.
    if (hitRingRoutine) StopCoroutine(hitRingRoutine);
    hitRingRoutine = StartCoroutine(HitRingAfterReaction());
}

engine::Routine CharacterBot::HitRingAfterReaction() {
    engine::Random& random = engine().random();
    // The ordinary range is wider at both ends: its midpoint is 0.155 s against 0.125 s for a
    // master, yet a single ordinary tap can come sooner.
    float wait = isMaster ? random.Range(masterBegin, masterEnd) : random.Range(norBegin, norEnd);
    co_await Pelican::Yielders::Get(wait);
    // Cleared before the judgement, so a HitRing set off from inside it does not try to stop this
    // running routine.
    hitRingRoutine = {};
    EvaluateDistance();
}

void CharacterBot::RegisterEvent() {
    Character::RegisterEvent();
    // Tokens count from 1, so 0 means not subscribed. Asking the event as well lets the bot
    // subscribe again after the list was cleared, but never twice at once.
    if (startToken_ && EventManager::OnStartRacing().Has(startToken_)) return;
    engine::Ref<CharacterBot> self = this;
    startToken_ = EventManager::OnStartRacing().Add([self] {
        if (self) self->StartRacing();
    });
}

void CharacterBot::DeregisterEvent() {
    Character::DeregisterEvent();
    if (startToken_) EventManager::OnStartRacing().Remove(startToken_);
    startToken_ = 0;
}

}  // namespace MiniGame::HorseRacing
