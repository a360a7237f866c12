#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace OnelineGame {

// The element an entry of a colour mode colours.
enum class GameElementColorType {
    TOP_BAR = 0,
    BOTTOM_BAR = 1,
    BACKGROUND = 2,
    MENU_USER_LEVEL_BG = 3,
    MENU_USER_LEVEL_VALUE = 4,
    TITLE_TEXT = 5,
    SELECT_PACK_GAME_NAME = 6,
    BEGINNER_COLOR = 7,
    MEDIUM_COLOR = 8,
    EXPERT_COLOR = 9,
    MASTER_COLOR = 10,
    LEVEL_BUTTON = 11,
    GP_USER_LEVEL_BG = 12,
    GP_USER_LEVEL_VALUE = 13,
    GP_BACK_BUTTON = 14,
    GP_GAME_NAME = 15,
    GP_GAME_PACK_LEVEL = 16,
    GP_CELL = 17,
    GP_BOTTOM_BUTTON_1 = 18,
    GP_BOTTOM_BUTTON_2 = 19,
    COLOR_1 = 20,
    COLOR_2 = 21,
    COLOR_3 = 22,
    COLOR_4 = 23,
    COLOR_5 = 24,
};

struct GameElementColorModule {
    GameElementColorType type = GameElementColorType::BACKGROUND;
    engine::Color color;
};

struct GameElementColorModeDefine {
    std::string colorModeName;
    std::vector<GameElementColorModule> listColorModule;
};

// A record of GameColorDefine: the whole palette of one colour mode; the level list reads the two level
// button colours.
struct GameColorModule {
    std::string name;
    int id = 0;
    engine::Color backgroundColor;
    engine::Color topBarColor;
    engine::Color bottomBarColor;
    engine::Color adsAreaColor;
    engine::Color levelButtonNormal;
    engine::Color levelButtonPassed;
    engine::Color userLevelBgColor;
    engine::Color userLevelValueColor;
    engine::Color backButtonColor;
    engine::Color gameNameColor;
    engine::Color gameLevelPackColor;
    engine::Color cellColor;
    engine::Color listBlockColor;
    engine::Color gameplayMenuButtonColor;
    engine::Color gameplayMenuButtonColor2;
};

struct GameColorDefine {
    std::vector<GameColorModule> ListGameColors;
};

// The authored colour modes (a light and a dark one) and the level-button records.
std::vector<GameElementColorModeDefine> DefaultColorModes();
GameColorDefine DefaultGameColorDefine();

// Holds the colour modes, answers the colour of an element and tells its subscribers when the player
// switches to the next mode.
class GameColorManager : public engine::Component {
public:
    static GameColorManager* instance;

    std::vector<GameElementColorModeDefine> listColorModeDefine;
    int colorModeID = 0;  // the starting mode, then the current one
    engine::Ref<engine::Camera> mainCamera;
    engine::Event<> onColorChange;

    // The colour of the first entry of that type in the current mode; white when there is none.
    static engine::Color GetColor(GameElementColorType type);
    const GameElementColorModeDefine* currentColorModeDefine() const;
    // The next mode (back to the first after the last); subscribers are told and the camera follows.
    void ChangeColor();

    void Awake() override;
    void OnDestroy() override;
};

// Keeps the sprite, image or text of its object in the colour of its element.
class ColorUI : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprRender;
    engine::Ref<engine::Image> imageRender;
    engine::Ref<engine::Text> textRender;
    GameElementColorType type = GameElementColorType::BACKGROUND;

    void OnChangeColor();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<GameColorManager> subscribed_;
    engine::Event<>::Token token_ = 0;
};

}  // namespace OnelineGame
