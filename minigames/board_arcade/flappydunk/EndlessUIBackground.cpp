/*
 * Scrolls two panels opposite to the ball's horizontal speed and moves the one that leaves to the
 * far side of the other. Start takes the panel width from bg1's scale and the ball's body from the
 * game controller; without the body the panels stand still. While enabled it listens for time of
 * day changes, and each one starts a colour blend that replaces the one still running.
 */
#include "minigames/board_arcade/flappydunk/EndlessUIBackground.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/ObserverManager.h"

namespace FlappyDunk::SamoLD {

void EndlessUIBackground::Start() {
    if (bg1) bgWidth = bg1->transform()->localScale().x;
    if (bg2) {
        engine::Vector3 p = bg2->transform()->localPosition();
        // Moves the second panel right by its own width, so panels authored at the same spot end
        // up side by side.
        bg2->transform()->setLocalPosition({p.x + bg2->transform()->localScale().x, p.y, p.z});
    }
    if (GameController* course = GameController::instance.get()) {
        ballController = course->ballController;
        ballRb = course->ballRB;
    }
}

void EndlessUIBackground::OnEnable() {
    // The callback holds a Ref and tests it, so it does nothing if this component is gone by then.
    engine::Ref<EndlessUIBackground> self(this);
    subscription_ = ObserverManager::OnChangeTimeOfDay.Subscribe([self](int i) {
        if (self) self->SetBackgroundColor(i);
    });
}

void EndlessUIBackground::OnDisable() {
    ObserverManager::OnChangeTimeOfDay.Unsubscribe(subscription_);
    subscription_ = 0;
}

void EndlessUIBackground::Update() {
    if (!bg1 || !bg2 || bgWidth <= 0.0f) return;
    float vx = ballRb ? ballRb->velocity().x : 0.0f;
    // With a ball speed of 4, the default multiplier of 50 and a 1/60 s frame, the panels move
    // about 3.3 units left.
    float dx = -vx * speedMultiplier * engine().time().deltaTime;
    for (engine::Transform* t : {bg1->transform(), bg2->transform()}) {
        engine::Vector3 p = t->localPosition();
        t->setLocalPosition({p.x + dx, p.y, p.z});
    }
    // With a width of 1000 and the panels at -1003 and -3, the first goes to -3 + 1000 = 997.
    // Placing it from its neighbour, not at a fixed x, keeps the overshoot from opening a seam.
    if (bg1->transform()->localPosition().x <= -bgWidth) {
        engine::Vector3 p = bg1->transform()->localPosition();
        bg1->transform()->setLocalPosition({bg2->transform()->localPosition().x + bgWidth, p.y, p.z});
        SwapRefs();
    }
    if (bg2->transform()->localPosition().x >= bgWidth) {
        engine::Vector3 p = bg2->transform()->localPosition();
        bg2->transform()->setLocalPosition({bg1->transform()->localPosition().x - bgWidth, p.y, p.z});
        SwapRefs();
    }
}

void EndlessUIBackground::SwapRefs() {
    // Keeps bg1 the left panel after a wrap. The colour sets point at their renderers directly, so
    // the swap does not affect them.
    std::swap(bg1, bg2);
}

const ColorBackgroundObj* EndlessUIBackground::GetColorBackgroundObjForTimeOfDay(TimeOfDay timeOfDay,
                                                                                 bool isBG1) const {
    const auto& sets = isBG1 ? BG_Obj_1 : BG_Obj_2;
    size_t index = 0;
    switch (timeOfDay) {
        case TimeOfDay::Noon:
            index = 1;
            break;
        case TimeOfDay::Evening:
            index = 2;
            break;
        case TimeOfDay::Night:
            index = 3;
            break;
        default:
            index = 0;
            break;
    }
    // A time of day without a set gives null, which the blend skips.
    return index < sets.size() ? &sets[index] : nullptr;
}

void EndlessUIBackground::SetBackgroundColor(int timeOfDayIndex) {
    // Out-of-range indices are held to the nearest end, so 5 becomes Night.
    currentTimeOfDay = std::clamp(timeOfDayIndex, 0, 3);
    auto time = static_cast<TimeOfDay>(currentTimeOfDay);
    if (blend_) StopCoroutine(blend_);
    // An inactive background only stores the index; no blend starts for it.
    if (!gameObject()->activeInHierarchy()) return;
    blend_ = StartCoroutine(ChangeColorSmoothly(GetColorBackgroundObjForTimeOfDay(time, true),
                                                GetColorBackgroundObjForTimeOfDay(time, false), kBlendTime));
}

// Copies the start and end colours into a list before the first wait, so later frames do not read
// the two sets again. Starting from the present colours lets a blend that cuts off another go on
// without a jump.
engine::Routine EndlessUIBackground::ChangeColorSmoothly(const ColorBackgroundObj* selectedObj1,
                                                         const ColorBackgroundObj* selectedObj2,
                                                         float duration) {
    struct Item {
        engine::Ref<engine::SpriteRenderer> image;
        engine::Color from;
        engine::Color to;
    };
    std::vector<Item> items;
    for (const ColorBackgroundObj* set : {selectedObj1, selectedObj2}) {
        if (!set) continue;
        // Images and colours pair up by index, and whichever list is longer has its extra entries
        // ignored.
        for (size_t i = 0; i < set->objectImages.size() && i < set->objectColors.size(); ++i)
            if (engine::SpriteRenderer* image = set->objectImages[i].get())
                items.push_back({set->objectImages[i], image->color, set->objectColors[i]});
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine().time().deltaTime;
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        for (auto& item : items)
            if (item.image)
                item.image->color = {
                    item.from.r + (item.to.r - item.from.r) * t, item.from.g + (item.to.g - item.from.g) * t,
                    item.from.b + (item.to.b - item.from.b) * t, item.from.a + (item.to.a - item.from.a) * t};
        co_await engine::NextFrame();
    }
    // With a duration of zero the loop never runs, and this alone sets the colours.
    for (auto& item : items)
        if (item.image) item.image->color = item.to;
    // Clears the handle so that SetBackgroundColor does not stop a blend that is already over.
    blend_ = {};
}

}  // namespace FlappyDunk::SamoLD
