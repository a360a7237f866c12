#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "minigames/brainrot_voice/mix/StarDisplay.h"
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"
#include "minigames/brainrot_voice/mix/UICollector.h"
#include "minigames/brainrot_voice/mix/UIEndMix.h"
#include "minigames/brainrot_voice/mix/UIImageMerge.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mix = TobiRK::Minigame::BrainrotMix;

namespace {

const char* const kScreen = "MixCanvas/UIBrainrotMix/";

class BrainrotMixRoadTest : public mergetest::MergeTest {
protected:
    mix::MergeMixManager* M() { return mix::MergeMixManager::Ins.get(); }
    mix::ButtonMixBrainrot* ItemOf(std::vector<engine::Ref<mix::ButtonMixBrainrot>>& list, int id) {
        for (auto& r : list)
            if (r && r->mergeId == id) return r.get();
        return nullptr;
    }
    // Taps an item of the list on screen.
    bool Pick(engine::UiDriver& driver, std::vector<engine::Ref<mix::ButtonMixBrainrot>>& list, int id) {
        mix::ButtonMixBrainrot* item = ItemOf(list, id);
        if (!item) return false;
        bool clicked = ClickObject(driver, item->gameObject());
        RunSeconds(0.3);
        return clicked;
    }
    bool Tap(engine::UiDriver& driver, const std::string& path) {
        bool clicked = driver.Click(std::string(kScreen) + path);
        RunSeconds(0.6);
        return clicked;
    }
    // First item, Next, second item, Merge, and the whole animation with its star count.
    void MergeOf(engine::UiDriver& driver, int first, int second, bool normal = true) {
        ASSERT_TRUE(Pick(driver, normal ? M()->currentButtons : M()->currentButtons2, first));
        ASSERT_TRUE(Tap(driver, "BtnNext"));
        ASSERT_TRUE(Pick(driver, M()->currentButtons3, second));
        ASSERT_TRUE(Tap(driver, "BtnMerge"));
        RunSeconds(4.0);
        ASSERT_EQ(M()->currentMergeStep, mix::MergeStep::MERGE_RESULT);
    }
    // How many live children of the mix screen have the name.
    int CopiesOf(const std::string& name) {
        engine::Transform* screen = M()->uiBrainrotMix->transform();
        int n = 0;
        for (int i = 0; i < screen->childCount(); ++i) {
            engine::SceneObject* o = screen->GetChild(i)->gameObject();
            if (o && o->IsAlive() && o->name() == name) ++n;
        }
        return n;
    }
    // The end screen's back: the end screen and the picture panel go, and fresh copies of their templates
    // take their places, with the first picture waiting at the left.
    void BackToSecondPick(engine::UiDriver& driver) {
        mix::UIBrainrotMix* ui = M()->uiBrainrotMix.get();
        engine::Ref<mix::UIEndMix> oldEnd = ui->uiEndMix;
        engine::Ref<mix::UIImageMerge> oldPictures = ui->uiImageMerge;
        int endPlace = oldEnd->transform()->GetSiblingIndex();
        int picturesPlace = oldPictures->transform()->GetSiblingIndex();
        engine::Vector2 centre;
        ASSERT_TRUE(driver.ScreenCenter(std::string(kScreen) + "UIEndMix/BtnBack", centre));
        ASSERT_TRUE(driver.ClickAt(centre));  // the button goes with its screen
        RunSeconds(0.6);
        ASSERT_EQ(M()->currentMergeStep, mix::MergeStep::MERGE_2);
        EXPECT_FALSE(oldEnd);
        EXPECT_FALSE(oldPictures);
        ASSERT_TRUE(ui->uiEndMix);
        ASSERT_TRUE(ui->uiImageMerge);
        EXPECT_EQ(CopiesOf("UIEndMix"), 1);
        EXPECT_EQ(CopiesOf("ImageMerge"), 1);
        EXPECT_EQ(ui->uiEndMix->transform()->GetSiblingIndex(), endPlace);
        EXPECT_EQ(ui->uiImageMerge->transform()->GetSiblingIndex(), picturesPlace);
        EXPECT_FALSE(ui->uiEndMix->gameObject()->activeSelf());
        EXPECT_FALSE(ui->uiEndMix->starDisplay->gameObject()->activeSelf());
        EXPECT_FALSE(ui->uiEndMix->btnReplay->gameObject()->activeSelf());
        EXPECT_FALSE(ui->uiEndMix->btnBack->interactable());
        EXPECT_FALSE(ui->uiEndMix->fxHole);
        EXPECT_FALSE(ui->uiEndMix->fxBeauty);
        EXPECT_FALSE(ui->ImageFusion()->gameObject()->activeSelf());
        EXPECT_FALSE(ui->ImageMerge2()->gameObject()->activeSelf());
        EXPECT_FALSE(ui->NamePanel()->activeSelf());
        EXPECT_EQ(ui->NamePanel()->parentObject()->transform()->localScale().x, 1.0f);
        EXPECT_TRUE(ui->ImageMerge1()->gameObject()->activeInHierarchy());
        EXPECT_NEAR(ui->ImageMerge1()->transform()->localScale().x, 0.4f, 1e-4f);
        EXPECT_EQ(ui->ImageMerge1()->color, engine::Color(1, 1, 1, 1));
    }
};

TEST_F(BrainrotMixRoadTest, FromTheHubTileThroughTheTutorialMergePricesVideosAFusionAndTheBook) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_MIX));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_BRAINROT_MIX");
    ASSERT_NE(M(), nullptr);
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"].value("option_2", ""), "normal_merge");
    // The tutorial hand sits on the penguin.
    ASSERT_NE(ItemOf(M()->currentButtons, 25), nullptr);
    EXPECT_TRUE(ItemOf(M()->currentButtons, 25)->objTutNow);

    // The tutorial merge: penguin and shark make a common brainrot, a win with no stars.
    int stars = Store()->GetStar();
    ASSERT_TRUE(Pick(driver, M()->currentButtons, 25));
    EXPECT_TRUE(driver.IsVisible(std::string(kScreen) + "TutNext"));
    EXPECT_EQ(M()->uiBrainrotMix->TxtName()->text(), "PENGUIN");
    ASSERT_TRUE(Tap(driver, "BtnNext"));
    EXPECT_EQ(M()->currentButtons3.size(), 3u);
    ASSERT_TRUE(Pick(driver, M()->currentButtons3, 1));
    EXPECT_TRUE(driver.IsVisible(std::string(kScreen) + "TutMerge"));
    ASSERT_TRUE(Tap(driver, "BtnMerge"));
    RunSeconds(4.0);
    EXPECT_EQ(M()->uiBrainrotMix->TxtName()->text(), "PENGUSHARK");
    EXPECT_EQ(E().prefs().GetInt("MIX_UNLOCK_BRAINROT_0", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("MIX_TUTORIAL_DONE", 0), 1);
    EXPECT_TRUE(Store()->IsFireEventPlayedMinigames(LEVEL_NAME::LVL_BRAINROT_MIX));
    EXPECT_TRUE(driver.IsVisible(std::string(kScreen) + "New"));
    EXPECT_TRUE(driver.IsVisible(std::string(kScreen) + "UIEndMix/BtnReplay"));
    EXPECT_EQ(M()->uiBrainrotMix->uiEndMix->starDisplay->txtRare->text(), "COMMON");
    EXPECT_EQ(Store()->GetStar(), stars);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("option_2", ""), "normal_merge");

    // Back to the second pick; the tiger makes a two-star result, with the wide star spacing.
    BackToSecondPick(driver);
    EXPECT_FALSE(driver.IsVisible(std::string(kScreen) + "New"));
    ASSERT_TRUE(Pick(driver, M()->currentButtons3, 3));
    ASSERT_TRUE(Tap(driver, "BtnMerge"));
    RunSeconds(4.0);
    EXPECT_EQ(M()->uiBrainrotMix->uiEndMix->starDisplay->spacing, -272.0f);
    EXPECT_EQ(M()->uiBrainrotMix->uiEndMix->starDisplay->txtRare->text(), "RARE");
    // The same result again: still a win, but nothing new and no stars.
    BackToSecondPick(driver);
    ASSERT_TRUE(Pick(driver, M()->currentButtons3, 1));
    ASSERT_TRUE(Tap(driver, "BtnMerge"));
    RunSeconds(4.0);
    EXPECT_FALSE(driver.IsVisible(std::string(kScreen) + "New"));
    EXPECT_EQ(Count("corvid_level_win"), 3);

    // Back twice to the first pick: shark and rocket make an epic result worth one star.
    BackToSecondPick(driver);
    ASSERT_TRUE(Tap(driver, "BtnBack"));
    ASSERT_EQ(M()->currentMergeStep, mix::MergeStep::MERGE_1);
    MergeOf(driver, 1, 6);
    EXPECT_EQ(M()->uiBrainrotMix->uiEndMix->starDisplay->txtRare->text(), "EPIC");
    EXPECT_EQ(Store()->GetStar(), stars + 1);
    BackToSecondPick(driver);
    ASSERT_TRUE(Tap(driver, "BtnBack"));

    // A first item priced in stars: too few open the star shop; enough buy it for good.
    Store()->AddStar(-Store()->GetStar(), false);
    ASSERT_TRUE(Pick(driver, M()->currentButtons, 6));
    EXPECT_TRUE(Ui()->PopupShopStamp->IsShow());
    EXPECT_EQ(E().prefs().GetInt("MIX_NORMAL_COIN_6", 0), 0);
    Ui()->PopupShopStamp->Show(false, false);
    RunSeconds(0.5);
    Store()->AddStar(25, false);
    ASSERT_TRUE(Pick(driver, M()->currentButtons, 6));
    EXPECT_EQ(Store()->GetStar(), 5);
    EXPECT_EQ(E().prefs().GetInt("MIX_NORMAL_COIN_6", 0), 1);
    EXPECT_FALSE(ItemOf(M()->currentButtons, 6)->objLock->activeSelf());
    auto spends = Events("spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]["params"].value("position", ""), "LVL_BRAINROT_MIX_normal") << spends[0].dump();
    // A first item behind a video: chosen once the video pays out, and free from then on.
    ASSERT_TRUE(Pick(driver, M()->currentButtons, 4));
    RunSeconds(7.0);
    EXPECT_EQ(E().prefs().GetInt("MIX_NORMAL_FIRST_4", 0), 1);
    EXPECT_EQ(M()->mergeId1, 4);
    // A second item that is no first item of any recipe is not offered: the cactus lists frog and rocket.
    ASSERT_TRUE(Pick(driver, M()->currentButtons, 5));
    ASSERT_TRUE(Tap(driver, "BtnNext"));
    EXPECT_EQ(M()->currentButtons3.size(), 2u);
    ASSERT_TRUE(Tap(driver, "BtnBack"));

    // The fusion tab: only brainrots already made can be fused.
    ASSERT_TRUE(Tap(driver, "Tabs/BtnFusionTab"));
    EXPECT_EQ(M()->mergeState, mix::MergeState::BRAINROT_FUSION);
    ASSERT_NE(ItemOf(M()->currentButtons2, 9), nullptr);
    EXPECT_TRUE(ItemOf(M()->currentButtons2, 9)->isLock);
    ASSERT_TRUE(Pick(driver, M()->currentButtons2, 9));
    EXPECT_TRUE(driver.IsVisible(std::string(kScreen) + "UnlockToUse"));
    EXPECT_NE(M()->mergeId1, 9);
    MergeOf(driver, 0, 4, false);
    EXPECT_EQ(E().prefs().GetInt("MIX_UNLOCK_BRAINROT_FUSION_0", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("MIX_TUTORIAL_FUSION", 0), 1);
    EXPECT_EQ(Store()->GetStar(), 6);
    ASSERT_FALSE(Events("corvid_level_win").empty());
    EXPECT_EQ(Events("corvid_level_win").back()["params"].value("option_2", ""), "brainrot_fusion");

    // The book: rarest first, fusions before brainrots of the same rarity; silhouettes until made.
    ASSERT_TRUE(Tap(driver, "BtnBook"));
    mix::UICollector* book = M()->uiCollector.get();
    ASSERT_GE(book->currentButtons.size(), 3u);
    EXPECT_TRUE(book->currentButtons[0]->isFusion);
    EXPECT_EQ(book->currentButtons[0]->iconId, 3);
    EXPECT_TRUE(book->currentButtons[1]->isFusion);
    EXPECT_FALSE(book->currentButtons[2]->isFusion);
    EXPECT_EQ(book->currentButtons[2]->iconId, 11);
    ASSERT_TRUE(ClickObject(driver, book->currentButtons[0]->gameObject()));
    EXPECT_TRUE(book->objUnlockHint->activeSelf());
    mix::ButtonCollector* mega = nullptr;
    for (auto& r : book->currentButtons)
        if (r->isFusion && r->iconId == 0) mega = r.get();
    ASSERT_NE(mega, nullptr);
    EXPECT_TRUE(mega->unlocked);
    ASSERT_TRUE(ClickObject(driver, mega->gameObject()));
    EXPECT_FALSE(book->objUnlockHint->activeSelf());
    EXPECT_EQ(book->detailNameText->text(), "MEGAPENGU");
    EXPECT_EQ(book->starDisplay->txtRare->text(), "EPIC");
    ASSERT_TRUE(driver.Click("MixCanvas/UICollector/Panel/BtnClose"));

    // Home from a result reports no quit; the next run keeps what was bought, watched and made.
    int quitsBefore = Count("corvid_level_lose");
    GM()->LoadHome();
    RunSeconds(1.5);
    EXPECT_EQ(Count("corvid_level_lose"), quitsBefore);
    RestartApp();
    StartApp();
    Open(LEVEL_NAME::LVL_BRAINROT_MIX);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(ItemOf(M()->currentButtons, 25)->objTutNow);
    EXPECT_FALSE(ItemOf(M()->currentButtons, 6)->objLock->activeSelf());
    EXPECT_FALSE(ItemOf(M()->currentButtons, 4)->objVideo->activeSelf());
    EXPECT_TRUE(ItemOf(M()->currentButtons, 7)->objVideo->activeSelf());
    // Leaving before a result is a quit.
    GM()->LoadHome();
    RunSeconds(1.5);
    auto quits = Events("corvid_level_lose");
    ASSERT_FALSE(quits.empty());
    EXPECT_EQ(quits.back()["params"].value("reason", ""), "quit");
    EXPECT_EQ(quits.back()["params"].value("option_2", ""), "normal_merge");
}

// Next moves the first picture aside at 0.4 of its size; the merge spins both pictures a full turn each
// while they close in, and the result's name comes up enlarged.
TEST_F(BrainrotMixRoadTest, NextSetsTheFirstPictureAsideAndTheMergeSpinsBothPicturesAFullTurn) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_MIX));
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    mix::UIBrainrotMix* ui = M()->uiBrainrotMix.get();
    auto parentOf = [](engine::Image* image) {
        return image->gameObject()->parentObject()->GetComponent<engine::RectTransform>();
    };
    // The list has slid up into place; a pick pops its picture in from 0.6 of its size.
    EXPECT_NEAR(ui->listPanel->anchoredPosition().y, ui->listShownY, 0.5f);
    ASSERT_TRUE(ClickObject(driver, ItemOf(M()->currentButtons, 25)->gameObject()));
    RunFrames(3);
    EXPECT_TRUE(ui->uiImageMerge->doScaleimageMerge1->tween().IsPlaying());
    const float popping = ui->ImageMerge1()->transform()->localScale().x;
    EXPECT_GT(popping, 0.6f);
    EXPECT_LT(popping, 1.0f);
    RunSeconds(0.3);
    const float restY = parentOf(ui->ImageMerge1().get())->anchoredPosition().y;
    // Next slides the list out and in again.
    ASSERT_TRUE(driver.Click(std::string(kScreen) + "BtnNext"));
    RunFrames(8);
    EXPECT_LT(ui->listPanel->anchoredPosition().y, ui->listShownY - 50.0f);
    RunSeconds(0.6);
    EXPECT_NEAR(ui->listPanel->anchoredPosition().y, ui->listShownY, 0.5f);
    EXPECT_NEAR(ui->ImageMerge1()->transform()->localScale().x, 0.4f, 0.01f);
    EXPECT_NEAR(parentOf(ui->ImageMerge1().get())->anchoredPosition().x, -360.0f, 0.5f);
    EXPECT_NEAR(parentOf(ui->ImageMerge1().get())->anchoredPosition().y, restY - 45.0f, 0.5f);
    ASSERT_TRUE(Pick(driver, M()->currentButtons3, 1));
    ASSERT_TRUE(driver.Click(std::string(kScreen) + "BtnMerge"));
    auto turned = [](engine::Image* image) {
        float z = std::fmod(std::fabs(image->transform()->localEulerAngles().z), 360.0f);
        return std::min(z, 360.0f - z);
    };
    float most1 = 0, most2 = 0;
    bool bookPulsed = false;
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        bookPulsed = bookPulsed || ui->doScaleBtnBook->tween().IsPlaying();
        if (ui->ImageMerge1()->gameObject()->activeSelf())
            most1 = std::max(most1, turned(ui->ImageMerge1().get()));
        if (ui->ImageMerge2()->gameObject()->activeSelf())
            most2 = std::max(most2, turned(ui->ImageMerge2().get()));
    }
    EXPECT_GT(most1, 150.0f) << "the first picture turns through half a turn on its way";
    EXPECT_GT(most2, 150.0f);
    EXPECT_TRUE(bookPulsed) << "the book button pulses when the result comes up";
    RunSeconds(2.0);
    ASSERT_EQ(M()->currentMergeStep, mix::MergeStep::MERGE_RESULT);
    EXPECT_FLOAT_EQ(ui->NamePanel()->parentObject()->transform()->localScale().x, 1.5f);
}

}  // namespace
