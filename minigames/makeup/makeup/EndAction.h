#pragma once

#include <string>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::MakeUpASMR {

// The close of a make-up level: the finished look, the style upgrade (the first one ever free), then the
// photo screen whose camera button wins the level, once.
class EndAction : public ActionBase {
public:
    bool hasUpgradeStep = true;
    bool isNotZoomCam = false;
    engine::Ref<engine::SceneObject> objMain;
    engine::Ref<engine::SceneObject> objFirst;
    std::string bgFirst;
    engine::Ref<engine::SceneObject> objSecond;
    std::string bgSecond;
    engine::Ref<engine::SceneObject> fxStar;

    void Enter() override;
    void OpenUpgradeUI();
    void ChangeSecond();
    void ShowCam();
    void GoWin();
    bool HasWon() const { return won_; }

private:
    void SetBackground(const std::string& sprite);
    bool won_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
