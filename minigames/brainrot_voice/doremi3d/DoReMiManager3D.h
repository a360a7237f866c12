#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class MapRandom3D;
class SkinManager3D;
class SkinMap3D;
class SquereMovement3D;
class TutDoreMi3D;
class UIChooseModeDoReMi3D;
class UIChooseSkinDoReMi3D;
class UIGameWin;

// The 3D musical runner: three modes in one scene (voice, tap-hold, karaoke), each with its own level.
// The map scrolls towards the ball; walls set the singing height, obstacles knock the ball back, and the
// finish wins. There is no way to lose.
class DoReMiManager3D : public engine::Component {
public:
    enum class TypeLevelDoReMi { SING_NORMAL = 0, TAP_HOLD = 1, KARAOKE = 2 };
    using MapTemplate = std::function<SkinMap3D*(engine::Transform* parent)>;

    static engine::Ref<DoReMiManager3D> Ins;

    int GameState = 0;  // 0 waiting for the start input, 1 running, 2 paused by the tutorial panel
    engine::Ref<SquereMovement3D> squereMove;
    engine::Ref<SkinManager3D> skinManager;
    engine::Ref<UIChooseSkinDoReMi3D> UIChooseSkinDoReMi;
    engine::Ref<engine::Button> btnOpenTut, btnCloseTut, btnBackChoose, btnCamera;
    engine::Ref<engine::SceneObject> objTapToPlay;
    engine::Ref<engine::SceneObject> objPowerBar;
    engine::Ref<engine::SceneObject> objTutTap;
    engine::Ref<engine::SceneObject> objPowerVoice, objPowerTap;
    engine::Ref<UIGameWin> uIWin;
    engine::Ref<TutDoreMi3D> objTut;
    bool isInGame = false;
    bool isFisrtOpen = false;
    bool isInChooseMode = false;
    bool isMapRandom = false;
    std::vector<MapTemplate> objMap;
    std::vector<MapTemplate> objMapKaraoke;
    engine::Ref<SkinMap3D> objMapNow;
    engine::Ref<MapRandom3D> mapRandom;
    engine::Ref<UIChooseModeDoReMi3D> UIChooseModeDoReMi;
    std::vector<engine::Ref<engine::SceneObject>> listObjPlayInGame;
    TypeLevelDoReMi typeLevelDoReMi = TypeLevelDoReMi::SING_NORMAL;
    int numRd = 0;
    engine::Ref<engine::Text> txtLevelNum, txtToPlay;
    engine::Ref<engine::SceneObject> mapRoot;  // the map mover's object: map copies go under it
    engine::TweenHandle doRotateBall;
    engine::Ref<engine::Text> textWarning;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitVoice();
    void InitTapTap();
    void InitKaraoke();
    void WinGame();
    void OpenTut(bool withClick);
    void OnClickBtnOpenTut() { OpenTut(true); }
    void OnClickBtnCloseTut();
    void OnClickBtnBackChoose();
    void ChangeChristmas(bool shown);
    void ActiveObjInGame(bool shown);
    // Shows the mode chooser (launch without a preset mode, back button, a mode that cannot start).
    void OpenChooseMode();

    int GetLevelNormalVoice();
    int GetLevelNormal();
    int GetLevelKaraoke();
    void SetLevelNormalVoice(int level);
    void SetLevelNormal(int level);
    void SetLevelKaraoke(int level);

    // The running mode's stored level and its analytics label ("{0}_voice", "{0}_tap", "{0}_karaoke").
    int LevelOfMode();
    std::string LabelOfMode() const;

private:
    bool InitMode(TypeLevelDoReMi mode);
    void StartCheck();
    engine::Routine WinRoutine();
    bool MicMissing() const;
    void ShowInGameBar(bool shown);
    bool winning_ = false;
};
