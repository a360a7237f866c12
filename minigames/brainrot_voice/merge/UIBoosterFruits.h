#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The booster bar of normal play: remove the small pieces, remove one piece, upgrade one piece, shake the
// box, each free once a day per theme and then for a rewarded video; and the restart button.
class UIBoosterFruits : public engine::Component {
public:
    static constexpr int kBoosters = 4;
    engine::Ref<engine::Button> btnDeleteFruits;
    engine::Ref<engine::Button> btnDeleteOnly1;
    engine::Ref<engine::Button> btnUpSizeFruits;
    engine::Ref<engine::Button> btnVibraAll;
    engine::Ref<engine::Button> btnReset;
    engine::Ref<engine::SceneObject> bgBooster;
    std::array<engine::Ref<engine::SceneObject>, kBoosters> objVideo;
    std::array<engine::Ref<engine::SceneObject>, kBoosters> objFree;
    std::array<bool, kBoosters> isVideo{};
    engine::Ref<engine::SceneObject> objTextNoFruits;

    static std::string FreeKey(int index, bool brainrot);
    static std::string VideoPlacement(int index, bool brainrot);
    static std::string LoginKey(bool brainrot);

    // The daily reset and the marks.
    void Init();
    void OnDeleteFruits();
    void OnDeleteOnly1();
    void OnUpSize();
    void OnVibra();
    void OnReset();
    // Shows the nothing-to-act-on message for a moment.
    void ShowNoFruits();

    void Start() override;

private:
    bool Brainrot() const;
    // Runs a booster free (spending its daily use) or for its video.
    void Use(int index, std::function<void()> apply);
    void RefreshMarks();
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
