/*
 * Supplies the puzzle's palettes and keeps coloured objects in step with the chosen one.
 * GameColorManager holds the modes and the current index; GetColor looks an element up in that
 * mode, and ChangeColor moves the index and raises onColorChange. Each ColorUI subscribes in
 * Start, paints itself once, repaints on every change and unsubscribes when destroyed. The Default
 * functions build the authored data, with the flat records of GameColorDefine derived from the
 * modes.
 */
#include "minigames/tap_timing/one_stroke/GameColorManager.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OnelineGame {

GameColorManager* GameColorManager::instance = nullptr;

namespace {

using T = GameElementColorType;

// Channels run from 0 to 255 and become fractions, so 51 gives 0.2; the colour is opaque. Values
// are not clamped.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

}  // namespace

// A mode's place in the returned list is the number colorModeID selects, 0 for light and 1 for
// dark. DefaultGameColorDefine pairs its button colours by the same order, so reordering the modes
// means reordering those rows as well.
std::vector<GameElementColorModeDefine> DefaultColorModes() {
    GameElementColorModeDefine light{"Light",
                                     {{T::TOP_BAR, Rgb(255, 255, 255)},
                                      {T::BOTTOM_BAR, Rgb(255, 255, 255)},
                                      {T::BACKGROUND, Rgb(236, 240, 246)},
                                      {T::MENU_USER_LEVEL_BG, Rgb(214, 222, 235)},
                                      {T::MENU_USER_LEVEL_VALUE, Rgb(60, 70, 95)},
                                      {T::TITLE_TEXT, Rgb(45, 52, 75)},
                                      {T::SELECT_PACK_GAME_NAME, Rgb(45, 52, 75)},
                                      {T::BEGINNER_COLOR, Rgb(86, 196, 120)},
                                      {T::MEDIUM_COLOR, Rgb(72, 160, 232)},
                                      {T::EXPERT_COLOR, Rgb(245, 160, 60)},
                                      {T::MASTER_COLOR, Rgb(232, 84, 96)},
                                      {T::LEVEL_BUTTON, Rgb(200, 208, 222)},
                                      {T::GP_USER_LEVEL_BG, Rgb(214, 222, 235)},
                                      {T::GP_USER_LEVEL_VALUE, Rgb(60, 70, 95)},
                                      {T::GP_BACK_BUTTON, Rgb(120, 130, 160)},
                                      {T::GP_GAME_NAME, Rgb(45, 52, 75)},
                                      {T::GP_GAME_PACK_LEVEL, Rgb(45, 52, 75)},
                                      {T::GP_CELL, Rgb(214, 220, 232)},
                                      {T::GP_BOTTOM_BUTTON_1, Rgb(120, 130, 160)},
                                      {T::GP_BOTTOM_BUTTON_2, Rgb(245, 160, 60)},
                                      {T::COLOR_1, Rgb(160, 110, 230)},
                                      {T::COLOR_2, Rgb(40, 190, 190)},
                                      {T::COLOR_3, Rgb(240, 110, 170)},
                                      {T::COLOR_4, Rgb(150, 190, 60)},
                                      {T::COLOR_5, Rgb(110, 120, 140)}}};
    GameElementColorModeDefine dark{"Dark",
                                    {{T::TOP_BAR, Rgb(36, 40, 56)},
                                     {T::BOTTOM_BAR, Rgb(36, 40, 56)},
                                     {T::BACKGROUND, Rgb(24, 27, 38)},
                                     {T::MENU_USER_LEVEL_BG, Rgb(50, 56, 78)},
                                     {T::MENU_USER_LEVEL_VALUE, Rgb(230, 234, 245)},
                                     {T::TITLE_TEXT, Rgb(235, 238, 248)},
                                     {T::SELECT_PACK_GAME_NAME, Rgb(235, 238, 248)},
                                     {T::BEGINNER_COLOR, Rgb(76, 186, 110)},
                                     {T::MEDIUM_COLOR, Rgb(70, 150, 225)},
                                     {T::EXPERT_COLOR, Rgb(235, 150, 55)},
                                     {T::MASTER_COLOR, Rgb(225, 80, 92)},
                                     {T::LEVEL_BUTTON, Rgb(60, 66, 90)},
                                     {T::GP_USER_LEVEL_BG, Rgb(50, 56, 78)},
                                     {T::GP_USER_LEVEL_VALUE, Rgb(230, 234, 245)},
                                     {T::GP_BACK_BUTTON, Rgb(80, 88, 118)},
                                     {T::GP_GAME_NAME, Rgb(235, 238, 248)},
                                     {T::GP_GAME_PACK_LEVEL, Rgb(235, 238, 248)},
                                     {T::GP_CELL, Rgb(48, 53, 72)},
                                     {T::GP_BOTTOM_BUTTON_1, Rgb(80, 88, 118)},
                                     {T::GP_BOTTOM_BUTTON_2, Rgb(235, 150, 55)},
                                     {T::COLOR_1, Rgb(150, 105, 225)},
                                     {T::COLOR_2, Rgb(40, 180, 180)},
                                     {T::COLOR_3, Rgb(232, 100, 160)},
                                     {T::COLOR_4, Rgb(140, 180, 55)},
                                     {T::COLOR_5, Rgb(100, 110, 130)}}};
    return {light, dark};
}

GameColorDefine DefaultGameColorDefine() {
    // Each record follows its colour mode's elements; the level buttons have colours of their own.
    const engine::Color buttons[][2] = {{Rgb(120, 132, 160), Rgb(86, 196, 120)},
                                        {Rgb(80, 88, 118), Rgb(76, 186, 110)}};
    GameColorDefine define;
    const std::vector<GameElementColorModeDefine> modes = DefaultColorModes();
    // The limit of 2 matches the rows of buttons: a third mode would get no record instead of
    // reading past the array.
    for (size_t i = 0; i < modes.size() && i < 2; ++i) {
        // Finds an element's colour in this mode the way GetColor does: the first match wins, and
        // a missing element gives white.
        auto of = [&](T type) {
            for (const GameElementColorModule& e : modes[i].listColorModule)
                if (e.type == type) return e.color;
            return engine::Color::white();
        };
        GameColorModule m;
        m.name = modes[i].colorModeName;
        // The id equals the mode's index, so a record can be matched to colorModeID.
        m.id = static_cast<int>(i);
        m.backgroundColor = of(T::BACKGROUND);
        m.topBarColor = of(T::TOP_BAR);
        m.bottomBarColor = of(T::BOTTOM_BAR);
        // The modes have no element for the ads area, so it shares the bottom bar's colour.
        m.adsAreaColor = of(T::BOTTOM_BAR);
        m.levelButtonNormal = buttons[i][0];
        m.levelButtonPassed = buttons[i][1];
        m.userLevelBgColor = of(T::MENU_USER_LEVEL_BG);
        m.userLevelValueColor = of(T::MENU_USER_LEVEL_VALUE);
        m.backButtonColor = of(T::GP_BACK_BUTTON);
        m.gameNameColor = of(T::GP_GAME_NAME);
        m.gameLevelPackColor = of(T::GP_GAME_PACK_LEVEL);
        m.cellColor = of(T::GP_CELL);
        m.listBlockColor = of(T::LEVEL_BUTTON);
        m.gameplayMenuButtonColor = of(T::GP_BOTTOM_BUTTON_1);
        m.gameplayMenuButtonColor2 = of(T::GP_BOTTOM_BUTTON_2);
        define.ListGameColors.push_back(m);
    }
    return define;
}

const GameElementColorModeDefine* GameColorManager::currentColorModeDefine() const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. The pointer
    // returned leads into the vector and holds only while the list is not changed.
    if (colorModeID < 0 || colorModeID >= static_cast<int>(listColorModeDefine.size())) return nullptr;
    return &listColorModeDefine[static_cast<size_t>(colorModeID)];
}

engine::Color GameColorManager::GetColor(GameElementColorType type) {
    // Being static, this can be asked before a manager wakes or after it is gone; the answer is
    // then white.
    const GameElementColorModeDefine* mode = instance ? instance->currentColorModeDefine() : nullptr;
    if (mode)
        for (const GameElementColorModule& entry : mode->listColorModule)
            if (entry.type == type) return entry.color;
    return engine::Color::white();
}

void GameColorManager::ChangeColor() {
    if (listColorModeDefine.empty()) return;
    colorModeID += 1;
    // With two modes the index goes 0, 1, 0. With a single mode it stays at 0, yet subscribers are
    // still told.
    if (colorModeID >= static_cast<int>(listColorModeDefine.size())) colorModeID = 0;
    // The index must already be the new one here, because subscribers answer by calling GetColor,
    // which reads it.
    onColorChange.Invoke();
    if (mainCamera) mainCamera->backgroundColor = GetColor(GameElementColorType::BACKGROUND);
}

void GameColorManager::Awake() {
    instance = this;
    // A starting index outside the list falls back to the first mode: 5 with two modes becomes 0.
    // With an empty list 0 is no mode either, and GetColor answers white.
    if (!currentColorModeDefine()) colorModeID = 0;
}

void GameColorManager::OnDestroy() {
    // Clears the pointer only if it is still this manager's, so a later one keeps its place.
    if (instance == this) instance = nullptr;
}

void ColorUI::OnChangeColor() {
    engine::Color c = GameColorManager::GetColor(type);
    // Whichever of the three the object carries is painted, and the absent ones are skipped. The
    // whole colour is replaced, alpha included.
    if (sprRender) sprRender->color = c;
    if (imageRender) imageRender->color = c;
    if (textRender) textRender->color = c;
}

void ColorUI::Awake() {
    // The lookups come before Start, whose first painting needs them.
    sprRender = GetComponent<engine::SpriteRenderer>();
    imageRender = GetComponent<engine::Image>();
    textRender = GetComponent<engine::Text>();
}

void ColorUI::Start() {
    // The manager sets its instance in Awake, so the subscription waits for Start. An object that
    // starts with no manager is not subscribed later and keeps the white it gets below.
    if (GameColorManager* manager = GameColorManager::instance) {
        // The callback holds a reference it can test instead of a bare this, so a call after the
        // object is gone does nothing.
        engine::Ref<ColorUI> self = this;
        token_ = manager->onColorChange.Add([self] {
            if (self) self->OnChangeColor();
        });
        // The token belongs to this manager's event, so the manager is remembered for the removal;
        // the instance may be another one by then.
        subscribed_ = manager;
    }
    // The event tells only of later changes, so the current colour is fetched here.
    OnChangeColor();
}

void ColorUI::OnDestroy() {
    // Nothing is removed if there was no subscription or the manager went first.
    if (subscribed_) subscribed_->onColorChange.Remove(token_);
}

}  // namespace OnelineGame
