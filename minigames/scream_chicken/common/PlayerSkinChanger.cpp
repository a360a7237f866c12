/*
 * Switches a chicken's skin by hiding the old body, showing the new one and putting the catalogue
 * icon on it. The one-argument ChangeSkin looks the skin up in dictSkinInfos and passes its entry
 * to the overload, which does the drawing and the callback. dictSkinInfos has to be filled first,
 * for instance by UseBodyForAll, which itself needs dataSkin.
 */
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quillo::Minigame::HoriEndless {

engine::SceneObject* PlayerSkinChanger::GetSkeleton() const {
    return isGraphic ? skeletonGraphic.get() : skeletonMecanim.get();
}

void PlayerSkinChanger::ChangeSkin(TypeSkin skin) {
    auto shown = dictSkinInfos.find(typeSkin);
    if (shown != dictSkinInfos.end()) {
        engine::SceneObject* body =
            isGraphic ? shown->second.skeletonGraphic.get() : shown->second.skeletonMecanim.get();
        // Hiding comes before showing because both skins may share one body; the other way round,
        // that body would end up hidden.
        if (body) body->SetActive(false);
    }
    auto next = dictSkinInfos.find(skin);
    if (next == dictSkinInfos.end()) {
        engine::Log::Warning(
            std::string("[PlayerSkinChanger] dictSkinInfos does not contain key ").append(ToString(skin)));
        return;
    }
    SkinInfo info = next->second;
    ChangeSkin(skin, info);
    // Set only after the overload returns, so during OnSkinChanged typeSkin still names the
    // previous skin. Calling the overload directly leaves it unchanged.
    typeSkin = skin;
}

void PlayerSkinChanger::ChangeSkin(TypeSkin skin, const SkinInfo& info) {
    // The entry's isGraphic picks which reference is replaced, while the component's own flag
    // picks the body shown below; UseBodyForAll sets both alike.
    if (info.isGraphic)
        skeletonGraphic = info.skeletonGraphic;
    else
        skeletonMecanim = info.skeletonMecanim;
    engine::SceneObject* shown = isGraphic ? info.skeletonGraphic.get() : info.skeletonMecanim.get();
    if (shown) shown->SetActive(true);
    if (engine::SceneObject* skeleton = GetSkeleton()) {
        if (dataSkin && dataSkin->dictSkinInfo.count(skin)) {
            currentSkinName = dataSkin->dictSkinInfo.at(skin).skinName;
            ShowLook(skeleton, skin);
        } else {
            engine::Log::Warning(
                std::string("[PlayerSkinChanger] dataSkin.dictSkinInfo does not contain key ")
                    .append(ToString(skin)));
        }
    }
    if (OnSkinChanged) OnSkinChanged(info.runtimeAnimator);
}

// Needs dataSkin to be set, which the caller checks. A world body takes the icon through its
// SpriteRenderer, a UI body through its Image.
void PlayerSkinChanger::ShowLook(engine::SceneObject* body, TypeSkin skin) {
    std::string icon = dataSkin->IconOf(skin);
    if (auto* renderer = body->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = engine::SpriteLibrary::Load(icon);
    if (auto* image = body->GetComponent<engine::Image>())
        image->setSprite(engine::SpriteLibrary::Load(icon));
}

// Shows the decorations of the theme passed in but does not store it; ToggleOffTheme goes by
// specialTheme, so that has to name the same theme to hide them again.
void PlayerSkinChanger::ToggleSpecialTheme(TypeTheme theme) {
    auto it = dictThemeDecor.find(theme);
    if (it == dictThemeDecor.end()) {
        engine::Log::Error(std::string(ToString(theme)).append(" DO NOT HAVE SPECIAL THEME ITEMS"));
        return;
    }
    for (auto& decor : it->second)
        if (decor) decor->SetActive(true);
}

void PlayerSkinChanger::ToggleOffTheme() {
    auto it = dictThemeDecor.find(specialTheme);
    if (it == dictThemeDecor.end()) {
        engine::Log::Error(std::string(ToString(specialTheme)).append(" DO NOT HAVE SPECIAL THEME ITEMS"));
        return;
    }
    for (auto& decor : it->second)
        if (decor) decor->SetActive(false);
}

std::string PlayerSkinChanger::GetCurrentSkinSprite() const {
    return dataSkin ? dataSkin->IconOf(typeSkin) : std::string();
}

// Existing entries for catalogue skins are overwritten. Without dataSkin only isGraphic changes.
void PlayerSkinChanger::UseBodyForAll(engine::SceneObject* body, bool graphic) {
    isGraphic = graphic;
    if (!dataSkin) return;
    for (const auto& [skin, raw] : dataSkin->dictSkinInfo) {
        SkinInfo info;
        info.isGraphic = graphic;
        (graphic ? info.skeletonGraphic : info.skeletonMecanim) = body;
        info.runtimeAnimator = std::string("chicken_").append(raw.skinName);
        dictSkinInfos[skin] = info;
    }
}

}  // namespace Quillo::Minigame::HoriEndless
