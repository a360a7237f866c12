/*
 * Turns contacts with the finish into a race result. A racer's first contact adds its lane x to
 * charactersPassing, so the front entry is the winner's lane, and the racer is put into its idle
 * pose. While the game is playing, the contact that brings the list up to the manager's racer
 * count ends the game and settles win or loss.
 */
#include "minigames/tap_timing/horse_racing/EndingDestination.h"

#include <cmath>

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"

namespace MiniGame::HorseRacing {

void EndingDestination::OnTriggerEnter(engine::Collider3D* other) {
    if (!other) return;
    engine::SceneObject* who = other->gameObject();
    // A racer is counted once, however often its collider touches the finish.
    if (!passed_.insert(who).second) return;
    // The fraction is dropped towards zero: -2.0 is stored as -2, and both 0.4 and -0.4 as 0, the
    // value that wins below.
    charactersPassing.push_back(static_cast<int>(std::trunc(who->transform()->position().x)));
    HorseRacingManager* m = HorseRacingManager::Instance();
    if (who->CompareTag("Player")) {
        if (auto* player = who->GetComponent<Player>()) player->ChangeAnim(Const::IDLE_ANIM);
        if (m) m->IsBlockInput = true;
    } else if (auto* bot = who->GetComponent<CharacterBot>()) {
        bot->ChangeAnim(Const::IDLE_ANIM);
        bot->ChangeState(&CharacterBot::IdleState);
    }
    // EndGame leaves the Playing state, so a later contact stops here and the result is declared
    // once.
    if (!m || m->gameState != GameState::Playing) return;
    if (charactersPassing.size() != m->characters.size()) return;
    m->EndGame();
    const int first = charactersPassing.front();
    EventManager::CallOnEndGame(first);
    if (first != 0)
        m->Lose();
    else
        m->Win();
}

}  // namespace MiniGame::HorseRacing
