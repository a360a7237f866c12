#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/toilet_picking/Slot.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelData.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Quillo::Minigame::ToiletPicking {

class DraggableObject;
class GuestAnimation;
class SoundBank;

// A guest on the board: the player's (dragged from the waiting room), a seated NPC, or an NPC that jumps
// away from a new neighbour. Its pose is the last animation trigger; the bubble shows its mood.
class Guest : public engine::Component {
public:
    TypeGuest typeGuest = TypeGuest::Player;
    engine::Ref<DraggableObject> draggableObject;  // the player's guests are carried through it
    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<engine::SceneObject> thinkingObject;
    engine::Ref<engine::SceneObject> approveObjects[2];  // 0 approval, 1 disapproval
    engine::Ref<engine::SpriteRenderer> arrEmotions[2];  // 0 happy, 1 angry
    std::vector<engine::SpriteRef> arrSpriteHappy, arrSpriteAngry;
    std::function<void(Guest*)> OnEnterNewContainer;
    std::function<void(TypeDir)> OnAngry;
    std::function<void(bool)> OnToggleInteractable;
    SoundBank* sounds = nullptr;
    int emote = -1;  // 0 happy, 1 angry, -1 none drawn yet

    void Start() override;
    void Update() override;
    virtual void ToggleThinking(bool isOn);
    virtual void ToggleAprrove(bool isApprove, bool isSound);
    virtual void TriggerAngry(TypeDir dir);

    bool IsPlayer() const { return typeGuest == TypeGuest::Player; }
    Slot* ConnectedSlot() const { return connectedSlot_; }
    void SetConnectedSlot(Slot* slot);
    void GoToSlot();
    // The guest's animation state machine (made with the guest when its template has none).
    GuestAnimation* Anim();
    void RandomizeEmote(bool isFun);
    // Fades the body from white at `initialAlpha` to `targetAlpha`, linearly over `duration` seconds,
    // restarting from the beginning on every call.
    void TweenAlpha(float initialAlpha, float targetAlpha, float duration);
    float FadeAlpha() const { return fadeAlpha_; }
    bool IsThinking() const;
    DraggableObject* Draggable() const { return draggableObject.get(); }

protected:
    void ShowMark(bool isApprove);
    engine::Ref<GuestAnimation> animation_;
    Slot* connectedSlot_ = nullptr;

private:
    void SetBodyAlpha(float alpha);
    bool fading_ = false;
    float fadeFrom_ = 1.0f, fadeTo_ = 1.0f, fadeDuration_ = 0.0f, fadeClock_ = 0.0f, fadeAlpha_ = 1.0f;
};

// A guest of the player's: picked up and let go through its draggable, dropped into the container under the
// pointer or sent back to its slot.
class GuestPlayer : public Guest {
public:
    void Start() override;
    void ToggleAprrove(bool isApprove, bool isSound) override;
    void OnGuestSelect();
    void OnGuestRelease();
};

class GuestNpc : public Guest {
public:
    void Start() override;
    void ToggleAprrove(bool isApprove, bool isSound) override;
    void TriggerAngry(TypeDir dir) override;
};

// An NPC that jumps between its own toilet and one other when a player guest sits down beside it.
class GuestMovingNpc : public GuestNpc {
public:
    static constexpr float kJumpSeconds = 0.45f;
    static constexpr float kSettleSeconds = 0.15f;
    Toilet* originToilet = nullptr;
    Toilet* currentToilet = nullptr;
    InfoToiletSlot connectToilet;
    std::function<void()> OnMoveDone;
    bool isMoving = false;

    void SetOriginToilet(Toilet* toilet) { originToilet = currentToilet = toilet; }
    void Move();
    void MoveTo(Toilet* target);
    void Update() override;

private:
    Toilet* target_ = nullptr;
    engine::Vector3 from_{};
    float clock_ = 0.0f;
};

}  // namespace Quillo::Minigame::ToiletPicking
