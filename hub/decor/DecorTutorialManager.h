#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillo::Minigame::LobbyDecoration {

// The three-step decoration tutorial: the hand on the tab bar's decoration tab, on the room's build button
// and on the build screen's first row.
class DecorTutorialManager : public engine::Component {
public:
    static DecorTutorialManager* Instance();

    int numberOfStep = 3;
    std::vector<std::function<void(bool)>> ToggleTutorial;

    void Awake() override;
    void OnDestroy() override;
    // Attaches the steps' hands; run once at hub set-up.
    void InitializeActions();
    // Shows or hides one step (only while the tutorial is not done and the player has stars).
    void ToggleStep(int step, bool isOn);
    static bool IsDoneTutorial();
    static void SetTutorialDone();
};

}  // namespace Quillo::Minigame::LobbyDecoration
