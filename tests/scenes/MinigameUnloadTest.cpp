// Every minigame opened from the hub, played a moment, its win screen shown where it has one, and left: what
// it started (tweens, routines, delayed calls, event listeners, objects) goes with it, so a player's
// hundredth visit costs what the first did.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PrefabStorage.h"
#include "core/game/GameManager.h"
#include "core/kits/SimplePool.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

constexpr int kShards = 4;

// Objects under o and o itself, leaving out those parked in a pool (inactive, for a later spawn): a pool
// keeps what it made and hands it out again.
int CountObjects(const engine::SceneObject* o) {
    if (!o->activeSelf() && o->GetComponent<PoolMember>()) return 0;
    int n = 1;
    for (const auto& child : o->children()) n += CountObjects(child.get());
    return n;
}

// What runs on the engine's clocks and lists, beside the scenes' objects.
struct Running {
    int tweens = 0, tweeners = 0, sequences = 0;
    size_t routines = 0, invokes = 0, listeners = 0;
    int objects = 0;
    int parked = 0;                     // objects the pools keep under their storage, shown or not
    std::map<std::string, int> byRoot;  // objects under each root, by the root's name
};

// The roots that gained objects from before to after, with how many.
std::string Grown(const Running& before, const Running& after) {
    std::string out;
    for (const auto& [root, n] : after.byRoot) {
        auto it = before.byRoot.find(root);
        int was = it == before.byRoot.end() ? 0 : it->second;
        if (n > was) out += " " + root + " +" + std::to_string(n - was);
    }
    return out;
}

std::string Text(const Running& r) {
    return "tweens " + std::to_string(r.tweens) + "/" + std::to_string(r.tweeners) + "/" +
           std::to_string(r.sequences) + ", routines " + std::to_string(r.routines) + ", invokes " +
           std::to_string(r.invokes) + ", listeners " + std::to_string(r.listeners) + ", objects " +
           std::to_string(r.objects) + ", in the pools' storage " + std::to_string(r.parked);
}

class MinigameUnloadTest : public testsupport::MasterSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // The least of each count over four seconds of hub frames: what comes and goes on the hub's own (its
    // idle animations) is left out, what a minigame left stays.
    Running Settled() {
        Running least = Now();
        for (int i = 0; i < 240; ++i) {
            RunFrames(1);
            Running r = Now();
            least.tweens = std::min(least.tweens, r.tweens);
            least.tweeners = std::min(least.tweeners, r.tweeners);
            least.sequences = std::min(least.sequences, r.sequences);
            least.routines = std::min(least.routines, r.routines);
            least.invokes = std::min(least.invokes, r.invokes);
            least.listeners = std::min(least.listeners, r.listeners);
            least.parked = std::min(least.parked, r.parked);
            if (r.objects < least.objects) {
                least.objects = r.objects;
                least.byRoot = r.byRoot;
            }
        }
        return least;
    }
    Running Now() {
        auto& tweens = E().System<engine::TweenManager>();
        Running r;
        r.tweens = tweens.TotalActiveTweens();
        r.tweeners = tweens.liveTweeners();
        r.sequences = tweens.liveSequences();
        r.routines = E().routines().Count();
        r.invokes = E().invokes().Count();
        r.listeners = engine::EventListeners::Live();
        if (Pelican::PrefabStorage* storage = Pelican::PrefabStorage::Instance())
            r.parked = storage->transform()->childCount();
        for (engine::Scene* scene : E().scenes().AllScenes())
            for (engine::SceneObject* root : scene->GetRootGameObjects()) {
                int n = CountObjects(root);
                r.objects += n;
                r.byRoot[root->name()] += n;
            }
        return r;
    }
    // Opens the minigame the way its hub tile does, taps it and holds a press, shows its win screen, then
    // goes home and waits until the hub has settled.
    void Visit(int level) {
        E().random().Seed(static_cast<uint32_t>(level));  // both visits draw alike, so need as many pieces
        auto* gm = GM();
        engine::SceneObject* standIn = E().CreateObject("TestTile");
        standIn->SetActive(false);
        auto* tile = standIn->AddComponent<Pelican::ItemChooseLevel>();
        tile->numChoose = level;
        for (size_t i = 0; i < gm->ListLevelChoose.size(); ++i)
            if (static_cast<int>(gm->ListLevelChoose[i]) == level) tile->numBtn = static_cast<int>(i);
        tile->CallBackChooseLvl(false);
        E().Destroy(standIn);
        RunSeconds(1.5);
        opened_ = E().scenes().sceneCount() > 1;
        auto& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {540, 960});
        RunFrames(2);
        in.InjectPointerUp(0, {540, 960});
        RunSeconds(1.0);
        // The end screen too, where the minigame has one: its jingle, its effects and its ad area.
        const engine::Scene* master = E().scenes().AllScenes().front();
        for (UIGameWin* win : E().FindObjectsOfType<UIGameWin>(true))
            if (win->gameObject()->scene() != master) {
                win->Show(true, true);
                RunSeconds(1.0);
                break;
            }
        gm->LoadHome();
        for (int i = 0; i < 600 && gm->IsLevelLoading(); ++i) RunFrames(1);
        RunSeconds(1.0);
    }
    bool opened_ = false;
};

TEST_P(MinigameUnloadTest, AMinigameLeftAgainLeavesNothingMoreRunning) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    // The rate prompt of the fourth win is made once, when it first shows.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
    RunSeconds(2.0);
    const auto& scenes = GM()->listLevels;
    for (size_t level = static_cast<size_t>(GetParam()); level < scenes.size(); level += kShards) {
        if (scenes[level].empty()) continue;
        const std::string name = GM()->MinigameName(static_cast<int>(level));
        // The first visit may leave what a minigame makes once and keeps (a pool, a lasting manager);
        // every later one leaves nothing more.
        Visit(static_cast<int>(level));
        Running before = Settled();
        Visit(static_cast<int>(level));
        EXPECT_TRUE(opened_) << name << " did not open";
        ASSERT_EQ(E().scenes().sceneCount(), 1) << name << " did not go home";
        Running after = Settled();
        const std::string was = " (" + Text(before) + " before, " + Text(after) + " after)";
        EXPECT_LE(after.tweens, before.tweens) << name << " leaves tweens running" << was;
        EXPECT_LE(after.tweeners, before.tweeners) << name << " leaves tweens alive" << was;
        EXPECT_LE(after.sequences, before.sequences) << name << " leaves sequences alive" << was;
        EXPECT_LE(after.routines, before.routines) << name << " leaves routines running" << was;
        EXPECT_LE(after.invokes, before.invokes) << name << " leaves delayed calls" << was;
        EXPECT_LE(after.listeners, before.listeners) << name << " leaves event listeners" << was;
        EXPECT_LE(after.objects, before.objects) << name << " leaves objects:" << Grown(before, after);
        // A second visit takes what the first one parked instead of making more.
        EXPECT_LE(after.parked, before.parked) << name << " grows the pools" << was;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, MinigameUnloadTest, ::testing::Range(0, kShards));

}  // namespace
