/*
 * Turns the name a script gives a minigame into its scene-list index, and opens that index from
 * the hub in one of two ways. Click behaves like a player: it scrolls the list, looks for a tile
 * that a pointer can really reach and taps it. Open skips the screen and calls the tile's launch
 * callback directly. Both need the game manager, and Click also needs the hub list to be showing.
 */
#include "app/headless/HubTile.h"

#include <vector>

#include "app/headless/ScriptText.h"
#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "scenes/MinigameScenes.h"

namespace app {
namespace {

// Walks up the parents. An object counts as within itself, so a hit on the button and a hit on a
// label inside it are treated alike.
bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
    for (; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

// Used for messages. An index without a LEVEL_NAME goes to the game manager, and without one the
// bare number is shown.
std::string NameOf(int level) {
    if (auto named = LevelNameFromIndex(level)) return std::string(ToString(*named));
    auto* gm = Pelican::GameManager::Instance();
    return gm ? gm->MinigameName(level) : std::to_string(level);
}

}  // namespace

// The forms are tried in a fixed order: number, LEVEL_NAME, word, title. The first that matches
// wins, so a title equal to an earlier form is not reached.
std::optional<int> HubTile::Resolve(const std::string& given) {
    auto* gm = Pelican::GameManager::Instance();
    int count = gm ? static_cast<int>(gm->listLevels.size()) : kLevelNameCount;
    // A whole number is settled here: out of range gives nothing and is not tried as a name.
    if (std::optional<int> n = ScriptText::Integer(given)) return *n >= 0 && *n < count ? n : std::nullopt;
    // Drops the five characters of "Tile_", so "Tile_xray" is looked up as "xray". If xray stands
    // second in listUnnamed, the result is kLevelNameCount + 1.
    std::string name = given.rfind("Tile_", 0) == 0 ? given.substr(5) : given;
    if (auto named = LevelNameFromString(name); named && *named != LEVEL_NAME::NONE)
        return static_cast<int>(*named);
    // A minigame without a LEVEL_NAME value by its word, after the LEVEL_NAME slots.
    for (size_t i = 0; gm && i < gm->listUnnamed.size(); ++i)
        if (gm->listUnnamed[i] == name) return kLevelNameCount + static_cast<int>(i);
    // Or by the title on its tile.
    const Pelican::DataLevel& hub = Pelican::HubListWithUnnamed();
    for (size_t i = 0; i < hub.nameGame.size(); ++i)
        if (hub.nameGame[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// Goes through the rows from the top and stops at the first tile that passes the checks. Scrolling
// and tapping run game frames, so game time moves on during the search, and the list is left at
// the last row tried.
bool HubTile::Click(engine::Engine& engine, int level, double dt, std::string& why, std::string& done) {
    auto* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    UIChooseLevel* hub = ui ? ui->uiChooseLevel.get() : nullptr;
    engine::RecyclingListView* list = hub ? hub->enhancedScroller.get() : nullptr;
    if (!gm || !list) {
        why = "the hub is not up yet";
        return false;
    }
    if (!hub->IsShow() || !list->gameObject()->activeInHierarchy()) {
        why = "the hub list is not shown";
        return false;
    }
    engine::UiDriver driver(engine, dt);
    std::vector<engine::RaycastResult> hits;
    const int rows = list->numberOfCells();
    for (int row = 0; row < rows; ++row) {
        list->JumpToDataIndex(row);
        // The list needs frames after the jump to put its tiles in place. They are looked up
        // afresh for each row, because a recycling list reuses them for other minigames.
        driver.Frames(2);
        for (Pelican::ItemChooseLevel* tile : engine.FindObjectsOfType<Pelican::ItemChooseLevel>()) {
            if (tile->numChoose != level || !tile->btnChoose || !tile->btnChoose->interactable()) continue;
            engine::Vector3 corners[4];
            tile->btnChoose->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
            // Corners 0 and 2 are opposite ends of a diagonal, so half their sum is the centre.
            // Corners at (100, 200) and (300, 260) give the point (200, 230).
            engine::Vector2 p =
                engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
            engine::EventSystem::Of(engine).RaycastAll(p, hits);
            // The frontmost hit must be the button or something inside it. A tile that is covered
            // or outside the visible part is passed over and the search goes on, perhaps finding
            // it at a later row.
            if (hits.empty() || !Within(hits.front().gameObject.get(), tile->btnChoose->gameObject()))
                continue;
            std::string title = tile->txtNameGame ? tile->txtNameGame->text() : NameOf(level);
            if (!driver.ClickAt(p)) {
                why = "the tap on the tile \"" + title + "\" was not taken";
                return false;
            }
            done = "tapped the tile \"" + title + "\" in row " + std::to_string(row + 1) + " at " +
                   std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y));
            PopUpUnlockLevel* unlock = hub->popUpUnlockLevel.get();
            if (unlock && unlock->IsShow()) done += " (it is locked: the unlock popup is open)";
            return true;
        }
    }
    why =
        "no tile of " + NameOf(level) + " can be tapped in the hub list (" + std::to_string(rows) + " rows)";
    return false;
}

bool HubTile::Open(engine::Engine& engine, int level, std::string& why) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) {
        why = "no game manager (the hub is not up yet)";
        return false;
    }
    // The hub tile's own launch; a tile off the list's screen is stood in by a hidden one.
    Pelican::ItemChooseLevel* tile = nullptr;
    // The search covers the tiles the list has built at this moment. If several carry this index,
    // the last one found is used.
    for (Pelican::ItemChooseLevel* t : engine.FindObjectsOfType<Pelican::ItemChooseLevel>(true))
        if (t->numChoose == level) tile = t;
    engine::SceneObject* standIn = nullptr;
    if (!tile) {
        standIn = engine.CreateObject("ScriptTile");
        standIn->SetActive(false);
        tile = standIn->AddComponent<Pelican::ItemChooseLevel>();
        tile->numChoose = level;
        // numBtn becomes the minigame's position in ListLevelChoose, and keeps its default when
        // the minigame is not listed there.
        for (size_t i = 0; i < gm->ListLevelChoose.size(); ++i)
            if (static_cast<int>(gm->ListLevelChoose[i]) == level) tile->numBtn = static_cast<int>(i);
    }
    tile->CallBackChooseLvl(false);
    if (standIn) engine.Destroy(standIn);
    return true;
}

}  // namespace app
