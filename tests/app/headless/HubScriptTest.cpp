#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/PlayScript.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/navigation/NavigationBar.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

// The hub's bag and decoration tabs played by a script: taps by path and the bag torn by a held pointer.
class HubScriptTest : public testsupport::MasterSceneTest {
protected:
    bool Play(const std::string& text) {
        app::PlayScript script(
            E(), [this](const std::string& line) { trace_.push_back(line); }, kFrame);
        std::istringstream in(text);
        return script.Run(in);
    }
    std::vector<std::string> trace_;
};

TEST_F(HubScriptTest, AScriptOpensABagByHoldingAndBuysAnObject) {
    StartApp();
    Store()->SetStar(30);
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetLevel(3);
    Ui()->NavigationBar->CheckBtnBlindBag();
    const std::string nav = "Canvas/NavigationBar/ObjectNavBar/RealBar/";
    bool ok = Play("click " + nav + "BtnBlindBag/Button\n" +
                   "wait 1\n"
                   "click Canvas/UIBlindBag/BtnStampOpen\n"
                   "wait 1\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit no\n"
                   "hold 540 960 0.5\n"
                   "wait 4\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit no\n"  // a third torn, then left alone
                   "hold 540 960 1.2\n"
                   "wait 3\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit yes\n"
                   "click Canvas/UIOpenBlindBag/BtnExit\n"
                   "wait 1\n"
                   "expect-key FirstBlindBox 1\n"
                   "expect-key _FRAME_10_UNLOCKED 1\n"
                   "click " +
                   nav + "BtnHomeDecor/Button\n" +
                   "wait 1\n"
                   "click Canvas/UiLobbyDecoration/BtnBuild\n"
                   "wait 1\n"
                   "click Canvas/UiDecorBuild/Window/Item0/BtnBuild\n"
                   "wait 6\n"
                   "expect-key LB_CHAPTER_0_OBJECT_0_UNLOCK_STATUS 1\n"
                   "expect-key _STAR_AMOUNT 7\n"
                   "expect-text Canvas/UiDecorBuild/Window/TxtProgress 1/6\n");
    for (const auto& line : trace_)
        if (!ok) ADD_FAILURE() << line;
    EXPECT_TRUE(ok);
}

}  // namespace
