#include "hub/ui/kit/timeline/DOTweenFrame.h"

#include "engine/tween/Tween.h"
#include "hub/ui/kit/timeline/PropertyScope.h"

namespace Dott {

DOTweenFrame::DOTweenFrame() : properties(1) {}
DOTweenFrame::~DOTweenFrame() = default;

engine::TweenHandle DOTweenFrame::CreateTween(bool regenerateIfExists, bool) {
    if (tween.IsActive()) {
        if (!regenerateIfExists) return tween;
        tween.Kill();
    }
    CloseScopes();
    scopes_.clear();
    for (const FrameProperty& p : properties)
        if (auto scope = PropertyScope::Make(p)) scopes_.push_back(std::move(scope));
    tween = engine::Tween::Sequence();
    tween.SetTarget(this);
    tween.SetDelay(delay);
    tween.OnComplete([this] { OpenScopes(); });
    tween.OnRewind([this] { CloseScopes(); });
    return tween;
}

void DOTweenFrame::OpenScopes() {
    if (open_) return;
    open_ = true;
    for (auto& s : scopes_) s->Open();
}

void DOTweenFrame::CloseScopes() {
    if (!open_) return;
    open_ = false;
    for (auto& s : scopes_) s->Close();
}

std::vector<engine::Object*> DOTweenFrame::Targets() const {
    std::vector<engine::Object*> out;
    for (const FrameProperty& p : properties) {
        engine::Object* o = p.Property == PropertyType::Active
                                ? static_cast<engine::Object*>(p.TargetGameObject.get())
                                : static_cast<engine::Object*>(p.Target.get());
        if (o) out.push_back(o);
    }
    return out;
}

}  // namespace Dott
