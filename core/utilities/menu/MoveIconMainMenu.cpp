/*
 * Runs an icon carousel as a loop of tweens. Start measures the icon step and hands out the first
 * sprites, MoveIcon slides the container, and the end of the slide calls Step, which recycles the
 * front icon and calls MoveIcon again. listIcons is kept in display order, front first, and
 * indexIcon is the next sprite to hand out.
 */
#include "core/utilities/menu/MoveIconMainMenu.h"

#include "core/utilities/menu/IconMainMenu.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

void MoveIconMainMenu::Start() {
    if (!rectParent || listIcons.size() < 4 || listSpriteIcons.size() < listIcons.size()) {
        engine::Log::Warning("The icon carousel needs a container, four icons and a sprite for each icon.");
        return;
    }
    // The icons lie to the left of one another, so the step is the distance from icon 0 to icon 1.
    offSetX = listIcons[0]->transform()->position().x - listIcons[1]->transform()->position().x;
    // With icon 0 at x 100 and icon 1 at x 250 the step is -150, so the container slides 150 to
    // the left.
    posX = rectParent->transform()->position().x + offSetX;
    MoveIcon(posX, 1.0f);
    SetupIcon();
}

void MoveIconMainMenu::SetupIcon() {
    for (auto& icon : listIcons) {
        // Wrapped before use, so the sprites repeat in order whatever index the scene starts with
        // above the end.
        if (indexIcon >= static_cast<int>(listSpriteIcons.size())) indexIcon = 0;
        if (icon) icon->Setup(listSpriteIcons[static_cast<size_t>(indexIcon)]);
        ++indexIcon;
    }
}

void MoveIconMainMenu::MoveIcon(float targetX, float delay) {
    engine::Transform* t = rectParent->transform();
    engine::Tween::To(
        rectParent.get(), [t] { return t->position().x; },
        [t](float x) {
            engine::Vector3 p = t->position();
            p.x = x;
            t->setPosition(p);
        },
        targetX, 0.5f)
        .SetDelay(delay)
        .OnComplete([self = engine::Ref<MoveIconMainMenu>(this)] {
            // The next round starts from here; if the component is gone, the loop ends.
            if (self) self->Step();
        });
    // Icons 2 and 3 are indexed directly, which is why Start refuses fewer than four. They scale
    // to 0.8 and 1.0 with the same delay and duration as the slide.
    for (auto [index, scale] : {std::pair<size_t, float>{2, 0.8f}, {3, 1.0f}}) {
        engine::Transform* icon = listIcons[index]->transform();
        engine::Tween::To(
            listIcons[index].get(), [icon] { return icon->localScale(); },
            [icon](engine::Vector3 s) { icon->setLocalScale(s); }, engine::Vector3(scale, scale, scale), 0.5f)
            .SetDelay(delay);
    }
}

void MoveIconMainMenu::Step() {
    if (!rectParent || listIcons.empty()) return;
    // Measured from where the container stands now, so the next target is one step from there.
    posX = rectParent->transform()->position().x + offSetX;
    engine::Ref<IconMainMenu> front = listIcons.front();
    listIcons.erase(listIcons.begin());
    if (front) {
        engine::Vector3 last = listIcons.back()->transform()->position();
        engine::Transform* t = front->transform();
        t->SetParent(rectParent->transform(), true);
        // Subtracting the negative step puts the icon to the right of the last one: last at 550
        // and a step of -150 give 700.
        t->setPosition({last.x - offSetX, t->position().y, t->position().z});
        // With exactly as many sprites as icons the set-up leaves the index at the end of the list.
        if (indexIcon >= static_cast<int>(listSpriteIcons.size())) indexIcon = 0;
        if (!listSpriteIcons.empty()) front->Setup(listSpriteIcons[static_cast<size_t>(indexIcon)]);
    }
    // Pushed back even when the reference is empty, so the list keeps its length for the fixed
    // indices in MoveIcon.
    listIcons.push_back(front);
    if (++indexIcon >= static_cast<int>(listSpriteIcons.size())) indexIcon = 0;
    MoveIcon(posX, 1.0f);
}
