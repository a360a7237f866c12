#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "tests/minigames/challenge/EndScreenTaps.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace challengetest {

// A challenge game played the way a player does: from its hub tile or the hub's CHALLENGE button, with
// pointer input on the scene's canvas ("ChallengeCanvas").
class ChallengeRoadTest : public testsupport::MasterSceneTest {
protected:
    int EntryIndex(const std::string& word) {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), word);
        EXPECT_NE(at, words.end()) << word;
        return kLevelNameCount + static_cast<int>(at - words.begin());
    }
    int ChallengePosition(const std::string& word) {
        const auto& list = GM()->listChallenge;
        int entry = EntryIndex(word);
        for (size_t i = 0; i < list.size(); ++i)
            if (static_cast<int>(list[i]) == entry) return static_cast<int>(i);
        ADD_FAILURE() << word << " is not in the challenge list";
        return 0;
    }
    // Scrolls the hub list to the minigame's tile and clicks it where a player would.
    void ClickTile(const std::string& word, const std::string& title) {
        ClickTileAt(EntryIndex(word), title);
    }
    void ClickTileAt(int numChoose, const std::string& title) {
        engine::Vector2 centre;
        Pelican::ItemChooseLevel* item = FindHubTile(numChoose, centre, true);
        ASSERT_NE(item, nullptr) << "no tile for " << numChoose;
        EXPECT_EQ(item->txtNameGame->text(), title);
        ASSERT_TRUE(engine::UiDriver(E()).ClickAt(centre));
    }
    // The lobby's CHALLENGE button over the hub list, at the given challenge position.
    void PlayChallengeAt(const std::string& word) {
        E().prefs().SetInt("LevelDisplay", ChallengePosition(word) + 1);
        GM()->LevelDisplay = ChallengePosition(word) + 1;
        EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIChooseLevel/BtnChallenge"));
    }
    // Runs `open` (a tile click, the hub's CHALLENGE button), then a second: the minigame scene named
    // `scene` is shown over the master scene.
    void OpenScene(const std::function<void()>& open, const std::string& scene) {
        open();
        RunSeconds(1.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), scene);
    }
    // How many times a clip has started since the engine began.
    int Starts(const std::string& clip) { return E().System<engine::AudioSystem>().CountStarts(clip); }
    std::string ScenePath(const std::string& path) { return "ChallengeCanvas/" + path; }
    bool Active(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find(ScenePath(path), false);
        return o && o->activeInHierarchy();
    }
    // Clicks as a player who waits for an end screen's buttons to take taps.
    bool Click(const std::string& path) {
        WaitForEndScreenButtons(engine::UiDriver(E()).Find(ScenePath(path), false),
                                [this](const std::function<bool()>& c, double s) { return RunUntil(c, s); });
        return engine::UiDriver(E()).Click(ScenePath(path));
    }
    // Runs frames until the condition holds; false when the time ran out.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += 1.0 / 60.0) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }
    // The pointer held across frames.
    void Press(engine::Vector2 p) {
        engine::Input::Of(E()).InjectPointerDown(0, p);
        RunFrames(1);
    }
    void MoveTo(engine::Vector2 p) {
        engine::Input::Of(E()).InjectPointerMove(0, p);
        RunFrames(1);
    }
    void Release(engine::Vector2 p) {
        engine::Input::Of(E()).InjectPointerUp(0, p);
        RunFrames(1);
    }
    engine::Vector2 Centre(const std::string& path) {
        engine::Vector2 c;
        EXPECT_TRUE(engine::UiDriver(E()).ScreenCenter(ScenePath(path), c)) << path;
        return c;
    }
};

}  // namespace challengetest
