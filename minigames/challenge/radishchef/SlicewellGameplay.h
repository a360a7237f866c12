#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}
class MicrophoneInput;
class SoundAll;

namespace Challenge::Slicewell {

// The cutting itself: the first shake or shout starts the knife along the radish, every later one brings
// it down for a slice. A shout counts once: the level must fall to endThreshold before the next.
class SlicewellGameplay : public engine::Component {
public:
    int typeGameplay = 0;  // 0 shake, 1 voice
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::SceneObject> knifePostion;  // the blade, moved between the two points
    engine::Ref<engine::SceneObject> pointUp;
    engine::Ref<engine::SceneObject> pointDown;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::SceneObject> objTapToCut;
    bool isStartCut = false;
    bool isStopGame = true;
    bool isTut = false;
    bool isTapToPlay = false;
    engine::TweenHandle knifeMove;  // carries the knife along the radish; ends the cut
    bool wasShouting = false;
    float startThreshold = 0.1f;
    float endThreshold = 0.05f;
    engine::Ref<MicrophoneInput> micInput;
    bool isShake = false;
    int slices = 0;

    void Update() override;
    // One trigger: a pending shake, or a shout rising above the start threshold.
    bool TriggerTest();
    void OnShake() { isShake = true; }
    void StartCut();
    void StopCut();

private:
    void Slice();
};

}  // namespace Challenge::Slicewell
