/*
 * Opens the second skin chooser by hand in the free-play scene, where it otherwise stays hidden,
 * takes its free first offer and checks the layout, the stored choice, the callbacks and that no
 * skin choice is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/catrotate/UIChooseSkinObject.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::CatRotate::UIChooseSkinObject;

class UIChooseSkinObjectTest : public testsupport::ChallengeTileTest {
protected:
    // The chooser starts inactive, so the search has to include inactive objects. None, or more
    // than one, gives null.
    UIChooseSkinObject* Chooser() {
        auto all = E().FindObjectsOfType<UIChooseSkinObject>(true);
        return all.size() == 1 ? all[0] : nullptr;
    }
    static float X(const engine::Ref<engine::Button>& b) { return b->transform()->localPosition().x; }
    // An event without a content_type reads as an empty string and is not counted.
    int SelectContents() {
        int n = 0;
        for (auto& e : Events("corvid_select_content"))
            n += e["params"].value("content_type", "") == "skin_select" ? 1 : 0;
        return n;
    }
};

TEST_F(UIChooseSkinObjectTest,
       TheSecondChooserKeysByTheGameNameShowsItsChoicesSmallerBesideTheTrialAndReportsNothing) {
    StartApp();
    ClickTile("catrotate", "Cat Rhythm");
    UIChooseSkinObject* c = Chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy()) << "nothing opens it";
    int picks = 0, closes = 0;
    c->ActionTouchBtn = [&picks] { ++picks; };
    c->ActionNoThank = [&closes] { ++closes; };
    const int contentsBefore = SelectContents();

    // Two declined paid offers earlier: the trial shows, the two choices slide to 345 at 0.8.
    E().prefs().SetInt("No_Thank_catrotate", 2);
    c->Show(true, false);
    c->Init();
    RunSeconds(1.0);
    EXPECT_EQ(c->textNameLvl, "catrotate");
    EXPECT_TRUE(c->IsTrialShown());
    EXPECT_NEAR(X(c->btnSkinOne), -345.0f, 0.5f);
    EXPECT_NEAR(X(c->btnSkinTwo), 345.0f, 0.5f);
    EXPECT_NEAR(c->btnSkinOne->transform()->localScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(c->btnSkinTwo->transform()->localScale().y, 0.8f, 1e-5f);
    // The fallback of -1 tells a count that was reset to 0 from a key that is gone.
    EXPECT_EQ(E().prefs().GetInt("No_Thank_catrotate", -1), 0) << "the trial is offered once";

    // Nothing is owned yet, so the first offer is free: a click takes it and keeps it.
    ASSERT_TRUE(c->isFreeBtnOne);
    // Read before the click, so the result is compared with what was on offer. If the skin were 4,
    // the key checked below would be Skin_catrotate4.
    const int skin = c->numThemeOne;
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("ChallengeCanvas/UIChooseSkinObject/BtnSkinOne"));
    RunSeconds(1.0);
    // One free pick fires both callbacks, so ActionNoThank here does not mean that the offer was
    // declined.
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(c->numChooseFinal, skin);
    EXPECT_EQ(E().prefs().GetInt("Skin_catrotate" + std::to_string(skin), 0), 1);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_EQ(SelectContents(), contentsBefore) << "closing it reports no content choice";
}

}  // namespace
