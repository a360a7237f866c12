/*
 * Assembles the common pieces of a hub screen from UiFactory calls. ScreenRoot gives the stretched
 * sub-canvas, Window puts a dim layer and a titled panel on such a root, and CloseButton and
 * GiftSkeleton add to an object the caller already has.
 */
#include "hub/ui/HubScreenKit.h"

#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Pelican::HubScreenKit {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

engine::RectTransform* Rect(SceneObject* o) {
    return engine::RectTransform::Require(o);
}

SceneObject* ScreenRoot(SceneObject* canvas, const char* name, int sortingOrder) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, sortingOrder);
    UiFactory::Place(root, UiPlacement::Stretch());
    return root;
}

SceneObject* Window(SceneObject* root, engine::Vector2 size, const char* title) {
    // The dim layer is created first, so it is the earlier sibling and the window lies over it.
    // Both hang from root, so switching root off hides them together.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* window =
        UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, size), kCream)->gameObject();
    UiFactory::AddLabel(window, "Title", UiPlacement::Band(1.0f, 120.0f, -20.0f), title, 64);
    return window;
}

engine::Button* CloseButton(SceneObject* window) {
    return UiFactory::AddButton(window, "BtnClose", UiPlacement::At({1, 1}, {-20, -20}, {110, 110}), "X", {},
                                kPink);
}

engine::SkeletonGraphic* GiftSkeleton(engine::SceneObject* box) {
    // Built on the first call and shared by later ones, so all gift boxes use one skeleton
    // description.
    static engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("gift_box");
        d->AddBone("root");
        d->AddSlot("box", 0, "gift_box");
        d->AddAnimation("idle", 1.0f);
        d->AddAnimation("open", 0.78f);
        return d;
    }();
    auto* skeleton = box->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = data;
    // The skeleton lies on the box and must not catch touches meant for it.
    skeleton->raycastTarget = false;
    skeleton->Initialize(true);
    return skeleton;
}

}  // namespace Pelican::HubScreenKit
