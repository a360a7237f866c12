/*
 * Reshuffles the tiles left on the board, on a button press or automatically, and makes sure a
 * move exists afterwards. Both Reshuffle overloads pass a cooldown and a game state check, then
 * settle the cost: free, one from the stock, or a rewarded video. ReshuffleAction then collects
 * the tiles, shuffles them and tests the board, repeating until a matching pair can be connected
 * or the pass limit is reached. Begin locks the home button, and each way out, finished shuffle or
 * failed video, has to unlock it.
 */
#include "minigames/board_arcade/onet/ReshuffleTiles.h"

#include <cmath>
#include <map>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/RewardedUse.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "services/analytics/SDKManager.h"

namespace Onet {

void ReshuffleTiles::OnEnable() {
    UpdateTextReshuffle();
}

void ReshuffleTiles::Update() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    // The stock is polled each frame, so a change made elsewhere shows up without a notification.
    if (gm->remainedShuffles >= 0) UpdateTextReshuffle();
    if (gm->IsClassic() && gm->gameState != GameState::Playing) OffWarningReshuffle();
}

void ReshuffleTiles::UpdateTextReshuffle() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    // With an empty stock the add-item object takes the place of the quantity object.
    bool has = gm->remainedShuffles > 0;
    if (engine::SceneObject* q = quantityObj.get()) q->SetActive(has);
    if (engine::SceneObject* a = addItemObj.get()) a->SetActive(!has);
    if (engine::Text* t = remainedShuffelsText.get()) t->setText(std::to_string(gm->remainedShuffles));
}

void ReshuffleTiles::OnWarningReshuffle() {
    if (arrowObj) arrowObj->SetActive(true);
    if (textWarning) textWarning->SetActive(true);
}

void ReshuffleTiles::OffWarningReshuffle() {
    if (arrowObj) arrowObj->SetActive(false);
    if (textWarning) textWarning->SetActive(false);
}

// The number of arguments selects the rule set: the one-argument overload is for classic mode, the
// two-argument one for level mode or a missing game manager.
void ReshuffleTiles::ReshuffleButton() {
    OnetGame* gm = gameManager.get();
    if (gm && gm->IsClassic())
        Reshuffle(true);
    else
        Reshuffle(true, true);
}

void ReshuffleTiles::AutoReshuffle() {
    OnetGame* gm = gameManager.get();
    if (gm && gm->IsClassic())
        Reshuffle(false);
    else
        Reshuffle(false, false);
}

void ReshuffleTiles::SetHomeButton(bool on) {
    OnetGame* gm = gameManager.get();
    if (engine::Button* home = gm ? gm->HomeButton.get() : nullptr) home->setInteractable(on);
}

// The selection is cancelled before tiles move, so that no tile stays picked while it changes
// cells.
void ReshuffleTiles::Begin() {
    SetHomeButton(false);
    if (TileSelectionHandler* h = tileSelectionHandler.get()) h->CancelSelection();
}

void ReshuffleTiles::StartAction() {
    StartCoroutine(ReshuffleAction());
}

// The level mode version. Here showAd decides whether the reshuffle has to be paid for at all:
// AutoReshuffle passes false and pays nothing, while the button passes true and uses the stock
// first, then a video.
void ReshuffleTiles::Reshuffle(bool isPlayerActive, bool showAd) {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    double now = gm->Now();
    if (!lastReshuffleTime.Ready(now)) return;
    lastReshuffleTime.Mark(now);
    if (gm->gameState != GameState::Playing) return;
    Begin();
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    // With three left, a button press takes the first branch and stores two. With none left, the
    // press falls through to the video. A call with showAd false enters here whatever the stock is
    // and skips the deduction.
    if ((gm->remainedShuffles > 0 && isPlayerActive) || !showAd) {
        if (showAd) {
            --gm->remainedShuffles;
            // The new count is saved at once, so a used reshuffle stays used after a restart.
            engine().prefs().SetInt(gm->mode->shuffleKey, gm->remainedShuffles);
            if (sdk) sdk->SpendItem(gm->mode->reshuffleItem, 1, gm->SpendLevel());
        }
        UpdateTextReshuffle();
        StartAction();
        return;
    }
    // The game stays paused while the video request is open, so both callbacks must clear the
    // flag.
    gm->isPause = true;
    // The answer may come after the scene is gone, so the callbacks hold Refs and test them
    // instead of using raw pointers.
    engine::Ref<ReshuffleTiles> self(this);
    engine::Ref<OnetGame> game(gm);
    RewardedUse::Request(
        gm->mode->reshuffleVideo,
        [self, game] {
            if (ReshuffleTiles* r = self.get()) r->StartAction();
            if (OnetGame* g = game.get()) g->isPause = false;
        },
        [self, game] {
            if (OnetGame* g = game.get()) g->isPause = false;
            // No shuffle follows on this path, so nothing else would unlock the home button that
            // Begin locked.
            if (ReshuffleTiles* r = self.get()) r->SetHomeButton(true);
        });
    if (sdk) {
        sdk->EarnItem(gm->mode->reshuffleItem, 1);
        sdk->SpendItem(gm->mode->reshuffleItem, 1, gm->SpendLevel());
    }
}

// The classic mode version, which also refuses to run on a board with no tiles left. An automatic
// call is free; a button call takes one from the stock, or asks for a video when the stock is
// empty.
void ReshuffleTiles::Reshuffle(bool isUsingButton) {
    Pelican::SoundManager::PlayClick();
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    double now = gm->Now();
    if (!lastReshuffleTime.Ready(now) || gm->remainedTiles <= 0) return;
    lastReshuffleTime.Mark(now);
    if (gm->gameState != GameState::Playing) return;
    Begin();
    if (!isUsingButton) {
        StartAction();
        return;
    }
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    if (gm->remainedShuffles <= 0) {
        gm->isPause = true;
        engine::Ref<ReshuffleTiles> self(this);
        engine::Ref<OnetGame> game(gm);
        RewardedUse::Request(
            gm->mode->reshuffleVideo,
            [self, game] {
                if (OnetGame* g = game.get()) g->isPause = false;
                if (ReshuffleTiles* r = self.get()) r->StartAction();
            },
            [self, game] {
                if (OnetGame* g = game.get()) g->isPause = false;
                if (ReshuffleTiles* r = self.get()) r->SetHomeButton(true);
            });
        if (sdk) sdk->EarnItem(gm->mode->reshuffleItem, 1);
    } else {
        --gm->remainedShuffles;
        engine().prefs().SetInt(gm->mode->shuffleKey, gm->remainedShuffles);
        UpdateTextReshuffle();
        StartAction();
    }
    // Both button paths reach this line, so a reshuffle gained by video is logged as spent just
    // like one from the stock.
    if (sdk) sdk->SpendItem(gm->mode->reshuffleItem, 1, gm->SpendLevel());
}

// Runs at least one pass, because the limit is tested after the shuffle. The cheap pair count
// comes before the path search, which is skipped when no kind has two tiles.
engine::Routine ReshuffleTiles::ReshuffleAction() {
    running_ = true;
    OnetGame* gm = gameManager.get();
    if (gm && gm->IsClassic()) OffWarningReshuffle();
    lastPasses = 0;
    for (;;) {
        // The shuffle empties both lists, so they have to be filled again on every pass.
        CollectTilesFromBoard();
        co_await ShuffleTilesAsync();
        ++lastPasses;
        if (HasMatchingPair() && HasValidPath()) break;
        if (lastPasses >= maxPasses) {
            // Random passes may keep missing a solvable layout; this fallback builds one directly,
            // which keeps the loop bounded.
            if (!PlacePairSideBySide())
                engine::Log::Error("Onet: reshuffle found no kind with two tiles left");
            break;
        }
    }
    SetHomeButton(true);
    running_ = false;
}

// Fills two lists of equal length, with the position at each index taken from the tile at that
// index. Inactive children and empty tiles are left out, so their cells take no part in the
// shuffle.
void ReshuffleTiles::CollectTilesFromBoard() {
    tiles.clear();
    tilePositions.clear();
    Board* b = board.get();
    if (!b) return;
    engine::Transform* root = b->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        Tile* t = child->gameObject()->GetComponent<Tile>();
        if (!t || t->isEmpty) continue;
        tiles.push_back(t);
        engine::Vector3 p = child->localPosition();
        tilePositions.push_back({p.x, p.y});
    }
}

engine::Routine ReshuffleTiles::ShuffleTilesAsync() {
    TileSelectionHandler* handler = tileSelectionHandler.get();
    if (handler) handler->blockInput = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayReshuffleSound();
    engine::Vector3 centre{0, 0, 0};
    for (const auto& p : tilePositions) centre = centre + engine::Vector3{p.x, p.y, 0};
    // The average position is the gathering point; the check avoids dividing by zero when nothing
    // was collected.
    if (!tilePositions.empty()) centre = centre / static_cast<float>(tilePositions.size());
    engine::Random& random = engine().random();
    Board* b = board.get();
    while (!tiles.empty() && !tilePositions.empty()) {
        engine::Ref<Tile> tile = tiles.front();
        tiles.erase(tiles.begin());
        // Drawing a position and erasing it gives each tile a cell of its own. The tile's old
        // position is still in the draw, so a tile may land where it started.
        int index = random.Range(0, static_cast<int>(tilePositions.size()));
        engine::Vector2 target = tilePositions[static_cast<size_t>(index)];
        tilePositions.erase(tilePositions.begin() + index);
        if (!tile) continue;
        // Counted before the coroutine starts, so that its decrement cannot come first.
        ++pendingMoves_;
        StartCoroutine(MoveTile(tile, centre, {target.x, target.y, 0}));
        // Local positions double as cell coordinates. Rounding absorbs float error: 2.9999 becomes
        // cell 3, where a plain cast would give 2.
        int x = static_cast<int>(std::nearbyint(target.x));
        int y = static_cast<int>(std::nearbyint(target.y));
        // The board learns the new layout right away, while the tiles are still travelling; the
        // wait below only holds back the checks until the animation ends.
        if (b) b->Place(x, y, tile.get());
    }
    if (handler) handler->blockInput = false;
    engine::WaitUntil done([this] { return pendingMoves_ <= 0; });
    co_await done;
}

// Moves in two eased legs, start to centre and centre to target, each lasting kStepSeconds.
engine::Routine ReshuffleTiles::MoveTile(engine::Ref<Tile> tile, engine::Vector3 centre,
                                         engine::Vector3 target) {
    engine::Vector3 start = tile ? tile->transform()->localPosition() : target;
    for (int leg = 0; leg < 2; ++leg) {
        engine::Vector3 from = leg == 0 ? start : centre;
        engine::Vector3 to = leg == 0 ? centre : target;
        for (float e = 0.0f; e < kStepSeconds; e += engine().time().deltaTime) {
            if (Tile* t = tile.get())
                t->transform()->setLocalPosition(
                    from + (to - from) * engine::EaseValue(engine::Ease::InOutQuad, e / kStepSeconds));
            co_await engine::NextFrame();
        }
    }
    // The last eased sample falls short of the end, so the exact target is set here. Later passes
    // read this position back as a cell.
    if (Tile* t = tile.get()) t->transform()->setLocalPosition(target);
    // Runs even if the tile has vanished; otherwise the wait in ShuffleTilesAsync would never
    // finish.
    --pendingMoves_;
}

// Counts tiles per kind and stops at the second of any kind. The empty check comes before the
// increment, so empty cells are not counted.
bool ReshuffleTiles::HasMatchingPair() const {
    Board* b = board.get();
    if (!b) return false;
    std::map<std::string, int> counts;
    for (int x = 0; x < b->Width(); ++x)
        for (int y = 0; y < b->Height(); ++y)
            if (Tile* t = b->At(x, y); t && !t->isEmpty && ++counts[t->Kind()] >= 2) return true;
    return false;
}

// Tries each tile against the others of its kind and stops at the first connectable pair. The cost
// grows with the square of the cell count, so a board without a move is the slowest case.
bool ReshuffleTiles::HasValidPath() const {
    Board* b = board.get();
    TilePathFinder* finder = tilePathFinder.get();
    if (!b || !finder || b->Width() == 0) return false;
    finder->renderLine = false;
    for (int ax = 0; ax < b->Width(); ++ax)
        for (int ay = 0; ay < b->Height(); ++ay) {
            Tile* a = b->At(ax, ay);
            if (!a || a->isEmpty) continue;
            for (int bx = 0; bx < b->Width(); ++bx)
                for (int by = 0; by < b->Height(); ++by) {
                    Tile* c = b->At(bx, by);
                    if (!c || c == a || c->isEmpty || c->Kind() != a->Kind()) continue;
                    if (finder->IsPathValid(a, c)) return true;
                }
        }
    return false;
}

// Finds the first kind that occurs twice and swaps the second tile into a cell next to the first.
// The swap keeps the set of occupied cells unchanged.
bool ReshuffleTiles::PlacePairSideBySide() {
    Board* b = board.get();
    if (!b) return false;
    std::map<std::string, Tile*> firstOfKind;
    Tile* a = nullptr;
    Tile* partner = nullptr;
    for (int x = 0; x < b->Width() && !partner; ++x)
        for (int y = 0; y < b->Height() && !partner; ++y) {
            Tile* t = b->At(x, y);
            if (!t || t->isEmpty) continue;
            auto [it, fresh] = firstOfKind.emplace(t->Kind(), t);
            if (!fresh) {
                a = it->second;
                partner = t;
            }
        }
    if (!partner) return false;
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : dirs) {
        int nx = a->cellX + d[0], ny = a->cellY + d[1];
        // Only inner cells qualify, leaving the outer ring alone: with a width of 8, nx must be
        // from 1 to 6.
        if (nx < 1 || ny < 1 || nx > b->Width() - 2 || ny > b->Height() - 2) continue;
        Tile* other = b->At(nx, ny);
        if (!other) continue;
        if (other == partner) return true;
        // The partner's old cell is saved first, since placing it at the new cell may overwrite
        // its coordinates.
        int px = partner->cellX, py = partner->cellY;
        b->Place(nx, ny, partner);
        b->Place(px, py, other);
        // Place is followed by an explicit move of both tiles, so that the picture matches the
        // board.
        partner->transform()->setLocalPosition(b->CellLocalPosition(nx, ny));
        other->transform()->setLocalPosition(b->CellLocalPosition(px, py));
        engine::Log::Info("Onet: reshuffle placed a pair side by side");
        return true;
    }
    return false;
}

}  // namespace Onet
