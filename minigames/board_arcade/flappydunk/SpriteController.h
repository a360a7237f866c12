#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine
class UIChooseSkinAll;

namespace FlappyDunk::SamoLD {

// The main sprite of a course piece or of the ball, with the extra sprites that follow its colour and
// visibility. On the ball it also offers the skin chooser before a run.
class SpriteController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> SR;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    // Ball only: the ball skins, the shared chooser and the in-game interface it hides while choosing.
    std::vector<std::string> ballSpriteList;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<engine::SceneObject> gameplayUI;

    static constexpr float kLobbyDelay = 0.5f;

    void Start() override;

    // Copies the colour and the visibility of SR to every extra sprite.
    void SetSpriteComponent();
    void SetAlpha(float alpha);
    void ChangeSkinBall();
    void ChangeSkinBall(int num);
    void NoThank();
    void TurnOnLobby();
};

}  // namespace FlappyDunk::SamoLD
