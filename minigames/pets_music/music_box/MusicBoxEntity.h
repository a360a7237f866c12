#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class TweenAnimation;
}  // namespace engine

namespace Minigame::KirPA {

class MBEntityInstrument;

// One character of a play screen. Given an instrument it shows that instrument's look and loads its loop;
// the manager starts the loop (at once for the first one, in step with the conductor for the others).
class MusicBoxEntity : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    std::vector<engine::Ref<MBEntityInstrument>> instrumentReferences;
    std::map<InstrumentType, engine::Ref<MBEntityInstrument>> instruments;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<MBEntityInstrument> currentInstrument;
    engine::Ref<engine::Image> defaultForm;
    // Played again each time the instrument is taken off.
    engine::Ref<engine::TweenAnimation> stripAnimation;
    engine::Ref<engine::Image> selection;  // the selected look
    engine::Ref<engine::Button> selectBtn;
    engine::Event<> OnStripInstrument;
    bool IsPlaying = false;

    bool Activated() const;
    bool Muted() const;
    bool Selected() const { return selected_; }

    void Select();
    void SetInstrument(InstrumentType type);
    void PlayInstrument(float time);
    void StripInstrument();
    void SetMute(bool mute);
    void SelectVisual(bool selected, bool keepFrame);
    float GetCurrentTime() const;
    float GetTrackLength() const;
    void LoadInstrumentToDict();
    void SetUp(InstrumentType type, engine::AudioClipRef clip);
    void SetDefaultForm();
    void SetInteract(bool interact);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void Vibrate();
    bool selected_ = false;
};

}  // namespace Minigame::KirPA
