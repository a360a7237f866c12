#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "tests/minigames/makeup/makeup/MakeUpPlayer.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace makeuptest {

// A road test of the family: opens a minigame from its hub tile with real pointer input (through the
// unlock popup's videos when the tile is locked) and reads the analytics stand-in's output.
class HubRoadTest : public testsupport::MasterSceneTest {
protected:
    engine::UiDriver& Driver() {
        // A restart brings a new engine, and a new driver with it.
        if (!driver_ || driverEngine_ != &E()) {
            driver_ = std::make_unique<engine::UiDriver>(E());
            driverEngine_ = &E();
        }
        return *driver_;
    }
    std::vector<nlohmann::json> Events(const std::string& name) { return makeuptest::Events(E(), name); }

    bool ClickObject(engine::SceneObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return Driver().ClickAt(
            engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
    }

    bool ClickHubTile(LEVEL_NAME level) { return ClickHubTile(static_cast<int>(level)); }
    // A tile by its hub value: a LEVEL_NAME value, or kLevelNameCount + the unnamed entry's place.
    bool ClickHubTile(int numChoose) {
        engine::RecyclingListView* list = Ui()->uiChooseLevel->enhancedScroller.get();
        if (!list) return false;
        std::vector<engine::RaycastResult> hits;
        for (int row = 0; row < GM()->scrollerRowCount + 2; ++row) {
            list->JumpToDataIndex(row);
            RunFrames(2);
            for (auto* item : E().FindObjectsOfType<Pelican::ItemChooseLevel>()) {
                if (item->numChoose != numChoose || !item->btnChoose || !item->btnChoose->interactable())
                    continue;
                engine::Vector3 corners[4];
                item->btnChoose->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(
                    corners);
                engine::Vector2 p =
                    engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
                engine::EventSystem::Of(E()).RaycastAll(p, hits);
                // Only a tile whose centre the touch reaches (not one half under the tab bar).
                bool reaches = false;
                for (const engine::SceneObject* o = hits.empty() ? nullptr : hits.front().gameObject.get(); o;
                     o = o->parentObject())
                    reaches |= o == item->gameObject();
                if (reaches) return Driver().ClickAt(p);
            }
        }
        return false;
    }

    void OpenFromHub(LEVEL_NAME level) { OpenFromHub(static_cast<int>(level)); }
    void OpenFromHub(int numChoose) {
        ASSERT_TRUE(ClickHubTile(numChoose));
        RunSeconds(0.5);
        PopUpUnlockLevel* unlock = Ui()->uiChooseLevel->popUpUnlockLevel.get();
        if (unlock && unlock->IsShow()) {
            for (int video = 0; video < 6 && unlock->btnUnlockVideo->gameObject()->activeInHierarchy();
                 ++video) {
                ASSERT_TRUE(ClickObject(unlock->btnUnlockVideo->gameObject()));
                RunSeconds(3.5);
            }
            ASSERT_TRUE(ClickObject(unlock->btnOpenGame->gameObject()));
        }
        RunSeconds(2.0);
    }

private:
    std::unique_ptr<engine::UiDriver> driver_;
    engine::Engine* driverEngine_ = nullptr;
};

}  // namespace makeuptest
