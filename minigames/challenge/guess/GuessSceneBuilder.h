#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Guess {

// The two odd-one-out games: a board of buttons under the instruction text, the free-play counter or the
// CHALLENGE countdown, and the shared end screens.
struct GuessSceneBuilder {
    static constexpr const char* kColorWord = "guesscolor";
    static constexpr const char* kColorTitle = "Guess The Color";
    static constexpr const char* kIconWord = "guessicon";
    static constexpr const char* kIconTitle = "Guess The Icon";
    static constexpr int kColumns = 4;
    static constexpr int kButtons = 16;
    static constexpr int kCountDone = 10;
    static constexpr float kCountdownSeconds = 30.0f;
    static void BuildColor(engine::Scene& scene);
    static void BuildIcon(engine::Scene& scene);
};

}  // namespace Challenge::Guess
