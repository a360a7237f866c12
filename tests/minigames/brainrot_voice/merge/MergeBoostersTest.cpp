#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/PopupFreeBooster.h"
#include "minigames/brainrot_voice/merge/UIBoosterFruits.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

const char* const kBar = "MergeCanvas/BoosterBar/BgBooster/";

class MergeBoostersTest : public mergetest::MergeTest {
protected:
    void OpenFruit() {
        StartApp();
        Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
        gm = mb::FruitsManager::Ins.get();
        ASSERT_NE(gm, nullptr);
    }
    // Drops pieces until at least `n` lie on the board.
    void Fill(engine::UiDriver& driver, int n) {
        DropUntil(
            driver, [&] { return BoardPieces(gm) >= n; }, 60);
        RunSeconds(1.0);
    }
    int CountOfTypes(std::initializer_list<mb::FruitType> types) {
        int n = 0;
        for (const auto& r : gm->listFruits)
            if (r && !r->isMerge && r->fruitState != mb::FruitState::Ready)
                for (auto t : types) n += r->fruitType == t ? 1 : 0;
        return n;
    }
    mb::FruitsManager* gm = nullptr;
};

TEST_F(MergeBoostersTest, EachBoosterIsFreeOncePerDayAndThemeThenCostsAVideo) {
    OpenFruit();
    engine::UiDriver driver(E());
    // Nothing to act on: the message shows and nothing is spent.
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnDeleteFruits"));
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/TextNoFruits"));
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnUpSizeFruits"));
    EXPECT_EQ(E().prefs().GetInt("FreeFruitDele2", 0), 0);
    EXPECT_EQ(E().prefs().GetInt("FreeFruitUpSize", 0), 0);

    Fill(driver, 5);
    ASSERT_GT(CountOfTypes({mb::FruitType::One, mb::FruitType::Two}), 0);
    int before = gm->numFruits;
    int small = CountOfTypes({mb::FruitType::One, mb::FruitType::Two});
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnDeleteFruits"));
    RunFrames(2);
    EXPECT_EQ(CountOfTypes({mb::FruitType::One, mb::FruitType::Two}), 0);
    EXPECT_EQ(gm->numFruits, before - small);
    EXPECT_EQ(E().prefs().GetInt("FreeFruitDele2", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("FreeFruitDele2_Brainrot", 0), 0);
    EXPECT_TRUE(driver.IsVisible(std::string(kBar) + "BtnDeleteFruits/Video"));
    EXPECT_FALSE(driver.IsVisible(std::string(kBar) + "BtnDeleteFruits/Free"));

    // Upgrade: tap a piece; it becomes the next type and the bar comes back.
    Fill(driver, 3);
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnUpSizeFruits"));
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/Hud/ObjTut"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/BoosterBar"));
    mb::FruitCircle* target = nullptr;
    for (const auto& r : gm->listFruits)
        if (r && r->fruitState != mb::FruitState::Ready && r->fruitType != mb::FruitType::Eleven)
            target = r.get();
    ASSERT_NE(target, nullptr);
    int type = target->TypeIndex();
    engine::Vector3 at = target->transform()->position();
    int score = gm->scoreNow;
    int pieces = gm->numFruits;
    TapPiece(driver, target);
    RunSeconds(0.5);
    EXPECT_FALSE(gm->isStopSelectFruits);
    EXPECT_GT(gm->scoreNow, score);
    EXPECT_EQ(gm->numFruits, pieces);
    bool found = false;
    for (const auto& r : gm->listFruits)
        if (r && r->TypeIndex() == type + 1 && std::abs(r->transform()->position().x - at.x) < 0.6f)
            found = true;
    EXPECT_TRUE(found);
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/BoosterBar"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/Hud/ObjTut"));

    // The second use the same day asks for the booster's video.
    Fill(driver, 3);
    placements_.clear();
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnUpSizeFruits"));
    RunFrames(2);
    EXPECT_FALSE(gm->isStopSelectFruits);  // not before the video pays out
    RunSeconds(7.0);
    EXPECT_TRUE(gm->isStopSelectFruits);

    // The next day every booster is free again from the next visit on.
    E().prefs().SetString("TimeLoginFruitMerge", "2000-01-01 10:00:00");
    GM()->LoadHome();
    RunSeconds(1.5);
    Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
    EXPECT_EQ(E().prefs().GetInt("FreeFruitDele2", 1), 0);
    EXPECT_EQ(E().prefs().GetInt("FreeFruitUpSize", 1), 0);
}

// A booster's effect is two and a half half-extents of its piece; a merge pulses the score, and only the
// merges into the three top types give stars (2, 2 and 3).
TEST_F(MergeBoostersTest, BoosterEffectsFitThePieceAndOnlyTopMergesGiveStars) {
    OpenFruit();
    engine::UiDriver driver(E());
    Fill(driver, 3);
    std::multiset<int> expected;  // in thousandths
    for (const auto& r : gm->listFruits)
        if (r && !r->isMerge && r->fruitState != mb::FruitState::Ready &&
            (r->fruitType == mb::FruitType::One || r->fruitType == mb::FruitType::Two))
            expected.insert(static_cast<int>(std::lround(2500.0f * r->HalfExtent())));
    ASSERT_FALSE(expected.empty());
    auto flashes = [this] {
        std::set<engine::SpriteRenderer*> out;
        for (engine::SpriteRenderer* r : E().FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject()->name() == "MergeFx") out.insert(r);
        return out;
    };
    std::set<engine::SpriteRenderer*> before = flashes();
    gm->DeleteAllFruitSizeSmall();
    std::multiset<int> made;
    for (engine::SpriteRenderer* r : flashes())
        if (!before.count(r))
            made.insert(static_cast<int>(std::lround(1000.0f * r->transform()->localScale().x)));
    EXPECT_EQ(made, expected);
    RunSeconds(1.0);

    int stars = Store()->GetStar();
    engine::Transform* score = gm->txtScore->transform();
    for (int t = 1; t <= 7; ++t) gm->CombineFruit({0, 1, 0}, {0, 1, 0}, t);
    RunFrames(3);
    EXPECT_NE(score->localScale().x, 1.0f);  // the score's pulse
    RunSeconds(6.0);
    EXPECT_EQ(Store()->GetStar(), stars);
    for (int t : {8, 9, 10}) gm->CombineFruit({0, 1, 0}, {0, 1, 0}, t);
    RunSeconds(10.0);
    EXPECT_EQ(Store()->GetStar(), stars + 7);
}

TEST_F(MergeBoostersTest, RemoveOneAndShakeBothRunToTheirEndAndRestoreTheBar) {
    OpenFruit();
    engine::UiDriver driver(E());
    Fill(driver, 4);
    int pieces = gm->numFruits;
    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnDeleteOnly1"));
    ASSERT_TRUE(gm->isStopSelectFruits);
    // A tap on empty space leaves the selection running.
    DropAt(driver, 3.9f);
    RunFrames(2);
    mb::FruitCircle* target = nullptr;
    for (const auto& r : gm->listFruits)
        if (r && r->fruitState != mb::FruitState::Ready) target = r.get();
    ASSERT_NE(target, nullptr);
    engine::Ref<mb::FruitCircle> chosen(target);
    TapPiece(driver, target);
    RunSeconds(1.5);
    EXPECT_FALSE(chosen);
    // The count follows the board (the pieces around the removed one may merge as they settle).
    EXPECT_LE(gm->numFruits, pieces - 1);
    EXPECT_EQ(gm->numFruits, BoardPieces(gm));
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/BoosterBar"));
    EXPECT_FALSE(driver.IsVisible("Knife"));

    ASSERT_TRUE(driver.Click(std::string(kBar) + "BtnVibraAll"));
    EXPECT_TRUE(gm->IsShaking());
    EXPECT_FALSE(gm->objTopCheck->activeSelf());
    RunSeconds(gm->shakeSeconds + 0.5);
    EXPECT_FALSE(gm->IsShaking());
    EXPECT_TRUE(gm->objTopCheck->activeSelf());
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/BoosterBar"));
    ASSERT_NE(gm->FruitReady(), nullptr);
    EXPECT_TRUE(gm->FruitReady()->gameObject()->activeSelf());
}

TEST_F(MergeBoostersTest, TheFreeBoosterPopupStopsTheBoardOffersTheUpgradeFirstAndAnyCloseRestartsIt) {
    OpenFruit();
    engine::UiDriver driver(E());
    mb::PopupFreeBooster* popup = gm->popupFreeBooster.get();
    ASSERT_NE(popup, nullptr);

    // The first offer after a load is the upgrade; the board is empty, so the claim has nothing to upgrade:
    // it says so and starts no selection that could never end.
    popup->Show(true, true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(E().time().timeScale, 0.0f);
    EXPECT_EQ(popup->typeBooster, mb::TypeBooster::UpSize_Fruit);
    ASSERT_TRUE(ClickObject(driver, popup->btnClaim->gameObject()));
    RunFrames(1);
    EXPECT_FLOAT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(gm->isStopSelectFruits);
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/TextNoFruits"));
    EXPECT_FALSE(popup->IsShow());

    // Closed by the back button, the board runs again.
    popup->Show(true, true);
    EXPECT_FLOAT_EQ(E().time().timeScale, 0.0f);
    popup->OnBackPressed();
    EXPECT_FLOAT_EQ(E().time().timeScale, 1.0f);

    // Shows 2 to 5 offer a removal; the shake only from the sixth show on.
    std::set<mb::TypeBooster> early, late;
    for (int show = 3; show <= 60; ++show) {
        popup->Show(true, false);
        (show <= 5 ? early : late).insert(popup->typeBooster);
        popup->Show(false, false);
    }
    EXPECT_EQ(early.count(mb::TypeBooster::Shake_Box), 0u);
    EXPECT_EQ(early.count(mb::TypeBooster::UpSize_Fruit), 0u);
    EXPECT_EQ(late.count(mb::TypeBooster::Shake_Box), 1u);
    EXPECT_EQ(late.count(mb::TypeBooster::UpSize_Fruit), 0u);
    EXPECT_FLOAT_EQ(E().time().timeScale, 1.0f);
}

}  // namespace
