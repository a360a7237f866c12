/*
 * Carries the chosen gun from the menu into the level by way of GameManager's gunSkinCurrent. A
 * chosen button hands itself to its SkinManager, which stores the button's position in the list.
 * GunSkin reads that number once, in Start, so a gun that has already started keeps its sprite
 * when the choice changes.
 */
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/GunSkin.h"
#include "minigames/board_arcade/taptoshoot/SkinButton.h"
#include "minigames/board_arcade/taptoshoot/SkinManager.h"

namespace TapToShoot::SamoLD {

void GunSkin::Start() {
    GameManager* gm = GameManager::instance.get();
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!gm || !renderer || skin.empty()) return;
    // An index outside the list falls back to the first skin: with four skins, both 4 and -1 give
    // 0.
    int index = gm->gunSkinCurrent >= 0 && gm->gunSkinCurrent < static_cast<int>(skin.size())
                    ? gm->gunSkinCurrent
                    : 0;
    renderer->sprite = engine::SpriteLibrary::Of(engine()).Get(skin[static_cast<size_t>(index)]);
}

void SkinButton::Awake() {
    manager_ = GetComponentInParent<SkinManager>();
    UnlockSkinButton::Awake();
}

int SkinButton::Progress() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->fakeLevelCurrent : 0;
}

void SkinButton::Chosen() {
    // The chooser may mark a button before the button has woken.
    if (!manager_) manager_ = GetComponentInParent<SkinManager>();
    if (SkinManager* m = manager_.get()) m->SelectSkin(this);
}

void SkinManager::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    int current = gm ? gm->gunSkinCurrent : 0;
    if (current >= 0 && current < static_cast<int>(skinButtons.size()))
        if (SkinButton* b = skinButtons[static_cast<size_t>(current)].get()) b->SelectSkin();
}

void SkinManager::SelectSkin(SkinButton* button) {
    int at = BoardArcade::SelectOnly(skinButtons, button);
    // A negative result leaves the stored choice as it was, so gunSkinCurrent takes only list
    // positions from here.
    if (at < 0 || skinType != SkinType::Gun) return;
    if (GameManager* gm = GameManager::instance.get()) gm->gunSkinCurrent = at;
}

}  // namespace TapToShoot::SamoLD
