#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace Pelican {
class UIChooseItem;
}
class MenuPopup;
class UIChooseSkinAll;
class UIGameWin;
class UILeftMove;

namespace TobiRK::Minigame::DoReMi {

class MapDoReMi;
class MapRandom;
class SkinMap;
class SquereMovement;
class UIBarFill;

// The 2D musical runner: the voice mode on a side-scrolling map, with a start menu that asks for the
// microphone, a row of ball looks, map skins from level 1 on and a progress bar. Its level is the 3D
// voice mode's.
class DoReMiManager : public engine::Component {
public:
    using MapTemplate = std::function<SkinMap*(engine::Transform* parent)>;

    static engine::Ref<DoReMiManager> Ins;

    int GameState = 0;  // 0 waiting, 1 running, 2 won
    engine::Ref<SquereMovement> squereMove;
    engine::Ref<UILeftMove> uILeftMove;
    engine::Ref<Pelican::UIChooseItem> uIChooseItem;
    engine::Ref<UIBarFill> uIBarFill;
    engine::Ref<UIChooseSkinAll> UIChooseSkinDoReMi;
    engine::Ref<MapDoReMi> mapDoReMi;
    engine::Ref<engine::SceneObject> objTapToPlay, objTutTap, objPowerVoice;
    engine::Ref<UIGameWin> uIWin;
    engine::Ref<MenuPopup> uIMenu;
    bool isInGame = false;
    bool isFisrtOpen = false;
    bool isMapRandom = false;
    std::vector<MapTemplate> objMap;
    engine::Ref<SkinMap> objMapNow;
    engine::Ref<MapRandom> mapRandom;
    engine::Ref<engine::SceneObject> mapRoot;  // the map mover's object
    // Ball looks of the item row, by index.
    std::vector<std::string> ballSprites;
    engine::Ref<engine::Text> txtLevelNum, txtToPlay;
    bool isChooseMap = false;
    engine::Ref<engine::Text> textWarning;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void WinGame();
    int GetLevel();
    void SetLevel(int level);
    std::string Label() const;
    // The voice set-up: level title, map or random layout, progress bar, the skin chooser from level 1 on,
    // and the level-start event.
    void InitVoice();

private:
    void OnMapSkinChosen();
    void OnSkinChooserClosed();
    void ChangeBall();
    bool MicMissing();
    engine::Routine WinRoutine();
};

}  // namespace TobiRK::Minigame::DoReMi
