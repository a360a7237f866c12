/*
 * Builds a small Onet board from a text drawing, so that tests can run the board, path finder,
 * match checker, reshuffle and selection parts together. SetUp creates these components and links
 * them to one another and to a stub game. Draw then fills the grid, a test acts on it, and Picture
 * turns the grid back into text for comparison. At and Picture take their size from the board, so
 * Draw comes first.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"
#include "tests/support/EngineFixture.h"

namespace onettest {

// A game manager with no flow of its own, for the board-side parts.
class TestGame : public Onet::OnetGame {
public:
    int scored = 0;
    int gameOvers = 0;
    // Handed out by CollapseRule; a test sets it before it has the board move its tiles.
    int rule = 0;
    void AddScore() override { ++scored; }
    int SpendLevel() const override { return 1; }
    int CollapseRule() const override { return rule; }
    void GameOver() override { ++gameOvers; }
};

// A board drawn as text, top row first: '.' an empty cell, a letter a tile of that kind. The outer ring
// of the drawing is the board's ring.
class OnetBoardTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = LoadScene("OnetBoard", [](engine::Scene&) {});
        engine::SceneObject* gmObj = scene_->CreateObject("GameManager");
        game = gmObj->AddComponent<TestGame>();
        game->gameState = Onet::GameState::Playing;
        engine::SceneObject* boardObj = scene_->CreateObject("Board");
        board = boardObj->AddComponent<Onet::Board>();
        // The links are set by hand from here on, some of them in both directions: the board
        // points to the checker and the checker to the board. A part added to the fixture needs
        // its own pointers set here too.
        board->gameManager = game;
        finder = scene_->CreateObject("PathFinder")->AddComponent<Onet::TilePathFinder>();
        finder->board = board;
        engine::SceneObject* boosters = scene_->CreateObject("Boosters");
        checker = boosters->AddComponent<Onet::TilesMatchChecker>();
        reshuffle = boosters->AddComponent<Onet::ReshuffleTiles>();
        selection = scene_->CreateObject("Selection")->AddComponent<Onet::TileSelectionHandler>();
        checker->board = board;
        checker->tilePathFinder = finder;
        checker->reshuffleTiles = reshuffle;
        checker->gameManager = game;
        reshuffle->board = board;
        reshuffle->tilePathFinder = finder;
        reshuffle->tileSelectionHandler = selection;
        reshuffle->gameManager = game;
        selection->matchingPathFinder = finder;
        selection->board = board;
        selection->tilesMatchChecker = checker;
        selection->gameManager = game;
        board->tilesMatchChecker = checker;
        game->board = board;
        game->tileSelectionHandler = selection;
        game->tilesMatchChecker = checker;
        game->reshuffleTiles = reshuffle;
        // This frame comes after the last link, so whatever the components do on it finds the
        // parts connected.
        RunFrames(1);
    }

    // Needs at least one row, and no row shorter than the first, whose length sets the width.
    void Draw(const std::vector<std::string>& rows) {
        int h = static_cast<int>(rows.size());
        int w = static_cast<int>(rows.front().size());
        game->gridWidth = w;
        game->gridHeight = h;
        board->NewGrid(w, h);
        int pictures = 0;
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x) {
                // Row 0 is drawn at the top but y grows upwards: in a drawing of 7 rows, row 5
                // becomes y = 7 - 1 - 5 = 1.
                int y = h - 1 - r;
                char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
                bool picture = c != '.';
                // An empty cell gets an object and a tile as well, marked empty and without a
                // collider, so that code reading the grid finds a tile in each cell.
                engine::SceneObject* o =
                    board->gameObject()->CreateChild(picture ? std::string(1, c) : "EmptyTile");
                o->transform()->setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
                auto* sr = o->AddComponent<engine::SpriteRenderer>();
                auto* tile = o->AddComponent<Onet::Tile>();
                tile->tileSpriteRenderer = sr;
                tile->isEmpty = !picture;
                if (picture) {
                    auto* collider = o->AddComponent<engine::BoxCollider2D>();
                    collider->setSize({0.96f, 0.96f});
                    tile->boxCollider = collider;
                    ++pictures;
                }
                board->Place(x, y, tile);
            }
        game->remainedTiles = pictures;
    }
    // The tile at a cell given as it is drawn: column, and row from the top.
    Onet::Tile* At(int x, int row) { return board->At(x, board->Height() - 1 - row); }
    // The board as text again.
    std::vector<std::string> Picture() {
        // Rows go from the highest y down, the order Draw takes, so the result compares line by
        // line with a drawing. A missing tile and an empty one both read as '.'.
        std::vector<std::string> rows;
        for (int y = board->Height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < board->Width(); ++x) {
                Onet::Tile* t = board->At(x, y);
                row += !t || t->isEmpty ? '.' : t->Kind()[0];
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Plain pointers to parts that live on the scene's objects; the fixture doesn't delete them.
    engine::Scene* scene_ = nullptr;
    TestGame* game = nullptr;
    Onet::Board* board = nullptr;
    Onet::TilePathFinder* finder = nullptr;
    Onet::TilesMatchChecker* checker = nullptr;
    Onet::ReshuffleTiles* reshuffle = nullptr;
    Onet::TileSelectionHandler* selection = nullptr;
};

}  // namespace onettest
