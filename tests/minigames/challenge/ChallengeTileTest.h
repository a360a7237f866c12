#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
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

namespace testsupport {

// A challenge entry played the way a player reaches it: its hub tile (free play) or the challenge sequence,
// with taps in the world through the pointer.
class ChallengeTileTest : public MasterSceneTest {
protected:
    int EntryIndex(const std::string& word) {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), word);
        EXPECT_NE(at, words.end()) << word;
        return kLevelNameCount + static_cast<int>(at - words.begin());
    }
    // Scrolls the hub list to the entry's tile, checks its title and clicks it where a player would.
    void ClickTile(const std::string& word, const std::string& title) {
        engine::Vector2 centre;
        Pelican::ItemChooseLevel* item = FindHubTile(EntryIndex(word), centre, true);
        ASSERT_NE(item, nullptr) << "no tile for " << word;
        EXPECT_EQ(item->txtNameGame->text(), title);
        ASSERT_TRUE(engine::UiDriver(E()).ClickAt(centre));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_" + word);
        EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    }
    // CHALLENGE play of the entry, as the hub's CHALLENGE button starts it at the level that points to it.
    void StartChallengeOf(const std::string& word) {
        int index = EntryIndex(word);
        const auto& list = GM()->listChallenge;
        auto at = std::find(list.begin(), list.end(), index);
        ASSERT_NE(at, list.end());
        GM()->LevelDisplay = static_cast<int>(at - list.begin()) + 1;
        GM()->StartChallenge();
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_" + word);
        EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    }
    template <class T>
    T* Find() {
        auto found = E().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Runs frame by frame until the condition holds (false when it never did within the time).
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }
    // How many times a clip has started since the engine began.
    int Starts(const std::string& clip) { return E().System<engine::AudioSystem>().CountStarts(clip); }
    // A tap in the play area, away from every button.
    bool TapWorld(engine::Vector2 screen = {540, 1100}) { return engine::UiDriver(E()).ClickAt(screen); }
    // Whether the object at the path under the game's canvas is shown.
    bool Active(const std::string& name) {
        engine::Scene* scene = E().scenes().GetSceneAt(1);
        engine::SceneObject* canvas = nullptr;
        if (scene)
            for (engine::SceneObject* root : scene->GetRootGameObjects())
                if (root->name() == "ChallengeCanvas") canvas = root;
        engine::Transform* t = canvas ? canvas->transform()->Find(name) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    // A button of an end screen under the game's canvas, clicked once the screen takes taps.
    bool ClickOnEndScreen(const std::string& path) {
        std::string full = "ChallengeCanvas/" + path;
        challengetest::WaitForEndScreenButtons(
            engine::UiDriver(E()).Find(full, false),
            [this](const std::function<bool()>& c, double s) { return RunUntil(c, s); });
        return engine::UiDriver(E()).Click(full);
    }
    // Home from an end screen; its button leaves the scene it sits in, so only its effect is checked.
    void HomeFrom(const std::string& screen) {
        ClickOnEndScreen(screen + "/BtnHome");
        RunSeconds(1.5);
        EXPECT_EQ(E().scenes().sceneCount(), 1);
        EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    }
    // Home from free play through the bar's home button.
    void HomeFromBar() {
        EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameNormal/BtnHome"));
        RunSeconds(1.5);
        EXPECT_EQ(E().scenes().sceneCount(), 1);
    }
};

// A tile test whose screen advertisements are recorded: the interstitials' placements in `placements`, the
// rewarded videos' in `rewarded`. A rewarded video pays at once while `videosPay`, else it is skipped.
class RecordedAdsTileTest : public ChallengeTileTest {
protected:
    void SetUp() override {
        ChallengeTileTest::SetUp();
        ScreenAds::SetSink(
            {[this](ScreenAds::Kind, const std::string& placement) { placements.push_back(placement); },
             [this](std::function<void()> onRewarded, const std::string& placement) {
                 rewarded.push_back(placement);
                 if (!videosPay) return 3;
                 onRewarded();
                 return 1;
             }});
    }
    void TearDown() override {
        ScreenAds::ResetSink();
        ChallengeTileTest::TearDown();
    }

    std::vector<std::string> placements;
    std::vector<std::string> rewarded;
    bool videosPay = true;
};

}  // namespace testsupport
