#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/TypeSkin.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

// How one skin is drawn: its world body or its UI body, and the animator its movement drives.
struct SkinInfo {
    bool isGraphic = false;
    engine::Ref<engine::SceneObject> skeletonMecanim;
    engine::Ref<engine::SceneObject> skeletonGraphic;
    std::string runtimeAnimator;
};

// Shows a chicken skin on one chicken (the platformer's, a chooser's or a shop's preview): shows the skin's
// body, puts the catalogue's look on it and announces the skin's animator; it also shows or hides the
// decorations of a special theme.
class PlayerSkinChanger : public engine::Component {
public:
    bool isGraphic = false;
    engine::Ref<engine::SceneObject> skeletonGraphic;
    engine::Ref<engine::SceneObject> skeletonMecanim;
    const D_SkinInfoScreamChicken* dataSkin = nullptr;
    std::map<TypeSkin, SkinInfo> dictSkinInfos;
    std::map<TypeTheme, std::vector<engine::Ref<engine::SceneObject>>> dictThemeDecor;
    TypeSkin typeSkin = TypeSkin::ORIGINAL;
    std::function<void(const std::string&)> OnSkinChanged;
    // The theme the platformer treats as special (the helicap hides its decorations).
    TypeTheme specialTheme = TypeTheme::NORMAL;
    // The skeletal skin now set, by name (what the skeleton would show).
    std::string currentSkinName;

    void ChangeSkin(TypeSkin skin);
    void ChangeSkin(TypeSkin skin, const SkinInfo& info);
    engine::SceneObject* GetSkeleton() const;
    void ToggleSpecialTheme(TypeTheme theme);
    void ToggleOffTheme();
    // The catalogue icon of the shown skin, or empty.
    std::string GetCurrentSkinSprite() const;
    // Fills dictSkinInfos with every catalogue skin drawn on one body.
    void UseBodyForAll(engine::SceneObject* body, bool graphic);

private:
    void ShowLook(engine::SceneObject* body, TypeSkin skin);
};

}  // namespace Quillo::Minigame::HoriEndless
