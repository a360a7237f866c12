/*
 * Listens to scene loads and unloads and from them decides whether the hub's bars are shown. A
 * load first lifts the new scene's canvases, then Refresh looks through the loaded scenes and
 * switches the bars when the answer has changed. The state is worked out anew each time rather
 * than counted, so with two extra scenes loaded the bars stay away until both are gone.
 */
#include "hub/ui/MinigameLayering.h"

#include <memory>

#include "core/ui/ScreenOrder.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"

namespace Pelican::UI {

void MinigameLayering::LiftCanvases(engine::Scene& scene) {
    for (engine::SceneObject* root : scene.GetRootGameObjects())
        for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
            // A nested canvas without overrideSorting is left alone, since it sorts with its
            // parent and moves up with it.
            if (canvas->gameObject() == root)
                canvas->sortingOrder = ScreenOrder::LiftedMinigameOrder(canvas->sortingOrder);
            else if (canvas->overrideSorting)
                canvas->sortingOrder = ScreenOrder::LiftedMinigamePopupOrder(canvas->sortingOrder);
        }
}

void MinigameLayering::Awake() {
    // The scene manager's lists keep the callbacks after this component is gone; the expired token
    // tells them to do nothing.
    token_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = token_;
    engine::Ref<MinigameLayering> self(this);
    auto& scenes = engine().scenes();
    scenes.sceneLoaded.push_back([alive, self](engine::Scene* s, engine::LoadSceneMode) {
        if (alive.expired() || !self || !s) return;
        // The component's own scene holds the hub and must keep its order.
        if (s != self->gameObject()->scene()) LiftCanvases(*s);
        self->Refresh();
    });
    scenes.sceneUnloaded.push_back([alive, self](engine::Scene*) {
        if (alive.expired() || !self) return;
        self->Refresh();
    });
    // Picks up scenes that were loaded before the callbacks were added; it sets the bars but lifts
    // no canvases.
    Refresh();
}

void MinigameLayering::OnDestroy() {
    token_.reset();
}

std::vector<engine::Canvas*> MinigameLayering::HubBars() const {
    std::vector<engine::Canvas*> bars;
    if (!ui) return bars;
    if (ui->UiTop)
        if (auto* c = ui->UiTop->gameObject()->GetComponent<engine::Canvas>()) bars.push_back(c);
    if (ui->NavigationBar)
        if (auto* c = ui->NavigationBar->gameObject()->GetComponent<engine::Canvas>()) bars.push_back(c);
    return bars;
}

void MinigameLayering::Refresh() {
    bool minigame = false;
    engine::Scene* own = gameObject()->scene();
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (engine::Scene* s = scenes.GetSceneAt(i); s && s != own && s->isLoaded()) minigame = true;
    // Goes on only when the state flips, so the deferred gain plays once per return to the hub and
    // not on each scene event.
    if (minigame == away_) return;
    away_ = minigame;
    for (engine::Canvas* c : HubBars()) c->setEnabled(!away_);
    // Experience that came during the minigame plays on the bar now that the hub shows again.
    if (!away_ && ui && ui->UiTop && ui->UiTop->UiTopLeftSide) ui->UiTop->UiTopLeftSide->PlayDeferredGain();
}

}  // namespace Pelican::UI
