/*
 * Shows and hides the hint picture, closing it on a button click or after a two-second delay. Both
 * ways of closing go through OffTut, which calls ShowTut with isActive false.
 */
#include "minigames/satisfying/task_collection/TutManager.h"

#include "core/game/Yielders.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Minigame::Moravinth {

void TutManager::Start() {
    engine::Ref<TutManager> self = this;
    if (btnOffTut)
        btnOffTut->onClick.AddListener([self] {
            if (self) self->OffTut();
        });
}

void TutManager::ShowTut(bool isActive, const std::string& sprite, float scaleIndex) {
    // The picture is touched only when showing; a hide ignores the sprite name and scale.
    if (isActive && imgTut) {
        imgTut->setSprite(engine::SpriteLibrary::Load(sprite));
        // Native size follows the sprite just set, so it has to come after setSprite; the scale
        // then enlarges or shrinks that size.
        imgTut->SetNativeSize();
        imgTut->transform()->setLocalScale({scaleIndex, scaleIndex, scaleIndex});
    }
    if (objTut) objTut->SetActive(isActive);
}

void TutManager::DelayOffTut() {
    StartCoroutine(OffLater());
}

engine::Routine TutManager::OffLater() {
    co_await Pelican::Yielders::Get(2.0f);
    OffTut();
}

}  // namespace Minigame::Moravinth
