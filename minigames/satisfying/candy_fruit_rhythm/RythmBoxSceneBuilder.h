#pragma once

namespace engine {
class Scene;
}

namespace Parvand::Game1 {

// Builds the rhythm box: six pads (three swap their sprite, three squash), three songs and a button that
// plays a whole song by itself.
class RythmBoxSceneBuilder {
public:
    static constexpr int kPads = 6;
    static constexpr int kSongNotes[3] = {5, 7, 4};
    static constexpr float kNoteSeconds = 0.35f;
    static void Build(engine::Scene& scene);
};

}  // namespace Parvand::Game1
