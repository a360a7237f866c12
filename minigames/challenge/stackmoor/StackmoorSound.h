#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Challenge::Stackmoor {

// The block-stacking sounds: one push clip per animal skin and the touch clip, on one source that stays
// muted while the sound setting is off.
class StackmoorSound : public engine::Component {
public:
    static StackmoorSound* Instance;
    std::vector<engine::AudioClipRef> audioPush;
    engine::AudioClipRef audioTouch;
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void OnDestroy() override;
    void PlayAudioTouch();
    void PlayAudioPushFirst(int n);
    // Push clip n unless a clip is still sounding.
    void PlayAudioPush(int n);
};

}  // namespace Challenge::Stackmoor
