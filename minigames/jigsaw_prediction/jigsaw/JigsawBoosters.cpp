/*
 * Runs the two jigsaw boosters: one fades the full picture in and out, the other moves groups of
 * cards to their true slots. Each keeps a stock of charges that is loaded when its component is
 * enabled and saved after each change. A press with no charge left offers a video instead, and the
 * reward only adds charges, so the booster needs another press. Both refuse to start while
 * PieceManager's useBooster, pause or levelWin is set, which keeps them from overlapping.
 */
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoosters.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::Tessarine {

// The fallback of 3 is the starting stock when nothing is stored under the key; it replaces the
// quantity the struct was built with.
void BoosterStock::Load(engine::Component& owner) {
    quantity = owner.engine().prefs().GetInt(key, 3);
    UpdateSprite();
}

void BoosterStock::Save(engine::Component& owner) const {
    owner.engine().prefs().SetInt(key, quantity);
}

void BoosterStock::UpdateSprite() const {
    // With no charge left the button offers a video instead of the count.
    if (quantityText) {
        quantityText->gameObject()->SetActive(quantity > 0);
        quantityText->setText(std::to_string(quantity));
    }
    if (videoIcon) videoIcon->SetActive(quantity <= 0);
}

namespace {

// Runs the video and, when it rewards, adds three charges.
void OfferVideo(engine::Component& owner, BoosterStock& stock, const char* placement, const char* item) {
    // The reward arrives through a callback, possibly after the owner is gone. The stock is a
    // member of that owner, so the raw pointer may be used only after self has been tested.
    engine::Ref<engine::Component> self = &owner;
    BoosterStock* s = &stock;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self, s, item] {
            if (!self) return;
            s->quantity += 3;
            s->UpdateSprite();
            s->Save(*self);
            if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->EarnItem(item, 3);
        },
        placement, true);
}

}  // namespace

void ImageCompelete::OnEnable() {
    stock.Load(*this);
}

void ImageCompelete::InitSprite(const engine::SpriteRef& sprite) {
    if (imageCompelete) imageCompelete->sprite = sprite;
}

void ImageCompelete::ResetImage() {
    if (!imageCompelete) return;
    // Tweens on the object are stopped before the alpha is set, so they cannot write another value
    // over the 0.
    engine::Tween::KillTarget(imageCompelete->gameObject());
    engine::Color c = imageCompelete->color;
    c.a = 0;
    imageCompelete->color = c;
    imageCompelete->gameObject()->SetActive(false);
}

void ImageCompelete::ShowImageCompelete() {
    PieceManager* m = PieceManager::Instance();
    if (!m || m->useBooster || m->pause || m->levelWin) return;
    if (stock.quantity <= 0) {
        OfferVideo(*this, stock, kPlacement, kItem);
        return;
    }
    stock.quantity -= 1;
    stock.Save(*this);
    stock.UpdateSprite();
    UseBooster();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->SpendItem(kItem, 1, -1);
}

void ImageCompelete::UseBooster() {
    PieceManager* m = PieceManager::Instance();
    if (!m || !imageCompelete) return;
    engine::SceneObject* o = imageCompelete->gameObject();
    o->SetActive(true);
    o->transform()->setLocalScale({m->sizeToBooster.x, m->sizeToBooster.y, 1});
    // Set until the second fade completes, 1.5 + 1.5 = 3 seconds later, so neither booster can be
    // started meanwhile. The fade-out is created in the first fade's completion so that the two
    // run one after the other.
    m->useBooster = true;
    engine::Ref<ImageCompelete> self = this;
    engine::Tweens::DOFade(imageCompelete.get(), 1.0f, kFade).OnComplete([self] {
        if (!self || !self->imageCompelete) return;
        engine::Tweens::DOFade(self->imageCompelete.get(), 0.0f, kFade).OnComplete([self] {
            if (!self || !self->imageCompelete) return;
            self->imageCompelete->gameObject()->SetActive(false);
            if (PieceManager* manager = PieceManager::Instance()) manager->useBooster = false;
        });
    });
}

void SwapTruePosition::OnEnable() {
    stock.Load(*this);
}

void SwapTruePosition::CheckParentMaxSize() {
    indexNeighborOfParentMaxSize.clear();
    PieceManager* m = PieceManager::Instance();
    parentMaxSize = m ? m->board.LargestGroupSlot(parentMaxSize) : -1;
}

void SwapTruePosition::CheckNeighborOfParentMaxSize() {
    PieceManager* m = PieceManager::Instance();
    if (m) indexNeighborOfParentMaxSize = m->board.MissingNeighbours(parentMaxSize);
}

// The order matters: the neighbours are looked up for the slot that CheckParentMaxSize has just
// chosen. A neighbour missed by two cards fills two entries: in 2, 4, 4, 6 card 4 holds two of the
// four positions. Without a randomInt function the first entry is taken, and the clamp keeps any
// result inside the list.
int SwapTruePosition::GetParentIndexMove() {
    CheckParentMaxSize();
    CheckNeighborOfParentMaxSize();
    PieceManager* m = PieceManager::Instance();
    if (!m || indexNeighborOfParentMaxSize.empty()) return -1;
    int size = static_cast<int>(indexNeighborOfParentMaxSize.size());
    int pick = m->randomInt ? m->randomInt(size) : 0;
    int card = indexNeighborOfParentMaxSize[static_cast<size_t>(std::clamp(pick, 0, size - 1))];
    return m->board.GroupOf(card);
}

void SwapTruePosition::ShowBoosterTruePosition() {
    PieceManager* m = PieceManager::Instance();
    if (!m) return;
    m->isMergeStart = false;
    if (m->useBooster || m->pause || m->levelWin) return;
    // A press while the cards still glide finishes their move first.
    if (m->movePiece) m->ForceStopAndSnap();
    if (stock.quantity <= 0) {
        OfferVideo(*this, stock, kPlacement, kItem);
        return;
    }
    // Comes after the snap above, because the choice and the plan both read the board's current
    // slots and groups.
    int target = GetParentIndexMove();
    // The move is planned before a charge is spent: a press that moves nothing costs nothing.
    MovePlan plan = target >= 0 ? m->board.PlanTruePosition(parentMaxSize, target) : MovePlan{};
    if (!plan.accepted) {
        m->useBooster = false;
        return;
    }
    stock.quantity -= 1;
    stock.Save(*this);
    stock.UpdateSprite();
    m->useBooster = true;
    // The board takes the new slots at once, before the coroutine is started. Card k of the board
    // is entry k of pieceChild1s, so the plan's numbers index the pieces directly.
    m->board.ApplyTruePosition(plan);
    for (int k : plan.moving) m->pieceChild1s[static_cast<size_t>(k)]->SetOrder(10);
    for (int k : plan.displaced) m->pieceChild1s[static_cast<size_t>(k)]->SetOrder(5);
    m->moveRoutine = m->StartCoroutine(m->SetPositionPiece());
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->SpendItem(kItem, 1, -1);
}

}  // namespace Minigame::Tessarine
