#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/tools/DeveloperMode.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/shop/ShopCharacterNew.h"
#include "minigames/soccer/shop/ShopVisualController.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::TypeEquipment;

const std::string kHair = "SoccerCanvas/ShopCharacterNew/ContentHAIR/Viewport/Content/";

class SoccerShopTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        StartApp();
        Ui()->uiChooseLevel->gameObject()->SetActive(false);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
        RunSeconds(1.5);
    }
    void TearDown() override {
        Tools::DeveloperMode::SetEnabled(false);
        MasterSceneTest::TearDown();
    }
    void OpenShop(engine::UiDriver& driver) {
        ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnShop"));
        RunSeconds(0.8);
    }
    static std::string Card(int i) {
        return kHair + "Page_" + std::to_string(i / 6 + 1) + "/Grid/Item_" + std::to_string(i) + "/";
    }
};

TEST_F(SoccerShopTest, EightHairsMakeTwoPagesOfSixWithTwoDotsAndTheEquippedCardCannotBeTapped) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    EXPECT_TRUE(driver.IsVisible(Card(0) + "Equipped"));
    EXPECT_FALSE(driver.IsClickable(Card(0) + "BtnView"));
    EXPECT_NE(driver.Find(Card(6), false), nullptr);
    EXPECT_NE(driver.Find(Card(7), false), nullptr);
    EXPECT_EQ(driver.Find(kHair + "Page_3", false), nullptr);
    // Only active objects are found: two dots of three.
    EXPECT_NE(driver.Find("SoccerCanvas/ShopCharacterNew/PageDots/Dot1", false), nullptr);
    EXPECT_EQ(driver.Find("SoccerCanvas/ShopCharacterNew/PageDots/Dot2", false), nullptr);
    // The flag tab: eight flags, the first page shown.
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/Tabs/TabFLAG"));
    RunFrames(2);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/ContentFLAG"));
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/ContentHAIR"));
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/Preview/Flag/FlagIcon"));
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/Preview/Character/Body"));
}

TEST_F(SoccerShopTest, StarsBuyAHairWhenThereAreEnoughAndTheShortBalanceSaysSo) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    Store()->AddStar(50 - Store()->GetStar());
    ASSERT_TRUE(driver.Click(Card(1) + "BtnCoin"));  // 100 stars
    EXPECT_EQ(Ui()->uiPopupNoti->LastText(), "NOT ENOUGH STAMPS!!!");
    EXPECT_EQ(Store()->GetStar(), 50);
    EXPECT_FALSE(Store()->GetUnlockSkin(TypeEquipment::Hair, 1));
    Store()->AddStar(100);
    ASSERT_TRUE(driver.Click(Card(1) + "BtnCoin"));
    RunFrames(2);
    EXPECT_EQ(Store()->GetStar(), 50);
    EXPECT_TRUE(Store()->GetUnlockSkin(TypeEquipment::Hair, 1));
    EXPECT_EQ(Store()->GetIdEquipSkin(TypeEquipment::Hair), 1);
    EXPECT_TRUE(driver.IsVisible(Card(1) + "Equipped"));
    EXPECT_TRUE(driver.IsVisible(Card(0) + "BtnUse"));
}

TEST_F(SoccerShopTest, EveryVideoPutsAThreeVideoHairOnForATryAndTheThirdUnlocksIt) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    // Hair 2 takes three videos. Each one puts it on; until the third it shows as locked again, with its
    // progress, once another hair is put on.
    for (int video = 1; video <= 3; ++video) {
        ASSERT_TRUE(driver.Click(Card(2) + "BtnVideo")) << video;
        RunSeconds(4.0);
        EXPECT_EQ(Store()->GetNumberWatchVideoSkin(TypeEquipment::Hair, 2), video);
        EXPECT_EQ(Store()->GetIdEquipSkin(TypeEquipment::Hair), 2) << video;
        EXPECT_TRUE(driver.IsVisible(Card(2) + "Equipped")) << video;
        EXPECT_FALSE(driver.IsVisible(Card(2) + "BtnVideo")) << video;
        if (video == 3) break;
        EXPECT_FALSE(Store()->GetUnlockSkin(TypeEquipment::Hair, 2));
        ASSERT_TRUE(driver.Click(Card(0) + "BtnUse")) << video;
        RunFrames(2);
        EXPECT_EQ(Store()->GetIdEquipSkin(TypeEquipment::Hair), 0);
        ASSERT_TRUE(driver.IsVisible(Card(2) + "BtnVideo")) << video;
        EXPECT_EQ(driver.Find(Card(2) + "BtnVideo/TxtVideo")->GetComponent<engine::Text>()->text(),
                  std::to_string(video) + "/3");
    }
    EXPECT_TRUE(Store()->GetUnlockSkin(TypeEquipment::Hair, 2));
    // Unlocked for good: with another hair on it offers USE, no video.
    ASSERT_TRUE(driver.Click(Card(0) + "BtnUse"));
    RunFrames(2);
    EXPECT_TRUE(driver.IsVisible(Card(2) + "BtnUse"));
    EXPECT_FALSE(driver.IsVisible(Card(2) + "BtnVideo"));
}

TEST_F(SoccerShopTest, TheGoldGrantIsOnlyThereInDeveloperMode) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/BtnHack"));
    int gold = GM()->GetProfile()->GetGold();
    auto* shop = dynamic_cast<ShopCharacterNew*>(SimpleLevelMenuManager::Instance()->uiShopCharacter.get());
    ASSERT_NE(shop, nullptr);
    shop->btnHack->onClick.Invoke();
    EXPECT_EQ(GM()->GetProfile()->GetGold(), gold);
    Tools::DeveloperMode::SetEnabled(true);
    shop->btnHack->onClick.Invoke();
    EXPECT_EQ(GM()->GetProfile()->GetGold(), gold + 100000);
}

TEST_F(SoccerShopTest, ASwatchSavesTheHairColourAtOnce) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    RunFrames(3);
    // The opening reload ends on the flag, which hides the palette; the hair tab brings it back.
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/Preview/ColorPicker/Swatch_3"));
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/Tabs/TabHAIR"));
    RunFrames(2);
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/Preview/ColorPicker/Swatch_3"));
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/Preview/ColorPicker/Swatch_3"));
    EXPECT_EQ(Pelican::PlayerDataManager::GetIdEquipColor(TypeEquipment::Hair), 3);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/ShopCharacterNew/Preview/ColorPicker/Swatch_3/Selected"));
    // Back to the menu with the in-game bar.
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/BtnBack"));
    RunFrames(2);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/ShopCharacterNew"));
}

// Each top tab shows only its kind in the preview with the matching shadow; the palette follows the hair
// tab alone, selects the saved colour clamped to the last swatch, and hides for a hair without colours.
TEST_F(SoccerShopTest, EachTabShowsOnlyItsKindAndThePaletteClampsTheSavedColour) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    RunFrames(3);
    const std::string stage = "SoccerCanvas/ShopCharacterNew/Preview/";
    struct Case {
        const char* tab;
        bool character, ball, flag, palette, characterShadow, ballShadow;
    } cases[] = {{"TabBALL", false, true, false, false, false, true},
                 {"TabFLAG", false, false, true, false, false, false},
                 {"TabGLASSES", true, false, false, false, true, false},
                 {"TabHAIR", true, false, false, true, true, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(driver.Click(std::string("SoccerCanvas/ShopCharacterNew/Tabs/") + c.tab));
        RunFrames(2);
        EXPECT_EQ(driver.IsVisible(stage + "Character"), c.character) << c.tab;
        EXPECT_EQ(driver.IsVisible(stage + "BallVisual/Ball_Round"), c.ball) << c.tab;
        EXPECT_EQ(driver.IsVisible(stage + "Flag"), c.flag) << c.tab;
        EXPECT_EQ(driver.IsVisible(stage + "ColorPicker"), c.palette) << c.tab;
        EXPECT_EQ(driver.IsVisible(stage + "CharacterShadow"), c.characterShadow) << c.tab;
        EXPECT_EQ(driver.IsVisible(stage + "BallShadow"), c.ballShadow) << c.tab;
    }
    // A saved colour past the six swatches selects the last one.
    auto* look = E().FindObjectOfType<Pelican::VintorSoccer::ShopVisualController>(true);
    ASSERT_NE(look, nullptr);
    Pelican::PlayerDataManager::SetIdEquipColor(TypeEquipment::Hair, 9);
    look->ColorPicker()->Refresh();
    EXPECT_TRUE(driver.IsVisible(stage + "ColorPicker/Swatch_5/Selected"));
    EXPECT_FALSE(driver.IsVisible(stage + "ColorPicker/Swatch_0/Selected"));
    EXPECT_EQ(look->ColorPicker()->currentItem.get(), look->ColorPicker()->arrItems[5].get());
    // Hair 1 takes no colour: the palette hides and the hair shows white.
    look->ColorPicker()->Toggle(TypeEquipment::Hair, 1);
    EXPECT_FALSE(driver.IsVisible(stage + "ColorPicker"));
    EXPECT_EQ(look->ColorPicker()->currentItem.get(), nullptr);
    EXPECT_EQ(look->skinChanger->parts.at("hair").image->color, engine::Color::white());
}

// The hair takes the saved palette colour only when it allows it (colour 0 for an index past the
// palette); glasses are always drawn in their own colours, and previewing them keeps the hair's tint.
TEST_F(SoccerShopTest, TheHairTakesTheSavedColourOnlyWhenItAllowsItAndGlassesNever) {
    auto* look = E().FindObjectOfType<Pelican::VintorSoccer::ShopVisualController>(true);
    ASSERT_NE(look, nullptr);
    Pelican::VintorSoccer::Baller_SkinChanger* skin = look->skinChanger.get();
    ASSERT_NE(skin, nullptr);
    const auto& palette = skin->VisualConfig()->availableColor;
    auto tint = [skin](const char* part) { return skin->parts.at(part).image->color; };
    struct Case {
        int hair, colour;
        engine::Color want;
    } cases[] = {{0, 3, palette[3]}, {1, 3, engine::Color::white()}, {2, 99, palette[0]}};
    for (const Case& c : cases) {
        Pelican::PlayerDataManager::SetIdEquipColor(TypeEquipment::Hair, c.colour);
        skin->Preview(TypeEquipment::Hair, c.hair);
        EXPECT_EQ(tint("hair"), c.want) << "hair " << c.hair << " colour " << c.colour;
        EXPECT_EQ(tint("glasses"), engine::Color::white());
    }
    Pelican::PlayerDataManager::SetIdEquipColor(TypeEquipment::Hair, 3);
    skin->Preview(TypeEquipment::Glasses, 2);
    EXPECT_EQ(tint("hair"), palette[3]);  // the equipped hair 0 with its colour
    EXPECT_EQ(tint("glasses"), engine::Color::white());
}

// The shop's ball bounces down to its low point and back in half-second in-quad swings while its shadow
// swells from half size; leaving the tab puts both back at their start.
TEST_F(SoccerShopTest, TheShopBallBouncesWithItsShadowWhileShown) {
    engine::UiDriver driver(E());
    OpenShop(driver);
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/Tabs/TabBALL"));
    auto* ball = E().FindObjectOfType<Pelican::VintorSoccer::Baller_BallVisual>();
    ASSERT_NE(ball, nullptr);
    engine::Transform* b = ball->ball->transform();
    engine::Transform* shadow = ball->shadow->transform();
    // Shown again: the swing starts over from the top.
    ball->gameObject()->SetActive(false);
    const float top = b->localPosition().y;
    ball->gameObject()->SetActive(true);
    RunSeconds(0.25);
    // In-quad: a quarter of the way down at half time (a linear swing would be half-way).
    EXPECT_NEAR(b->localPosition().y, top + (ball->yEnd - top) * 0.25f, 10.0f);
    EXPECT_NEAR(shadow->localScale().x, 0.625f, 0.05f);
    RunSeconds(0.25);
    EXPECT_NEAR(b->localPosition().y, ball->yEnd, 16.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(b->localPosition().y, top, 16.0f);  // and back up
    ASSERT_TRUE(driver.Click("SoccerCanvas/ShopCharacterNew/Tabs/TabHAIR"));
    RunSeconds(0.25);
    EXPECT_NEAR(b->localPosition().y, top, 0.5f);
}

}  // namespace
