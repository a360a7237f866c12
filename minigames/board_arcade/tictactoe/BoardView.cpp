/*
 * Copies the state of the board components into renderers once per frame, after the regular
 * updates. Data flows one way: the game code changes names, positions and sizes in plain fields,
 * and LateUpdate reads them here. Cells are reached through the game manager's board, while the
 * line and score come from the win check. Each link is optional, and a part whose link is unset is
 * skipped.
 */
#include "minigames/board_arcade/tictactoe/BoardView.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/CheckGameState.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/GridController.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

namespace {

// Shows the named sprite on the renderer, when it shows another.
void ShowSprite(engine::Engine& engine, engine::SpriteRenderer* renderer, const std::string& name) {
    // The comparison by name spares a library lookup for every cell in every frame. An empty name
    // takes the picture away.
    if (!renderer) return;
    if (name.empty()) {
        renderer->sprite.reset();
        return;
    }
    if (!renderer->sprite || renderer->sprite->name != name)
        renderer->sprite = engine::SpriteLibrary::Of(engine).Get(name);
}

}  // namespace

void BoardView::LateUpdate() {
    DrawCells();
    DrawLine();
    // The label is written only when the text differs, so an unchanged score does not touch it
    // each frame.
    if (checker && scoreText && scoreText->text() != checker->textScore)
        scoreText->setText(checker->textScore);
    if (targetWin)
        if (auto* rect = targetWin->gameObject()->GetComponent<engine::RectTransform>())
            rect->setSizeDelta({targetWin->width, targetWin->height});
    if (grid) {
        if (mainCamera) mainCamera->orthographicSize = grid->mainCameraSize;
        if (winCamera) winCamera->orthographicSize = grid->winCameraSize;
    }
}

void BoardView::DrawCells() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    for (const auto& row : gm->board)
        for (const auto& ref : row) {
            // Board entries can be empty or refer to a cell that is gone, so each is checked
            // before use.
            Tile* tile = ref.get();
            if (!tile) continue;
            ShowSprite(engine(), tile->gameObject()->GetComponent<engine::SpriteRenderer>(), tile->sprite);
            engine::SceneObject* piece = tile->pieceInstance.get();
            if (!piece) continue;
            auto* renderer = piece->GetComponent<engine::SpriteRenderer>();
            // A missing renderer marks a piece that has not been drawn yet. Renderer and letter
            // are added together in this one step, so later frames find the renderer and do not
            // add a second letter.
            if (!renderer) {
                renderer = piece->AddComponent<engine::SpriteRenderer>();
                renderer->sortingOrder = 2;
                // The symbol's letter over its sprite, so a skin without a picture still reads as X or O.
                auto* letter = piece->CreateChild("Letter")->AddComponent<engine::TextMeshWorld>();
                letter->text = piece->name();
                letter->fontSize = 60.0f;
                letter->sortingOrder = 3;
            }
            ShowSprite(engine(), renderer, tile->pieceSprite);
        }
}

void BoardView::DrawLine() {
    engine::LineRenderer* lr = line.get();
    if (!lr || !checker) return;
    const auto& view = checker->lineRenderer;
    if (!view || view->positions.empty()) {
        // Empties the drawn line once, then leaves it alone until there are positions again.
        if (lr->positionCount() != 0) lr->setPositionCount(0);
        return;
    }
    lr->startWidth = lr->endWidth = kLineWidth;
    // The material name carries the winner: CheckGameState sets the red one when O wins and the
    // green one when X wins. Any name other than red is drawn green.
    engine::Color color = view->material == checker->redMaterial ? engine::Color(0.9f, 0.2f, 0.2f, 1.0f)
                                                                 : engine::Color(0.2f, 0.8f, 0.3f, 1.0f);
    lr->startColor = lr->endColor = color;
    lr->SetPositions(view->positions);
}

}  // namespace TicTacToe::SamoLD
