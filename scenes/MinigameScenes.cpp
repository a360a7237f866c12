/*
 * Supplies the hub and the scene table with minigames: which ones exist, what their tiles show and
 * which builder makes each scene. The table is filled on first use from every family's
 * registrations, and the hub list is derived from it, so a tile's value, title and icon share one
 * index. A level that has no registered builder gets a plain scene with its title and a home
 * button. Both the table and the hub list are built once and then live until the program ends.
 */
#include "scenes/MinigameScenes.h"

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubLevelData.h"
#include "minigames/board_arcade/BoardArcadeMinigames.h"
#include "minigames/brainrot_voice/BrainrotVoiceMinigames.h"
#include "minigames/challenge/ChallengeMinigames.h"
#include "minigames/jigsaw_prediction/JigsawPredictionMinigames.h"
#include "minigames/makeup/MakeUpMinigames.h"
#include "minigames/pets_music/PetsMusicMinigames.h"
#include "minigames/satisfying/SatisfyingMinigames.h"
#include "minigames/scream_chicken/ScreamChickenMinigames.h"
#include "minigames/soccer/SoccerMinigames.h"
#include "minigames/tap_timing/TapTimingMinigames.h"
#include "scenes/StartupScenes.h"
#include "shop/ShopMinigames.h"

namespace Pelican {

namespace {

// The minigame's title as its hub tile writes it.
std::string TitleOf(int levelName) {
    // The store's record wins when there is one; without a store, or before its record is set, the
    // built-in hub data is read, so a title can be found in either case.
    const DataLevel* data = nullptr;
    if (PlayerDataManager* store = PlayerDataManager::Instance()) data = store->dataLevel;
    if (!data) data = &HubLevelData();
    // A negative level turns into a huge unsigned number here, so the one bounds check below
    // covers both ends. Whatever falls outside the list gets the text of its enum value.
    auto at = static_cast<size_t>(levelName);
    return at < data->nameGame.size() ? data->nameGame[at]
                                      : std::string(ToString(static_cast<LEVEL_NAME>(levelName)));
}

}  // namespace

void BuildPlaceholderMinigame(engine::Scene& scene, int levelName) {
    using engine::UiFactory;
    using engine::UiPlacement;
    scene.CreateObject("LevelManager")->AddComponent<LobbyManager>();
    engine::SceneObject* canvas = CreateScreenCanvas(scene, "MinigameCanvas", 0);
    UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(),
                        engine::Color(0.22f, 0.26f, 0.4f, 1.0f));
    engine::Text* title = UiFactory::AddLabel(canvas, "Title", UiPlacement::Center({0, 260}, {960, 220}),
                                              TitleOf(levelName), 96);
    title->raycastTarget = false;
    UiFactory::AddLabel(canvas, "ComingSoon", UiPlacement::Center({0, 60}, {900, 120}), "Coming soon", 64)
        ->raycastTarget = false;
    // Home the way the in-game bar's home button goes (its events and advertisement included).
    UiFactory::AddButton(
        canvas, "BtnHome", UiPlacement::Center({0, -220}, {460, 160}), "HOME",
        [] {
            // Looked up at the press, not while the scene is built, so the button holds no pointer
            // that could go stale. Without a game manager the press does nothing.
            GameManager* gm = GameManager::Instance();
            if (!gm) return;
            UI::UiController* ui = gm->UiController();
            if (ui && ui->uiInGameNormal)
                ui->uiInGameNormal->OnClickBtnHome();
            else
                gm->LoadHome();
        },
        engine::Color(0.27f, 0.6f, 0.95f, 1.0f));
}

// Filled by the first call. A family's registration must not call Minigames() itself: entering a
// static's initialiser again from inside it is undefined behaviour.
const MinigameTable& Minigames() {
    static const MinigameTable table = [] {
        MinigameTable t;
        // One line per minigame family; each family registers its own games from its folder.
        RegisterBoardArcadeMinigames(t);
        RegisterBrainrotVoiceMinigames(t);
        RegisterChallengeMinigames(t);
        RegisterJigsawPredictionMinigames(t);
        RegisterMakeUpMinigames(t);
        RegisterPetsMusicMinigames(t);
        RegisterSatisfyingMinigames(t);
        RegisterScreamChickenMinigames(t);
        RegisterSoccerMinigames(t);
        RegisterShopMinigames(t);
        RegisterTapTimingMinigames(t);
        return t;
    }();
    return table;
}

const DataLevel& HubListWithUnnamed() {
    static const DataLevel data = [] {
        DataLevel d = HubLevelData();
        const std::vector<MinigameTable::Entry>& unnamed = Minigames().Unnamed();
        // The unnamed entries follow the LEVEL_NAME slots in the title and icon lists and in the hub list.
        d.nameGame.resize(static_cast<size_t>(kLevelNameCount));
        // Both lists are brought to exactly kLevelNameCount items first, since push_back below
        // must land at kLevelNameCount + i. A shorter list would shift every unnamed title or icon
        // onto a wrong tile.
        d.spriteItem.resize(static_cast<size_t>(kLevelNameCount));
        for (size_t i = 0; i < unnamed.size(); ++i) {
            // The cast carries an index, not a named enumerator: entry 0 becomes kLevelNameCount,
            // entry 2 becomes kLevelNameCount + 2, the same positions that its title and icon
            // take.
            d.ListLevelChoose.push_back(static_cast<LEVEL_NAME>(kLevelNameCount + static_cast<int>(i)));
            d.nameGame.push_back(unnamed[i].title.empty() ? unnamed[i].word : unnamed[i].title);
            d.spriteItem.push_back("icon_" + unnamed[i].word);
        }
        return d;
    }();
    return data;
}

// Gives the registered builder or, if there is none, one that makes the placeholder. The level is
// captured by value because the builder runs long after this call has returned.
SceneBuilder MinigameSceneBuilder(int levelName) {
    if (const SceneBuilder* build = Minigames().Find(static_cast<LEVEL_NAME>(levelName))) return *build;
    return [levelName](engine::Scene& s) { BuildPlaceholderMinigame(s, levelName); };
}

}  // namespace Pelican
