#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

namespace onettest {

// Plays a tile-matching scene the way a player does: taps on tiles through the scene's camera.
class OnetPlayer {
public:
    explicit OnetPlayer(engine::Engine& e) : driver_(e) {}

    Onet::OnetGame* Game() const { return Onet::OnetGame::Current(); }
    bool Click(const std::string& path) { return driver_.Click(path); }
    bool Visible(const std::string& path) const { return driver_.IsVisible(path); }
    // A pointer press and release on a tile.
    void Tap(Onet::Tile* tile) {
        engine::Camera* cam = Game()->mainCamera.get();
        engine::Vector3 s = cam->WorldToScreenPoint(tile->transform()->position());
        driver_.ClickAt({s.x, s.y});
    }
    // Taps the first joinable pair; false when there is none.
    bool MatchOnePair() {
        Onet::Tile *a = nullptr, *b = nullptr;
        if (!Game()->tilesMatchChecker->FindPair(a, b)) return false;
        Tap(a);
        Tap(b);
        return a->isEmpty && b->isEmpty;
    }
    // Matches pairs until the board is empty; answers the number of matches.
    int ClearBoard() {
        int n = 0;
        while (Game()->remainedTiles > 0 && n < 200) {
            if (!MatchOnePair()) {
                driver_.Frames(30);
                if (!MatchOnePair()) break;
            }
            ++n;
            driver_.Frames(2);
        }
        return n;
    }

private:
    engine::UiDriver driver_;
};

}  // namespace onettest
