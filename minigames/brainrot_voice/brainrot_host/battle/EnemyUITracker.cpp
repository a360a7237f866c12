/*
 * Builds a centred row of enemy icons and turns on the cross over one of them on request.
 * CreateIcons first throws away the old row, then fills activeIcons in the order of the list it
 * gets, so the index given to MarkEnemyAsDead is the position in that list. A new list therefore
 * invalidates earlier indices.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/EnemyUITracker.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace TobiRK::Minigame::BrainRot {

void EnemyUITracker::ClearIcons() {
    // The picture and the cross are added under the root, so only the root is destroyed here.
    for (auto& icon : activeIcons)
        if (icon.root) engine().Destroy(icon.root.get());
    activeIcons.clear();
}

void EnemyUITracker::CreateIcons(const std::vector<BrainRotCharacterData::BrainRotCharacter>& list) {
    ClearIcons();
    // Without a container the old row is already gone and activeIcons stays empty, so
    // MarkEnemyAsDead then does nothing.
    if (!iconContainer) return;
    float step = 170.0f;
    // Centres the row on x = 0: three entries give x0 = -170 and icons at -170, 0 and 170; a
    // single entry sits at 0.
    float x0 = -step * (static_cast<float>(list.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        // Levels count from 1 and the colours from 0: level 1 takes enemyColors[0], while level 0
        // or one past the last colour falls back to grey.
        int tier = static_cast<int>(c.level);
        engine::Color bg = tier >= 1 && tier <= static_cast<int>(enemyColors.size())
                               ? enemyColors[static_cast<size_t>(tier - 1)]
                               : engine::Color(0.5f, 0.5f, 0.5f, 1);
        std::string name = "Icon_";
        engine::Image* back = engine::UiFactory::AddImage(
            iconContainer.get(), name.append(std::to_string(i)),
            engine::UiPlacement::Center({x0 + step * static_cast<float>(i), 0}, {150, 150}), bg);
        back->raycastTarget = false;
        engine::Image* icon = engine::UiFactory::AddImage(
            back->gameObject(), "Icon", engine::UiPlacement::Center({0, 0}, {120, 120}), c.characterImage);
        icon->raycastTarget = false;
        engine::Image* x = engine::UiFactory::AddImage(back->gameObject(), "XMark",
                                                       engine::UiPlacement::Center({0, 0}, {130, 130}),
                                                       "icon_close", engine::Color(1, 0.15f, 0.15f, 1));
        x->raycastTarget = false;
        // The cross starts hidden and waits for MarkEnemyAsDead.
        x->gameObject()->SetActive(false);
        activeIcons.push_back({back->gameObject(), icon, x});
    }
}

void EnemyUITracker::MarkEnemyAsDead(int index) {
    if (index < 0 || index >= static_cast<int>(activeIcons.size())) return;
    if (auto& x = activeIcons[static_cast<size_t>(index)].xMarkImage) x->gameObject()->SetActive(true);
}

}  // namespace TobiRK::Minigame::BrainRot
