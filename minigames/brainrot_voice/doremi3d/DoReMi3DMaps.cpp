/*
 * Holds the 3D runner's maps as plain data, which the scene builder turns into objects. Fixed and
 * karaoke maps are generated from a list of heights by Fixed, while chunks are written out by hand
 * around their own centre. Each list is a function-local static, built on first use, so the
 * returned references stay valid.
 */
#include "minigames/brainrot_voice/doremi3d/DoReMi3DMaps.h"

namespace DoReMi3DMaps {

namespace {

using K = PieceKind;

// A wall that asks for height `voice`, then the gate at that height 10 units on.
void Step(std::vector<Piece>& out, float z, int voice) {
    out.push_back({K::Wall, z, 4.0f, voice});
    out.push_back({K::Gate, z + 10.0f, static_cast<float>(voice), voice});
}

// Lays one 22-unit section per height. For {2, 3, 4} the walls stand at 10, 32 and 54, the gates
// at 20, 42 and 64, the finish at 76, and the length is 82.
Layout Fixed(const std::string& name, const std::vector<int>& voices, bool shapes, bool blocks) {
    Layout map;
    map.name = name;
    float z = 10.0f;
    int i = 0;
    for (int voice : voices) {
        Step(map.pieces, z, voice);
        if (shapes && i < 3) map.pieces.push_back({K::Shape, z + 6.0f, static_cast<float>(voice), voice});
        // Blocks follow every second gate: the section starting at 32 has its gate at 42 and its
        // block at 48, 6 units before the next wall.
        if (blocks && i % 2 == 1) map.pieces.push_back({K::Block, z + 16.0f, 0.6f, voice});
        z += 22.0f;
        ++i;
    }
    map.pieces.push_back({K::Finish, z, 4.17f, 4});
    map.length = z + 6.0f;
    return map;
}

}  // namespace

const std::vector<float>& NoteHeights() {
    static const std::vector<float> heights = {1, 2, 3, 4, 5, 6, 7};
    return heights;
}

const std::vector<Layout>& FixedMaps() {
    static const std::vector<Layout> maps = {
        Fixed("Map0", {2, 3, 4}, true, false),      Fixed("Map1", {4, 6, 3}, true, false),
        Fixed("Map2", {2, 5, 3, 6}, true, true),    Fixed("Map3", {6, 2, 5, 3}, true, true),
        Fixed("Map4", {3, 6, 2, 7, 4}, true, true),
    };
    return maps;
}

const std::vector<Layout>& KaraokeMaps() {
    static const std::vector<Layout> maps = {
        Fixed("Karaoke0", {4, 5, 6, 5, 4, 3}, false, false),
        Fixed("Karaoke1", {3, 4, 5, 3, 6, 4, 2}, false, true),
        Fixed("Karaoke2", {5, 3, 6, 2, 7, 4, 5, 3}, false, true),
    };
    return maps;
}

const std::vector<Layout>& ChunkTemplates() {
    static const std::vector<Layout> chunks = {
        {"ChunkLow", {{K::Wall, -4.0f, 4.0f, 2}, {K::Gate, 3.0f, 2.0f, 2}}, 8.0f},
        {"ChunkHigh", {{K::Wall, -4.0f, 4.0f, 6}, {K::Gate, 3.0f, 6.0f, 6}}, 8.0f},
        {"ChunkMid", {{K::Wall, -4.0f, 4.0f, 4}, {K::Shape, 0.0f, 4.0f, 4}, {K::Gate, 3.0f, 4.0f, 4}}, 8.0f},
        {"ChunkBlock",
         {{K::Wall, -4.0f, 4.0f, 5}, {K::Block, 0.0f, 0.6f, 5}, {K::Gate, 3.5f, 5.0f, 5}},
         8.0f},
    };
    return chunks;
}

}  // namespace DoReMi3DMaps
