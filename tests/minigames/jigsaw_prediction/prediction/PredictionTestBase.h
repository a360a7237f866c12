#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/ItemChooseLevel.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"
#include "tests/support/game/HubRoadFixture.h"

namespace prediction_test {

namespace pr = Minigame::Prediction;

// The prediction scene driven through its chooser and real pointer input.
class PredictionTest : public testsupport::HubRoadTest {
protected:
    static constexpr int kScene = static_cast<int>(LEVEL_NAME::LVL_PREDICTION);

    // Loads the scene with the launch parameter the core would carry (0: the chooser).
    pr::GameManager* Open(int isPlaying) {
        GM()->isPlaying = isPlaying;
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_PREDICTION;
        GM()->LoadAddressbleLevel(kScene);
        RunSeconds(2.0);
        Ui()->uiChooseLevel->Show(false, false);
        RunFrames(2);
        return pr::GameManager::Instance();
    }

    // The chooser cell that shows a level, found by its row and side.
    engine::SceneObject* Cell(engine::UiDriver& driver, int level) {
        std::string path = "PredictionCanvas/ChooseLevel/Scroll/Viewport/Content/Row_";
        path.append(std::to_string(level / 2)).append(level % 2 == 0 ? "/PageLeft" : "/PageRight");
        return driver.Find(path);
    }
    bool ClickCell(engine::UiDriver& driver, int level) {
        engine::SceneObject* cell = Cell(driver, level);
        return cell &&
               ClickObject(driver, cell->GetComponent<pr::ItemChooseLevel>()->btnSelect->gameObject());
    }

    // Brings a row of the level list into view.
    void ShowRow(engine::UiDriver& driver, int row) {
        engine::SceneObject* scroll = driver.Find("PredictionCanvas/ChooseLevel/Scroll");
        scroll->GetComponent<engine::RecyclingListView>()->JumpToDataIndex(row);
        RunFrames(3);
    }

    // A tap in the middle of the play area, away from any button.
    void TapScreen() {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {540, 900});
        RunFrames(2);
        in.InjectPointerUp(0, {540, 900});
        RunFrames(2);
    }

    bool WinShown() {
        pr::UIBrain* brain = pr::UIBrain::Instance();
        return brain && brain->uIGameWin && brain->uIGameWin->IsShow();
    }

    // The level numbers of one kind of level event, oldest first.
    std::vector<int> Levels(const std::string& event) {
        std::vector<int> out;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == event) out.push_back(e["params"].value("level", -1));
        return out;
    }
};

}  // namespace prediction_test
