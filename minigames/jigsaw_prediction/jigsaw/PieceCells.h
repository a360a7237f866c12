#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Minigame::Tessarine {

class JigsawBoard;
class PieceParent;

// A card of the jigsaw: its face (the card back until it is turned), the outline and mask of its
// connected sides and the four inner-corner notches. Where it sits and whom it is joined to lives in the
// manager's board; the card draws it.
class PieceChild : public engine::Component {
public:
    static constexpr int kBaseOrder = 10;

    int indexTrue = 0;
    engine::Ref<PieceParent> currentParent;
    engine::Ref<engine::SpriteRenderer> imageChild;  // the face
    engine::Ref<engine::SpriteRenderer> image;       // the outline
    engine::Ref<engine::SpriteRenderer> mask;        // the card's shape, drawn as its shadow
    std::array<engine::Ref<engine::SpriteRenderer>, 4>
        cornerBorder;  // up-left, up-right, down-right, down-left
    std::vector<engine::SpriteRef> spriteBorder, spriteMask;
    bool borderMask = false;  // on once the card is face up
    bool faceUp = false;
    engine::Vector3 faceScale{1, 1, 1};  // the face's scale once it shows its slice
    // The drawing order while a card moves (0 at rest; drops raise moving cards to 10, pushed ones to 5).
    int order = 0;

    // Raises or lowers the card's renderers.
    void SetOrder(int value);
    // Shows the outline and mask of its connected sides and the notches of its inner corners.
    void SwapBoderImage(const JigsawBoard& board);
    void HideBorder();
    // The card's hit area: one card, around its centre.
    bool Contains(engine::Vector2 world, engine::Vector2 cardSize) const;
};

// A slot of the board, which is also the group object of the cards it holds: the cards of a group are
// its children, so that moving it moves them.
class PieceParent : public engine::Component {
public:
    int slot = 0;
    engine::Vector2 slotPosition;  // world position of the slot's centre

    void AddChild(PieceChild* card);
    // Exchanges the world positions of two transforms.
    static void SwapChildrenTransform(engine::Transform* a, engine::Transform* b);
    // The single-card swap: the first other card (in slot order) whose centre lies within half a card of
    // this card's centre on both axes takes the card's place at originalPosition, the card takes its place,
    // and the two exchange their groups and their slots. False when no card is that close.
    bool CheckSwap(PieceChild* card, engine::Vector3 originalPosition);
};

}  // namespace Minigame::Tessarine
