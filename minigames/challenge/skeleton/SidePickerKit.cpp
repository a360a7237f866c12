/*
 * Assembles a right-edge picker: an anchored side panel holds a movable panel, which carries the
 * background, the item row and the slide button. The row gets its data first and then one item per
 * icon, in icon order. The slide component sits on the anchored panel but is pointed at the inner
 * one. Build returns the row and hands the slide back through its reference parameter.
 */
#include "minigames/challenge/skeleton/SidePickerKit.h"

#include "core/ui/UILeftMove.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChoose.h"
#include "hub/chooser/UIChooseItem.h"

namespace Challenge {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

Pelican::UIChooseItem* SidePickerKit::Build(SceneObject* canvas, const std::vector<std::string>& icons,
                                            const std::vector<bool>& videoLocked, const std::string& videoKey,
                                            const std::vector<std::string>& backgrounds, UILeftMove*& slide) {
    // Each icon takes a 230-unit slot and 80 units are spare, so three icons give a height of 770.
    float height = 230.0f * static_cast<float>(icons.size()) + 80.0f;
    SceneObject* side =
        UiFactory::AddPanel(canvas, "UILeftMove", UiPlacement::At({1.0f, 0.5f}, {-130, 0}, {260, height}));
    // What slides: its rest position is local x 0 inside the anchored side.
    SceneObject* move = UiFactory::AddPanel(side, "PointMove", UiPlacement::Stretch());
    SceneObject* panel = UiFactory::AddPanel(move, "PickerPanel", UiPlacement::Stretch());
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f));
    SceneObject* holder = UiFactory::AddPanel(panel, "Holder", UiPlacement::Stretch(10));
    SceneObject* rowObj = UiFactory::AddPanel(holder, "UIChooseItem", UiPlacement::Stretch());
    auto* row = rowObj->AddComponent<Pelican::UIChooseItem>();
    row->isVertical = true;
    row->stringDataVideo = videoKey;
    row->spriteBG = backgrounds;
    row->isVideo = videoLocked;
    row->spriteItem = icons;
    // Half the span between the first and last item, which centres the column: three icons give
    // 230, so the items sit at y -230, 0 and 230.
    float top = 115.0f * (static_cast<float>(icons.size()) - 1.0f);
    for (size_t i = 0; i < icons.size(); ++i) {
        row->AddItem(std::string("Item").append(std::to_string(i)),
                     UiPlacement::Center({0, -top + 230.0f * static_cast<float>(i)}, {200, 200}));
    }
    slide = side->AddComponent<UILeftMove>();
    slide->pointMove = move;
    slide->isMoveLeft = false;
    slide->btnMove = UiFactory::AddButton(move, "BtnMove", UiPlacement::At({0.0f, 0.5f}, {-50, 0}, {90, 160}),
                                          "<>", {}, Color(0.25f, 0.5f, 0.95f, 1));
    // Called by hand here so that it runs with pointMove, isMoveLeft and btnMove already set.
    slide->Awake();
    return row;
}

}  // namespace Challenge
