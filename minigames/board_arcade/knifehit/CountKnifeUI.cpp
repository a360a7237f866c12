/*
 * Keeps the row of knife icons and the score label in step with the game through two observer
 * events, subscribed only while the component is enabled. One event lays out the row for a stage
 * or a revive; the other puts out an icon when the knife count has changed and refreshes the
 * score. activeKnives holds the lit icons in order.
 */
#include "minigames/board_arcade/knifehit/CountKnifeUI.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

void CountKnifeUI::OnEnable() {
    engine::Ref<CountKnifeUI> self(this);
    activeSub_ = ObserverManager::OnActiveUI.Subscribe([self](int count, int active) {
        if (CountKnifeUI* c = self.get()) c->ActivateKnives(count, active);
    });
    updateSub_ = ObserverManager::OnUpdateUI.Subscribe([self] {
        if (CountKnifeUI* c = self.get()) c->DeactivateKnives();
    });
}

void CountKnifeUI::OnDisable() {
    ObserverManager::OnActiveUI.Unsubscribe(activeSub_);
    ObserverManager::OnUpdateUI.Unsubscribe(updateSub_);
}

void CountKnifeUI::ActivateKnives(int countKnife, int countKnifeActive) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    activeKnives.clear();
    for (size_t i = 0; i < knifeImages.size(); ++i) {
        engine::Image* image = knifeImages[i].get();
        if (!image) continue;
        int slot = static_cast<int>(i);
        // With countKnife 7 and countKnifeActive 3, icons 0 to 2 are lit, 3 to 6 are shown as used
        // and the rest are hidden.
        if (slot < countKnifeActive) {
            image->gameObject()->SetActive(true);
            image->setSprite(sprites.Get(onKnife));
            activeKnives.emplace_back(image);
        } else if (slot < countKnife) {
            image->gameObject()->SetActive(true);
            image->setSprite(sprites.Get(offKnife));
            // No real knife count equals -1, so the next update is sure to see a change.
            currentKnifeUI = -1;
        } else {
            image->gameObject()->SetActive(false);
        }
    }
}

void CountKnifeUI::DeactivateKnives() {
    GameManager* gm = GameManager::instance.get();
    // The update event also arrives when a knife sticks, so an icon goes out only if the count
    // differs from the last one seen. At most one goes out per call, from the end of the row.
    if (gm && !activeKnives.empty() && currentKnifeUI != gm->currentCountKnife) {
        currentKnifeUI = gm->currentCountKnife;
        if (engine::Image* last = activeKnives.back().get())
            last->setSprite(engine::SpriteLibrary::Of(engine()).Get(offKnife));
        activeKnives.pop_back();
    }
    UpdateTextScoreKnife();
}

void CountKnifeUI::UpdateTextScoreKnife() {
    GameManager* gm = GameManager::instance.get();
    if (textScoreKnife && gm) textScoreKnife->setText(std::to_string(gm->scoreKnife));
}

}  // namespace KnifeHit::SamoLD
