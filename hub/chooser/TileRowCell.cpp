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
    cell->left = ItemChooseLevel::Create(row, "Tile0");
    cell->right = ItemChooseLevel::Create(row, "Tile1");
    engine::RectTransform::Require(cell->left->gameObject())->setAnchoredPosition({-250, 0});
    engine::RectTransform::Require(cell->right->gameObject())->setAnchoredPosition({250, 0});
    return cell;
}

void TileRowCell::Fill(int row) {
    if (row < 0) return;
    if (left) left->Init(2 * row);
    if (right) right->Init(2 * row + 1);
}

}  // namespace Pelican
