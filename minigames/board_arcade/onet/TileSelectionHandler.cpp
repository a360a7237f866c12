/*
 * Turns taps into picked tiles, and pairs of picks into a match or a wrong-match reaction. Update
 * filters the input, HandleSelectionAt keeps the first pick until a second arrives, and equal
 * kinds go on to TryMatchTiles, which asks the path finder. A match empties both tiles, raises
 * OnTilesMatch and extends the combo; anything else runs WrongMatchFeedback, which blocks taps
 * until the picks are cleared. A picked tile is dimmed and animated, so a path that gives up a
 * pick without emptying the tile has to undo both.
 */
#include "minigames/board_arcade/onet/TileSelectionHandler.h"

#include <algorithm>
#include <cctype>

#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/PopingTile.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSpawner.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

namespace Onet {

const std::array<const char*, 20> TileSelectionHandler::comboTexts = {
    "GOOD",         "GREAT",        "AWESOME",        "EXCELLENT",       "PERFECT",
    "SUPER!",       "NICE SHOT!",   "AMAZING!",       "BRILLIANT!",      "FANTASTIC!",
    "UNREAL!",      "ON FIRE!",     "GODLIKE!",       "INSANE!",         "LEGENDARY!",
    "UNSTOPPABLE!", "YOU MONSTER!", "BEYOND LIMITS!", "ARE YOU HUMAN?!", "COMBO KING!!!"};

std::string TileSelectionHandler::ComboLabel(int count) {
    // Counts past 20 stay on the last text: 1 gives "X1 GOOD" and 25 gives "X25 COMBO KING!!!".
    int index = std::min(std::max(count - 1, 0), 19);
    std::string label = std::to_string(count);
    label.insert(0, 1, 'X');
    label += ' ';
    label += comboTexts[static_cast<size_t>(index)];
    return label;
}

void TileSelectionHandler::HideCombo() {
    if (engine::Text* t = textCombo.get()) t->gameObject()->SetActive(false);
}

// The pause flag holds back taps only outside classic mode. Once the game leaves Playing, the
// combo and the input block are cleared every frame, so neither carries over into the next round.
void TileSelectionHandler::Update() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0) && gm->gameState == GameState::Playing && !blockInput &&
        (gm->IsClassic() || !gm->isPause))
        HandleSelection();
    if (gm->gameState != GameState::Playing) {
        HideCombo();
        comboCount = 0;
        blockInput = false;
    } else if (comboCount == 0) {
        HideCombo();
    }
}

void TileSelectionHandler::HandleSelection() {
    // A tap on a control over the board belongs to the control.
    if (engine::EventSystem::Of(engine()).IsPointerOverGameObject()) return;
    HandleSelectionAt(engine::Input::Of(engine()).mousePosition());
}

// Takes a screen point, so a selection can be made without going through the input checks of
// Update and HandleSelection. Highlights are reset first, even when the tap then hits no tile.
void TileSelectionHandler::HandleSelectionAt(engine::Vector3 screenPoint) {
    if (TilesMatchChecker* checker = tilesMatchChecker.get()) checker->ResetHighlightCoroutines();
    OnetGame* gm = gameManager.get();
    engine::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    if (!cam) return;
    engine::Vector3 world = cam->ScreenToWorldPoint(screenPoint);
    engine::Collider2D* hit = engine::Physics2D::Get().OverlapPoint({world.x, world.y});
    if (!hit) return;
    Tile* tile = hit->gameObject()->GetComponent<Tile>();
    if (!tile || tile->isEmpty) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayTapSoundEffect();
    if (!selectedTile1) {
        selectedTile1 = tile;
        AnimateTileSelection(tile);
        // Dims the pick, from an alpha of 1.0 to 0.7; giving it up adds the same 0.3 back.
        ChangeTileAlpha(tile, -0.3f);
        return;
    }
    // A second tap on the same tile takes the pick back and must be caught before the kinds are
    // compared, as a tile always matches its own kind.
    if (selectedTile1.get() == tile) {
        ChangeTileAlpha(tile, 0.3f);
        StopTween(tile, true);
        selectedTile1.reset();
        selectedTile2.reset();
        return;
    }
    selectedTile2 = tile;
    AnimateTileSelection(tile);
    ChangeTileAlpha(tile, -0.3f);
    if (selectedTile1->Kind() == tile->Kind())
        TryMatchTiles();
    else
        StartCoroutine(WrongMatchFeedback());
}

// Tweens left from an earlier pick are stopped first, so they don't compete for the scale. The
// bounce takes 0.3 seconds, while the breathing has no end of its own.
void TileSelectionHandler::AnimateTileSelection(Tile* tile) {
    StopTween(tile, false);
    engine::Transform* t = tile->transform();
    // A quick pick-up bounce and, beside it, the endless breathing of a picked tile.
    engine::SequenceHandle bounce = engine::Tween::Sequence();
    bounce.Append(engine::Tweens::DOScale(t, 0.9f, 0.1f))
        .Append(engine::Tweens::DOScale(t, 1.1f, 0.1f))
        .Append(engine::Tweens::DOScale(t, 1.0f, 0.1f))
        .SetTarget(tile->gameObject());
    engine::Tweens::DOScale(t, 1.05f, 0.4f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(std::string("TileSelected"));
}

// Killing a tween leaves the scale wherever it was at that moment, so resetScale puts it back to
// 1.
void TileSelectionHandler::StopTween(Tile* tile, bool resetScale) {
    if (!tile) return;
    engine::Tween::KillTarget(tile->gameObject());
    if (resetScale) tile->transform()->setLocalScale({1, 1, 1});
}

void TileSelectionHandler::ChangeTileAlpha(Tile* tile, float deltaAlpha) {
    if (!tile) return;
    // The clamp means that lowering and raising cancel out only from an alpha of 0.3 or more: 1.0
    // goes to 0.7 and back, but 0.2 would go to 0 and return as 0.3.
    if (engine::SpriteRenderer* sr = tile->tileSpriteRenderer.get())
        sr->color.a = std::clamp(sr->color.a + deltaAlpha, 0.0f, 1.0f);
}

void TileSelectionHandler::TryMatchTiles() {
    TilePathFinder* finder = matchingPathFinder.get();
    Tile* first = selectedTile1.get();
    Tile* second = selectedTile2.get();
    // Makes IsPathValid draw the line as part of the check; a failed check draws nothing.
    if (finder) finder->renderLine = true;
    if (!finder || !first || !second || !finder->IsPathValid(first, second)) {
        StartCoroutine(WrongMatchFeedback());
        return;
    }
    StopTween(first, true);
    StopTween(second, true);
    // Sprites and positions are handed over before OnTilesMatch, whose listeners may move tiles.
    SpawnPopEffect(first->tileSpriteRenderer ? first->tileSpriteRenderer->sprite : nullptr,
                   first->transform()->position());
    SpawnPopEffect(second->tileSpriteRenderer ? second->tileSpriteRenderer->sprite : nullptr,
                   second->transform()->position());
    std::string spriteName = first->SpriteName();
    // Both tiles are emptied before the event, so its listeners already see the two cells as free.
    first->MakeEmpty();
    second->MakeEmpty();
    OnTilesMatch();
    TileSpawner* spawner = TileSpawner::Instance();
    if (spawner && spawner->CurrentTheme() == ThemeType::BrainRot) {
        std::string upper = spriteName;
        // The cast to unsigned char matters because toupper is undefined for negative values other
        // than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBrainrotSound(upper);
        engine::Log::Info("Onet brainrot song " + upper);
    }
    selectedTile1.reset();
    selectedTile2.reset();
    finder->board = board;
    TilesMatch();
}

// Counts a match towards the combo when it follows the previous one within comboResetTime, the
// limit itself included; the small tolerance absorbs rounding in the time difference. A later
// match starts again at 1, not 0, because Update hides the text while the count is 0.
void TileSelectionHandler::TilesMatch() {
    double now = engine().time().time;
    if (now - lastMatchTime <= static_cast<double>(comboResetTime) + 1e-6)
        ++comboCount;
    else
        comboCount = 1;
    lastMatchTime = now;
    if (engine::Text* t = textCombo.get()) {
        // Switching the object off and on makes components that act on being enabled start over,
        // even if the text is still showing from the last match.
        t->gameObject()->SetActive(false);
        t->gameObject()->SetActive(true);
        t->setText(ComboLabel(comboCount));
    }
}

// Leaves both picks visible for kWrongMatchSeconds before undoing them. They are read only after
// the wait, since the selection may have been cleared meanwhile, hence the null check in the loop.
engine::Routine TileSelectionHandler::WrongMatchFeedback() {
    blockInput = true;
    co_await engine::WaitSeconds(kWrongMatchSeconds);
    for (Tile* t : {selectedTile1.get(), selectedTile2.get()}) {
        if (!t) continue;
        ChangeTileAlpha(t, 0.3f);
        StopTween(t, false);
    }
    HideCombo();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayGameWrong();
    // Listeners run while the picks and the old combo count are still in place.
    OnWrongMatch();
    comboCount = 0;
    selectedTile1.reset();
    selectedTile2.reset();
    // Released last, so no tap can add to the old selection.
    blockInput = false;
}

// Restores the look of a lone first pick before dropping it.
void TileSelectionHandler::CancelSelection() {
    if (selectedTile1 && !selectedTile2) {
        ChangeTileAlpha(selectedTile1.get(), 0.3f);
        StopTween(selectedTile1.get(), true);
    }
    selectedTile1.reset();
    selectedTile2.reset();
}

// Only forgets the picks and leaves alpha, scale and tweens as they are; CancelSelection is the
// one that restores a lone pick.
void TileSelectionHandler::ResetSelection() {
    selectedTile1.reset();
    selectedTile2.reset();
}

// Runs once for each matched tile. The pop is a separate pooled object with its own copy of the
// sprite reference, so emptying the tile right afterwards does not blank it.
void TileSelectionHandler::SpawnPopEffect(engine::SpriteRef tileSprite, engine::Vector3 pos) {
    OnetGame* gm = gameManager.get();
    const OnetMode& mode = gm ? *gm->mode : OnetMode::Level();
    auto* pop =
        MiniGame::ValdekJO::SimplePool::Spawn<PopingTile>(mode.popTile, pos, engine::Quaternion::identity());
    if (!pop) {
        // Without a pop template the tile still leaves the count.
        if (gm) --gm->remainedTiles;
        return;
    }
    pop->transform()->SetParent(transform(), true);
    if (engine::SpriteRenderer* sr = pop->sr.get()) {
        sr->sprite = tileSprite;
        // Full white keeps the pop from showing a tint or alpha left by its last use.
        sr->color = engine::Color::white();
    }
    pop->OnInit();
}

}  // namespace Onet
