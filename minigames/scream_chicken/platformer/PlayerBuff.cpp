/*
 * Turns the chicken's buffs on and off. PlayerBuffer finds the buff for a type in dictBuffs and
 * passes the call on. A buff first lets the PlayerBuff base set the flag and raise the hook, then
 * does its own part: showing or hiding objects, growing the bubble or changing the jump
 * multiplier. Hook code therefore runs before the visuals change.
 */
#include "minigames/scream_chicken/platformer/PlayerBuff.h"

#include "core/kits/SimplePool.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {

void PlayerBuff::Activate() {
    isActive = true;
    if (OnActivateBuff) OnActivateBuff();
}

void PlayerBuff::Deactivate() {
    isActive = false;
    if (OnDeactivateBuff) OnDeactivateBuff();
}

void BubbleBuff::ToggleVisual(bool isOn) {
    if (visual) visual->SetActive(isOn);
}

void BubbleBuff::Activate() {
    PlayerBuff::Activate();
    ToggleVisual(true);
    if (!visual) return;
    // Stops the growth of an earlier activation, so two tweens don't write the same scale; the
    // bubble then starts again from zero.
    grow_.Kill();
    visual->transform()->setLocalScale({0, 0, 0});
    grow_ = engine::Tweens::DOScale(visual->transform(), 1.0f, 0.25f);
    grow_.SetEase(engine::Ease::OutBack);
}

void BubbleBuff::Deactivate() {
    PlayerBuff::Deactivate();
    grow_.Kill();
    ToggleVisual(false);
    // The visual is already hidden here but still gives the pop effect its position.
    if (visual && !fxPopBubble.empty())
        SimplePool::Spawn(fxPopBubble, visual->transform()->position(), engine::Quaternion::identity());
}

void LifeboayBuff::ToggleVisual(bool isOn) {
    for (auto& v : arrVisual)
        if (v) v->SetActive(isOn);
}

void LifeboayBuff::Activate() {
    PlayerBuff::Activate();
    ToggleVisual(true);
}

void LifeboayBuff::Deactivate() {
    PlayerBuff::Deactivate();
    ToggleVisual(false);
}

void HelicapBuff::ToggleVisual(bool isOn) {
    for (auto& v : arrVisual)
        if (v) v->SetActive(isOn);
}

void HelicapBuff::Activate() {
    PlayerBuff::Activate();
    ToggleVisual(true);
    if (skinChanger) skinChanger->ToggleOffTheme();
    // Assigned, not multiplied, so activating twice still leaves 1.5 with the default value.
    if (movement) movement->jumpForceMultiplier = activeMultiplier;
}

void HelicapBuff::Deactivate() {
    PlayerBuff::Deactivate();
    ToggleVisual(false);
    if (movement) movement->jumpForceMultiplier = 1.0f;
}

// A missing type and an empty slot both log an error and give null, on which Activate and
// Deactivate do nothing.
PlayerBuff* PlayerBuffer::TryGetBuff(TypeBuff type) const {
    auto it = dictBuffs.find(type);
    if (it == dictBuffs.end() || !it->second) {
        engine::Log::Error(std::string("--- BUFF ").append(ToString(type)).append(" DOES NOT EXIST!!! ---"));
        return nullptr;
    }
    return it->second.get();
}

void PlayerBuffer::Activate(TypeBuff type) {
    if (PlayerBuff* buff = TryGetBuff(type)) buff->Activate();
}

void PlayerBuffer::Deactivate(TypeBuff type) {
    if (PlayerBuff* buff = TryGetBuff(type)) buff->Deactivate();
}

// Searches the map itself instead of calling TryGetBuff, so asking about a buff the chicken lacks
// logs no error.
bool PlayerBuffer::IsActive(TypeBuff type) const {
    auto it = dictBuffs.find(type);
    return it != dictBuffs.end() && it->second && it->second->IsActive();
}

}  // namespace Quillo::Minigame::HoriEndless
