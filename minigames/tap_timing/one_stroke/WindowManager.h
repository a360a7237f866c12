#pragma once

#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/one_stroke/OneLineTypes.h"

namespace engine {
class SceneObject;
}

namespace OnelineGame {

struct WindowModule {
    WindowName name = WindowName::GW_GAME_SELECT;
    engine::Ref<engine::SceneObject> obj;
};

// Switches the puzzle's windows: opening one closes the open one first (its automatic tweens rewind
// smoothly) and shows the new one once the longest of them is over; the next-puzzle window is laid over
// the play window without closing anything.
class WindowManager : public engine::Component {
public:
    static WindowManager* instance;

    std::vector<WindowModule> listWindows;
    std::optional<WindowName> openingWindow;
    engine::Ref<engine::SceneObject> objBackgroundBegin;
    float maxDuration = 0.0f;

    static void OpenWindow(WindowName name);
    static void OpenMoreWindow(WindowName name);
    static void CloseWindow(WindowName name);
    const WindowModule* GetWindowByName(WindowName name) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // Rewinds the window's automatic tweens and answers the longest of them.
    float StartClosing(engine::SceneObject* window, bool resetDuration);
    engine::Routine Close(engine::Ref<engine::SceneObject> window, float after);
    engine::Routine Open(engine::Ref<engine::SceneObject> window, float after,
                         std::optional<WindowName> name);
};

}  // namespace OnelineGame
