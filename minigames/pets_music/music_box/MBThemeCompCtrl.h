#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Minigame::KirPA {

class FadeHandPointer;
class MBAnimatedBackground;
class MusicBoxCtrlPanel;
class MusicBoxEntity;
class MusicBoxInstElement;

// The root of a theme's play screen: the characters, the instrument palette, their control panels, the
// loop ring and the tutorial hand.
class MBThemeCompCtrl : public engine::Component {
public:
    engine::Ref<FadeHandPointer> handPointer;
    engine::Ref<engine::Image> cycleImage;
    std::vector<engine::Ref<engine::Image>> cycleParts;  // the ring's visible steps
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<MBAnimatedBackground> animatedBackground;
    int partCount = 8;
    bool randomizeInstrument = false;
    std::vector<InstrumentOption> instrumentOptions;
    std::vector<MBInstrumentData> instrumentReferences;  // the instrument drawn for each deck slot
    std::vector<engine::Ref<MusicBoxInstElement>> instElements;
    std::vector<engine::Ref<MusicBoxCtrlPanel>> controlPanels;
    std::vector<engine::Ref<MusicBoxEntity>> entities;

    void Start() override;
    // Draws the deck, fills the palette and hands every instrument to every character (over a frame).
    engine::Routine SetUpIntrument();
    void UpdateCycle(float rate);
    void UpdateCtrlPanel();
    void HideCtrlPanel();
    void ShowTutorial();
    engine::Routine ProcessTutorial();
    // The segments the ring shows (the fill amount times partCount - 1).
    int RingSteps() const { return ringSteps_; }

private:
    int ringSteps_ = 0;
};

}  // namespace Minigame::KirPA
