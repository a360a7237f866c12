#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Engine;
class Image;
}  // namespace engine

class TutDoreMi3D;

namespace TobiRK::Minigame::DoReMi {

class DoReMiModeChooser;
class DoReMiThemeChooser;

// The screens both DoReMi runners build alike, each hidden under the canvas until its runner opens it.
namespace DoReMiScreens {

// The numbered theme pictures, "DoReMi_Theme" and the theme's number, in the theme's pillar colour.
std::string ThemePicture(size_t theme);
void RegisterThemePictures(engine::Engine& engine);

// A label that takes no taps, in the given colour.
engine::Text* Label(engine::SceneObject* parent, const std::string& name, const engine::UiPlacement& at,
                    const std::string& text, int size, engine::Color color = engine::Color::white());
// A full-screen panel over a shade.
engine::SceneObject* Panel(engine::SceneObject* canvas, const std::string& name, engine::Color shade);

// The mode chooser ("UIChooseModeDoReMi"): the title, the voice, tap-hold and karaoke buttons with
// karaoke's video badge, and the warning shown when the microphone is refused.
void FillModeChooser(engine::SceneObject* root, DoReMiModeChooser* chooser);
template <typename Chooser>
Chooser* ModeChooser(engine::SceneObject* canvas, engine::Color shade) {
    engine::SceneObject* root = Panel(canvas, "UIChooseModeDoReMi", shade);
    auto* chooser = root->AddComponent<Chooser>();
    FillModeChooser(root, chooser);
    return chooser;
}

// The tap-hold tutorial ("TutDoreMi"): the shaking ball on its stage, the pressed and lifted fingers, the
// touch effect and the line over them; the runner adds its own buttons and hides it.
void FillTutorial(engine::SceneObject* root, TutDoreMi3D* tut, const std::string& ballSprite);
template <typename Tutorial>
Tutorial* TutorialPanel(engine::SceneObject* canvas, const std::string& ballSprite) {
    engine::SceneObject* root = Panel(canvas, "TutDoreMi", engine::Color(0.05f, 0.05f, 0.15f, 0.85f));
    auto* tut = root->AddComponent<Tutorial>();
    FillTutorial(root, tut, ballSprite);
    return tut;
}

// The theme chooser's panel ("UIChooseSkinDoReMi") with its title; the runner adds the chooser and its
// offers.
engine::SceneObject* ThemeChooserPanel(engine::SceneObject* canvas, engine::Color shade);
// One theme offer: a button showing a theme picture, with a video badge when `badge` is given.
engine::Button* ThemeOffer(engine::SceneObject* root, const std::string& name, float x,
                           engine::Ref<engine::Image>& image, engine::Ref<engine::SceneObject>* badge);
// The "NO THANKS" button at a height, and the chooser's pictures of every theme.
void FinishThemeChooser(engine::SceneObject* root, DoReMiThemeChooser* chooser, float closeY);

}  // namespace DoReMiScreens

}  // namespace TobiRK::Minigame::DoReMi
