#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "hub/decor/D_ChapterInfo.h"

// The decoration room as authored: each chapter's data and where its pieces stand in the room.
namespace HubTables {

struct DecorPiece {
    engine::Vector2 position;  // world units, the room's centre at (0, 0)
    engine::Vector2 size;
    engine::Color color;
};

struct DecorChapterLayout {
    Quillo::Minigame::LobbyDecoration::D_ChapterInfo info;
    engine::Color wall;
    engine::Color floor;
    std::vector<DecorPiece> pieces;  // by object id
    engine::Vector2 petPosition;     // the room's pet, tappable above the furniture
};

const std::vector<DecorChapterLayout>& DecorChapters();

}  // namespace HubTables
