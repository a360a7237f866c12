#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class MoveAll;
class SoundAll;
namespace Pelican {
class UIChooseItem;
}
namespace engine {
class SceneObject;
}

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::XRay {

class XRayPart;

// The scanner: the player drags the machine over the subject and holds it over the hidden spot until the
// scan bar fills. Free play walks through the unlocked subjects; CHALLENGE takes them by level, against the
// countdown.
class XRayManager : public engine::Component {
public:
    static constexpr float kReachX = 3.0f;
    static constexpr float kReachY = 0.75f;
    static constexpr float kScanPerSecond = 0.3f;
    static constexpr int kScanVibrationMs = 40;

    engine::Ref<ChallengeGame> game;
    engine::Ref<MoveAll> machineScan;
    engine::Ref<engine::SceneObject> machineView;  // the machine's X-ray window
    engine::Ref<XRayPart> part;
    engine::Ref<Pelican::UIChooseItem> uIChooseXRay;
    engine::Ref<SoundAll> soundAll;
    int subjectCount = 0;
    std::function<XRayPart*(engine::SceneObject* parent, int subject)> buildSubject;
    std::vector<int> listLevelCurrentNormal;
    int indexLevelCurrent = 0;

    void Start() override;
    void Update() override;

    void ChangeXRay(int subject);
    void ChangeXRayChoose();
    void WinGame();
    void LoseGame();

private:
    void RebuildUnlocked();
    int subject_ = 0;
};

}  // namespace Challenge::XRay
