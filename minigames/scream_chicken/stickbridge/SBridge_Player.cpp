/*
 * Runs the bridge game turn by turn. A press in the STATIC state starts growth, Update lengthens
 * the current platform's bridge while the touch lasts, and letting go moves to WAIT and drops the
 * bridge. The fall's callback judges the landing and tweens the chicken; the tween's callback then
 * settles it on the next platform, makes it jump there, or starts a physics fall. ArriveRoutine
 * closes the loop by returning to STATIC, while a fall ends in Die. Initialize must come first,
 * since later steps reach the game through levelManager_.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"

#include <algorithm>
#include <cstdio>

#include "core/SharedEnums.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MicrophoneInput.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_CameraFollow.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_InputHandler.h"
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerAnimation.h"
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerDancer.h"
#include "minigames/scream_chicken/stickbridge/UiIngame.h"

namespace Quillo::Minigame::StickBridge {
namespace {

constexpr float kAlmostOffset = 0.25f;
// Longest a physics fall may last before it counts as a death, even if the chicken never drops
// below the die line.
constexpr float kDeadSeconds = 5.0f;

std::string PlayerFixed2(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

}  // namespace

// Installs the skin callback before the first ChangeSkin, so a notice from that call already hands
// the new body's animator to the animation. Entering STATIC comes last because it needs the
// manager and its instruction bar.
void SBridge_Player::Initialize(SBridge_LevelManager* manager) {
    if (skinChanger && animation) {
        engine::Ref<SBridge_PlayerAnimation> driver = animation;
        engine::Ref<HoriEndless::PlayerSkinChanger> changer = skinChanger;
        skinChanger->OnSkinChanged = [driver, changer](const std::string&) {
            engine::SceneObject* body = changer ? changer->GetSkeleton() : nullptr;
            if (driver) driver->SetAnimator(body ? body->GetComponent<engine::Animator>() : nullptr);
        };
    }
    if (isRandomSkin && !poolSkins.empty())
        wornSkin_ =
            poolSkins[static_cast<size_t>(engine().random().Range(0, static_cast<int>(poolSkins.size())))];
    else
        wornSkin_ = HoriEndless::ScreamChickenDataManager::GetEquipSkin();
    if (skinChanger) skinChanger->ChangeSkin(wornSkin_);
    if (collider2D) bodyHoriSize_ = collider2D->size().x;
    levelManager_ = manager;
    EnterStatic();
}

// Clears both handlers before installing the pair for the chosen mode, so the two modes never
// answer together. The handlers hold a reference that they test on each event, not a raw this.
void SBridge_Player::SetControl(bool isVoice) {
    controlledByVoice_ = isVoice;
    if (!inputHandler) return;
    inputHandler->actionPointerDown = nullptr;
    inputHandler->actionPointerUp = nullptr;
    engine::Ref<SBridge_Player> self = this;
    if (isVoice) {
        inputHandler->actionPointerDown = [self](engine::PointerEventData& d) {
            if (self) self->OnVoiceDown(d);
        };
        inputHandler->actionPointerUp = [self](engine::PointerEventData& d) {
            if (self) self->OnVoiceUp(d);
        };
    } else {
        inputHandler->actionPointerDown = [self](engine::PointerEventData& d) {
            if (self) self->OnTapDown(d);
        };
        inputHandler->actionPointerUp = [self](engine::PointerEventData& d) {
            if (self) self->OnTapUp(d);
        };
    }
}

// Makes this the platform whose bridge grows next and aims the camera at it. In level mode the
// following platform is switched on as well; in endless mode ArriveRoutine asks for a new one
// instead.
void SBridge_Player::SetPlatform(SBridge_Platform* platform) {
    currentPlatform_ = platform;
    if (!platform) return;
    platform->gameObject()->SetActive(true);
    SBridge_LevelManager* m = levelManager_.get();
    if (m && m->CameraFollow()) m->CameraFollow()->SetFollow(platform->gameObject());
    if (m && !m->IsEndless() && m->LevelMap()) {
        SBridge_Platform* next = nullptr;
        if (m->LevelMap()->TryGetNextPlatform(platform, next)) next->gameObject()->SetActive(true);
    }
}

void SBridge_Player::EnterStatic() {
    currentState_ = PlayerState::STATIC;
    if (SBridge_LevelManager* m = levelManager_.get())
        if (UiIngame* bar = m->Ingame()) {
            // Index 0 is the voice hint and 1 the tap hint, the order in which the scene builder
            // fills arrTxtTut.
            bar->ToggleInstruction(true, controlledByVoice_ ? 0 : 1);
            bar->SetVoiceFill(0.0f);
        }
}

void SBridge_Player::OnTapDown(engine::PointerEventData&) {
    if (!isControllable || currentState_ != PlayerState::STATIC) return;
    isTouching_ = true;
    // Starting at 0.1 gives a whole part of 0, equal to the reset sound index, so GrowByTap plays
    // note 0 as soon as growth begins.
    bridgeHeightValue_ = 0.1f;
    bridgeSoundIndex_ = 0;
    if (SBridge_LevelManager* m = levelManager_.get())
        if (UiIngame* bar = m->Ingame()) bar->ToggleInstruction(false, 1);
}

void SBridge_Player::OnTapUp(engine::PointerEventData&) {
    if (!isControllable || currentState_ != PlayerState::STATIC || !isTouching_) return;
    Release();
}

void SBridge_Player::OnVoiceDown(engine::PointerEventData&) {
    if (!isControllable || currentState_ != PlayerState::STATIC) return;
    isTouching_ = true;
    bridgeHeightValue_ = 0.1f;
    if (SBridge_LevelManager* m = levelManager_.get())
        if (UiIngame* bar = m->Ingame()) {
            bar->ToggleRecordingObject(true);
            bar->ToggleInstruction(false, 0);
        }
}

void SBridge_Player::OnVoiceUp(engine::PointerEventData&) {
    if (!isControllable || currentState_ != PlayerState::STATIC || !isTouching_) return;
    Release();
    if (SBridge_LevelManager* m = levelManager_.get())
        if (UiIngame* bar = m->Ingame()) bar->ToggleRecordingObject(false);
}

// WAIT is set before the bridge falls, so presses during the fall, the walk and the arrival pause
// are ignored. The fall reports back through OnBridgeFallen, and the reference is tested in case
// the player is gone by then.
void SBridge_Player::Release() {
    isTouching_ = false;
    currentState_ = PlayerState::WAIT;
    SBridge_Bridge* bridge = currentPlatform_ ? currentPlatform_->childBridge.get() : nullptr;
    if (!bridge) return;
    engine::Ref<SBridge_Player> self = this;
    bridge->Fall([self] {
        if (self) self->OnBridgeFallen();
    });
}

void SBridge_Player::Update() {
    if (!isControllable || isDead_) return;
    CheckDeath();
    if (isDead_ || currentState_ != PlayerState::STATIC || !isTouching_) return;
    if (controlledByVoice_)
        GrowByVoice();
    else
        GrowByTap();
}

void SBridge_Player::GrowByTap() {
    bridgeHeightValue_ += buildSpeed * engine().time().deltaTime;
    if (currentPlatform_ && currentPlatform_->childBridge)
        currentPlatform_->childBridge->SetScaleY(bridgeHeightValue_);
    // A note sounds when the length reaches the next whole unit. At buildSpeed 2 the length goes
    // from 0.1 to 1 in 0.45 seconds, and note 1 plays then.
    if (bridgeSoundIndex_ == static_cast<int>(bridgeHeightValue_)) {
        if (SBridge_LevelManager* m = levelManager_.get())
            if (SBridge_SoundController* notes = m->InstrumentSound()) notes->PlayNote(bridgeSoundIndex_, 1);
        ++bridgeSoundIndex_;
    }
}

void SBridge_Player::GrowByVoice() {
    // Maps the volume to a growth factor from 0 to 1. With the default clamps 0 and 8, a volume of
    // 0.1 becomes 3, then 3 / 8 = 0.375, so the bridge grows 0.75 units a second; from about 0.27
    // up it grows at full speed. maxVoiceClamp must be greater than minVoiceClamp, or the clamp
    // and the division break down.
    float v = microphoneInput ? microphoneInput->GetCurrentMicVolume() : 0.0f;
    float n = (std::clamp(v * 30.0f, minVoiceClamp, maxVoiceClamp) - minVoiceClamp) /
              (maxVoiceClamp - minVoiceClamp);
    if (txtVoice) txtVoice->setText(PlayerFixed2(v).append(" + ").append(PlayerFixed2(n)));
    if (SBridge_LevelManager* m = levelManager_.get())
        if (UiIngame* bar = m->Ingame()) bar->SetVoiceFill(std::max(0.0f, v));
    // Volumes of 0.05 or less add nothing, so faint background noise doesn't lengthen the bridge.
    if (v > 0.05f) bridgeHeightValue_ += n * buildSpeed * engine().time().deltaTime;
    if (currentPlatform_ && currentPlatform_->childBridge)
        currentPlatform_->childBridge->SetScaleY(bridgeHeightValue_);
}

SBridge_Platform* SBridge_Player::NextPlatform() const {
    SBridge_LevelManager* m = levelManager_.get();
    if (!m) return nullptr;
    if (m->IsEndless()) return m->EndlessManager() ? m->EndlessManager()->NextPlatform() : nullptr;
    SBridge_Platform* next = nullptr;
    if (m->LevelMap()) m->LevelMap()->TryGetNextPlatform(currentPlatform_.get(), next);
    return next;
}

void SBridge_Player::OnBridgeFallen() {
    SBridge_Platform* next = NextPlatform();
    SBridge_Bridge* bridge = currentPlatform_ ? currentPlatform_->childBridge.get() : nullptr;
    if (!next || !bridge) return;
    bool isHitItem = false;
    bool isOut = false;
    TypeBridgeFall result = bridge->GetTypeBridgeFall(next, bodyHoriSize_, kAlmostOffset, isHitItem, isOut);
    static const char* names[] = {"FAILED", "ALMOST", "SUCCESS"};
    engine::Log::Info(std::string("Bridge fall: ").append(names[static_cast<int>(result)]));
    if (dancer) {
        dancer->crossing = bridge;
        dancer->isEnabled = true;
    }
    if (animation) animation->TriggerRun();
    SBridge_ItemInstrument* item = next->HasItem() ? next->itemInstrument.get() : nullptr;
    // Only a full landing can catch the item; after ALMOST or FAILED it flies off, as it does when
    // the bridge misses it.
    bool caught = result == TypeBridgeFall::SUCCESS && isHitItem && item;
    if (item && !item->IsFly()) {
        if (caught)
            item->TriggerAcquired();
        else
            item->Fly();
    }
    engine::Vector3 target;
    // Walking time is distance over speed, 3 units at speed 1 taking 3 seconds. FAILED, and
    // SUCCESS with isOut set, use a fixed second instead.
    float seconds = bridge->GetDistanceToMoveAccross() / crossBridgeSpeed;
    switch (result) {
        case TypeBridgeFall::FAILED:
            target = bridge->GetFallPoint(bodyHoriSize_);
            seconds = 1.0f;
            break;
        case TypeBridgeFall::SUCCESS:
            target = next->GetCenterPoint();
            if (isOut) seconds = 1.0f;
            break;
        case TypeBridgeFall::ALMOST:
            target = bridge->GetJumpPoint(bodyHoriSize_);
            break;
    }
    engine::Ref<SBridge_Player> self = this;
    engine::Ref<SBridge_Platform> nextRef = next;
    engine::Tweens::DOMove(transform(), target, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Late)
        .OnComplete([self, nextRef, result, caught] {
            if (self && nextRef) self->AfterMove(nextRef.get(), result, caught);
        });
}

// Ends the walk. currentPlatform_ is left alone on FAILED, which is why Revive can put the chicken
// back where it set off.
void SBridge_Player::AfterMove(SBridge_Platform* next, TypeBridgeFall result, bool caught) {
    if (dancer) dancer->isEnabled = false;
    SBridge_LevelManager* m = levelManager_.get();
    switch (result) {
        case TypeBridgeFall::FAILED:
            if (animation) animation->TriggerDie();
            if (m) m->PlayEffect(HoriEndless::ScreamChickenSound::CHICKEN_DIE);
            StartCoroutine(FallRoutine());
            return;
        case TypeBridgeFall::SUCCESS:
            if (animation) animation->TriggerIdle();
            if (caught && next->itemInstrument && m && m->InstrumentSound())
                m->InstrumentSound()->SetInstrument(next->itemInstrument->CurrentType());
            Arrive(next, 0.5f);
            return;
        case TypeBridgeFall::ALMOST: {
            if (animation) animation->TriggerJump();
            if (m) m->PlayEffect(HoriEndless::ScreamChickenSound::CHICKEN_TAP);
            float power = engine().random().Range(minJumpPower, maxJumpPower);
            engine::Ref<SBridge_Player> self = this;
            engine::Ref<SBridge_Platform> nextRef = next;
            engine::Tweens::DOJump(transform(), next->GetCenterPoint(), power, 1, 0.5f)
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(engine::UpdateType::Late)
                .OnComplete([self, nextRef] {
                    if (!self || !nextRef) return;
                    if (self->animation) self->animation->TriggerIdle();
                    self->Arrive(nextRef.get(), 0.5f);
                });
            return;
        }
    }
}

void SBridge_Player::Arrive(SBridge_Platform* next, float delay) {
    SBridge_LevelManager* m = levelManager_.get();
    if (!m) return;
    if (!m->IsEndless() && m->CheckEndgame(next)) {
        m->Endgame(LevelResult::Win);
        return;
    }
    SetPlatform(next);
    StartCoroutine(ArriveRoutine(delay, true));
}

// Lets the camera travel during the delay and only then reopens input through EnterStatic.
// Arrivals pass spawn as true, which in endless mode adds a platform and raises the score; Revive
// passes false, so coming back earns neither.
engine::Routine SBridge_Player::ArriveRoutine(float delay, bool spawn) {
    SBridge_LevelManager* m = levelManager_.get();
    if (m && m->CameraFollow()) m->CameraFollow()->MoveToPlayer(nullptr, delay);
    co_await Pelican::Yielders::Get(delay);
    // Read again because the manager may have gone away during the wait.
    m = levelManager_.get();
    if (spawn && m && m->IsEndless() && m->EndlessManager()) {
        m->EndlessManager()->SpawnNextPlatform();
        m->EndlessManager()->IncreaseScore();
    }
    EnterStatic();
}

// Turns the walking chicken into a physics body. The bridge's collider goes off first so it can't
// hold the chicken up, and the push waits a frame after the body is added. Setting rb_ is also
// what starts the death check.
engine::Routine SBridge_Player::FallRoutine() {
    if (currentPlatform_ && currentPlatform_->childBridge)
        currentPlatform_->childBridge->ToggleCollider(false);
    co_await engine::NextFrame();
    rb_ = gameObject()->AddComponent<engine::Rigidbody2D>();
    co_await engine::NextFrame();
    if (rb_) {
        rb_->AddForce(engine::Vector2{1, -1} * crossBridgeSpeed, engine::ForceMode2D::Impulse);
        rb_->AddTorque(crossBridgeSpeed, engine::ForceMode2D::Impulse);
    }
}

// Counts only while a fall body exists. Dropping below the die line kills at once; otherwise
// deadTimer_ adds up frame times until kDeadSeconds.
void SBridge_Player::CheckDeath() {
    if (!rb_) {
        deadTimer_ = 0.0f;
        return;
    }
    SBridge_LevelManager* m = levelManager_.get();
    if (m && transform()->position().y < m->DieLineY()) {
        Die();
        return;
    }
    deadTimer_ += engine().time().deltaTime;
    if (deadTimer_ >= kDeadSeconds) {
        deadTimer_ = 0.0f;
        Die();
    }
}

// Marked dead before Endgame, so anything that call triggers already sees it, and Update won't
// report the loss twice.
void SBridge_Player::Die() {
    isDead_ = true;
    if (SBridge_LevelManager* m = levelManager_.get()) m->Endgame(LevelResult::Lose);
}

void SBridge_Player::Revive() {
    // The body goes at once rather than at the end of the frame, so physics can't move the chicken
    // after it is put back. Clearing rb_ also stops the death check.
    if (rb_) {
        engine().DestroyImmediate(rb_.get());
        rb_ = nullptr;
    }
    transform()->setLocalEulerAngles({0, 0, 0});
    if (currentPlatform_) {
        transform()->setPosition(currentPlatform_->GetCenterPoint());
        if (currentPlatform_->childBridge) currentPlatform_->childBridge->Setup();
    }
    isDead_ = false;
    deadTimer_ = 0.0f;
    if (animation) animation->TriggerIdle();
    isControllable = true;
    // The state is still WAIT from the release, so input opens only when this routine reaches
    // EnterStatic.
    StartCoroutine(ArriveRoutine(0.25f, false));
}

}  // namespace Quillo::Minigame::StickBridge
