/*
 * Fills the game, pack and level lists and carries the player's choice from one window to the
 * next. A choice is first written to GameManager (game, pack, level) and only then does
 * WindowManager open the next window, because the windows read that state when they are enabled.
 * Picking a game leads to the packs; picking a pack goes straight to play at the level GameDefine
 * gives; the level list starts play at a chosen level. Progress figures come from the saved lists
 * of won levels. Level buttons take their colours from GW_LEVEL_SELECT::instance.
 */
#include "minigames/tap_timing/one_stroke/SelectWindows.h"

#include <cmath>

#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/one_stroke/AudioManager.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/GridView.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"

namespace OnelineGame {

GW_GAME_SELECT* GW_GAME_SELECT::instance = nullptr;
GW_LEVEL_SELECT* GW_LEVEL_SELECT::instance = nullptr;

namespace {

// Points into GameDefine's own list, or is null when there is no GameDefine. The list can also be
// empty, which callers test separately.
const std::vector<GameTypeModule>* Catalogue() {
    GameDefine* define = GameDefine::instance;
    return define ? &define->gameTypeConfig.listGames : nullptr;
}

void PlayLevelStart() {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(AudioClipType::LevelStart);
}

}  // namespace

// --- Game list ---

void GameSelectButton::setId(int value) {
    // The id is stored even when it lies outside the catalogue; the button then keeps the game it
    // showed before.
    _id = value;
    const auto* games = Catalogue();
    if (games && value >= 0 && value < static_cast<int>(games->size()))
        setGameType((*games)[static_cast<size_t>(value)]);
}

// Adds up progress over the game's packs. With packs of 60 and 40 levels and 15 and 10 of them
// counted as won, the bar fills to 0.25 and the label reads "25/100".
void GameSelectButton::setGameType(const GameTypeModule& value) {
    _gameType = value;
    if (iGameLogo) iGameLogo->setSprite(engine::SpriteLibrary::Load(value.gameLogo));
    if (tGameName) tGameName->setText(value.gameNameShow);
    GameManager& state = GameManager::Of(engine());
    auto saved = state.dataSaveDict.find(value.gameName);
    // A game with no saved entry gets an empty record, which also clears the data of the game
    // shown before.
    dataSave = saved != state.dataSaveDict.end() ? saved->second : DataSaveModule{};
    int passed = 0;
    totalLevel = 0;
    for (const LevelPackModule& pack : value.levelPacks) {
        // Counted before the lookup, so a pack with no saved list still adds its levels to the
        // total.
        totalLevel += pack.LevelsCount;
        if (const std::vector<int>* won = dataSave.List(pack.packType))
            passed += GameManager::WonWithin(*won, pack.LevelsCount);
    }
    // The test for a zero total avoids dividing by zero when a game has no levels.
    if (iProgress)
        iProgress->setFillAmount(totalLevel > 0 ? static_cast<float>(passed) / static_cast<float>(totalLevel)
                                                : 0.0f);
    if (tLevelPassed) tLevelPassed->setText(std::to_string(passed) + "/" + std::to_string(totalLevel));
}

void GameSelectButton::OnClick() {
    GW_GAME_SELECT* list = GW_GAME_SELECT::instance;
    // The list can block clicks for all its buttons through this flag; without a list the click
    // goes through.
    if (list && !list->canClickButtonGameType) return;
    GameManager& state = GameManager::Of(engine());
    state.currentGameType = _gameType;
    // The name must be set before the pack window opens, since LevelPackItem::setLevelPack looks
    // up the saved data under currentGameName.
    state.currentGameName = _gameType.gameName;
    state.gameState = GameState::SELECT_PACK;
    state.LoadGameData(state.currentGameName);
    WindowManager::OpenWindow(WindowName::GW_LEVEL_PACK);
}

void GameSelectButton::OnEnable() {
    const auto* games = Catalogue();
    if (games && !games->empty()) setGameType(games->front());
}

// Takes the same route as GameSelectButton::OnClick but keeps the game that is already current.
void GW_GAME_SELECT::GoToLevelPacksSelect() {
    GameManager& state = GameManager::Of(engine());
    state.LoadGameData(state.currentGameName);
    state.gameState = GameState::SELECT_PACK;
    WindowManager::OpenWindow(WindowName::GW_LEVEL_PACK);
}

void GW_GAME_SELECT::Awake() {
    instance = this;
}

void GW_GAME_SELECT::Start() {
    const auto* games = Catalogue();
    maxID = games ? static_cast<int>(games->size()) : 0;
    if (maxID <= 0) return;
    for (size_t i = 0; i < listGameSelectButtons.size(); ++i) {
        if (!listGameSelectButtons[i]) continue;
        // The first button holds the last game and the others follow from the start. With 3 games,
        // buttons 0 to 3 show games 2, 0, 1 and 2, and later buttons are left alone.
        int game = i == 0 ? maxID - 1 : static_cast<int>(i) - 1;
        if (game < maxID) listGameSelectButtons[i]->setId(game);
    }
    // Opens the first button's game without waiting for a click. This has to follow the loop,
    // because OnClick uses the game that setId stored.
    if (!listGameSelectButtons.empty() && listGameSelectButtons.front())
        listGameSelectButtons.front()->OnClick();
}

void GW_GAME_SELECT::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// --- Pack list ---

std::string LevelPackItem::PercentText(int won, int count) {
    double ratio = count > 0 ? static_cast<double>(won) / static_cast<double>(count) : 0.0;
    // nearbyint sends halves to the even neighbour in the default rounding mode: 1 of 8 is 12.5
    // and gives "12%", 3 of 8 is 37.5 and gives "38%".
    return std::to_string(static_cast<long long>(std::nearbyint(ratio * 100.0))) + "%";
}

// Needs currentGameName to be set already. A game or pack without saved data counts as 0 won, and
// a pack of 0 levels shows an empty bar instead of dividing by zero.
void LevelPackItem::setLevelPack(const LevelPackModule& value) {
    _levelPack = value;
    if (tPackName) tPackName->setText(PackName(value.packType));
    GameManager& state = GameManager::Of(engine());
    int won = 0;
    auto saved = state.dataSaveDict.find(state.currentGameName);
    if (saved != state.dataSaveDict.end())
        if (const std::vector<int>* list = saved->second.List(value.packType))
            won = GameManager::WonWithin(*list, value.LevelsCount);
    float ratio =
        value.LevelsCount > 0 ? static_cast<float>(won) / static_cast<float>(value.LevelsCount) : 0.0f;
    if (iProgress) iProgress->setFillAmount(ratio);
    if (tPercentCompleted) tPercentCompleted->setText(PercentText(won, value.LevelsCount));
}

// Goes to play directly, not to the level list. The whole pack module is stored as well because
// GW_LEVEL_SELECT::OnEnable reads its LevelsCount to know how many buttons to build.
void LevelPackItem::GotoSelectLevel() {
    GameManager& state = GameManager::Of(engine());
    state.currentPackType = _levelPack.packType;
    state.currentPackName = tPackName ? tPackName->text() : std::string(PackName(_levelPack.packType));
    state.currentPackModule = _levelPack;
    OpenPlayLevel();
}

void LevelPackItem::OpenPlayLevel() {
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    GameManager& state = GameManager::Of(engine());
    // Must come before the window opens, because the play window writes currentLevel into its
    // title when enabled. Without a GameDefine the previous level number stays.
    if (GameDefine* define = GameDefine::instance)
        state.currentLevel = define->GetDisplaylevel(state.currentPackType);
    PlayLevelStart();
    WindowManager::OpenWindow(WindowName::GW_GAME_PLAY);
}

void GW_LEVEL_PACK_SELECT::BackToGameSelect() {
    GameManager::Of(engine()).gameState = GameState::SELECT_GAME;
    WindowManager::OpenWindow(WindowName::GW_GAME_SELECT);
}

void GW_LEVEL_PACK_SELECT::OnEnable() {
    GameDefine* define = GameDefine::instance;
    const GameTypeModule* game = define ? define->CurrentGame() : nullptr;
    for (size_t i = 0; i < listLevelPackItem.size(); ++i) {
        // Items and packs are matched by position, so items beyond the last pack keep what they
        // showed before, as do all of them when there is no current game.
        if (!game || i >= game->levelPacks.size()) break;
        if (!listLevelPackItem[i]) continue;
        listLevelPackItem[i]->id = static_cast<int>(i);
        listLevelPackItem[i]->setLevelPack(game->levelPacks[i]);
    }
    // The background belongs to this list only; OnDisable switches it off again.
    if (WindowManager* windows = WindowManager::instance)
        if (windows->objBackgroundBegin) windows->objBackgroundBegin->SetActive(true);
}

void GW_LEVEL_PACK_SELECT::OnDisable() {
    if (WindowManager* windows = WindowManager::instance)
        if (windows->objBackgroundBegin) windows->objBackgroundBegin->SetActive(false);
}

// --- Level list ---

void SelectLevelButton::setLevel(int value) {
    _level = value;
    if (tLevel) tLevel->setText(std::to_string(value));
}

// The flag is stored even when there is no list to take colours from, so OnEnable can apply it
// later.
void SelectLevelButton::setPassed(bool value) {
    _passed = value;
    GW_LEVEL_SELECT* list = GW_LEVEL_SELECT::instance;
    if (!list) return;
    engine::Color c = value ? list->passedColor : list->normalColor;
    if (iSurface) iSurface->color = c;
    if (iDark) iDark->color = GameManager::GetDarkColor(c);
}

void SelectLevelButton::PlayShow(float delay) {
    engine::Transform* t = transform();
    // Earlier tweens are killed first because PlayShow can run twice in a row, as it does in
    // GW_LEVEL_SELECT::OnEnable. Starting at scale 0 keeps the button unseen during its delay.
    engine::Tween::KillTarget(gameObject());
    t->setLocalScale({0, 0, 1});
    engine::Tweens::DOScale(t, 1.0f, 0.25f).SetDelay(delay);
}

void SelectLevelButton::PlayHide() {
    engine::Tween::KillTarget(gameObject());
    engine::Tweens::DOScale(transform(), 0.0f, 0.2f);
}

void SelectLevelButton::OnClick() {
    PlayLevelStart();
    GameManager::Of(engine()).currentLevel = _level;
    // Has to run before the window changes: GW_LEVEL_SELECT::OnDisable empties listLevelButton,
    // and then there would be nothing left to shrink.
    if (GW_LEVEL_SELECT* list = GW_LEVEL_SELECT::instance) list->HideAllLevelTween();
    WindowManager::OpenWindow(WindowName::GW_GAME_PLAY);
}

void SelectLevelButton::OnEnable() {
    if (GW_LEVEL_SELECT::instance) setPassed(_passed);
}

void GW_LEVEL_SELECT::GotoSelectLevelPack() {
    GameManager::Of(engine()).gameState = GameState::SELECT_PACK;
    WindowManager::OpenWindow(WindowName::GW_LEVEL_PACK);
}

void GW_LEVEL_SELECT::HideAllLevelTween() {
    for (auto& button : listLevelButton)
        if (button) button->PlayHide();
}

void GW_LEVEL_SELECT::Awake() {
    instance = this;
    listLevelButton.clear();
}

// Builds one button per level of the current pack, then loads the colours, then marks the won
// levels. The list must be empty on entry and get a button for each level, because the last step
// finds level n at index n - 1.
void GW_LEVEL_SELECT::OnEnable() {
    GameManager& state = GameManager::Of(engine());
    GameDefine* define = GameDefine::instance;
    if (gridView) {
        for (int level = 1; level <= state.currentPackModule.LevelsCount; ++level) {
            engine::SceneObject* item = gridView->AddContent();
            auto* button = item ? item->GetComponent<SelectLevelButton>() : nullptr;
            if (!button) continue;
            button->setLevel(level);
            // Buttons appear in a wave, each 0.01 s after the one before; level 50 starts after
            // 0.5 s.
            button->PlayShow(static_cast<float>(level) * 0.01f);
            listLevelButton.emplace_back(button);
            button->setPassed(false);
        }
    }
    if (tTitle) tTitle->setText(state.currentPackName);
    if (define) {
        const auto& colors = define->gameColorDefine.ListGameColors;
        int at = state.currentGameColorModeID;
        // An id outside the colour list leaves the colours from before in place.
        if (at >= 0 && at < static_cast<int>(colors.size())) {
            normalColor = colors[static_cast<size_t>(at)].levelButtonNormal;
            passedColor = colors[static_cast<size_t>(at)].levelButtonPassed;
        }
    }
    // Repeats the painting because the first loop ran before normalColor was loaded and may have
    // used the colours of an earlier mode.
    for (size_t i = 0; i < listLevelButton.size(); ++i) {
        if (!listLevelButton[i]) continue;
        listLevelButton[i]->PlayShow(static_cast<float>(i + 1) * 0.01f);
        listLevelButton[i]->setPassed(false);
    }
    listLevelPassed.clear();
    state.GetListLevelPassed(state.currentPackType, listLevelPassed);
    for (int level : listLevelPassed) {
        // Levels count from 1 and the list from 0, so level 5 is at index 4. Saved numbers outside
        // the pack are skipped, and a duplicate merely paints the same button again.
        if (level < 1 || level > static_cast<int>(listLevelButton.size())) continue;
        if (auto& button = listLevelButton[static_cast<size_t>(level - 1)]) button->setPassed(true);
    }
}

// Empties the grid and the list together. If 60 old entries stayed, the next opening would put the
// new level 1 at index 60 and the passed marks would land on old buttons.
void GW_LEVEL_SELECT::OnDisable() {
    if (gridView) gridView->ClearAllContent();
    listLevelButton.clear();
}

void GW_LEVEL_SELECT::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace OnelineGame
