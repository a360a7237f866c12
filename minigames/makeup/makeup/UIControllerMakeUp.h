/*
 * Gathers the make-up scene's screens in one component, so other code can fetch it and reach a
 * screen through it, testing each reference first. The screen types are only declared here, so
 * calling into one needs its own header too.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIGameWin;
namespace engine {
class SpriteRenderer;
}
namespace Pelican {
class UITut;
}

namespace TobiRK::Minigame::MakeUpASMR {

class UIConversation;
class UIEnd;
class UIGameplay;
class UIInGame;
class UILevelMakeUp;
class UIUpgrade;

// The make-up scene's screens.
class UIControllerMakeUp : public engine::Component {
public:
    engine::Ref<UILevelMakeUp> uiLevelMakeUp;
    engine::Ref<UIGameplay> uiGameplay;
    engine::Ref<UIConversation> uiConversation;
    engine::Ref<UIEnd> uiEnd;
    engine::Ref<UIInGame> uiInGame;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<Pelican::UITut> uiTut;
    engine::Ref<UIUpgrade> uiUpgrade;
    engine::Ref<engine::SpriteRenderer> imgBG;

    void ResetUIInGame();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
