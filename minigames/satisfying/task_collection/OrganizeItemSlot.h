#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/satisfying/task_collection/InteractSender.h"

namespace engine {
class Animation;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

// An item that goes into a slot.
class OrganizeItem : public VEffectInteractSender {
public:
    bool isScaleToZero = false;
    float slotAnimDuration = 0.3f;
    bool isSlotted = false;
    engine::Event<> OnSlot;

    void Select() override;
    void CancelVisualEffect() override;
    virtual void MoveToSlot(engine::Transform* slot);

private:
    engine::TweenHandle slottingAnimation_[3];
};

// A place for an item: complete while it holds its target item (or any valid item when allowed).
class OrganizeItemSlot : public InteractReceiver {
public:
    bool lockOnComplete = false;
    bool isWatcher = false;
    engine::Ref<OrganizeItemSlot> watchTarget;
    std::map<OrganizeItem*, engine::Ref<OrganizeItem>> watcherDict;
    engine::Ref<OrganizeItem> targetItem;
    bool allowTargetValidItem = false;
    std::vector<engine::Ref<OrganizeItem>> validItems;
    engine::Event<OrganizeItem*> OnItemChange;
    engine::Event<OrganizeItem*> OnReceiveItem;
    engine::Event<OrganizeItem*> OnWrongItem;

    OrganizeItem* currentItem() const { return currentItem_.get(); }
    void setCurrentItem(OrganizeItem* item);

    void Awake() override;
    void Activate() override;
    void Receive(InteractSender* sender) override;
    virtual void CheckWatchTarget(OrganizeItem* item);
    virtual void CheckCurrentItem();
    virtual void OnLostItem();
    void AddValidItem(const std::vector<engine::Ref<OrganizeItem>>& items, bool allow);
    bool IsValid(const OrganizeItem* item) const;

protected:
    void DoComplete() override;

private:
    engine::Ref<OrganizeItem> currentItem_;
    engine::Event<>::Token selectToken_ = 0;
};

// Slots that pass a wrong drop on to the first slot of the group that takes it.
class OrganizeSlotGroup : public engine::Component {
public:
    std::vector<engine::Ref<OrganizeItemSlot>> slots;
    bool shareValidItem = false;
    bool allowTargetValidItem = false;
    double activeTime = -1.0;

    void Start() override;
    void CheckLinkedSlot(OrganizeItem* item);
};

// A cover over slots, tapped open and shut; once every slot under it is done the next tap closes it for good.
class CoverToggler : public InteractReceiver {
public:
    std::vector<engine::Ref<OrganizeItemSlot>> arrSlots;
    std::vector<engine::Ref<engine::Collider2D>> arrSlotColliders;
    bool dontClose = false;
    bool isCompleted = false;
    bool isOn = false;

    void Start() override;
    void Receive(InteractSender* sender) override;
    virtual void ToggleStatus(bool on);
    virtual bool CheckComplete();
};

// A drawer or door: its look follows the state, and opening it may complete the task.
class DrawerCoverToggler : public CoverToggler {
public:
    engine::Ref<engine::SpriteRenderer> visual;
    std::vector<engine::SpriteRef> arrSprites;  // open, closed
    bool playSound = false;
    ::Minigame::Moravinth::MoravinthSoundType openSound = ::Minigame::Moravinth::MoravinthSoundType::MoTu;
    bool isCompleteWhileOpen = false;

    void ToggleStatus(bool on) override;
};

// Completes when its one sender is dropped on it; a toggleable one reverts at the next drop.
class TargetedReceiver : public InteractReceiver {
public:
    engine::Ref<InteractSender> target;
    bool toggleable = false;
    bool playSound = false;
    ::Minigame::Moravinth::MoravinthSoundType nuocChamSound =
        ::Minigame::Moravinth::MoravinthSoundType::NuocCham;

    void Receive(InteractSender* sender) override;
};

// Plays its animation with the one sender it takes, then completes (and lets the sender go again).
class AnimatedReceiver : public InteractReceiver {
public:
    engine::Ref<engine::Animation> targetAnim;
    engine::Ref<InteractSender> targetSender;
    bool waitForSlotting = false;
    bool lockOnComplete = false;
    float slottingDuration = 0.3f;

    void Receive(InteractSender* sender) override;
    void StartAnimation();

private:
    engine::Routine WaitForAnimation();
};

// The alpha of a set of sprite renderers, set or tweened together; at 0 the object is switched off.
class SpriteRendererAlphaGroup : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    float alpha = 1.0f;

    void GetRenderers();
    void Start() override { SetAlpha(alpha); }
    void SetAlpha(float a);
    void TweenToAlpha(float a);

private:
    engine::TweenHandle alphaTween_;
};

// Authoring help: gives each child renderer the sprite of the same name.
class ReplaceSpriteByName : public engine::Component {
public:
    std::vector<engine::SpriteRef> sprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> replaced;

    void GetRenderer();
    void Replace();
};

// Switches a set of effect objects together.
class EffectToggler : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> arrEffects;
    void ToggleEffects(bool isOn);
};

}  // namespace Quillo::Moravind
