#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/kits/ScreenAds.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/OneLineBlock.h"
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"
#include "minigames/tap_timing/one_stroke/OneStrokeSceneBuilder.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace onestroketest {

using OnelineGame::GameManager;
using OnelineGame::OneLineBlock;
using OnelineGame::OneLineGameplayControl;
using OnelineGame::OneStrokeSceneBuilder;

// The one-stroke puzzle played from its hub tile with the pointer: buttons are clicked, strokes are drawn
// as presses and drags on the cells. Advertisements are recorded; a rewarded video pays while `videosPay`.
class OneStrokeRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    void Open() {
        ClickTile(OneStrokeSceneBuilder::kWord, OneStrokeSceneBuilder::kTitle);
        RunSeconds(1.0);
    }
    // Lays level texts of a pack over the packed ones (call before the scene first reads a level).
    // A level file as the packs hold it, ending with its line end (without it when not whole).
    void OverrideLevel(const std::string& pack, int level, const std::string& text, bool whole = true) {
        std::filesystem::path root = std::filesystem::path(dataFolder()) / "levels_override";
        std::filesystem::path file =
            root / "Data/OneLine" / pack / ("Level_" + std::to_string(level) + ".txt");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text << (whole ? "\n" : "");
        if (!overridden_) E().resources().AddRoot(root.string());
        overridden_ = true;
    }

    GameManager& State() { return GameManager::Of(E()); }
    OneLineGameplayControl* Board() { return OneLineGameplayControl::instance; }
    static std::string Path(const std::string& path) { return "OneLineCanvas/" + path; }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find(Path(path), false);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find(Path(path), false);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    bool Click(const std::string& path) {
        bool ok = engine::UiDriver(E()).Click(Path(path));
        RunSeconds(0.6);
        return ok;
    }
    // Clicks the centre of an active UI object.
    bool ClickObject(engine::SceneObject* object, double wait = 0.6) {
        if (!object || !object->activeInHierarchy()) return false;
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        bool ok = engine::UiDriver(E()).ClickAt(
            engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
        RunSeconds(wait);
        return ok;
    }
    // Opens a pack from the pack list (at its saved level).
    void OpenPack(const std::string& pack) {
        ASSERT_TRUE(Click("GW_LEVEL_PACK/Pack" + pack + "/Button"));
        ASSERT_TRUE(Shown("GW_GAME_PLAY"));
        ASSERT_NE(Board(), nullptr);
    }

    OneLineBlock* Cell(int id) {
        auto& cells = Board()->listBlocks;
        return id >= 0 && id < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(id)].get()
                                                              : nullptr;
    }
    engine::Vector2 ScreenOf(int id) {
        engine::Vector3 p = Board()->mainCam->WorldToScreenPoint(Cell(id)->transform()->position());
        return {p.x, p.y};
    }
    // A press on the cell and its release.
    void Press(int id) {
        auto& input = engine::Input::Of(E());
        input.InjectPointerDown(0, ScreenOf(id));
        RunFrames(1);
        input.InjectPointerUp(0, ScreenOf(id));
        RunFrames(1);
    }
    // A press on the first cell, a drag through the others and the release on the last.
    void Stroke(const std::vector<int>& ids) {
        auto& input = engine::Input::Of(E());
        input.InjectPointerDown(0, ScreenOf(ids.front()));
        RunFrames(1);
        for (size_t i = 1; i < ids.size(); ++i) {
            input.InjectPointerMove(0, ScreenOf(ids[i]));
            RunFrames(1);
        }
        input.InjectPointerUp(0, ScreenOf(ids.back()));
        RunFrames(1);
    }
    // The ids of the board's solution path.
    std::vector<int> Solution() {
        std::vector<int> ids;
        for (auto& cell : Board()->hintList) ids.push_back(cell->id);
        return ids;
    }
    // The ids of the stroke as drawn.
    std::vector<int> StrokeIds() {
        std::vector<int> ids;
        for (auto& cell : Board()->listCurrentBlocks) ids.push_back(cell->id);
        return ids;
    }
    // Draws the whole solution and waits for the next board.
    void SolveAndAdvance() {
        Stroke(Solution());
        RunSeconds(3.5);
    }
    size_t Vibrations() {
        auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
            &E().System<engine::PlatformServices>().device());
        return device ? device->Vibrations().size() : 0;
    }
    std::vector<nlohmann::json> EventsOf(const std::string& name, const std::string& mode) {
        std::vector<nlohmann::json> out;
        for (auto& e : Events(name))
            if (e["params"].value("mode_play", "") == mode) out.push_back(e);
        return out;
    }
    int Key(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }

    static constexpr const char* kBeginner = "one_line_beginner";
    static constexpr const char* kMedium = "one_line_medium";

private:
    bool overridden_ = false;
};

}  // namespace onestroketest
