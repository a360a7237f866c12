#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Component;
}

namespace Dott {

// A clip a timeline can place: it builds its tween and tells the timeline where and how long it runs.
class IDOTweenAnimation {
public:
    virtual ~IDOTweenAnimation() = default;

    virtual engine::TweenHandle CreateTween(bool regenerateIfExists, bool andPlay) = 0;
    virtual float Delay() const = 0;
    virtual void SetDelay(float seconds) = 0;
    virtual float Duration() const = 0;
    virtual int Loops() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFrom() const = 0;
    virtual bool AllowEditorCallbacks() const { return false; }
    virtual bool CallbackView() const { return false; }
    virtual engine::TextureRef CustomIcon() const { return nullptr; }
    virtual std::string Label() const = 0;
    virtual engine::Component* Component() = 0;
    virtual engine::TweenHandle CreateEditorPreview() = 0;
    virtual std::vector<engine::Object*> Targets() const = 0;
};

}  // namespace Dott
