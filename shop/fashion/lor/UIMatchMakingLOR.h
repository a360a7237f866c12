#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class SceneObject;
class TweenAnimation;
}  // namespace engine

namespace Pelican::LeftOrRight {

class UICharacterInfo;

// The mock search for an opponent: a few random looks under a hidden name, then a female opponent, and
// the versus view before the choice screen.
class UIMatchMakingLOR : public UICanvas {
public:
    engine::SceneObject* bgMatchMatchMaking = nullptr;
    engine::Button* btnStart = nullptr;
    std::vector<engine::SceneObject*> findMatchContent;
    UICharacterInfo* playerInfoFindMatch = nullptr;
    UICharacterInfo* opponentInfoFindMatch = nullptr;
    // The entrances of the search view and of the versus view: each plays forward when its view comes and
    // backwards when it goes.
    std::vector<engine::TweenAnimation*> findMatchAnims;
    std::vector<engine::SceneObject*> startMatchContent;
    UICharacterInfo* playerInfoStartMatch = nullptr;
    UICharacterInfo* opponentInfoStartMatch = nullptr;
    std::vector<engine::TweenAnimation*> startMatchAnims;
    UICanvas* choiceScreen = nullptr;

    // The shakes of the last search (names shown on the opponent card, in order).
    const std::vector<std::string>& SearchNames() const { return searchNames_; }

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void Setup();
    void OnClickStart();
    static void SetOnOffContent(const std::vector<engine::SceneObject*>& objects, bool on);
    static void PlayAnims(const std::vector<engine::TweenAnimation*>& anims, bool forward);

private:
    engine::Routine SearchRoutine();
    engine::Routine StartRoutine();
    engine::RoutineHandle search_;
    std::vector<std::string> searchNames_;
};

}  // namespace Pelican::LeftOrRight
