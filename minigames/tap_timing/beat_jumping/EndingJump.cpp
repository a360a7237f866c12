/*
 * Each racer that enters the finish trigger is counted and set to idle, and the player's input is
 * blocked. When the count reaches ExpectedCount during play, the manager's EndGame runs.
 */
#include "minigames/tap_timing/beat_jumping/EndingJump.h"

#include <algorithm>

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

int EndingJump::ExpectedCount() const {
    JumpingQuabiGameManager* m = JumpingQuabiGameManager::Instance();
    const int racers = m ? static_cast<int>(m->characters.size()) : maxCharCount;
    // With maxCharCount 4, a lone racer gives 1 and four racers give 4. The floor of 1 matters
    // because the count is at least 1 when it is compared.
    return std::max(1, std::min(maxCharCount, racers));
}

void EndingJump::OnTriggerEnter(engine::Collider3D* other) {
    if (!other) return;
    engine::SceneObject* who = other->gameObject();
    // Only racers count, each once: the tutorial race has the player alone.
    Character* racer = who->GetComponent<Character>();
    // The insert fails for a racer already in the set, so a second contact is not counted.
    if (!racer || !passed_.insert(who).second) return;
    characterPassing += 1;
    JumpingQuabiGameManager* m = JumpingQuabiGameManager::Instance();
    if (who->CompareTag("Player")) {
        racer->ChangeAnim(Const::IDLE_ANIM);
        if (m) m->IsBlockInput = true;
    } else if (auto* bot = dynamic_cast<CharacterBot*>(racer)) {
        bot->ChangeAnim(Const::IDLE_ANIM);
        bot->ChangeState(&CharacterBot::IdleState);
    }
    if (characterPassing == ExpectedCount() && m && m->gameState == GameState::Playing) m->EndGame();
}

}  // namespace MiniGame::HorseRacing
