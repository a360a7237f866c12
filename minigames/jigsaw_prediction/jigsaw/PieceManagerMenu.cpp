/*
 * Fills the 5 by 5 picture menu of the chapter that the current level belongs to, drawing its
 * cards from a pool. LoadMenuPiece drives it: it hands the old cards back, works out the card
 * size, then either lays out the current chapter or, right after a chapter's last win, shows the
 * finished chapter and flies its picture to the collection button. That flight ends by starting
 * LoadMenuPiece again for the new chapter. A stored marker decides which won cards still have to
 * turn, while a stored key per chapter and isCompleteMenu keep the flight from repeating.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"

// The picture menu of the jigsaw's manager: the chapter's cards, turned as their levels are won, and the
// chapter picture that flies to the collection once the chapter is complete.
namespace Minigame::Tessarine {

namespace {

using engine::Vector2;

std::string MenuNumbered(const char* word, int i) {
    std::string name = word;
    name.append(std::to_string(i));
    return name;
}

engine::RectTransform* Rect(engine::SceneObject* o) {
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// Fills the pool with hidden cards, enough for one chapter. It stops at the first card the factory
// cannot make, so the pool may end up shorter.
void PieceManager::InitializePieceMenuPool() {
    if (!pieceMenuPref || !menuContainer) return;
    for (int i = 0; i < POOL_SIZE; ++i) {
        PieceMenu* card = pieceMenuPref(menuContainer->transform());
        if (!card) return;
        card->gameObject()->SetActive(false);
        pieceMenuPool.emplace_back(card);
    }
}

// Skips pool entries whose card is gone and makes a new card when none is left, so the pool can
// grow once that card is returned. The result can still be null, and callers check for it.
PieceMenu* PieceManager::GetPieceMenuFromPool() {
    PieceMenu* card = nullptr;
    while (!pieceMenuPool.empty() && !card) {
        card = pieceMenuPool.front().get();
        pieceMenuPool.pop_front();
    }
    if (!card && pieceMenuPref && menuContainer) card = pieceMenuPref(menuContainer->transform());
    if (card) card->gameObject()->SetActive(true);
    return card;
}

void PieceManager::ReturnPieceMenuToPool(PieceMenu* card) {
    if (!card) return;
    engine::Tween::KillTarget(card->gameObject());
    card->gameObject()->SetActive(false);
    // A card taken back in mid-turn may be edge on with no width, so the scale is restored before
    // it is used again.
    card->transform()->setLocalScale({1, 1, 1});
    card->ResetBackCard();
    pieceMenuPool.emplace_back(card);
}

engine::SpriteRef PieceManager::MenuSprite(int g) const {
    if (g < 0 || g >= static_cast<int>(collectionImageJig.sprites.size())) return nullptr;
    return collectionImageJig.sprites[static_cast<size_t>(g)];
}

// Positions are offsets from the grid's centre, filled row by row from the top left. With q = 160
// x 160 the first card sits at (-320, 320), and card 7, in column 2 of row 1, at (0, 160).
Vector2 PieceManager::MenuCardPosition(int i, Vector2 q) const {
    Vector2 start{q.x / 2 - 5 * q.x / 2, 5 * q.y / 2 - q.y / 2};
    return {start.x + static_cast<float>(i % 5) * q.x, start.y - static_cast<float>(i / 5) * q.y};
}

// Needs a non-null card. The width is already 0, so the first tween only holds the card edge on
// for 0.4 s; its completion sets the picture and opens the card in another 0.4 s.
void PieceManager::TurnMenuCard(PieceMenu* cardPtr, engine::SpriteRef sprite, int markerValue,
                                bool soundAtSecondTurn) {
    engine::Ref<PieceMenu> card = cardPtr;
    engine::Ref<PieceManager> self = this;
    card->ResetBackCard();
    card->transform()->setLocalScale({0, 1, 1});
    // Stored before the tweens run, so a turn that is cut short is not played again at the next
    // load.
    engine().prefs().SetInt("Tessaro_LevelUnlockedMenu", markerValue);
    // The card starts face down and edge on, shows its picture and turns face up.
    engine::Tweens::DOScaleX(card->transform(), 0.0f, 0.4f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([card, self, sprite, soundAtSecondTurn] {
            if (!card) return;
            if (sprite)
                card->SetImagePieceMenu(sprite);
            else
                card->ResetBackCard();
            if (soundAtSecondTurn && self && self->soundController) self->soundController->PlayFXOpenCard();
            engine::Tweens::DOScaleX(card->transform(), 1.0f, 0.4f).SetEase(engine::Ease::InOutSine);
        });
}

// Lays out the chapter before indexCollection, which has already moved on to the new one. The
// first 24 pictures show at once and only the last card, the level just won, turns.
void PieceManager::OpenAllPieceMenu(Vector2 q, Vector2) {
    int chapter = indexCollection - 1;
    for (int i = 0; i < 25; ++i) {
        PieceMenu* card = GetPieceMenuFromPool();
        if (!card) return;
        card->gameObject()->setName(MenuNumbered("PieceMenu_", i));
        auto* rect = Rect(card->gameObject());
        if (rect) {
            rect->setSizeDelta(q);
            rect->setAnchoredPosition(MenuCardPosition(i, q));
        }
        menuCards_.emplace_back(card);
        engine::SpriteRef sprite = MenuSprite(chapter * 25 + i);
        if (i < 24) {
            if (sprite)
                card->SetImagePieceMenu(sprite);
            else
                card->ResetBackCard();
        } else {
            TurnMenuCard(card, sprite, 24, true);
        }
    }
    if (UiBrain* brain = UiBrain::Instance(); brain && brain->uiMainMenu) brain->uiMainMenu->ShowButton();
}

engine::Routine PieceManager::LoadMenuPiece(bool animCard) {
    // An empty pool alone is no reason to fill it, since its cards may be out on the menu and come
    // back just below.
    if (pieceMenuPool.empty() && menuCards_.empty()) InitializePieceMenuPool();
    for (auto& card : menuCards_)
        if (card) ReturnPieceMenuToPool(card.get());
    menuCards_.clear();
    indexCollection = (indexLevel - 1) / kChapterSize;
    Vector2 size = collectionImageJig.pieceMenuSize;
    // The smaller ratio keeps the cards' proportions and fits both directions. In an 800 x 1000
    // container, a 200 x 200 card gets min(0.8, 1.0) = 0.8, so q is 160 x 160.
    float s = std::min(menuContainerSize.x / (size.x * 5), menuContainerSize.y / (size.y * 5));
    Vector2 q{size.x * s, size.y * s};
    // Number of levels won in this chapter. Level 29 gives collection 1 and done 3; level 26 gives
    // collection 1 and done 0, meaning that chapter 0 has just been finished.
    int done = (indexLevel - 1) % kChapterSize;
    engine::PreferenceStore& prefs = engine().prefs();
    prefs.SetInt("Open_Collection_Tessarine", indexCollection);
    std::string celebratedKey = MenuNumbered("Open_Collection_", indexCollection) + "_Tessarine";
    UiBrain* brain = UiBrain::Instance();
    if (done == 0 && indexLevel != 1 && !isCompleteMenu && prefs.GetInt(celebratedKey, 0) == 0) {
        int chapter = indexCollection - 1;
        if (imageMenuComplete2) {
            auto* picture = imageMenuComplete2->GetComponent<engine::Image>();
            bool has = chapter >= 0 && chapter < static_cast<int>(collectionImageJig.backgroundSprite.size());
            if (picture)
                picture->setSprite(has ? collectionImageJig.backgroundSprite[static_cast<size_t>(chapter)]
                                       : nullptr);
        }
        // AnimMenuGoToCollection leaves the frame shrunk and moved, so scale, size and place are
        // set again to cover the whole grid.
        if (imageMenuComplete) {
            imageMenuComplete->transform()->setLocalScale({1, 1, 1});
            if (auto* rect = Rect(imageMenuComplete.get())) {
                rect->setSizeDelta({5 * q.x, 5 * q.y});
                rect->setAnchoredPosition({0, 0});
            }
        }
        OpenAllPieceMenu(q, MenuCardPosition(0, q));
        // Set before the waits, so leaving during the animation does not bring it back at the next
        // load.
        prefs.SetInt(celebratedKey, 1);
        // Lasts as long as the last card's two 0.4 s steps, so the full picture replaces the cards
        // once that card is open.
        co_await engine::WaitSeconds(0.8f);
        if (imageMenuComplete) imageMenuComplete->SetActive(true);
        if (menuContainer) menuContainer->SetActive(false);
        co_await AnimMenuGoToCollection();
        co_return;
    }
    // Won cards above the marker turn, the others are laid face up. At level 29 with marker 26,
    // cards 25 and 26 show at once and card 27 turns.
    int marker = prefs.GetCount("Tessaro_LevelUnlockedMenu", 0);
    for (int i = 0; i < 25; ++i) {
        PieceMenu* card = GetPieceMenuFromPool();
        if (!card) break;
        engine::Ref<PieceMenu> ref = card;
        card->gameObject()->setName(MenuNumbered("PieceMenu_", i));
        card->ResetBackCard();
        card->ShowTextLevel(indexCollection * 25 + i + 1);
        card->transform()->setLocalScale({1, 1, 1});
        menuCards_.emplace_back(card);
        auto* rect = Rect(card->gameObject());
        Vector2 target = MenuCardPosition(i, q);
        if (rect) {
            rect->setSizeDelta(q);
            if (animCard) {
                // Cards start one container height below their place. The wait at the loop's end
                // adds to the delay: card 10 sets off after about 0.5 + 0.2 = 0.7 s.
                rect->setAnchoredPosition({target.x, target.y - menuContainerSize.y});
                engine::Tweens::DOAnchorPos(rect, target, 0.5f)
                    .SetEase(engine::Ease::OutCubic)
                    .SetDelay(static_cast<float>(i) * 0.02f);
            } else {
                rect->setAnchoredPosition(target);
            }
        }
        if (i < done) {
            int g = indexCollection * 25 + i;
            engine::SpriteRef sprite = MenuSprite(g);
            if (marker < g) {
                TurnMenuCard(card, sprite, g, true);
                marker = g;
            } else {
                if (sprite)
                    card->SetImagePieceMenu(sprite);
                else
                    card->ResetBackCard();
                isCompleteMenu = false;
            }
        }
        if (animCard) co_await engine::WaitSeconds(0.05f);
        // The card may have been destroyed during the wait, in which case the rest of the layout
        // is dropped.
        if (!ref) co_return;
    }
    if (brain && brain->uiMainMenu) brain->uiMainMenu->ShowButton();
}

engine::Routine PieceManager::AnimMenuGoToCollection() {
    co_await engine::WaitSeconds(1.0f);
    UiBrain* brain = UiBrain::Instance();
    engine::SceneObject* button = brain && brain->uiMainMenu && brain->uiMainMenu->btnCollection
                                      ? brain->uiMainMenu->btnCollection->gameObject()
                                      : nullptr;
    if (imageMenuComplete) {
        engine::Tweens::DOScale(imageMenuComplete->transform(), 0.1f, 1.5f).SetEase(engine::Ease::InQuint);
        if (button)
            engine::Tweens::DOMove(imageMenuComplete->transform(), button->transform()->position(), 1.5f)
                .SetEase(engine::Ease::InQuint);
    }
    // Matches the length of the two flight tweens, so the frame is hidden as it arrives.
    co_await engine::WaitSeconds(1.5f);
    if (imageMenuComplete) imageMenuComplete->SetActive(false);
    if (button) {
        engine::Ref<engine::SceneObject> b = button;
        engine::Tweens::DOScale(button->transform(), 1.1f, 0.07f)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([b] {
                if (b) engine::Tweens::DOScale(b->transform(), 1.0f, 0.07f).SetEase(engine::Ease::InQuad);
            });
        // The new chapter's cards come once the button has taken the picture.
        co_await engine::WaitSeconds(0.14f);
    }
    // Must be set before the reload: the level still stands at a chapter's start, and this flag
    // sends LoadMenuPiece past the celebration to the new cards.
    isCompleteMenu = true;
    if (menuContainer) menuContainer->SetActive(true);
    // Started without waiting for it, so the button call below runs while the new cards are still
    // sliding in.
    menuRoutine_ = StartCoroutine(LoadMenuPiece(true));
    if (brain && brain->uiMainMenu) brain->uiMainMenu->ShowButton();
}

}  // namespace Minigame::Tessarine
