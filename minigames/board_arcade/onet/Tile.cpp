/*
 * Gives a board tile its identity and its emptied state. Kind is read from the object's name, so
 * renaming the object changes what it matches.
 */
#include "minigames/board_arcade/onet/Tile.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"

namespace Onet {

void Tile::Awake() {
    if (!tileSpriteRenderer) tileSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
}

const std::string& Tile::Kind() const {
    return gameObject()->name();
}

std::string Tile::SpriteName() const {
    engine::SpriteRenderer* sr = tileSpriteRenderer.get();
    // A missing renderer and a missing sprite both give an empty name.
    return sr && sr->sprite ? sr->sprite->name : std::string();
}

void Tile::MakeEmpty() {
    // The object stays active in its cell: TilePathFinder walks through tiles with isEmpty set,
    // while a null cell stops it.
    isEmpty = true;
    if (engine::SpriteRenderer* sr = tileSpriteRenderer.get()) sr->color = engine::Color(0, 0, 0, 0);
    if (engine::BoxCollider2D* c = boxCollider.get()) c->setEnabled(false);
    if (engine::TextMeshWorld* l = label.get()) l->text.clear();
}

}  // namespace Onet
