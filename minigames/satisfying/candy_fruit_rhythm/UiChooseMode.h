#pragma once

#include <functional>

#include "core/ui/UICanvas.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Pelican {
struct DataUnlockModeMinigame;
}

namespace Parvand::Game2 {

// The candy's mode chooser, shown before the first level set-up: Classic, or Challenge once the player's
// shown level reaches the mode's unlock level or enough videos were watched for it (otherwise the hub's
// unlock popup opens, and choosing goes on once it unlocks).
class UiChooseMode : public UICanvas {
public:
    static constexpr int kModeClassic = 3;
    static constexpr int kModeChallenge = 4;

    engine::Ref<engine::Button> btnClassic;
    engine::Ref<engine::Button> btnChallenge;
    engine::Ref<engine::SceneObject> objLock;
    const Pelican::DataUnlockModeMinigame* dataUnlockModeMinigame = nullptr;
    bool isUnlockModeChallenge = false;
    // Runs once a mode is chosen (the level set-up).
    std::function<void()> OnModeChosen;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void OnClickClassic();
    void OnClickChallenge();
    // Whether the challenge mode is open now.
    bool IsChallengeOpen() const;

private:
    void ChooseChallenge();
    void Choose(int mode);
};

}  // namespace Parvand::Game2
