/*
 * Runs a jigsaw level from the choice of level to the win. Begin picks the tutorial, a level or
 * the menu; StartLevel prepares the picture and the deal, and InitPieces builds slots and cards,
 * deals them and turns them over. After a turn or a move, CheckAllNeighborGroups lets the board
 * merge neighbours, hangs the cards under their group's slot, redraws borders and tests for the
 * win. The board holds the logical state and the scene objects follow it. ResetGame has to clear
 * one level before the next is built, since InitPieces appends to the lists.
 */
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "core/game/GameManager.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawArt.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoosters.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::Tessarine {

namespace {

using engine::Vector2;
using engine::Vector3;

Pelican::UI::UiController* Controller() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->uiController.get() : nullptr;
}

void ShowCoreBar(bool show) {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(show, true);
}

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

std::string Numbered(const char* word, int i) {
    std::string name = word;
    name.append(std::to_string(i));
    return name;
}

// A seeded shuffle that leaves no card on its own slot (for more than one card).
std::vector<int> SeededShuffle(int count, int seed) {
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    // The state depends on the seed alone and unsigned arithmetic wraps, so the same count and
    // seed give the same order again.
    uint32_t state = static_cast<uint32_t>(seed) * 747796405u + 2891336453u;
    auto next = [&state](int bound) {
        // The low bits of such a recurrence repeat after short cycles, so the lowest eight are
        // dropped before the remainder is taken.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    };
    // Each attempt shuffles the previous result further and stops once no entry equals its index.
    // The cap of 64 bounds the loop, and a count below two stops after the first pass because no
    // such order exists for one card.
    for (int attempt = 0; attempt < 64; ++attempt) {
        for (int i = count - 1; i > 0; --i)
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(next(i + 1))]);
        bool fixedPoint = false;
        for (int i = 0; i < count; ++i) fixedPoint = fixedPoint || order[static_cast<size_t>(i)] == i;
        if (!fixedPoint || count < 2) break;
    }
    return order;
}

}  // namespace

std::string PieceManager::ModeSuffix() const {
    return typeModeJig == TypeModeJig::NORMAL ? std::string() : std::string("_PRINCESS");
}

// The first instance stays and a later one destroys its own object. A random source that is
// already set is kept, so a caller can supply a predictable one before this runs.
void PieceManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    instance_ = this;
    if (!randomInt)
        randomInt = [this](int bound) { return bound <= 1 ? 0 : engine().random().Range(0, bound); };
}

void PieceManager::Start() {
    // A duplicate that Awake has marked for destruction must not switch the camera off or begin a
    // level, and the flag keeps a second call from starting another one.
    if (started_ || instance_.get() != this) return;
    started_ = true;
    // The jigsaw draws with its own camera.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    Begin();
}

void PieceManager::OnDestroy() {
    // Only the active instance gives the master camera back. A destroyed duplicate would otherwise
    // switch it on in the middle of a level and clear the live instance.
    if (instance_.get() != this) return;
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    instance_ = nullptr;
}

// Chooses what opens first. A first run goes to the tutorial. Later, the normal mode resumes its
// level if one was under way, except at the start of a chapter, where the menu opens instead. The
// other mode has no menu here and goes straight into a level.
void PieceManager::Begin() {
    pause = true;
    engine::PreferenceStore& prefs = engine().prefs();
    indexLevel = prefs.GetIntInRange(LevelKey(), 1, 1, engine::PreferenceStore::kMaxCount);
    int firstOpen = prefs.GetInt(FirstOpenKey(), 0);
    isFirstInit = firstOpen == 0;
    UiBrain* brain = UiBrain::Instance();
    if (listLevel.empty()) {
        engine::Log::Error("The jigsaw has no levels to play; going back to the hub.");
        if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->LoadHome();
        return;
    }
    if (firstOpen == 0) {
        flagStartTutorial = false;
        tutorial = true;
        ShowTutorial();
        return;
    }
    bool continuing = prefs.GetInt(ContinueKey(), 0) == 1;
    // Levels count from 1, so the first of a chapter leaves a remainder of 1. Past the end of the
    // list there are no chapters, and a level in progress resumes directly.
    bool chapterStart = indexLevel % kChapterSize == 1 && indexLevel <= LevelCount();
    bool normal = typeModeJig == TypeModeJig::NORMAL;
    if (!normal && !continuing) {
        // Nothing else would open in this mode: the level is started as if it were continued.
        engine::Log::Warning("The jigsaw mode has no continue flag; starting its level.");
        continuing = true;
    }
    // For the normal mode this condition and the one for the menu below are exact opposites, so
    // one of the two opens and never both.
    if (continuing && (!normal || !chapterStart)) {
        if (brain) brain->ShowIngameLoading(false);
        ResetGame();
        if (IsPastList())
            StartLevel(indexLevel, true);
        else
            StartLevel();
        ShowCoreBar(!normal);
    }
    if (!normal) return;
    if (!continuing || chapterStart) {
        ShowCoreBar(true);
        if (brain) brain->ShowMenu(false);
    }
}

PieceParent* PieceManager::GetParentAtSlot(int n) const {
    if (n < 0 || n >= static_cast<int>(pieceParent.size())) return nullptr;
    return pieceParent[static_cast<size_t>(n)].get();
}

// Goes through the board, because pieceChild1s is ordered by card index and not by slot. An empty
// or unknown slot gives null.
PieceChild* PieceManager::GetChildAtSlot(int n) const {
    int k = board.CardAt(n);
    if (k < 0 || k >= static_cast<int>(pieceChild1s.size())) return nullptr;
    return pieceChild1s[static_cast<size_t>(k)].get();
}

int PieceManager::GetSlotIndex(const PieceParent* group) const {
    for (size_t i = 0; i < pieceParent.size(); ++i)
        if (pieceParent[i].get() == group) return static_cast<int>(i);
    return -1;
}

// Returns the first hit in card index order. Drawing order plays no part, so where cards overlap
// the lower index wins even if it is drawn underneath.
PieceChild* PieceManager::CardAt(Vector2 world) const {
    for (const auto& card : pieceChild1s)
        if (card && card->Contains(world, cardSize)) return card.get();
    return nullptr;
}

// The small tolerance keeps a point on the outer edge from being lost to rounding. On an edge
// shared by two slots the lower slot number wins, and a point outside the board gives -1.
int PieceManager::CheckSwapPosition(Vector2 position) const {
    for (size_t n = 0; n < posPieceParent.size(); ++n) {
        Vector2 slot = posPieceParent[n];
        if (std::fabs(slot.x - position.x) <= cardSize.x * 0.5f + 1e-4f &&
            std::fabs(slot.y - position.y) <= cardSize.y * 0.5f + 1e-4f)
            return static_cast<int>(n);
    }
    return -1;
}

void PieceManager::ClearBoardObjects() {
    for (auto* holder : {pieceParent1Container.get(), imgContainer.get()}) {
        if (!holder) continue;
        engine::Transform* t = holder->transform();
        // Counts down so that a child leaving the list cannot shift the ones still to be visited.
        // Tweens are killed first, since they would go on driving an object that is being
        // destroyed.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            engine::SceneObject* child = t->GetChild(i)->gameObject();
            engine::Tween::KillTarget(child);
            child->SetActive(false);
            engine().Destroy(child);
        }
    }
    // Cards hang under the slots and not directly under the container, so the loop above does not
    // reach their tweens. This needs pieceChild1s still filled, so the list may be cleared only
    // afterwards.
    for (const auto& card : pieceChild1s)
        if (card) engine::Tween::KillTarget(card->gameObject());
}

// Returns to the state before a deal. The routines are stopped first, because a deal or glide that
// resumed later would work on lists that have been emptied or refilled.
void PieceManager::ResetGame() {
    if (static_cast<bool>(dealRoutine_)) StopCoroutine(dealRoutine_);
    if (static_cast<bool>(moveRoutine)) StopCoroutine(moveRoutine);
    dealRoutine_ = {};
    moveRoutine = {};
    ClearBoardObjects();
    if (imgContainer) imgContainer->SetActive(true);
    if (UiBrain* brain = UiBrain::Instance(); brain && brain->uiIngame) brain->uiIngame->ShowButton();
    pieceParent.clear();
    posPieceParent.clear();
    pieceChild1s.clear();
    board.Reset(1, 1);
    board = JigsawBoard();
    quantityChild.clear();
    indexMerge = 0;
    // AnimWin leaves the container enlarged. Slot positions are read in world space during the
    // next deal, so the scale must be back at 1 by then.
    if (pieceParent1Container) pieceParent1Container->transform()->setLocalScale({1, 1, 1});
    levelWin = movePiece = useBooster = flagStartGame = false;
    // While this is set, scans only draw borders, so pairs that happen to be dealt side by side
    // neither pulse nor count towards the streak.
    isMergeStart = true;
    if (imageCompelete) imageCompelete->ResetImage();
    if (swapTruePosition) swapTruePosition->parentMaxSize = -1;
}

// Entry c of the result is the slot that card c is dealt to: {2, 0, 1} puts card 0 in slot 2. The
// tutorial order replaces the first n entries only if both lists are long enough. Whatever was
// chosen must still pass the permutation test, as two cards in one slot would break the board.
std::vector<int> PieceManager::DealOrder(const GridConfig& level, const std::vector<int>& tutorialOrder,
                                         bool useTutorialOrder, int seed) {
    int n = level.cols * level.rows;
    std::vector<int> order = level.indexPieceInit;
    if (useTutorialOrder) {
        if (static_cast<int>(tutorialOrder.size()) >= n && static_cast<int>(order.size()) >= n) {
            for (int k = 0; k < n; ++k) order[static_cast<size_t>(k)] = tutorialOrder[static_cast<size_t>(k)];
        } else {
            engine::Log::Error(
                "The jigsaw tutorial order is shorter than its level; dealing the level's own.");
        }
    }
    if (!JigsawBoard::IsPermutation(order, n)) {
        engine::Log::Error(
            "The jigsaw level's deal is not a permutation of its slots; dealing a seeded shuffle.");
        order = SeededShuffle(n, seed);
    }
    return order;
}

void PieceManager::ApplyDeal(bool tutorialOrder) {
    indexPieceInit = DealOrder(cfg, initTutorialIndex, tutorialOrder, indexLevel);
}

void PieceManager::StartLevel() {
    if (listLevel.empty()) return;
    // Level numbers outside the list are handed to the overload that picks a random entry.
    if (IsPastList() || indexLevel < 1) {
        StartLevel(indexLevel, true);
        return;
    }
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = indexLevel;
    // Level 7 is entry 6 of the list. The entry is copied, so a picture painted below belongs to
    // this run and is not written back to the list.
    cfg = listLevel[static_cast<size_t>(indexLevel - 1)];
    if (!cfg.sourceTexture) cfg.sourceTexture = JigsawArt::PaintPicture(cfg.pictureSeed);
    cfg.Slice();
    // InitPieces reads the slices and the deal, so both have to be ready before it is started.
    ApplyDeal(tutorial);
    dealRoutine_ = StartCoroutine(InitPieces(true));
    if (imageCompelete) imageCompelete->InitSprite(cfg.spritePieceComplete);
    engine().prefs().SetInt(ContinueKey(), 1);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(indexLevel, true);
}

// Neither argument is used. It plays a random entry of the list while indexLevel keeps counting,
// so progress is still saved by level number and not by the entry picked.
void PieceManager::StartLevel(int, bool) {
    if (listLevel.empty()) return;
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = indexLevel;
    // The clamp protects the list access from a supplied random source that returns a value out of
    // range.
    int pick = std::clamp(randomInt ? randomInt(LevelCount()) : 0, 0, LevelCount() - 1);
    cfg = listLevel[static_cast<size_t>(pick)];
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(LevelCount(), 1), true);
    if (!cfg.sourceTexture) cfg.sourceTexture = JigsawArt::PaintPicture(cfg.pictureSeed);
    cfg.Slice();
    ApplyDeal(false);
    dealRoutine_ = StartCoroutine(InitPieces(true));
    if (imageCompelete) imageCompelete->InitSprite(cfg.spritePieceComplete);
    engine().prefs().SetInt(ContinueKey(), 1);
}

void PieceManager::ShowTutorial() {
    ResetGame();
    StartLevel();
    if (UiBrain* brain = UiBrain::Instance()) {
        brain->ShowIngameLoading(false);
        // ResetGame has just shown the buttons, so they can be hidden only after it.
        if (brain->uiIngame) brain->uiIngame->HindButton();
    }
}

// Builds the slots and cards, then deals them with pauses and turns them over. In the tutorial it
// also waits for the loading screen to go before the hand appears. Being a coroutine, it is
// interrupted by ResetGame through dealRoutine_.
engine::Routine PieceManager::InitPieces(bool isSound) {
    isInit = true;
    turnSoundPlayed_ = false;
    board.Reset(cfg.cols, cfg.rows);
    int n = board.count();
    engine::Engine& e = engine();
    // The largest scale at which the whole picture fits the container on both axes. A 6 x 8
    // container and a 3 x 2 picture give min(2, 4) = 2; cut into 3 columns and 4 rows, each card
    // is then 2 x 1.
    float k = std::min(containerSize.x / cfg.cellSize.x, containerSize.y / cfg.cellSize.y);
    Vector2 p{cfg.cellSize.x / static_cast<float>(cfg.cols) * k,
              cfg.cellSize.y / static_cast<float>(cfg.rows) * k};
    cardSize = p;
    // Centre of the first column, with the grid centred on the container. Three columns of width 2
    // start at (2 - 6) / 2 = -2 and lie at -2, 0 and 2.
    float x0 = (p.x - static_cast<float>(cfg.cols) * p.x) / 2.0f;
    // Rows run downwards from here: four rows of height 1 start at 1.5 and end at -1.5.
    float y0 = (static_cast<float>(cfg.rows) * p.y - p.y) / 2.0f;
    engine::Transform* container = pieceParent1Container ? pieceParent1Container->transform() : transform();
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* slotObj = e.CreateObject(Numbered("PieceParent1_", i), container);
        slotObj->transform()->setLocalPosition(
            {x0 + static_cast<float>(i % cfg.cols) * p.x, y0 - static_cast<float>(i / cfg.cols) * p.y, 0});
        auto* slot = slotObj->AddComponent<PieceParent>();
        slot->slot = i;
        // Slot centres are stored in world space and are not updated later, so the container must
        // already have its final position and scale.
        Vector3 w = slotObj->transform()->position();
        slot->slotPosition = {w.x, w.y};
        pieceParent.emplace_back(slot);
        posPieceParent.push_back({w.x, w.y});
        engine::SceneObject* back =
            e.CreateObject(Numbered("ImageBack_", i), imgContainer ? imgContainer->transform() : container);
        back->transform()->setPosition(w);
        back->transform()->setLocalScale({p.x * 0.96f, p.y * 0.96f, 1});
        auto* look = back->AddComponent<engine::SpriteRenderer>();
        look->sprite = JigsawArt::MaskSprites().front();
        look->color = engine::Color(1, 1, 1, 0.35f);
        look->sortingOrder = 2;
    }
    sizeToBooster = {static_cast<float>(cfg.cols) * p.x, static_cast<float>(cfg.rows) * p.y};
    board.Deal(indexPieceInit);
    // All cards start in a pile on the last slot and are dealt out from there.
    Vector3 last{posPieceParent.back().x, posPieceParent.back().y, 0};
    for (int c = 0; c < n; ++c) {
        engine::SceneObject* cardObj = e.CreateObject(Numbered("PieceChild1_", c), container);
        cardObj->transform()->setPosition(last);
        // The card carries the size, so its parts below are placed in card units, where a corner
        // lies at 0.5 and the x scale at rest is cardSize.x.
        cardObj->transform()->setLocalScale({p.x, p.y, 1});
        auto* card = cardObj->AddComponent<PieceChild>();
        card->indexTrue = c;
        auto part = [&](const char* name, const engine::SpriteRef& sprite, Vector3 at, Vector3 scale) {
            engine::SceneObject* o = e.CreateObject(name, cardObj->transform());
            o->transform()->setLocalPosition(at);
            o->transform()->setLocalScale(scale);
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->sprite = sprite;
            return r;
        };
        // Width over height of a slice: 200 x 100 gives 2. A missing slice counts as square and
        // the height is held at 1 or more, which avoids a division by zero. TurnCard applies the
        // value once the face shows the slice.
        float tileAspect = cfg.sprites.empty() || !cfg.sprites.front()
                               ? 1.0f
                               : cfg.sprites.front()->size.x / std::max(1.0f, cfg.sprites.front()->size.y);
        card->mask = part("Mask", JigsawArt::MaskSprites().front(), {0.03f, -0.04f, 0}, {1, 1, 1});
        card->mask->color = engine::Color(0, 0, 0, 0.3f);
        card->imageChild = part("Face", JigsawArt::CardBack(cfg.hardLevel), {0, 0, 0}, {1, 1, 1});
        card->imageChild->setSize({1, 1});
        card->faceScale = {1, tileAspect, 1};
        card->image = part("Outline", JigsawArt::BorderSprites().front(), {0, 0, 0}, {1, 1, 1});
        // The corners go clockwise from the upper left. Positions and turns must keep the same
        // order as the flags of JigsawBoard::Notches, which SwapBoderImage applies by index.
        const Vector3 corners[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
        const float turns[4] = {270, 180, 90, 0};
        for (size_t q = 0; q < 4; ++q) {
            card->cornerBorder[q] = part("Notch", JigsawArt::NotchSprite(), corners[q], {0.18f, 0.18f, 1});
            card->cornerBorder[q]->transform()->setLocalEulerAngles({0, 0, turns[q]});
        }
        card->spriteBorder = JigsawArt::BorderSprites();
        card->spriteMask = JigsawArt::MaskSprites();
        // A card lying on its face shows no outline, since its connections would give the picture
        // away. TurnCard brings the parts back.
        card->HideBorder();
        card->borderMask = false;
        card->SetOrder(0);
        int s = indexPieceInit[static_cast<size_t>(c)];
        pieceParent[static_cast<size_t>(s)]->AddChild(card);
        card->faceUp = false;
        pieceChild1s.emplace_back(card);
    }
    co_await engine::WaitSeconds(kDealWait);
    UiBrain* brain = UiBrain::Instance();
    if (cfg.hardLevel && brain && brain->uiHardLevel) brain->uiHardLevel->ShowAndDelay();
    // Deals by slot, so the board fills row by row whatever the card indices are. The raised order
    // draws a flying card above those at rest.
    for (int s = 0; s < n; ++s) {
        PieceChild* card = GetChildAtSlot(s);
        if (!card) continue;
        card->SetOrder(1);
        engine::Tweens::DOLocalMove(card->transform(), {0, 0, 0}, kDealMove).SetEase(engine::Ease::OutCubic);
        if (isSound && !isFirstInit && soundController) soundController->PlaySound(TessaroSound::DealCards);
        // The pauses add up to about one second for any board size: 16 cards wait 1/16 of a second
        // each. In the tutorial all cards leave together.
        if (!tutorial) co_await engine::WaitSeconds(1.0f / static_cast<float>(n));
    }
    if (brain) brain->ShowUIIngame(true);
    // The boosters are introduced on the first two levels after the tutorial, once each.
    if (brain && brain->uiIntroBooster && typeModeJig == TypeModeJig::NORMAL) {
        engine::PreferenceStore& prefs = engine().prefs();
        if (indexLevel == 2 && prefs.GetInt("IntroBoosterImageController", 0) == 0)
            brain->uiIntroBooster->StartIntroBoosterImageController();
        if (indexLevel == 3 && prefs.GetInt("IntroBoosterSwapTruePosition", 0) == 0)
            brain->uiIntroBooster->StartIntroBoosterSwapTruePosition();
    }
    for (size_t c = 0; c < pieceChild1s.size(); ++c) TurnCard(c, isSound);
    if (!tutorial) co_return;
    // A loading canvas that is missing counts as finished, so the tutorial cannot hang on it.
    engine::WaitUntil loaded([] {
        Pelican::UI::UiController* ui = Controller();
        return !ui || !ui->Loading || !ui->Loading->gameObject()->activeInHierarchy();
    });
    co_await loaded;
    co_await engine::WaitSeconds(1.0f);
    flagStartTutorial = true;
    // The hand moves between slots 1 and 2 and carries slice 1, hence the two size checks.
    if (brain && brain->uiTutorial && pieceParent.size() > 2 && cfg.sprites.size() > 1) {
        brain->uiTutorial->Show(true, true);
        brain->uiTutorial->StartTutorial(pieceParent[1]->transform()->position(),
                                         pieceParent[2]->transform()->position(), p, cfg.sprites[1]);
    }
    if (brain && brain->uiIngame) brain->uiIngame->HindTextLevel();
}

// Turns a card by narrowing it to nothing, swapping the back for its slice while it cannot be
// seen, and widening it again. The level can be reset between these steps, so each callback tests
// its references before using them.
void PieceManager::TurnCard(size_t k, bool isSound) {
    engine::Ref<PieceChild> card = pieceChild1s[k];
    if (!card) return;
    engine::Ref<PieceManager> self = this;
    float width = cardSize.x;
    engine::Tweens::DOScaleX(card->transform(), 0.0f, kTurnHalf)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, card, k, isSound, width] {
            if (!self || !card) return;
            card->image->gameObject()->SetActive(true);
            card->borderMask = true;
            card->mask->gameObject()->SetActive(true);
            if (k < self->cfg.sprites.size()) {
                card->imageChild->sprite = self->cfg.sprites[k];
                card->imageChild->transform()->setLocalScale(card->faceScale);
            }
            // CheckBorder skips cards that are not face up, so this must be set before the scan at
            // the end of the turn.
            card->faceUp = true;
            if (isSound && !self->isFirstInit && self->soundController)
                self->soundController->PlayFXOpenCard();
            engine::Tweens::DOScaleX(card->transform(), width, kTurnHalf)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self, card, isSound] {
                    if (!self || !card) return;
                    card->SetOrder(0);
                    // This runs once for each card, so a deal scans the board as often as it has
                    // cards. Early scans leave cards that are still turning without new borders,
                    // and input is no longer paused once the first card is done.
                    self->CheckAllNeighborGroups(isSound, true);
                    self->pause = false;
                    if (UiBrain* brain = UiBrain::Instance()) brain->UnlockTouchImmediate(1.5f);
                });
        });
}

// Brings the hierarchy in line with the board: a card hangs under the slot object whose number is
// its group's. Call it after each change of groups, or moving a slot would drag the wrong cards.
void PieceManager::SyncParents() {
    for (size_t k = 0; k < pieceChild1s.size(); ++k) {
        PieceChild* card = pieceChild1s[k].get();
        if (!card) continue;
        int g = board.GroupOf(static_cast<int>(k));
        if (PieceParent* group = GetParentAtSlot(g)) group->AddChild(card);
    }
}

// Glides the cards to their slots after a move and then rebuilds the groups. Group sizes are noted
// before the groups are dissolved, as CheckScaleAnim compares them with the new ones to find real
// growth.
engine::Routine PieceManager::SetPositionPiece() {
    movePiece = true;
    quantityChild.clear();
    for (size_t k = 0; k < pieceChild1s.size(); ++k) {
        if (!pieceChild1s[k]) continue;
        int g = board.GroupOf(static_cast<int>(k));
        quantityChild[pieceChild1s[k]->gameObject()->name()] =
            g >= 0 ? std::max(1, static_cast<int>(board.Group(g).size())) : 1;
    }
    // Once the groups are dissolved and the parents synced, each card hangs under its own slot, so
    // local zero is the place it has to reach.
    board.Dissolve();
    SyncParents();
    for (const auto& ref : pieceChild1s) {
        engine::Ref<PieceChild> card = ref;
        if (!card) continue;
        // An interrupted tween may have left the card at an odd scale, so it is killed before the
        // scale is put back.
        engine::Tween::KillTarget(card->gameObject());
        card->transform()->setLocalScale({cardSize.x, cardSize.y, 1});
        engine::Tweens::DOLocalMove(card->transform(), {0, 0, 0}, kGlide)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([card] {
                if (!card) return;
                card->transform()->setLocalPosition({0, 0, 0});
                card->SetOrder(0);
            });
    }
    if (soundController) soundController->PlaySound(TessaroSound::Drop);
    co_await engine::WaitSeconds(kRebuildWait);
    for (const auto& card : pieceChild1s)
        if (card) card->transform()->setLocalPosition({0, 0, 0});
    // Cleared before the scan, because CheckAllNeighborGroups lowers raised cards only when no
    // move is running.
    moveRoutine = {};
    CheckAllNeighborGroups(true, true);
}

// Ends a running move at once, so that a new one can start from cards resting exactly on their
// slots. It does nothing when no move is under way, and its scan is silent and without a pulse.
void PieceManager::ForceStopAndSnap() {
    if (!movePiece) return;
    if (static_cast<bool>(moveRoutine)) StopCoroutine(moveRoutine);
    moveRoutine = {};
    // A merge pulse scales the slot object, and stopping it halfway would leave the cards below
    // slightly too large.
    for (const auto& slot : pieceParent) {
        if (!slot) continue;
        engine::Tween::KillTarget(slot->gameObject());
        slot->transform()->setLocalScale({1, 1, 1});
    }
    board.Dissolve();
    SyncParents();
    for (const auto& card : pieceChild1s) {
        if (!card) continue;
        engine::Tween::KillTarget(card->gameObject());
        card->transform()->setLocalScale({cardSize.x, cardSize.y, 1});
        card->transform()->setLocalPosition({0, 0, 0});
        card->SetOrder(0);
    }
    movePiece = false;
    CheckAllNeighborGroups(false, false);
}

// The order matters: the board merges, the parents follow, the borders are drawn from the merged
// state, and only then is the win tested. An empty board returns early and leaves levelWin as it
// was.
void PieceManager::CheckAllNeighborGroups(bool isSound, bool checkScale) {
    if (board.count() == 0 || pieceChild1s.empty()) return;
    movePiece = true;
    board.MergeScan();
    for (const auto& card : pieceChild1s)
        if (card && card->order != 0 && !static_cast<bool>(moveRoutine)) card->SetOrder(0);
    SyncParents();
    if (!isMergeStart && checkScale)
        CheckScaleAnim(isSound);
    else
        CheckBorder();
    levelWin = CheckWinCondition();
    movePiece = false;
}

// Finds groups that are larger than before the move and plays one pulse and sound for each. If a
// pair takes in a single card, the sizes go from 2, 2 and 1 to 3; the lowest card index triggers
// the effect and handled silences the other two. A group that was merely dissolved and rebuilt at
// the same size does nothing.
void PieceManager::CheckScaleAnim(bool isSound) {
    std::set<int> handled;
    bool grew = false;
    for (size_t k = 0; k < pieceChild1s.size(); ++k) {
        PieceChild* card = pieceChild1s[k].get();
        if (!card) continue;
        auto at = quantityChild.find(card->gameObject()->name());
        // A card with no recorded size counts as -1, so any group of two or more is growth for it.
        int before = at == quantityChild.end() ? -1 : at->second;
        int g = board.GroupOf(static_cast<int>(k));
        int now = g >= 0 ? static_cast<int>(board.Group(g).size()) : 0;
        if (now <= before || now < 2 || handled.count(g)) continue;
        handled.insert(g);
        grew = true;
        engine::Ref<PieceParent> group = GetParentAtSlot(g);
        engine::Ref<PieceManager> self = this;
        if (group) {
            // The slot object is scaled, so the cards of the group swell together around the slot
            // and not each around its own centre.
            engine::Tweens::DOScale(group->transform(), 1.03f, 0.15f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([group, self] {
                    if (!group) return;
                    engine::Tweens::DOScale(group->transform(), 1.0f, 0.15f)
                        .SetEase(engine::Ease::OutQuad)
                        .OnComplete([self] {
                            // After a growth the booster lock is released only when a pulse has
                            // finished, about 0.3 seconds later. Without growth it is released at
                            // once below.
                            if (self) self->useBooster = false;
                        });
                });
        }
        indexMerge += 1;
        ShowFxMerge(indexMerge, GetMergeFxPosition(g));
        if (isSound && !isFirstInit && soundController) soundController->PlaySound(TessaroSound::Pairing);
    }
    if (!grew) {
        // The streak counts grown groups over successive scans and ends with the first scan in
        // which none grew.
        indexMerge = 0;
        useBooster = false;
    }
    CheckBorder();
}

// Averages the centres of the group's cards: cards at (0, 0) and (2, 0) give (1, 0). A group
// without usable cards falls back to the last pointer position.
engine::Vector3 PieceManager::GetMergeFxPosition(int groupSlot) const {
    if (groupSlot < 0 || groupSlot >= board.count() || board.Group(groupSlot).empty()) return posMouseLast;
    Vector3 sum;
    int count = 0;
    for (int k : board.Group(groupSlot)) {
        if (k >= static_cast<int>(pieceChild1s.size()) || !pieceChild1s[static_cast<size_t>(k)]) continue;
        Vector3 p = pieceChild1s[static_cast<size_t>(k)]->transform()->position();
        sum = sum + Vector3{p.x, p.y, 0};
        ++count;
    }
    if (count == 0) return posMouseLast;
    return {sum.x / static_cast<float>(count), sum.y / static_cast<float>(count), 0};
}

void PieceManager::ShowFxMerge(int streak, Vector3 position) {
    if (!flagStartGame) return;
    UiBrain* brain = UiBrain::Instance();
    UIPraise* praise = brain ? brain->uiPraise.get() : nullptr;
    // Streaks of 3, 4 and 5 give praise 0, 1 and 2, and longer ones stay at 2.
    if (streak > 2 && praise) praise->AnimShowPraise(std::min(streak - 3, 2));
    // The like icon comes up in about one merge out of four. With no random source the fallback of
    // 1 means it never does.
    if ((randomInt ? randomInt(4) : 1) == 0 && praise) {
        praise->AnimShowLike(position);
        if (soundController) soundController->PlayFxLike();
    }
}

// The enlarged scale is kept at the end; ResetGame puts it back to 1.
engine::Routine PieceManager::AnimWin() {
    co_await engine::WaitSeconds(0.5f);
    if (pieceParent1Container) engine::Tweens::DOScale(pieceParent1Container->transform(), 1.1f, 0.2f);
}

// Cards still on their backs are skipped and keep their borders hidden. The first pass also ends
// the initial phase by clearing isInit.
void PieceManager::CheckBorder() {
    for (const auto& card : pieceChild1s)
        if (card && card->faceUp) card->SwapBoderImage(board);
    isInit = false;
}

// Tests for the win and also carries it out: it locks the buttons, shows the panel, saves the next
// level and reports the result. No win is declared while the main menu is showing.
bool PieceManager::CheckWinCondition() {
    UiBrain* brain = UiBrain::Instance();
    if (brain && brain->uiMainMenu && brain->uiMainMenu->IsShow()) return false;
    // The deal runs the scan once per card: the win is declared once.
    if (levelWin) return true;
    if (!board.IsWon()) return false;
    if (brain && brain->uiIngame) brain->uiIngame->HindButton();
    if (brain) brain->ShowPanelWin();
    if (soundController) soundController->PlaySound(TessaroSound::Compelete);
    // Progress is saved at the moment of the win and not when the panel closes. Winning level 7
    // stores 8, while analytics still gets 7 from isPlaying, which was set when the level started.
    indexLevel += 1;
    engine().prefs().SetInt(LevelKey(), indexLevel);
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(core ? core->isPlaying : indexLevel - 1);
    return true;
}

}  // namespace Minigame::Tessarine
