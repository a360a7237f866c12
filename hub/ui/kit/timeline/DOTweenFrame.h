#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "hub/ui/kit/timeline/FrameProperty.h"
#include "hub/ui/kit/timeline/IDOTweenAnimation.h"

namespace Dott {

class PropertyScope;

// A timeline clip that sets its properties at its moment and puts them back when the timeline rewinds.
class DOTweenFrame : public engine::Component, public IDOTweenAnimation {
public:
    DOTweenFrame();
    ~DOTweenFrame() override;

    // The frame's mark in the timeline's clip list: a 24 x 24 PNG as Base64 text.
    static const char* const ICON_FRAME;

    std::string id;
    float delay = 0.0f;
    std::vector<FrameProperty> properties;
    engine::SequenceHandle tween;

    engine::TweenHandle CreateTween(bool regenerateIfExists, bool andPlay) override;
    float Delay() const override { return delay; }
    void SetDelay(float seconds) override { delay = seconds; }
    float Duration() const override { return 0.0f; }
    int Loops() const override { return 0; }
    bool IsValid() const override { return true; }
    bool IsActive() const override { return true; }
    bool IsFrom() const override { return false; }
    bool AllowEditorCallbacks() const override { return true; }
    bool CallbackView() const override { return true; }
    engine::TextureRef CustomIcon() const override;
    std::string Label() const override { return id.empty() ? "<i>Frame</i>" : id; }
    engine::Component* Component() override { return this; }
    engine::TweenHandle CreateEditorPreview() override { return CreateTween(true, false); }
    std::vector<engine::Object*> Targets() const override;

    // Puts the properties back if the frame has set them.
    void Restore() { CloseScopes(); }

private:
    void OpenScopes();
    void CloseScopes();
    std::vector<std::unique_ptr<PropertyScope>> scopes_;
    bool open_ = false;
};

}  // namespace Dott
