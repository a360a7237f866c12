/*
 * Swaps the animal's sprite and the sky by index and remembers the current choice, which the
 * controller reads for the sounds and the chooser.
 */
#include "minigames/challenge/stackmoor/StackmoorSkins.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"

namespace Challenge::Stackmoor {

void StackmoorSkins::ChangeSkin(int n) {
    // Without names there is nothing to wrap the index into. The random variant relies on this
    // check too, as it passes on whatever it draws from an empty list.
    if (skinNames.empty()) return;
    numSkinNow = WrapIndex(n, static_cast<int>(skinNames.size()));
    if (skeletonMecanim)
        skeletonMecanim->sprite =
            engine::SpriteLibrary::Load(skinPrefix + skinNames[static_cast<size_t>(numSkinNow)]);
}

void StackmoorSkins::ChangeSkinRandom() {
    ChangeSkin(engine().random().Range(0, static_cast<int>(skinNames.size())));
}

void StackmoorSkins::ChangeBackground(int n) {
    if (bgAll.empty()) return;
    numBackgroundNow = WrapIndex(n, static_cast<int>(bgAll.size()));
    if (bgSprite)
        bgSprite->sprite = engine::SpriteLibrary::Load(bgAll[static_cast<size_t>(numBackgroundNow)]);
    // A background without a cloud colour still shows; the clouds just keep their last tint.
    if (static_cast<size_t>(numBackgroundNow) >= colorClounds.size()) return;
    for (auto& cloud : cloundAlls)
        if (cloud) cloud->color = colorClounds[static_cast<size_t>(numBackgroundNow)];
}

void StackmoorSkins::RandomBG() {
    ChangeBackground(engine().random().Range(0, static_cast<int>(bgAll.size())));
}

}  // namespace Challenge::Stackmoor
