#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Tembrel::UI {

class SpriteSwapper;

// Shared part of the sound and music on/off buttons: a stored 0/1 setting shown by a sprite swapper.
class SwitchButton : public engine::Component {
public:
    engine::Ref<SpriteSwapper> m_spriteSwapper;
    bool m_on = false;

    void Start() override;
    // Flips the setting, applies it and stores it.
    void Toggle();
    // Flips the flag and the sprite only (kept in step by the slider).
    void ToggleSprite();

protected:
    virtual const char* Key() const = 0;
    virtual void Apply(bool on) = 0;
};

}  // namespace Tembrel::UI
