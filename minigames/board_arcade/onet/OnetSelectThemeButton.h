/*
 * Declares a theme button whose owner fills in the public fields and then calls SetUp with the
 * theme's index.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Onet {

class TileSpawner;

// One theme button of the chooser: yellow while chosen, white otherwise.
class OnetSelectThemeButton : public engine::Component {
public:
    static inline const engine::Color kChosen{1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f};

    int themeType = 0;
    engine::Ref<engine::Button> chooseThemeButton;
    engine::Ref<engine::Image> backGround;
    engine::Ref<TileSpawner> tileSpawner;
    // Chooses ApplyTheme over SetTheme in SelectTheme, along with the classic analytics prefix.
    bool classic = false;
    bool isPlaySound = true;

    void SetUp(int themeIndex);
    void SelectTheme();
    void ResetChosen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token token_ = 0;
    // Set once the click listener is attached, so that later SetUp calls do not add another.
    bool wired_ = false;
};

}  // namespace Onet
