#pragma once

#include <functional>

#include "core/ui/UICanvas.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Pelican::LeftOrRight {

// The mode lobby over the fashion main screen: dress-up (the wardrobe) or the battle.
class UILobbyLOR : public UICanvas {
public:
    enum class TypeModeFashion { DressUp = 0, Battle = 1 };
    static constexpr const char* KEY_TUT_DRESSUP = "FashionMagic_TutDressUp";
    static constexpr const char* KEY_TUT_BATTLE = "FashionMagic_TutBattle";

    engine::Button* btnBattle = nullptr;
    engine::Button* btnDressUp = nullptr;
    engine::SceneObject* objTutBattle = nullptr;
    engine::SceneObject* objTutDressUp = nullptr;
    UICanvas* mainFashion = nullptr;
    UICanvas* matchMaking = nullptr;
    // Opens the wardrobe shop, when the scene has one.
    std::function<void()> openWardrobe;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void OnClickDressUp();
    void OnClickBattle();
};

}  // namespace Pelican::LeftOrRight
