/*
 * Serves the hint control and detects a board without moves, both through the same pair search.
 * CheckAndHighlight pays for a hint from the stock or through a rewarded request, then
 * FindAndHighlightPairs starts one pulse routine per tile found. CheckAndReshuffle runs the search
 * without highlighting and asks for a reshuffle when it fails. The pulse handles and the two
 * highlighted renderers are shared state, which ResetHighlightCoroutines clears.
 */
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

#include <cmath>
#include <numbers>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/RewardedUse.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "services/analytics/SDKManager.h"

namespace Onet {

// Level mode refreshes the counter at each enable, classic mode once in Start.
void TilesMatchChecker::OnEnable() {
    if (gameManager && !gameManager->IsClassic()) UpdateTextHint();
}

void TilesMatchChecker::Start() {
    if (gameManager && gameManager->IsClassic()) UpdateTextHint();
}

void TilesMatchChecker::UpdateTextHint() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    // The two objects exclude each other: the quantity shows while hints remain, the add-item
    // object once the count is 0.
    bool has = gm->remainedHints > 0;
    if (engine::SceneObject* q = quantityObj.get()) q->SetActive(has);
    if (engine::SceneObject* a = addItemObj.get()) a->SetActive(!has);
    if (engine::Text* t = remainedHintsText.get()) t->setText(std::to_string(gm->remainedHints));
}

void TilesMatchChecker::CheckAndHighlight() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    bool classic = gm->IsClassic();
    double now = gm->Now();
    // The guard is marked even if the state check below then refuses the hint, so such a press
    // also blocks the next second. Classic mode leaves the guard alone when no tiles remain.
    if (lastCheckAndHighlightTime.Ready(now) && (!classic || gm->remainedTiles > 0)) {
        lastCheckAndHighlightTime.Mark(now);
        if (gm->gameState == GameState::Playing && gm->remainedTiles > 2) {
            Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
            if (gm->remainedHints > 0) {
                --gm->remainedHints;
                // The lowered count is stored at once, so a spent hint stays spent if the app
                // closes during the highlight.
                engine().prefs().SetInt(gm->mode->hintKey, gm->remainedHints);
                FindAndHighlightPairs(true);
                UpdateTextHint();
            } else {
                // Pausing comes before the request, so a callback that runs straight away can
                // still lift the pause. Both callbacks lift it, but only the first highlights a
                // pair. They hold Refs because the game or this component may be gone by the time
                // they run.
                gm->isPause = true;
                engine::Ref<TilesMatchChecker> self(this);
                engine::Ref<OnetGame> game(gm);
                RewardedUse::Request(
                    gm->mode->hintVideo,
                    [self, game] {
                        if (OnetGame* g = game.get()) g->isPause = false;
                        if (TilesMatchChecker* c = self.get()) {
                            c->FindAndHighlightPairs(true);
                            c->UpdateTextHint();
                        }
                    },
                    [game] {
                        if (OnetGame* g = game.get()) g->isPause = false;
                    });
                if (sdk) sdk->EarnItem(gm->mode->hintItem, 1);
            }
            if (sdk) sdk->SpendItem(gm->mode->hintItem, 1, gm->SpendLevel());
        }
    }
    // Outside the guard, so classic mode clicks on every press, even a refused one.
    if (classic) Pelican::SoundManager::PlayClick();
}

// Compares each filled tile with all others, so a board without moves costs the full search. The
// cheap tests for kind and identity come first to keep path checks few. On false, first and second
// are not written.
bool TilesMatchChecker::FindPair(Tile*& first, Tile*& second) {
    Board* b = board.get();
    TilePathFinder* finder = tilePathFinder.get();
    if (!b || !finder) return false;
    finder->renderLine = false;
    int w = b->Width(), h = b->Height();
    for (int ax = 0; ax < w; ++ax)
        for (int ay = 0; ay < h; ++ay) {
            Tile* a = b->At(ax, ay);
            if (!a || a->isEmpty) continue;
            for (int bx = 0; bx < w; ++bx)
                for (int by = 0; by < h; ++by) {
                    Tile* c = b->At(bx, by);
                    if (!c || c->isEmpty || c == a || c->Kind() != a->Kind()) continue;
                    if (finder->IsPathValid(a, c)) {
                        first = a;
                        second = c;
                        return true;
                    }
                }
        }
    return false;
}

bool TilesMatchChecker::FindAndHighlightPairs(bool shouldHighlight) {
    Tile* a = nullptr;
    Tile* b = nullptr;
    if (!FindPair(a, b)) return false;
    if (shouldHighlight) {
        highlightedTile1 = a->tileSpriteRenderer;
        highlightedTile2 = b->tileSpriteRenderer;
        pulseCoroutines.push_back(StartCoroutine(PulseColor(highlightedTile1)));
        pulseCoroutines.push_back(StartCoroutine(PulseColor(highlightedTile2)));
    }
    return true;
}

engine::Routine TilesMatchChecker::PulseColor(engine::Ref<engine::SpriteRenderer> renderer) {
    // 5 seconds are 3 1/3 periods of 1.5, so the sine starts near 0.87 and t near 0.93: the pulse
    // begins almost white and darkens from there, without a visible jump.
    float phase = 5.0f;
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    while (engine::SpriteRenderer* sr = renderer.get()) {
        phase += engine().time().deltaTime;
        float t = std::clamp(std::sin(phase * 2.0f * std::numbers::pi_v<float> / kPulsePeriod) * 0.5f + 0.5f,
                             0.0f, 1.0f);
        // Alpha is carried over because the blend would otherwise reset it to 1 and undo a change
        // made to the tile's transparency elsewhere.
        float alpha = sr->color.a;
        sr->color = engine::Color::Lerp(grey, engine::Color::white(), t);
        sr->color.a = alpha;
        co_await engine::NextFrame();
    }
}

// Stopping leaves each sprite in the shade its last frame gave it; ResetHighlightCoroutines is
// what brings back white.
void TilesMatchChecker::StopPulses() {
    for (auto h : pulseCoroutines) StopCoroutine(h);
    pulseCoroutines.clear();
}

void TilesMatchChecker::ResetHighlightCoroutines() {
    // The pulses must end first, since they write the colour every frame and would fight the
    // tween.
    StopPulses();
    for (engine::SpriteRenderer* sr : {highlightedTile1.get(), highlightedTile2.get()}) {
        if (!sr) continue;
        engine::Color white = engine::Color::white();
        white.a = sr->color.a;
        engine::Tweens::DOColor(sr, white, 0.2f);
    }
    highlightedTile1.reset();
    highlightedTile2.reset();
}

void TilesMatchChecker::CheckAndReshuffle() {
    OnetGame* gm = gameManager.get();
    // With fewer than three tiles neither a reshuffle nor a hint is offered; CheckAndHighlight
    // uses the same limit.
    if (!gm || gm->gameState != GameState::Playing || gm->remainedTiles < 3) return;
    if (!FindAndHighlightPairs(false)) {
        if (ReshuffleTiles* r = reshuffleTiles.get()) r->AutoReshuffle();
        StopPulses();
    }
}

}  // namespace Onet
