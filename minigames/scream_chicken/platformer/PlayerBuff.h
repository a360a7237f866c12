#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::HoriEndless {

class PlayerMovement;
class PlayerSkinChanger;

// A buff on the chicken: activation shows it and raises OnActivateBuff, deactivation hides it and raises
// OnDeactivateBuff. Activating an active buff runs the activation again.
class PlayerBuff : public engine::Component {
public:
    std::function<void()> OnActivateBuff;
    std::function<void()> OnDeactivateBuff;
    TypeBuff typeBuff = TypeBuff::BUBBLE_SHIELD;
    bool IsActive() const { return isActive; }

    virtual void ToggleVisual(bool isOn) = 0;
    virtual void Activate();
    virtual void UpdateIngame() {}
    virtual void Deactivate();

protected:
    bool isActive = false;
};

// One hit deep: the bubble grows in over 0.25 s and pops with an effect when it goes.
class BubbleBuff : public PlayerBuff {
public:
    std::string fxPopBubble;
    engine::Ref<engine::SceneObject> visual;

    void ToggleVisual(bool isOn) override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::TweenHandle grow_;
};

// The life buoy: the chicken floats on the swimming platform instead of sinking.
class LifeboayBuff : public PlayerBuff {
public:
    std::vector<engine::Ref<engine::SceneObject>> arrVisual;

    void ToggleVisual(bool isOn) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateIngame() override {}
};

// The helicopter cap: jumps 1.5 times as high while it is on.
class HelicapBuff : public PlayerBuff {
public:
    float activeMultiplier = 1.5f;
    std::vector<engine::Ref<engine::SceneObject>> arrVisual;
    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerSkinChanger> skinChanger;

    void ToggleVisual(bool isOn) override;
    void Activate() override;
    void Deactivate() override;
};

// The chicken's buffs by type.
class PlayerBuffer : public engine::Component {
public:
    std::map<TypeBuff, engine::Ref<PlayerBuff>> dictBuffs;

    void Activate(TypeBuff type);
    void Deactivate(TypeBuff type);
    PlayerBuff* TryGetBuff(TypeBuff type) const;
    bool IsActive(TypeBuff type) const;
};

}  // namespace Quillo::Minigame::HoriEndless
