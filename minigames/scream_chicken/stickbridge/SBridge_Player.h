/*
 * Declares the chicken's turn loop: input handlers set isTouching_ and bridgeHeightValue_, Update
 * grows the bridge from them, and the fall and tween callbacks carry the result on to the next
 * platform. currentState_ guards this loop. SetControl and SetPlatform must both have run before a
 * bridge can grow, and isControllable must be true.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/TypeSkin.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Text;
class PointerEventData;
}  // namespace engine
class MicrophoneInput;

namespace Quillo::Minigame::HoriEndless {
class PlayerSkinChanger;
}

namespace Quillo::Minigame::StickBridge {

class SBridge_InputHandler;
class SBridge_LevelManager;
class SBridge_Platform;
class SBridge_PlayerAnimation;
class SBridge_PlayerDancer;
// The fixed int type lets this header pass the enum by value without its full definition.
enum class TypeBridgeFall : int;

// STATIC accepts presses; WAIT lasts from the release until ArriveRoutine ends.
enum class PlayerState : int { STATIC = 0, WAIT = 1, RUN = 2 };

// The bridge game's chicken: turns holding (and, in voice mode, shouting) into bridge growth, releases the
// bridge, walks, jumps or falls by the landing judgement, dies and revives.
class SBridge_Player : public engine::Component {
public:
    using TypeSkin = HoriEndless::TypeSkin;

    engine::Ref<SBridge_InputHandler> inputHandler;
    engine::Ref<MicrophoneInput> microphoneInput;
    engine::Ref<engine::CapsuleCollider2D> collider2D;
    engine::Ref<SBridge_PlayerAnimation> animation;
    engine::Ref<SBridge_PlayerDancer> dancer;
    engine::Ref<HoriEndless::PlayerSkinChanger> skinChanger;  // wears the skin on the chicken's body
    // Takes a skin from poolSkins at Initialize; with an empty pool the equipped skin is worn.
    bool isRandomSkin = false;
    std::vector<TypeSkin> poolSkins;
    float minJumpPower = 1.0f;
    float maxJumpPower = 2.0f;
    // Range for the volume after it is scaled by 30; the maximum must stay above the minimum.
    float minVoiceClamp = 0.0f;
    float maxVoiceClamp = 8.0f;
    // Units per second on the bridge, and also the strength of the push in a fall. It divides the
    // distance, so it can't be 0.
    float crossBridgeSpeed = 1.0f;
    float buildSpeed = 2.0f;
    engine::Ref<engine::Text> txtVoice;
    bool isControllable = false;

    void Initialize(SBridge_LevelManager* manager);
    void SetControl(bool isVoice);
    void SetPlatform(SBridge_Platform* platform);
    void Revive();

    bool IsControllable() const { return isControllable; }
    bool ControlledByVoice() const { return controlledByVoice_; }
    float BodySize() const { return bodyHoriSize_; }
    bool IsDead() const { return isDead_; }
    bool IsTouching() const { return isTouching_; }
    PlayerState State() const { return currentState_; }
    float WantedBridgeLength() const { return bridgeHeightValue_; }
    TypeSkin WornSkin() const { return wornSkin_; }
    SBridge_Platform* CurrentPlatform() const { return currentPlatform_.get(); }
    SBridge_PlayerAnimation* Animation() const { return animation.get(); }
    SBridge_PlayerDancer* Dancer() const { return dancer.get(); }
    MicrophoneInput* Microphone() const { return microphoneInput.get(); }
    HoriEndless::PlayerSkinChanger* SkinChanger() const { return skinChanger.get(); }

    void Update() override;

private:
    void EnterStatic();
    void OnTapDown(engine::PointerEventData& data);
    void OnTapUp(engine::PointerEventData& data);
    void OnVoiceDown(engine::PointerEventData& data);
    void OnVoiceUp(engine::PointerEventData& data);
    void Release();
    void GrowByTap();
    void GrowByVoice();
    void CheckDeath();
    void OnBridgeFallen();
    void AfterMove(SBridge_Platform* next, TypeBridgeFall result, bool caught);
    void Arrive(SBridge_Platform* next, float delay);
    SBridge_Platform* NextPlatform() const;
    engine::Routine FallRoutine();
    engine::Routine ArriveRoutine(float delay, bool spawn);
    void Die();

    bool controlledByVoice_ = false;
    // Set only during a fall; its presence turns on the death check.
    engine::Ref<engine::Rigidbody2D> rb_;
    float bodyHoriSize_ = 0.6f;
    float bridgeHeightValue_ = 0.0f;
    bool isDead_ = false;
    bool isTouching_ = false;
    PlayerState currentState_ = PlayerState::STATIC;
    // The platform last settled on; a failed crossing leaves it unchanged for Revive.
    engine::Ref<SBridge_Platform> currentPlatform_;
    engine::Ref<SBridge_LevelManager> levelManager_;
    // Next note to sound while a tap grows the bridge.
    int bridgeSoundIndex_ = 0;
    float deadTimer_ = 0.0f;
    TypeSkin wornSkin_ = TypeSkin::ORIGINAL;
};

}  // namespace Quillo::Minigame::StickBridge
