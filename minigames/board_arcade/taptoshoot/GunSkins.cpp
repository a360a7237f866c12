#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/GunSkin.h"
#include "minigames/board_arcade/taptoshoot/SkinButton.h"
#include "minigames/board_arcade/taptoshoot/SkinManager.h"

namespace TapToShoot::SamoLD {

void GunSkin::Start() {
    GameManager* gm = GameManager::instance.get();
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!gm || !renderer || skin.empty()) return;
    int index = gm->gunSkinCurrent >= 0 && gm->gunSkinCurrent < static_cast<int>(skin.size())
                    ? gm->gunSkinCurrent
                    : 0;
    renderer->sprite = engine::SpriteLibrary::Of(engine()).Get(skin[static_cast<size_t>(index)]);
}

void SkinButton::Awake() {
    manager_ = GetComponentInParent<SkinManager>();
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
    if (button) {
        engine::Ref<SkinButton> self(this);
        button->onClick.AddListener([self] {
            if (SkinButton* b = self.get()) b->SelectSkin();
        });
    }
}

void SkinButton::Start() {
    if (textLevelUnlockSkin) textLevelUnlockSkin->setText("LEVEL " + std::to_string(levelUnlockSkin));
}

bool SkinButton::IsLocked() const {
    GameManager* gm = GameManager::instance.get();
    return gm && gm->fakeLevelCurrent < levelUnlockSkin;
}

void SkinButton::OnEnable() {
    bool locked = IsLocked();
    if (button) button->setInteractable(!locked);
    if (lockSkin) lockSkin->SetActive(locked);
    if (image) image->color = locked ? engine::Color(0, 0, 0, 1) : engine::Color::white();
}

void SkinButton::SelectSkin() {
    if (activeSkin) activeSkin->SetActive(true);
    if (SkinManager* m = manager_.get()) m->SelectSkin(this);
}

void SkinButton::UnSelectSkin() {
    if (activeSkin) activeSkin->SetActive(false);
}

void SkinManager::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    int current = gm ? gm->gunSkinCurrent : 0;
    if (current >= 0 && current < static_cast<int>(skinButtons.size()))
        if (SkinButton* b = skinButtons[static_cast<size_t>(current)].get()) b->SelectSkin();
}

void SkinManager::SelectSkin(SkinButton* button) {
    for (size_t i = 0; i < skinButtons.size(); ++i) {
        SkinButton* b = skinButtons[i].get();
        if (!b) continue;
        if (b != button) {
            b->UnSelectSkin();
            continue;
        }
        if (skinType == SkinType::Gun)
            if (GameManager* gm = GameManager::instance.get()) gm->gunSkinCurrent = static_cast<int>(i);
    }
}

}  // namespace TapToShoot::SamoLD
