#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// The authored maps of the 3D runner: fixed maps (one per level from level 0), karaoke maps and the chunk
// templates of random layouts, as lists of pieces along the road (z grows towards the finish).
namespace DoReMi3DMaps {

enum class PieceKind {
    Wall,    // a voice trigger: passing it sets the height the singing ball holds (`numVoice`)
    Gate,    // pillars below and above an opening at `height`: hitting them knocks the ball back
    Block,   // a single obstacle standing on the road up to `height`
    Shape,   // a collectable note floating at `height`
    Finish,  // the finish line
};

struct Piece {
    PieceKind kind = PieceKind::Wall;
    float z = 0.0f;
    float height = 4.0f;  // opening, block top or shape height
    int voice = 4;        // the wall's height level
};

struct Layout {
    std::string name;
    std::vector<Piece> pieces;
    float length = 0.0f;  // road length from z = 0
};

// Note heights of tap-hold (one looping clip each).
const std::vector<float>& NoteHeights();
const std::vector<Layout>& FixedMaps();
const std::vector<Layout>& KaraokeMaps();
// Chunk templates of random layouts: each is 8 units long, centred on its own origin.
const std::vector<Layout>& ChunkTemplates();

}  // namespace DoReMi3DMaps
