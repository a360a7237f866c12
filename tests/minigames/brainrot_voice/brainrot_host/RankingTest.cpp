/*
 * Runs the ranking game without its menus: Make builds a manager with a chosen number of
 * characters and an optional preset order, and the tests place characters by calling OnRankChosen
 * with a slot index. The ranking ends when either the characters or the seven slots run out, and
 * the tests approach that end from both sides. Game time has to pass between placements, so each
 * choice follows a wait of 1.7 seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/BrainRotGameManager.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/RankingSlot.h"
#include "tests/support/EngineFixture.h"

namespace ranking = TobiRK::Minigame::BrainRot::Ranking;

namespace {

// The ranking on its own, with a character table of a given size.
class RankingTest : public testsupport::EngineTest {
protected:
    ranking::BrainRotGameManager* Make(int characters, std::vector<int> preset = {}) {
        ranking::BrainRotGameManager* made = nullptr;
        LoadScene("Ranking", [&](engine::Scene& scene) {
            engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(scene, "Canvas");
            engine::Engine& e = scene.engine();
            // The table, preset, parent and slot factory are filled in while the batch is open, so
            // the manager has them in place when activation ends the batch.
            e.BeginActivationBatch();
            auto* gm = scene.CreateObject("Ranking")->AddComponent<ranking::BrainRotGameManager>();
            for (int i = 0; i < characters; ++i) {
                std::string name = "C";
                // Names follow the index, C0, C1 and so on, which lets a test tell from a name
                // which table row was used.
                gm->characterData.characters.push_back({name.append(std::to_string(i)), "", ""});
            }
            gm->presetCharacterIndices = std::move(preset);
            gm->rankingSlotsParent = canvas;
            // Captures nothing, so it can still be called after Make has returned.
            gm->rankingSlotPrefab = [](engine::SceneObject* parent, int i) {
                std::string name = "Slot";
                engine::Button* b =
                    engine::UiFactory::AddButton(parent, name.append(std::to_string(i)),
                                                 engine::UiPlacement::Center({0, 0}, {10, 10}), "");
                auto* slot = b->gameObject()->AddComponent<ranking::RankingSlot>();
                slot->button = b;
                auto* jolt = b->gameObject()->AddComponent<engine::TweenAnimation>();
                jolt->animationType = engine::TweenAnimationType::PunchScale;
                jolt->endValueV3 = {0.4f, 0.4f, 0};
                jolt->duration = 0.3f;
                // Without automatic play the tween rests until a placement starts it, so a playing
                // tween points to the slot just used.
                jolt->autoPlay = false;
                slot->doMoveText = jolt;
                return slot;
            };
            e.EndActivationBatch();
            made = gm;
        });
        RunFrames(2);
        return made;
    }
    void PlaceAll(ranking::BrainRotGameManager* gm, int count) {
        for (int i = 0; i < count; ++i) {
            // The wait comes before the choice, so the caller sees the state right after the last
            // placement.
            RunSeconds(1.7);
            gm->OnRankChosen(i);
        }
    }
};

TEST_F(RankingTest, ATableShorterThanTheSlotsEndsAfterItsLastCharacter) {
    ranking::BrainRotGameManager* gm = Make(3);
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->charactersToRank.size(), 3u);
    PlaceAll(gm, 3);
    EXPECT_TRUE(gm->isDoneGame);
    EXPECT_EQ(E().prefs().GetInt("isFirstPlayRanking", 0), 1);
}

TEST_F(RankingTest, APresetListShorterThanTheSlotsIsIgnoredAndAUsedSlotTakesNothing) {
    // Six presets are one short of the seven slots, so the preset is dropped and seven characters
    // are taken from the table of ten.
    ranking::BrainRotGameManager* gm = Make(10, {0, 1, 2, 3, 4, 5});
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->charactersToRank.size(), 7u);
    RunSeconds(1.7);
    gm->OnRankChosen(2);
    RunSeconds(1.7);
    gm->OnRankChosen(2);
    // The first choice moved the index from 0 to 1. The second came after the same full wait, so
    // what holds the index at 1 is the occupied slot.
    EXPECT_EQ(gm->currentCharacterIndex, 1);
    EXPECT_FALSE(gm->isDoneGame);
}

TEST_F(RankingTest, ALongPresetListEndsAtTheSeventhPlacementAndEachPlacementJoltsItsNumber) {
    ranking::BrainRotGameManager* gm = Make(10, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    ASSERT_NE(gm, nullptr);
    // All nine presets are kept, so the end at seven placements below comes from the slots and not
    // from the length of the list.
    ASSERT_EQ(gm->charactersToRank.size(), 9u);
    EXPECT_EQ(gm->charactersToRank[0].name, "C9");
    RunSeconds(1.7);
    gm->OnRankChosen(4);
    // Read straight after the choice, while the 0.3 second punch is still running.
    EXPECT_TRUE(gm->rankingSlots[4]->doMoveText->tween().IsPlaying());
    EXPECT_FALSE(gm->rankingSlots[3]->doMoveText->tween().IsPlaying());
    // Slot 4 is already taken, so these five bring the count to six, one short of the end.
    for (int i : {0, 1, 2, 3, 5}) {
        RunSeconds(1.7);
        gm->OnRankChosen(i);
    }
    EXPECT_FALSE(gm->isDoneGame);
    RunSeconds(1.7);
    gm->OnRankChosen(6);
    EXPECT_TRUE(gm->isDoneGame) << "seven placements end the ranking";
}

}  // namespace
