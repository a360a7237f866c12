/*
 * Exercises ticket spending, the shared ticket manager, the naming of a button pair and a stack of
 * additively loaded scenes. The ticket count is kept in the TicketCount pref, and listeners and
 * labels learn of changes through the manager and the buttons. Scene loads and unloads take frames
 * to finish, so those tests run frames before they look at the loaded scenes, while the loader's
 * handle stack is checked straight after a call.
 */
#include <gtest/gtest.h>

#include "core/utilities/tickets/AdsButton.h"
#include "core/utilities/tickets/AdsTicketGroup.h"
#include "core/utilities/tickets/SceneLoader.h"
#include "core/utilities/tickets/TicketButton.h"
#include "core/utilities/tickets/TicketDisplay.h"
#include "core/utilities/tickets/TicketManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using namespace Minigame::KirPA;

namespace {

class TicketKitTest : public testsupport::EngineTest {
protected:
    // The base setup goes first, then an empty scene is loaded to hold the objects that the tests
    // create.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Menu", [](engine::Scene&) {});
    }
};

TEST_F(TicketKitTest, TicketButtonSpendsOneTicketPerUse) {
    auto* obj = E().CreateObject("Hint");
    auto* button = obj->AddComponent<engine::Button>();
    auto* ticket = obj->AddComponent<TicketButton>();
    auto* label = E().CreateObject("Count")->AddComponent<engine::Text>();
    auto* display = label->gameObject()->AddComponent<TicketDisplay>();
    display->amountDisplay = label;
    int used = 0;
    ticket->SetUp([&] { ++used; }, "ticket_hint");
    RunFrames(1);
    EXPECT_EQ(label->text(), "");  // nothing until the first change

    button->onClick.Invoke();  // no tickets
    EXPECT_EQ(used, 0);
    // The pref is written directly, so the button has to look up the count when clicked. The first
    // click takes it from 1 to 0 and runs the action; the second finds 0 and does nothing, so used
    // stays at 1.
    E().prefs().SetInt("TicketCount", 1);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(E().prefs().GetInt("TicketCount"), 0);
    EXPECT_EQ(label->text(), "0");
}

TEST_F(TicketKitTest, ManagerIsMadeOnceAndSurvivesScenes) {
    // HaveInstance must only look, not create, while the first call to Instance makes the manager.
    EXPECT_FALSE(TicketManager::HaveInstance());
    TicketManager* m = TicketManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(TicketManager::Instance(), m);
    LoadScene("Other", [](engine::Scene&) {});
    EXPECT_EQ(TicketManager::Instance(), m);
    int seen = -1;
    // The listener has to run inside SetTicket, since seen is compared with no frame in between.
    m->TicketChanged.Add([&](int v) { seen = v; });
    m->SetTicket(4);
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(m->Ticket(), 4);
    E().Destroy(m->gameObject());
    // Destruction needs a frame to take effect; after it the static instance must no longer count
    // as present.
    RunFrames(1);
    EXPECT_FALSE(TicketManager::HaveInstance());
}

TEST_F(TicketKitTest, GroupNamesBothButtons) {
    auto* obj = E().CreateObject("Group");
    auto* group = obj->AddComponent<AdsTicketGroup>();
    group->ticketBtn = obj->AddComponent<TicketButton>();
    group->adsBtn = obj->AddComponent<AdsButton>();
    // One name serves both buttons, told apart by a prefix: hint becomes ticket_hint and
    // video_hint. The form with two names below passes them on unchanged.
    group->SetUp([] {}, "hint");
    EXPECT_EQ(group->ticketBtn->eventName, "ticket_hint");
    EXPECT_EQ(group->adsBtn->eventName, "video_hint");
    group->SetUp([] {}, "t", "v");
    EXPECT_EQ(group->ticketBtn->eventName, "t");
    EXPECT_EQ(group->adsBtn->eventName, "v");
}

class SceneLoaderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Scenes are loaded by name, so each name needs a builder before a loader asks for it.
        // Boot is loaded outside the loader and never enters its stack, which is why it remains
        // when the stack is cleared.
        for (const char* name : {"Splash", "A", "B", "C"})
            E().sceneBuilders().Register(name, [](engine::Scene&) {});
        LoadScene("Boot", [](engine::Scene&) {});
        loader = E().CreateObject("SceneLoader")->AddComponent<SceneLoader>();
    }
    // Names come in scene index order, so comparing the list checks the load order as well as
    // which scenes are present.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < E().scenes().sceneCount(); ++i)
            names.push_back(E().scenes().GetSceneAt(i)->name());
        return names;
    }
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, StackOfAdditiveScenes) {
    EXPECT_EQ(SceneLoader::Instance(), loader);
    int done = 0;
    loader->LoadScene("A", false, [&] { ++done; });
    EXPECT_EQ(loader->handles.size(), 1u);  // pushed before the load completes
    RunFrames(3);
    loader->LoadScene("B", false);
    RunFrames(3);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "A", "B"}));
    EXPECT_EQ(done, 1);

    // Passing true replaces the whole stack. A and B have to unload before C can load, so this
    // waits 6 frames where a plain load gets 3.
    loader->LoadScene("C", true, [&] { ++done; });
    EXPECT_TRUE(loader->handles.empty());  // the stack is unloaded first
    RunFrames(6);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "C"}));
    EXPECT_EQ(done, 2);
    ASSERT_EQ(loader->handles.size(), 1u);

    int unloaded = 0;
    loader->UnloadCurrent([&] { ++unloaded; });
    RunFrames(3);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Boot"});
    EXPECT_EQ(unloaded, 1);
    // The two calls differ on an empty stack: UnloadCurrent drops its action, so unloaded stays at
    // 1, while UnloadAllScene still runs its own.
    loader->UnloadCurrent([&] { ++unloaded; });  // empty: nothing
    bool all = false;
    loader->UnloadAllScene([&] { all = true; });
    EXPECT_TRUE(all);  // at once on an empty stack
    EXPECT_EQ(unloaded, 1);
}

TEST_F(SceneLoaderTest, AFailedLoadIsLoggedAndCanStillBePopped) {
    E().scenes().SetFailingScene("A", true);
    bool ran = false;
    loader->LoadScene("A", false, [&] { ran = true; });
    RunFrames(3);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log_.Contains("could not load the scene 'A'"));
    bool all = false;
    // Clearing the stack after a failed load must still reach the finish action, or a caller
    // waiting for it would never continue.
    loader->UnloadAllScene([&] { all = true; });
    RunFrames(2);
    EXPECT_TRUE(all);
}

TEST_F(SceneLoaderTest, AFailedUnloadIsLoggedAndRunsNoFinishAction) {
    loader->LoadScene("A", false);
    loader->LoadScene("B", false);
    RunFrames(3);
    // Someone else unloads the scenes first: the loader's unloads fail.
    E().scenes().UnloadSceneAsync(E().scenes().GetSceneAt(2));
    RunFrames(2);
    bool ran = false;
    loader->UnloadCurrent([&] { ran = true; });
    RunFrames(3);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log_.Contains("could not unload the scene 'B'"));
    // With B gone, index 1 is A, the scene still held by the loader's stack.
    E().scenes().UnloadSceneAsync(E().scenes().GetSceneAt(1));
    RunFrames(2);
    loader->LoadScene("C", true, [&] { ran = true; });  // the stack's unload fails: no load follows
    RunFrames(6);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Boot"});
}

TEST_F(SceneLoaderTest, SplashSceneLoadsAtStart) {
    auto* obj = E().CreateObject("Loader2");
    // Kept inactive until splashScene is set, so the loader sees the name when it starts.
    obj->SetActive(false);
    auto* second = obj->AddComponent<SceneLoader>();
    second->splashScene = "Splash";
    obj->SetActive(true);
    RunFrames(4);
    // The fixture's loader is still there, so the one activated last takes over as the instance.
    EXPECT_EQ(SceneLoader::Instance(), second);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "Splash"}));
}

}  // namespace
