/*
 * Declares the meeting point of the dress-cutting pieces. List pages start a level through
 * SpawnLevel, a tap on the play area reaches StartCut, the scissors report the end of their
 * sideways move through Endgame, and the back button returns through BackUIChoose. The scene
 * builder fills the references after adding the component.
 */
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MissionTime;
class SoundAll;
class UIGameWin;
class UILoseNormal;
namespace engine {
class SceneObject;
class Text;
class TweenAnimation;
}  // namespace engine
namespace Pelican {
class ScrollerControllerCustom;
}  // namespace Pelican

namespace TobiRK::Minigame::CutDress {

class CutDressLevel;
class CutDressProgress;
class UICutDress;
struct CutDressLevelItemDB;

// The dress-cutting game: the level list, one level at a time with its countdown, the tap that cuts, the
// score and the end screens.
class CutDressManager : public engine::Component {
public:
    static CutDressManager* Ins();

    // While false, a list page sets its icon's height from the level's isMoveUp.
    bool isChibi = false;
    engine::Ref<CutDressLevel> cutDressLevelNow;
    engine::Ref<engine::SceneObject> scissorObject;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UILoseNormal> uILoseNormal;
    engine::Ref<UICutDress> uiCutDress;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<engine::TweenAnimation> tweenUIMoveUp;  // played before the win screen
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::SceneObject> objAll1;
    engine::Ref<engine::SceneObject> objAll2;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::SceneObject> objChooseLevel;
    engine::Ref<engine::SceneObject> objBanner;
    engine::Ref<engine::Text> txtScore;
    bool isCutDone = false;
    bool isGameDone = false;
    // Not owned: the registered level table must outlive this component.
    const CutDressLevelItemDB* itemDB = nullptr;
    engine::Ref<CutDressProgress> cutDressProgress;
    engine::Ref<Pelican::ScrollerControllerCustom> scrollerControllerCustom;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnLevel(int index);
    void StartCut();
    void CheckLayer();
    void Endgame();
    void WinGame();
    void LoseGame();
    void LoseTimeEvent();
    void LoseGameEvent();
    void BackUIChoose();
    // Bounds the list pages' lookups: with 10 levels, indexes 0 to 9 are read from the table.
    int LevelCount() const;

private:
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
    bool Decided() const;
};

}  // namespace TobiRK::Minigame::CutDress
