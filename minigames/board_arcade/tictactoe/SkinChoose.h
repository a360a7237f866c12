#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace TicTacToe::SamoLD {

// One skin cell of the skin popup; choosing it gives its side's pieces its sprite.
class SkinChoose : public engine::Component {
public:
    enum class SkinType : int { X = 0, O = 1 };

    SkinType type = SkinType::X;
    engine::Ref<engine::Image> skinX;
    engine::Ref<engine::Image> skinO;
    engine::Ref<engine::Button> choiceButton;
    engine::Ref<engine::Image> backGround;
    engine::Ref<engine::SceneObject> frameSelected;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChooseSkin();
    bool IsMarked() const { return marked_; }

private:
    engine::Image* SkinImage() const;
    void Mark(bool marked);

    int subscription_ = 0;
    bool marked_ = false;
};

}  // namespace TicTacToe::SamoLD
