#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
class Image;
class SceneObject;
class Text;
class Button;
}  // namespace engine
class LevelControl;
class SoundAll;
class UIGameWin;
class UILoseNormal;
class UIChooseSkinAll;

namespace TobiRK::SaveDoge {

class BeeMove;
class MapSaveDoge;
class UiGameplay;
struct LevelSaveDogeData;

// Runs one level: picks the map by the stored level, starts the countdown once the line is drawn, wins
// when no dog was hurt for `timeLimit` seconds, loses on the first hurt dog.
class SaveDogeManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "level_save_doge";
    static SaveDogeManager* Ins;

    engine::Ref<LevelControl> levelControl;
    const LevelSaveDogeData* levelData = nullptr;  // the authored data when none is set
    engine::Ref<UiGameplay> uiGameplay;
    // Builds the map of a template index under the given parent.
    MapSaveDoge* (*buildMap)(engine::SceneObject* parent, int index) = nullptr;
    int mapCount = 0;
    engine::Ref<MapSaveDoge> mapSaveDogeNow;
    engine::Ref<UIGameWin> uIWin;
    engine::Ref<UILoseNormal> uILose;
    engine::Ref<engine::Image> imgDisLine;
    engine::Ref<engine::Text> textTimeSave;
    engine::Ref<engine::SceneObject> objLevelFirst;
    engine::Ref<engine::SceneObject> objUiGameplay;
    engine::Ref<engine::Button> btnTutVideo;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    // The choosable characters' looks; the dogs of the first level wear the first.
    std::vector<engine::Color> skeletonsCharacter;
    engine::Ref<SoundAll> soundAll;  // 0 hurt, 1 lava, 2 poison, 3 bee dies, 4 win
    // Effect templates: a bee's end, a dog's end in lava and in anything else.
    static constexpr const char* kFxDeadBee = "SaveDoge/FxDeadBee";
    static constexpr const char* kFxDeadLava = "SaveDoge/FxDeadLava";
    static constexpr const char* kFxDeadPoison = "SaveDoge/FxDeadPoison";
    std::string fxDeadBee = kFxDeadBee;
    std::string fxDeadLava = kFxDeadLava;
    std::string fxDeadPoison = kFxDeadPoison;
    static constexpr float kFxSeconds = 1.5f;
    std::vector<engine::Ref<BeeMove>> listBeeMove;
    bool isGameOver = false, isStopBee = false, isWin = false, isDefending = false;
    float timeLimit = 8.9f;
    int level = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool CanDraw() const;
    void OnLineDone();
    void GameLose();
    void GameWin();
    void Vibrate(int ms);
    // Dresses every dog of the map as character `num`; an unknown index is ignored.
    void ChangeAnimal(int num);
    void OnClickBtnTutVideo();
    // A burst where a bee ends.
    void CreateFxDeadBee(engine::Transform* at);
    // A dog's end in a trap: the theme's burst at twice its size, with its sound.
    void CreateFxDeadActor(engine::Transform* at);
    static constexpr const char* kHintPlacement = "video_save_doge_hint";

private:
    engine::SceneObject* SpawnFx(const std::string& name, engine::Transform* at, float scale);
    engine::Routine LoseRoutine();
    engine::Routine WinRoutine();
};

}  // namespace TobiRK::SaveDoge
