#include "engine/anim/SkeletonMecanim.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkeletonMecanim::Initialize(bool overwrite) {
    if (player_.valid() && !overwrite && player_.data() == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        player_.Clear();
        return;
    }
    player_.Initialize(skeletonDataAsset, initialSkinName, "", false, gameObject()->name());
}

Skeleton* SkeletonMecanim::skeleton() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.skeleton();
}

void SkeletonMecanim::Awake() {
    if (skeletonDataAsset) Initialize();
}

Bounds SkeletonMecanim::bounds() const {
    Vector3 s = transform()->lossyScale();
    float w = player_.data() ? player_.data()->width : 1.0f,
          h = player_.data() ? player_.data()->height : 1.0f;
    Vector3 p = transform()->position();
    return Bounds{{p.x, p.y + h * std::fabs(s.y) * 0.5f, p.z},
                  {w * std::fabs(s.x) * 0.5f, h * std::fabs(s.y) * 0.5f, 0}};
}

void SkeletonMecanim::CollectDrawItems(std::vector<DrawItem>& out) const {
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
    if (const Animator* a = gameObject()->GetComponent<Animator>())
        item.text = a->GetCurrentAnimatorStateInfo(0).name;
    out.push_back(std::move(item));
}

}  // namespace engine
