/*
 * Draws a jigsaw card from the board's state, and lets slot objects adopt cards and exchange two
 * of them. The board decides slots, groups and connected sides, while transforms and renderers
 * only mirror it. A change of slots therefore has to reach the board before parents are looked up
 * or outlines are drawn.
 */
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"

namespace Minigame::Tessarine {

// Each order step is ten sorting units, which keeps the four layers of one card together. Order 1
// gives mask 20, face 21, outline 22 and notches 23, all above a resting card's 10 to 13.
void PieceChild::SetOrder(int value) {
    order = value;
    int base = kBaseOrder + value * 10;
    if (mask) mask->sortingOrder = base;
    if (imageChild) imageChild->sortingOrder = base + 1;
    if (image) image->sortingOrder = base + 2;
    for (auto& notch : cornerBorder)
        if (notch) notch->sortingOrder = base + 3;
}

void PieceChild::HideBorder() {
    if (image) image->gameObject()->SetActive(false);
    if (mask) mask->gameObject()->SetActive(false);
    for (auto& notch : cornerBorder)
        if (notch) notch->gameObject()->SetActive(false);
}

// The board's side mask is looked up by the card's own index, not by its slot. A negative map
// entry means that neither outline nor mask is drawn, while the notches are still set from the
// board.
void PieceChild::SwapBoderImage(const JigsawBoard& board) {
    if (!image || !mask) return;
    image->gameObject()->SetActive(true);
    mask->gameObject()->SetActive(borderMask);
    int b = JigsawBoard::kBorderMap[static_cast<size_t>(board.SideMask(indexTrue))];
    if (b < 0) {
        image->gameObject()->SetActive(false);
        mask->gameObject()->SetActive(false);
    } else {
        // An index beyond the sprite list leaves the earlier sprite in place.
        if (static_cast<size_t>(b) < spriteBorder.size())
            image->sprite = spriteBorder[static_cast<size_t>(b)];
        if (static_cast<size_t>(b) < spriteMask.size()) mask->sprite = spriteMask[static_cast<size_t>(b)];
    }
    std::array<bool, 4> notches = board.Notches(indexTrue);
    for (size_t i = 0; i < 4; ++i)
        if (cornerBorder[i]) cornerBorder[i]->gameObject()->SetActive(notches[i]);
}

// Tests world distances on both axes with the edges included, so a point on the border of two
// touching cards belongs to both.
bool PieceChild::Contains(engine::Vector2 world, engine::Vector2 cardSize) const {
    engine::Vector3 p = transform()->position();
    return std::fabs(world.x - p.x) <= cardSize.x * 0.5f && std::fabs(world.y - p.y) <= cardSize.y * 0.5f;
}

// Only the hierarchy and the back reference change here. The card's local position is not reset,
// so callers glide or snap it to zero themselves.
void PieceParent::AddChild(PieceChild* card) {
    if (!card) return;
    if (card->transform()->parent() != transform()) card->transform()->SetParent(transform(), true);
    card->currentParent = this;
}

void PieceParent::SwapChildrenTransform(engine::Transform* a, engine::Transform* b) {
    if (!a || !b) return;
    engine::Vector3 pa = a->position();
    a->setPosition(b->position());
    b->setPosition(pa);
}

bool PieceParent::CheckSwap(PieceChild* card, engine::Vector3 originalPosition) {
    PieceManager* m = PieceManager::Instance();
    if (!card || !m) return false;
    const engine::Vector2 half = m->cardSize * 0.5f;
    const engine::Vector3 p = card->transform()->position();
    for (int n = 0; n < m->board.count(); ++n) {
        PieceChild* other = m->GetChildAtSlot(n);
        if (!other || other == card) continue;
        const engine::Vector3 q = other->transform()->position();
        // A distance of exactly half a card does not count as close enough, so the search goes on
        // to the next slot.
        if (std::fabs(p.x - q.x) >= half.x || std::fabs(p.y - q.y) >= half.y) continue;
        card->transform()->setPosition(q);
        other->transform()->setPosition(originalPosition);
        // The board must swap first, because the two lookups below ask it for the groups the cards
        // belong to after the exchange.
        m->board.SwapCards(card->indexTrue, other->indexTrue);
        PieceParent* cardGroup = m->GetParentAtSlot(m->board.GroupOf(card->indexTrue));
        PieceParent* otherGroup = m->GetParentAtSlot(m->board.GroupOf(other->indexTrue));
        if (cardGroup) cardGroup->AddChild(card);
        if (otherGroup) otherGroup->AddChild(other);
        return true;
    }
    return false;
}

}  // namespace Minigame::Tessarine
