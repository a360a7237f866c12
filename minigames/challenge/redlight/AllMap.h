#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Challenge::RedLight {

class TrapBomb;

// One map of the track: the tweens of its moving traps (created paused) and its timed bombs, all started
// together.
class AllMap : public engine::Component {
public:
    std::vector<engine::TweenHandle> dotweenAll;
    std::vector<engine::Ref<TrapBomb>> bombAll;

    void PlayBomb();
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace Challenge::RedLight
