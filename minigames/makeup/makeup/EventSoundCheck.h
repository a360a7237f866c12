#pragma once

#include "engine/scene/Component.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The sound cues of the tool and customer animations: each hook is bound to an event of an animation.
class EventSoundCheck : public engine::Component {
public:
    void Ouch();
    void ChocKim();
    void PhutMunTo();
    void BatNap();
    void MunPhut1();
    void MunPhut2();
    void BrushTeeth();
    void BoiKem();
    void OpenMascara();
    void StartDap();
    void StopSound();
    void RachMoi();
    void ZipBee();
    void Pull();
    void Push();
    void OpenEye();
    void TiengNguay();
    void OpenLighter();
    void SoundCut();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
