#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/one_stroke/OneLineTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace OnelineGame {

class GridView;

// A game of the game list: logo, name and the levels won of all its packs.
class GameSelectButton : public engine::Component {
public:
    engine::Ref<engine::Image> iGameLogo;
    engine::Ref<engine::Text> tGameName;
    engine::Ref<engine::Image> iProgress;
    engine::Ref<engine::Text> tLevelPassed;
    int totalLevel = 0;
    DataSaveModule dataSave;

    int id() const { return _id; }
    // Also shows the catalogue entry of that index.
    void setId(int value);
    const GameTypeModule& gameType() const { return _gameType; }
    void setGameType(const GameTypeModule& value);
    void OnClick();

    void OnEnable() override;

private:
    int _id = 0;
    GameTypeModule _gameType;
};

// The game list; entering the puzzle passes through it to the pack list of its first button's game.
class GW_GAME_SELECT : public engine::Component {
public:
    static GW_GAME_SELECT* instance;
    bool canClickButtonGameType = true;
    std::vector<engine::Ref<GameSelectButton>> listGameSelectButtons;
    int maxID = 6;

    void GoToLevelPacksSelect();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// A pack of the pack list: its name and how much of it is won.
class LevelPackItem : public engine::Component {
public:
    engine::Ref<engine::Text> tPackName;
    engine::Ref<engine::Text> tPercentCompleted;
    engine::Ref<engine::Image> iProgress;
    int id = 0;

    const LevelPackModule& levelPack() const { return _levelPack; }
    void setLevelPack(const LevelPackModule& value);
    void GotoSelectLevel();
    void OpenPlayLevel();
    // The percentage text of `won` of `count` levels, rounded half to even.
    static std::string PercentText(int won, int count);

private:
    LevelPackModule _levelPack;
};

class GW_LEVEL_PACK_SELECT : public engine::Component {
public:
    std::vector<engine::Ref<LevelPackItem>> listLevelPackItem;

    void BackToGameSelect();

    void OnEnable() override;
    void OnDisable() override;
};

// A level of the level list.
class SelectLevelButton : public engine::Component {
public:
    engine::Ref<engine::Image> iSurface;
    engine::Ref<engine::Image> iDark;
    engine::Ref<engine::Text> tLevel;

    int level() const { return _level; }
    void setLevel(int value);
    bool passed() const { return _passed; }
    void setPassed(bool value);
    // The show and hide tweens (scale up from nothing, scale down to nothing).
    void PlayShow(float delay);
    void PlayHide();
    void OnClick();

    void OnEnable() override;

private:
    int _level = 0;
    bool _passed = false;
};

// The level list of the current pack, reached from the play window; any listed level can be started.
class GW_LEVEL_SELECT : public engine::Component {
public:
    static GW_LEVEL_SELECT* instance;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<GridView> gridView;
    std::vector<engine::Ref<SelectLevelButton>> listLevelButton;
    engine::Color normalColor;
    engine::Color passedColor;
    std::vector<int> listLevelPassed;

    void GotoSelectLevelPack();
    void HideAllLevelTween();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace OnelineGame
