/*
 * Applies a set of property values as a clip without length. CreateTween makes scopes from the
 * properties and an empty sequence whose completion opens them and whose rewind closes them. The
 * open_ flag pairs the two steps, so a repeated completion or rewind changes nothing.
 */
#include "hub/ui/kit/timeline/DOTweenFrame.h"

#include "engine/tween/Tween.h"
#include "hub/ui/kit/timeline/DottUtils.h"
#include "hub/ui/kit/timeline/PropertyScope.h"

namespace Dott {

// An amber diamond in a white rim on a clear ground.
const char* const DOTweenFrame::ICON_FRAME =
    "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAYAAADgdz34AAAA1ElEQVR42rWV7RHCIAyGCe0czqC/u5Bj6Bjuo78dwkEqUVqD"
    "5esN5b3jrgUSQp5LMKazqPcBFtk8eyE2A+J8+b44XZ1q7EbUuZwjp+YczlL343cINUEOHDxO4eL0/DnJ3MSqnP/N5W4yqJwv"
    "et2MOZyz4Ee1c7nHp6sIPgq0diTAkzrymCLgbe9WsUJmQAzq88PgGGBj9BvIvLCmig1qU1VZEzrYhaomdaFVRp6EHBgIR2ha"
    "su06CR7IebFdb8Cnbrlr2wZeNUIPQSOHKpm8urzJWr0BR+IC3J3tsVIAAAAASUVORK5CYII=";

// A new frame starts with one default property entry.
DOTweenFrame::DOTweenFrame() : properties(1) {}
DOTweenFrame::~DOTweenFrame() = default;

engine::TweenHandle DOTweenFrame::CreateTween(bool regenerateIfExists, bool) {
    if (tween.IsActive()) {
        if (!regenerateIfExists) return tween;
        tween.Kill();
    }
    // Scopes that are still open must close before the list is cleared, because CloseScopes can
    // only put back values through scopes it still holds.
    CloseScopes();
    scopes_.clear();
    // Make may yield no scope for a property; such entries are left out.
    for (const FrameProperty& p : properties)
        if (auto scope = PropertyScope::Make(p)) scopes_.push_back(std::move(scope));
    tween = engine::Tween::Sequence();
    tween.SetTarget(this);
    // The sequence holds no tweens, so this delay alone decides when OnComplete applies the
    // properties.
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

engine::TextureRef DOTweenFrame::CustomIcon() const {
    return DottUtils::ImageFromString(ICON_FRAME);
}

std::vector<engine::Object*> DOTweenFrame::Targets() const {
    std::vector<engine::Object*> out;
    for (const FrameProperty& p : properties) {
        // Active entries keep their target in TargetGameObject, the others in Target.
        engine::Object* o = p.Property == PropertyType::Active
                                ? static_cast<engine::Object*>(p.TargetGameObject.get())
                                : static_cast<engine::Object*>(p.Target.get());
        if (o) out.push_back(o);
    }
    return out;
}

}  // namespace Dott
