/*
 * Swaps the knife on the holder: the old one is destroyed, and a factory from the list builds the
 * new one, which takes over the old sorting order.
 */
#include "minigames/challenge/radishtap/KnifePostion.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"

namespace Challenge::RadishTap {

void Knife::SetOrder(int order) {
    for (auto& r : spriteRender)
        if (r) r->sortingOrder = order;
}

void KnifePostion::ChangeKnifeChoose(int index) {
    if (knifes.empty()) return;
    // Read before the old knife goes, so the new one keeps its depth among the slices; without a
    // knife or renderer it is 0.
    int order = knifeNow && !knifeNow->spriteRender.empty() && knifeNow->spriteRender.front()
                    ? knifeNow->spriteRender.front()->sortingOrder
                    : 0;
    if (knifeNow) engine().Destroy(knifeNow->gameObject());
    knifeIndex_ = WrapIndex(index, static_cast<int>(knifes.size()));
    const auto& make = knifes[static_cast<size_t>(knifeIndex_)];
    knifeNow = make ? make(gameObject()) : nullptr;
    if (knifeNow) knifeNow->SetOrder(order);
}

// Without a game manager this falls back to template 0.
void KnifePostion::ChangeKnifeChoose() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    ChangeKnifeChoose(gm ? gm->numChooseVertical : 0);
}

}  // namespace Challenge::RadishTap
