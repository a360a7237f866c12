/*
 * Pins down when component hooks run and when objects and their memory go, by comparing one shared
 * log of hook names with an exact expected sequence. Small components write to that log or count
 * calls, and the fixture empties it and loads a bare scene before each test. A typical test builds
 * objects, runs a frame to get the first Start and Update out of the way, clears the log, acts and
 * compares. Destroy only queues the work, so the hooks show up after Flush or a further frame,
 * while a Ref reads as absent at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// One list for all components, so that the order between different objects can be checked as well
// as the order within one. It outlives the engine, which lets a test read what was logged during a
// restart.
std::vector<std::string> g_events;

class Recorder : public Component {
public:
    // Awake and OnEnable already run inside AddComponent on an active object, so they are logged
    // under "r" even if the caller sets another tag on the returned pointer.
    std::string tagName = "r";
    void Awake() override { g_events.push_back(tagName + ":Awake"); }
    void OnEnable() override { g_events.push_back(tagName + ":OnEnable"); }
    void Start() override { g_events.push_back(tagName + ":Start"); }
    void Update() override { g_events.push_back(tagName + ":Update"); }
    void OnDisable() override { g_events.push_back(tagName + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(tagName + ":OnDestroy"); }
};

// Runs an action during its Update once.
class Actor : public Component {
public:
    std::function<void(Actor&)> action;
    int updates = 0;
    void Update() override {
        ++updates;
        if (action) {
            // The callable is moved to a local and the member emptied before the call. It
            // therefore runs once, stays alive while it runs even if it destroys this actor, and
            // may set a new action without that being wiped afterwards.
            auto a = std::move(action);
            action = nullptr;
            a(*this);
        }
    }
};

class Counter : public Component {
public:
    // Update counts frames and FixedUpdate counts fixed steps; the two advance at different rates.
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global, so entries from an earlier test would otherwise lead the first
        // comparison.
        g_events.clear();
        LoadScene("Main", [](Scene&) {});
    }
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    SceneObject* o = E().CreateObject("A");
    o->AddComponent<Recorder>();
    // No frame has run yet: both hooks come from within AddComponent.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));
    g_events.clear();
    o->SetActive(false);
    // This frame passes while the object is inactive, so it must add no Update to the log.
    RunFrames(1);
    o->SetActive(true);
    // Switching back on repeats OnEnable but not Awake, which runs once in a component's life.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));
    g_events.clear();
    E().Destroy(o);
    EXPECT_TRUE(g_events.empty());  // hooks run at the flush
    E().Flush();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    SceneObject* o = E().CreateObject("A");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    // Both switches are off now, the object's and the component's own, so the test can turn them
    // on one at a time and see which hooks each releases.
    r->setEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(g_events.empty());
    o->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake"}));  // disabled: awake, no enable
    r->setEnabled(true);
    RunFrames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringPassStartsNextFrame) {
    auto* actor = E().CreateObject("A")->AddComponent<Actor>();
    Recorder* added = nullptr;
    actor->action = [&](Actor& a) { added = a.gameObject()->AddComponent<Recorder>(); };
    RunFrames(1);
    // The frame that adds the component wakes and enables it, but the running pass does not pick
    // it up: Start and its first Update wait for the next frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update"}));
    ASSERT_NE(added, nullptr);
}

TEST_F(LifecycleTest, DestroyDuringPassNeverRunsHooksOfTheDestroyed) {
    // Each case destroys something from inside Update; no destroyed component may update afterwards.
    enum class What { Self, Other, Parent };
    for (What what : {What::Self, What::Other, What::Parent}) {
        g_events.clear();
        SceneObject* parent = E().CreateObject("Parent");
        SceneObject* child = parent->CreateChild("Child");
        auto* actor = child->AddComponent<Actor>();
        SceneObject* other = E().CreateObject("Other");
        auto* otherRec = other->AddComponent<Recorder>();
        otherRec->tagName = "other";
        // Gets Start and the first Update done, so that after the clear below only hooks caused by
        // the destroy can appear.
        RunFrames(1);
        Ref<Actor> actorRef = actor;
        Ref<Recorder> otherRef = otherRec;
        g_events.clear();
        actor->action = [&](Actor& a) {
            if (what == What::Self) a.engine().Destroy(a.gameObject());
            if (what == What::Other) a.engine().Destroy(other);
            if (what == What::Parent) a.engine().Destroy(parent);
            if (what == What::Other) {
                EXPECT_FALSE(otherRef);
            } else {
                EXPECT_FALSE(actorRef);  // absent at once, before the flush
            }
        };
        // The first frame runs the action and the second would reveal a destroyed component that
        // still updates.
        RunFrames(2);
        if (what == What::Other) {
            // There is no "other:Update", not even for the frame of the destroy: the actor comes
            // first in the pass, so the recorder is already dead when its turn would come.
            EXPECT_EQ(g_events, (std::vector<std::string>{"other:OnDisable", "other:OnDestroy"}));
            E().Destroy(parent);
        } else {
            EXPECT_FALSE(actorRef);
            // The recorder outlived this case and would go on logging in the next round of the
            // loop.
            E().Destroy(other);
        }
        E().Flush();
    }
}

// Destroys another object from its own destroy hook.
class ChainDestroyer : public Recorder {
public:
    // Set only after all cells exist; while null, the hook just logs.
    SceneObject* next = nullptr;
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (next) engine().Destroy(next);
    }
};

TEST_F(LifecycleTest, ManyDestroysInOneFlushRunEachHookOnceAndKeepTheSurvivorsInOrder) {
    SceneObject* board = E().CreateObject("Board");
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 6; ++i) {
        SceneObject* c = board->CreateChild("c" + std::to_string(i));
        // Both arms meet as Recorder*, so the chain field is out of reach here and needs the cast
        // below. That cast is valid because cell 1 is the one given a ChainDestroyer.
        auto* r = i == 1 ? c->AddComponent<ChainDestroyer>() : c->AddComponent<Recorder>();
        r->tagName = c->name();
        cells.push_back(c);
    }
    static_cast<ChainDestroyer*>(cells[1]->GetComponent<Recorder>())->next = cells[5];
    SceneObject* other = E().CreateObject("Other");
    other->AddComponent<Recorder>()->tagName = "other";
    RunFrames(1);
    g_events.clear();

    E().Destroy(cells[1]);
    E().Destroy(cells[3]);
    // Queues only the component: c4 itself must stay on the board, left with no components.
    E().Destroy(cells[4]->GetComponent<Recorder>());
    E().Flush();
    // c5 was never queued by the test. The OnDestroy of c1 queues it in the middle of the flush,
    // and the same flush still handles it, after the entries that were already waiting.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"c1:OnDisable", "c1:OnDestroy", "c3:OnDisable", "c3:OnDestroy",
                                        "c4:OnDisable", "c4:OnDestroy", "c5:OnDisable", "c5:OnDestroy"}));
    std::vector<std::string> left;
    for (auto& c : board->children()) left.push_back(c->name());
    EXPECT_EQ(left, (std::vector<std::string>{"c0", "c2", "c4"}));
    EXPECT_EQ(cells[4]->components().size(), 0u);

    // A child queued before its parent runs its hooks first; the parent takes the rest with it, and an
    // entry queued inside it afterwards is not run twice.
    g_events.clear();
    E().Destroy(cells[2]);
    E().Destroy(board);
    E().Destroy(cells[0]);  // already dead with the board: ignored
    E().Flush();
    // c4 adds nothing here, since its recorder went in the earlier flush.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"c2:OnDisable", "c2:OnDestroy", "c0:OnDisable", "c0:OnDestroy"}));
    auto roots = E().scenes().GetActiveScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], other);
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 1);
}

TEST_F(LifecycleTest, ADestroyedTreeRunsItsHooksChildrenFirstWithWhatItWasGivenBeforeTheFlush) {
    auto make = [](SceneObject* o, const std::string& name) {
        o->AddComponent<Recorder>()->tagName = name;
        return o;
    };
    SceneObject* root = make(E().CreateObject("Root"), "root");
    SceneObject* a = make(root->CreateChild("A"), "a");
    make(a->CreateChild("A1"), "a1");
    make(root->CreateChild("B"), "b");
    RunFrames(1);
    g_events.clear();
    E().Destroy(root);
    E().Flush();
    // Depth first: a1 before a, then b, and the root last. Siblings keep the order in which they
    // were created.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a1:OnDisable", "a1:OnDestroy", "a:OnDisable", "a:OnDestroy",
                                        "b:OnDisable", "b:OnDestroy", "root:OnDisable", "root:OnDestroy"}));

    // A component added to a destroyed object, and an object moved under it, before the flush go with it.
    SceneObject* tree = make(E().CreateObject("Tree"), "tree");
    SceneObject* loose = make(E().CreateObject("Loose"), "loose");
    RunFrames(1);
    g_events.clear();
    E().Destroy(tree);
    tree->AddComponent<Recorder>()->tagName = "late";
    loose->transform()->SetParent(tree->transform());
    E().Flush();
    // The added component wakes as it is added, before it has its name.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "loose:OnDisable",
                                                  "loose:OnDestroy", "tree:OnDisable", "tree:OnDestroy",
                                                  "late:OnDisable", "late:OnDestroy"}));
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 0);
}

// Only a late hook; its subclass adds a per-frame one.
class LateOnly : public Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};
class LateAndUpdate : public LateOnly {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Notes its object's name in g_events when its memory goes.
class FreedNote : public Component {
public:
    // Runs when the component is freed, which can be well after OnDestroy. It reads the owner's
    // name, so the object must still exist while its components are being freed.
    ~FreedNote() override { g_events.push_back(gameObject()->name()); }
};

// A destroyed tree's memory goes in its flush; an unloaded scene's goes over the next frames, in the order
// the scene's own destruction would free it (each child's subtree, then the object), and what is left of it
// goes with the engine.
TEST_F(LifecycleTest, AnUnloadedScenesObjectsAreFreedOverTheNextFramesInTheOrderOfTheirOwnDestruction) {
    // Builds a three-level tree and writes down the expected order of freeing as it goes: leaves,
    // then their parent, then the root. The board below gives 4 x (100 + 1) + 1 = 405 names.
    auto tree = [](SceneObject* root, int children, int grandchildren, std::vector<std::string>& order) {
        for (int c = 0; c < children; ++c) {
            SceneObject* child = root->CreateChild(root->name() + "." + std::to_string(c));
            for (int g = 0; g < grandchildren; ++g) {
                SceneObject* leaf = child->CreateChild(child->name() + "." + std::to_string(g));
                leaf->AddComponent<FreedNote>();
                order.push_back(leaf->name());
            }
            child->AddComponent<FreedNote>();
            order.push_back(child->name());
        }
        root->AddComponent<FreedNote>();
        order.push_back(root->name());
    };
    std::vector<std::string> destroyed, unloaded, left;
    SceneObject* board = E().CreateObject("board");
    tree(board, 4, 100, destroyed);
    E().Destroy(board);
    RunFrames(1);
    EXPECT_EQ(g_events, destroyed);

    g_events.clear();
    LoadScene("Level", [&](Scene& s) {
        tree(s.CreateObject("a"), 2, 100, unloaded);
        tree(s.CreateObject("b"), 2, 100, unloaded);
    });
    LoadScene("Main");  // the level goes
    EXPECT_TRUE(g_events.empty()) << "the unload frees none of its 405 objects itself";
    RunFrames(1);
    EXPECT_GT(g_events.size(), 0u);
    // One frame must free some of the objects but not all, which shows that the work is spread
    // out.
    EXPECT_LT(g_events.size(), unloaded.size());
    RunFrames(3);
    EXPECT_EQ(g_events, unloaded);

    g_events.clear();
    LoadScene("Left", [&](Scene& s) { tree(s.CreateObject("c"), 2, 200, left); });
    LoadScene("Main");
    // No RunFrames comes between the unload and the restart, so the objects of "Left" are still
    // waiting and have to be freed as the engine goes down, in the same order.
    RestartEngine();
    EXPECT_EQ(g_events, left);
}

TEST_F(LifecycleTest, EachPerFrameHookReachesExactlyTheTypesThatHaveIt) {
    auto* first = E().CreateObject("A")->AddComponent<LateOnly>();
    RunFrames(3);  // by now the engine knows LateOnly has no Update of its own
    // A second instance of a type the engine has already met must still get its LateUpdate.
    auto* second = E().CreateObject("B")->AddComponent<LateOnly>();
    auto* derived = E().CreateObject("C")->AddComponent<LateAndUpdate>();
    auto* counter = E().CreateObject("D")->AddComponent<Counter>();
    RunFrames(2);
    // 3 frames alone plus 2 with the others.
    EXPECT_EQ(first->late, 5);
    EXPECT_EQ(second->late, 2);
    EXPECT_EQ(derived->late, 2);
    EXPECT_EQ(derived->updates, 2);
    EXPECT_EQ(counter->updates, 2);

    // Disabled and enabled again, every hook it has comes back, in the order components became live.
    derived->setEnabled(false);
    counter->setEnabled(false);
    RunFrames(1);
    counter->setEnabled(true);
    derived->setEnabled(true);
    RunFrames(1);
    // 2 from before, none while disabled, 1 after: 3. The first component was never disabled, so
    // its count goes from 5 to 7.
    EXPECT_EQ(derived->updates, 3);
    EXPECT_EQ(derived->late, 3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(first->late, 7);
    EXPECT_EQ(E().liveComponentCount(), 4);
}

TEST_F(LifecycleTest, DestroyImmediateAndDelayedDestroy) {
    SceneObject* a = E().CreateObject("A");
    a->AddComponent<Recorder>();
    E().DestroyImmediate(a);
    // The hooks ran inside the call, with no flush. Start is missing because no frame came before
    // the destroy.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 0);

    SceneObject* b = E().CreateObject("B");
    Ref<SceneObject> bRef = b;
    E().Destroy(b, 0.5f);
    // The delay is 0.5 s: at 0.4 s the handle still holds, at 0.6 s it must be absent.
    RunSeconds(0.4);
    EXPECT_TRUE(bRef);
    RunSeconds(0.2);
    EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* c = E().CreateObject("C")->AddComponent<Counter>();
    RunSeconds(1.0);
    EXPECT_EQ(c->updates, 60);
    // 50 steps in one second means a fixed step of 0.02 s against 60 frames; the tolerance of 1
    // allows for a step falling on either side of the end.
    EXPECT_NEAR(c->fixed, 50, 1);
    E().time().timeScale = 0.0f;
    int fixedBefore = c->fixed;
    RunSeconds(1.0);
    EXPECT_EQ(c->fixed, fixedBefore);
    // Must be restored first: at scale 0 the clock would not advance and the cap below could not
    // be measured.
    E().time().timeScale = 1.0f;
    // A long hitch is capped at a third of a second.
    double before = E().time().time;
    E().Frame(5.0);
    EXPECT_NEAR(E().time().time - before, 1.0 / 3.0, 1e-6);
}

TEST_F(LifecycleTest, FindsByTypeNamePathAndHierarchy) {
    SceneObject* canvas = E().CreateObject("Canvas");
    SceneObject* win = canvas->CreateChild("UIGameWin");
    SceneObject* btn = win->CreateChild("BtnHome");
    auto* r1 = canvas->AddComponent<Recorder>();
    auto* r2 = btn->AddComponent<Recorder>();
    EXPECT_EQ(E().Find("Canvas/UIGameWin/BtnHome"), btn);
    // A bare name finds an object at any depth, not just among the roots.
    EXPECT_EQ(E().Find("BtnHome"), btn);
    EXPECT_EQ(E().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1, r2}));
    EXPECT_EQ(btn->GetComponentInParent<Recorder>(), r2);
    // The search starts at the object itself, which is why the button finds its own recorder
    // above; this one has none, so it climbs to the canvas.
    EXPECT_EQ(win->GetComponentInParent<Recorder>(), r1);
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), r1);
    win->SetActive(false);
    // The button was not switched off itself, but an inactive parent is enough to hide it from
    // Find and from the default type search.
    EXPECT_EQ(E().Find("Canvas/UIGameWin/BtnHome"), nullptr);
    EXPECT_EQ(E().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(E().FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
