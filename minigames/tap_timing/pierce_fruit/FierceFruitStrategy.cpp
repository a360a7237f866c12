#include "minigames/tap_timing/pierce_fruit/FierceFruitStrategy.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/anim/Animator.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::ValdekJO {

using MiniGame::HorseRacing::Character;
using MiniGame::HorseRacing::TapTimingManager;

void FierceFruitStrategy::TapHandler(Character& c) {
    c.PopCircleBelow();
    c.FierceFruit();
    if (isPiercing) return;
    if (hitRoutine) StopCoroutine(hitRoutine);
    hitRoutine = StartCoroutine(Stab(&c));
}

void FierceFruitStrategy::EvaluateDistanceHit(Character& c) {
    c.EvaluateByDistance();
}

engine::Routine FierceFruitStrategy::Stab(engine::Ref<Character> c) {
    if (!c) co_return;
    if (c->animator) c->animator->SetTrigger("FruitHit");
    MiniGame::HorseRacing::SoundManager::PlaySound(MiniGame::HorseRacing::SoundEffect::SwingWeapon);
    isPiercing = true;
    co_await engine::WaitSeconds(kStabSeconds);
    if (c && c->animator) c->animator->SetTrigger("FruitIdle");
    isPiercing = false;
    hitRoutine = {};
}

void FierceFruitStrategy::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

bool FierceFruitStrategy::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m && m->CheckNeedTut();
}

int FierceFruitStrategy::GetCurrentDifficult() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m ? m->LevelNow() : 0;
}

}  // namespace MiniGame::ValdekJO
