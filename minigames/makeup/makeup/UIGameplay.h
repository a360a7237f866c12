#pragma once

#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ItemChoose;

// The make-up play screen: the choice panel with its option buttons and Next, and the back button to the
// level list.
class UIGameplay : public UICanvas {
public:
    engine::Ref<engine::SceneObject> objMask;
    engine::Ref<engine::SceneObject> UIChoose;
    std::vector<engine::Ref<ItemChoose>> itemChooses;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnBack;

    void Start() override;
    bool ClosesOnBack() const override { return false; }
    void ResetUI();
    void OnClickBtnBack();

    // The panel shown with option buttons 0..count-1 (the others hidden) and Next hidden or shown.
    void ShowChoices(int count, bool showNext);
    void HidePanel();
    // Next runs only the given action from now on.
    void SetNextAction(std::function<void()> action);
    // Next runs the given action after the earlier ones.
    void AddNextAction(std::function<void()> action);
    ItemChoose* Option(int index) const;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
