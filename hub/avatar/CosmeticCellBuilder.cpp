/*
 * Builds the widgets of one profile list cell and stores references to them in the cell component,
 * whose own code later sets the sprites and switches the marks. Build makes the panel, adds the
 * component and passes both to Fill, which lays out a frame or an avatar. A built cell still needs
 * its catalogue pointer and an Initialize call before it shows an item.
 */
#include "hub/avatar/CosmeticCellBuilder.h"

#include <type_traits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/ItemChooseFrames.h"

namespace CosmeticCellBuilder {

using engine::UiFactory;
using engine::UiPlacement;

void Fill(engine::SceneObject* cellObj, ItemChooseCosmetic* cell, bool isFrame) {
    cell->btnChoose =
        UiFactory::AddButton(cellObj, "Btn", UiPlacement::Stretch(), "", {}, engine::Color(1, 1, 1, 1));
    engine::SceneObject* face = cell->btnChoose->gameObject();
    // Both layouts fill the same two fields, but bgIcon is added after the icon as a frame's lock
    // and before it as an avatar's background.
    if (isFrame) {
        cell->icon = UiFactory::AddImage(face, "Icon", UiPlacement::Stretch(10), "");
        cell->bgIcon = UiFactory::AddImage(face, "Lock", UiPlacement::Center({0, 0}, {90, 90}), "icon_lock");
    } else {
        cell->bgIcon = UiFactory::AddImage(face, "Bg", UiPlacement::Stretch(6), "");
        cell->icon = UiFactory::AddImage(face, "Icon", UiPlacement::Stretch(16), "");
    }
    // Only the label's object is kept, because the cells switch this mark on and off and leave its
    // text alone.
    cell->chosenHolder =
        UiFactory::AddLabel(cellObj, "Chosen", UiPlacement::Band(1.0f, 40), "IN USE", 28)->gameObject();
    cell->starHolder = UiFactory::AddPanel(cellObj, "Star", UiPlacement::Band(0.0f, 50));
    cell->txtPriceStar = UiFactory::AddLabel(cell->starHolder.get(), "Price", UiPlacement::Stretch(), "", 32);
    cell->videoHolder =
        UiFactory::AddLabel(cellObj, "Video", UiPlacement::Band(0.0f, 50), "VIDEO", 30)->gameObject();
    cell->lockHolder =
        UiFactory::AddLabel(cellObj, "Lock", UiPlacement::Band(0.0f, 50), "LOCKED", 30)->gameObject();
    // Both pictures lie on the button's face, so they are taken out of raycasts to let a tap reach
    // the button.
    for (auto* img : {cell->bgIcon.get(), cell->icon.get()}) img->raycastTarget = false;
}

template <typename T>
T* Build(engine::SceneObject* list, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject* cellObj = UiFactory::AddPanel(list, name, UiPlacement::At({0, 1}, position, size));
    auto* cell = cellObj->AddComponent<T>();
    Fill(cellObj, cell, std::is_same_v<T, ItemChooseFrames>);
    return cell;
}

// The body of Build is in this source file, so other files can link only against the types
// instantiated here; a new cell type needs its own line.
template ItemChooseAvatar* Build<ItemChooseAvatar>(engine::SceneObject*, const std::string&, engine::Vector2,
                                                   engine::Vector2);
template ItemChooseFrames* Build<ItemChooseFrames>(engine::SceneObject*, const std::string&, engine::Vector2,
                                                   engine::Vector2);

}  // namespace CosmeticCellBuilder
