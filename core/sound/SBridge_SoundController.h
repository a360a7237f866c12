#pragma once

#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican {
class SoundManager;
}

namespace Quillo::Minigame::StickBridge {

// How many instruments TypeInstrument holds.
inline constexpr int kInstrumentCount = 5;

// Plays single instrument notes through the core sound player's one-shot source, so notes overlap. It
// knows the current instrument (PIANO at every scene load, never stored) and announces every change. While
// it lives the core effect sources play at half volume.
class SBridge_SoundController : public engine::Component {
public:
    static constexpr const char* kOutsideWarning = "--- THIS SOUND IS OUTSIDE OF ARRAYS ---";

    engine::Ref<Pelican::SoundManager> soundManager;
    bool isEnabled = true;  // gates only the button click
    // One clip list per instrument, in the order of TypeInstrument; index 0 is the lowest note.
    std::vector<engine::AudioClipRef> arrPianoNote;
    std::vector<engine::AudioClipRef> arrGuitarNote;
    std::vector<engine::AudioClipRef> arrBassNote;
    std::vector<engine::AudioClipRef> arrFluteNote;
    std::vector<engine::AudioClipRef> arrHarpNote;
    engine::Event<TypeInstrument> OnChangeInstrument;

    TypeInstrument CurrentInstrument() const { return currentInstrument_; }
    // Stores the instrument, then notifies every listener, also when it was already current.
    void SetInstrument(TypeInstrument type);
    // Plays clip `index` of the current instrument for `dir` 1, clip (count - 1 - index) for any other.
    void PlayNote(int index, int dir);
    // The same on the list of `type`; nothing for a value outside the enumeration.
    void PlayNote(TypeInstrument type, int index, int dir);
    // The walking form: an index outside the current list is first set back to 0 (never advanced here).
    void PlayNoteWrapping(int& index, int dir);
    void PlaySoundButton();
    // The clip list of an instrument (null for a value outside the enumeration).
    const std::vector<engine::AudioClipRef>* Notes(TypeInstrument type) const;

    void Start() override;
    void OnDestroy() override;

private:
    void PlayFrom(const std::vector<engine::AudioClipRef>& clips, int index, int dir);

    TypeInstrument currentInstrument_ = TypeInstrument::PIANO;
};

}  // namespace Quillo::Minigame::StickBridge
