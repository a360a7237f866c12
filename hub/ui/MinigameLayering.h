#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace Pelican::UI {

class UiController;

// Keeps a loaded minigame above the hub: when a scene other than the master scene loads, its root canvases
// are lifted into the minigame band of the screen order (and its popups' own canvases into theirs, above
// the in-game bars), and the hub's top and tab bars are put away
// (their canvases switched off, so they neither draw nor take touches) until no such scene is left.
class MinigameLayering : public engine::Component {
public:
    engine::Ref<UiController> ui;

    bool hubBarsAway() const { return away_; }

    void Awake() override;
    void OnDestroy() override;

    // Lifts the root canvases of a minigame scene (also for scenes built before this component woke).
    static void LiftCanvases(engine::Scene& scene);

private:
    void Refresh();
    std::vector<engine::Canvas*> HubBars() const;

    bool away_ = false;
    std::shared_ptr<bool> token_;
};

}  // namespace Pelican::UI
