#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SoundAll;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::TapWakeUp {

class ThemeLevel;

// The tapping race: wake the sleeper with the level's taps before the boss walks down in its time.
class MinigameController : public engine::Component {
public:
    static constexpr const char* PREF_LEVEL = "Level_Tap_Wake_Up";
    using ThemeTemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;

    float durationXSeconds = 5.0f;
    int requiredTapY = 20;
    int currentLevel = 1;
    std::vector<ThemeTemplate> themeTemplates;
    engine::Event<> onWin;
    engine::Event<> onLose;
    engine::Event<float> onProgressChanged;
    engine::Event<int, int> onTapChanged;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<ThemeLevel> activeTheme;
    int currentTaps = 0;
    float elapsed = 0.0f;
    bool playing = false;
    bool waitingForStart = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadLevel();
    void StartLevel();
    void StartGameplay();
    void OnTap();
    void ResolveWin();
    void ResolveLose();
    void GoToNextLevel();
    void SaveLevel();

    int CurrentTaps() const { return currentTaps; }
    int RequiredTapY() const { return requiredTapY; }
    int CurrentLevel() const { return currentLevel; }

    // The taps and the time of a level (levels past 5 draw theirs).
    static void LevelParameters(int level, engine::Random& random, int& taps, float& seconds);
    // Up to count distinct elements in random order; a shorter source is repeated in order after them.
    template <typename T>
    static std::vector<T> PickDistinct(int count, const std::vector<T>& source, engine::Random& random) {
        std::vector<T> result;
        if (source.empty()) return result;
        std::vector<T> pool = source;
        for (int i = 0; i < count && !pool.empty(); ++i) {
            int at = random.Range(0, static_cast<int>(pool.size()));
            result.push_back(pool[static_cast<size_t>(at)]);
            pool.erase(pool.begin() + at);
        }
        while (static_cast<int>(result.size()) < count)
            result.push_back(source[result.size() % source.size()]);
        return result;
    }
};

}  // namespace TobiRK::Minigame::TapWakeUp
