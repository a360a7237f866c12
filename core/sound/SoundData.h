#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Pelican {

// The clips of the core sound manager (scene data).
class SoundData : public engine::Component {
public:
    engine::AudioClipRef AudioClickBtn, AudioBubble, AudioReward, AudioWin, AudioLose;
    std::vector<engine::AudioClipRef> AudiosLobby, AudioBgs, AudioCamThans;
    engine::AudioClipRef Audio5sOnly, AudioMoney, AudioRing, stampAcquired, stampFly, firework,
        storyObjectAppear, storyOpenGift, bubblePop;
};

}  // namespace Pelican
