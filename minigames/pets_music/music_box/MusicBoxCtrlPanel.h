#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Minigame::KirPA {

class FadeAnim;
class MusicBoxEntity;
class UIToggle;

// Mute, solo and strip for one character with an instrument (or for the selected one when it has no
// target of its own). Shown at once on a refresh, faded out 3 s after the play screen asks it to.
class MusicBoxCtrlPanel : public engine::Component {
public:
    static constexpr float kFadeDelay = 3.0f;
    engine::Ref<MusicBoxEntity> targetEntity;
    engine::Ref<UIToggle> muteToggle;
    engine::Ref<UIToggle> soloToggle;
    engine::Ref<engine::Button> stripToggle;
    engine::Ref<FadeAnim> fadeAnim;
    bool fading = true;

    // Binds the controls; the panel starts closed.
    void Bind();
    void UpdateVisual();
    void StartFade();
    void Open();
    void Close();
    void RunTween(bool fade);
    void DoMute(bool mute);
    void DoSolo(bool solo);
    void DoStrip();

private:
    MusicBoxEntity* Target() const;
    void RefreshAll();
    engine::Routine DelayFade();
    engine::RoutineHandle fadeRoutine_{};
};

}  // namespace Minigame::KirPA
