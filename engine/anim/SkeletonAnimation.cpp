#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (player_.valid() && !overwrite && player_.data() == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        player_.Clear();
        return;
    }
    player_.Initialize(skeletonDataAsset, initialSkinName, startingAnimation, loop, gameObject()->name());
}

void SkeletonAnimation::ClearState() {
    if (player_.state()) player_.state()->ClearTracks();
}

Skeleton* SkeletonAnimation::skeleton() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.skeleton();
}

AnimationState* SkeletonAnimation::state() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.state();
}

std::string SkeletonAnimation::AnimationName() const {
    if (!player_.state()) return {};
    TrackEntryRef e = player_.state()->GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    AnimationState* s = state();
    if (!s) return;
    if (name.empty()) {
        s->ClearTrack(0);
        return;
    }
    if (AnimationName() == name) return;
    s->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset) Initialize();
}

void SkeletonAnimation::Update() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    if (freeze || !player_.valid()) return;
    const Time& t = engine().time();
    player_.Update((unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * timeScale);
}

Bounds SkeletonAnimation::bounds() const {
    Vector3 s = transform()->lossyScale();
    float w = player_.data() ? player_.data()->width : 1.0f,
          h = player_.data() ? player_.data()->height : 1.0f;
    Vector3 p = transform()->position();
    // The root sits at the feet: the figure stands above its position.
    return Bounds{{p.x, p.y + h * std::fabs(s.y) * 0.5f, p.z},
                  {w * std::fabs(s.x) * 0.5f, h * std::fabs(s.y) * 0.5f, 0}};
}

void SkeletonAnimation::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!player_.valid()) return;
    DrawItem item;
    item.kind = DrawItemKind::Skeleton;
    Bounds b = bounds();
    item.rect = RectOf(b);
    Vector3 lo = b.min(), hi = b.max();
    item.points = {{lo.x, lo.y, b.center.z},
                   {hi.x, lo.y, b.center.z},
                   {hi.x, hi.y, b.center.z},
                   {lo.x, hi.y, b.center.z}};
    item.color = player_.skeleton()->color;
    item.spriteName =
        player_.skeleton()->skin() ? player_.skeleton()->skin()->name() : std::string("default");
    item.text = AnimationName();
    item.flipX = player_.skeleton()->scaleX < 0;
    out.push_back(std::move(item));
}

}  // namespace engine
