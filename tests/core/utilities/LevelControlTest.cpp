/*
 * Checks the saved level counter, its on-screen label, the per-minigame display level, the timer
 * text and delayed calls. Levels live in the engine's prefs: Init loads the number and
 * SetNextLevel stores the next one, so a control has to run Init again before its own copy moves
 * on.
 */
#include <gtest/gtest.h>

#include "core/utilities/level/LevelControl.h"
#include "core/utilities/level/QuilloDataManager.h"
#include "core/utilities/level/QuilloStringHelper.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class LevelControlTest : public testsupport::EngineTest {
protected:
    // Init is left to the caller, so a test can seed the prefs first. The label starts inactive to
    // prove that Init shows it.
    LevelControl* MakeControl(bool withLabel, const std::string& key = "CurrentLevel") {
        auto* obj = E().CreateObject("Manager");
        auto* control = obj->AddComponent<LevelControl>();
        control->LEVEL_KEY = key;
        if (withLabel) {
            auto* labelObj = obj->CreateChild("Level");
            label = labelObj->AddComponent<engine::Text>();
            labelObj->SetActive(false);
            control->levelText = label;
        }
        return control;
    }
    engine::Text* label = nullptr;
};

TEST_F(LevelControlTest, CountsLevelsUnderItsOwnKey) {
    LevelControl* control = MakeControl(true, "Level_Press");
    control->Init();
    EXPECT_EQ(control->levelNow, 0);
    // The label counts from one while the stored level counts from zero.
    EXPECT_EQ(label->text(), "LEVEL 1");
    EXPECT_TRUE(label->gameObject()->activeSelf());
    // Both calls store levelNow + 1 with levelNow still 0, so the saved value is 1 and not 2.
    control->SetNextLevel();
    control->SetNextLevel();  // levelNow is kept until the next Init
    EXPECT_EQ(E().prefs().GetInt("Level_Press"), 1);
    EXPECT_EQ(control->GetLevel(), 1);
    control->Init();
    EXPECT_EQ(label->text(), "LEVEL 2");
    EXPECT_EQ(E().prefs().GetInt("CurrentLevel", -1), -1);  // another minigame's default key untouched
    control->HideLevel();
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(LevelControlTest, WithoutALabelOnlyTheCounterMoves) {
    E().prefs().SetInt("CurrentLevel", 4);
    LevelControl* control = MakeControl(false);
    control->Init();
    EXPECT_EQ(control->levelNow, 4);
    control->HideLevel();  // nothing to hide
    control->SetNextLevel();
    EXPECT_EQ(control->GetLevel(), 5);
}

TEST_F(LevelControlTest, DisplayLevelPerMinigameName) {
    Quillo::QuilloDataManager::SetLevel("ToiletPicking", 3);
    EXPECT_EQ(E().prefs().GetInt("_ToiletPicking_DISPLAY_LEVEL"), 3);
    EXPECT_EQ(Quillo::QuilloDataManager::GetLevel("ToiletPicking"), 3);
    EXPECT_EQ(Quillo::QuilloDataManager::GetLevel("Other"), 0);
}

TEST(QuilloStringHelperText, TimerDisplay) {
    struct Case {
        float t;
        const char* out;
    } cases[] = {{125.7f, "02:05"}, {59.9f, "00:59"}, {600.0f, "10:00"}, {0.0f, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(Quillo::QuilloStringHelper::UpdateTimerDisplay(c.t), c.out) << c.t;
}

TEST_F(LevelControlTest, DelayedCallRunsOnceAndDiesWithItsEntity) {
    auto* a = E().CreateObject("A")->AddComponent<LevelControl>();
    auto* b = E().CreateObject("B")->AddComponent<LevelControl>();
    int calledA = 0, calledB = 0;
    Quillo::QuilloStringHelper::CoroutineDelayedCall(a, 0.5f, [&] { ++calledA; });
    Quillo::QuilloStringHelper::CoroutineDelayedCall(b, 0.5f, [&] { ++calledB; });
    Quillo::QuilloStringHelper::CoroutineDelayedCall(a, 0.1f, nullptr);  // no callback: nothing to run
    RunSeconds(0.3);
    // At 0.3 s neither 0.5 s delay is over, so destroying b here must cancel its pending call
    // while a's still runs.
    E().Destroy(b->gameObject());
    RunSeconds(0.5);
    EXPECT_EQ(calledA, 1);
    EXPECT_EQ(calledB, 0);
    // A null owner is refused with a false result.
    EXPECT_FALSE(Quillo::QuilloStringHelper::CoroutineDelayedCall(nullptr, 1, [] {}));
}

}  // namespace
