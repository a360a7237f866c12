/*
 * Builds one hub row in code, a full-width band holding two tiles that are placed side by side and
 * kept in the cell's two item fields for later filling.
 */
#include "hub/chooser/TileRowCell.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChooseLevel.h"

namespace Pelican {

TileRowCell* TileRowCell::Create(engine::Transform* parent) {
    engine::Engine* e = engine::Engine::Current();
    engine::SceneObject* row = e->CreateObject("TileRow", parent);
    engine::UiFactory::Place(row, engine::UiPlacement::Band(1.0f, kRowHeight));
    auto* cell = row->AddComponent<TileRowCell>();
    cell->cellIdentifier = "TileRow";
    cell->itemLevel1 = ItemChooseLevel::Create(row, "Tile0");
    cell->itemLevel2 = ItemChooseLevel::Create(row, "Tile1");
    // Tiles are 460 wide, so centres at -250 and 250 leave a gap of 40 between them.
    engine::RectTransform::Require(cell->itemLevel1->gameObject())->setAnchoredPosition({-250, 0});
    engine::RectTransform::Require(cell->itemLevel2->gameObject())->setAnchoredPosition({250, 0});
    return cell;
}

}  // namespace Pelican
