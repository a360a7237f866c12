#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/GridView.h"
#include "minigames/tap_timing/one_stroke/SelectWindows.h"
#include "minigames/tap_timing/one_stroke/SimplePool.h"
#include "tests/support/EngineFixture.h"

namespace {

using OnelineGame::GameManager;
using OnelineGame::SimplePool;

class OneStrokePoolTest : public testsupport::EngineTest {
protected:
    static constexpr const char* kTemplate = "Test/Cell";
    void SetUp() override {
        EngineTest::SetUp();
        E().templates().Register(kTemplate, [](engine::Engine& e, engine::Transform* parent) {
            return e.CreateObject("Cell", parent);
        });
        LoadScene("PoolScene", [](engine::Scene&) {});
    }
};

// Preloaded objects are named after the template with (1) to (100) and are handed out again before any
// new one is made; objects that vanished with their scene are skipped; a double return parks once.
TEST_F(OneStrokePoolTest, PreloadedObjectsAreReusedAndVanishedOnesSkipped) {
    engine::SceneObject* holder = E().CreateObject("Holder");
    auto made = SimplePool::Preload(E(), kTemplate, 100, holder->transform());
    ASSERT_EQ(made.size(), 100u);
    EXPECT_EQ(made.front()->name(), "Cell (1)");
    EXPECT_EQ(made.back()->name(), "Cell (100)");
    for (auto* o : made) EXPECT_FALSE(o->activeSelf());
    std::vector<engine::SceneObject*> spawned;
    for (int i = 0; i < 100; ++i)
        spawned.push_back(SimplePool::Spawn(E(), kTemplate, {1, 2, 0}, engine::Quaternion::identity()));
    EXPECT_EQ(spawned, made);  // the same objects, in order
    EXPECT_TRUE(spawned.front()->activeSelf());
    EXPECT_EQ(spawned.front()->transform()->position(), engine::Vector3(1, 2, 0));
    engine::SceneObject* extra = SimplePool::Spawn(E(), kTemplate);
    EXPECT_EQ(extra->name(), "Cell (101)");

    // A double return parks once: two spawns give two different objects.
    extra->transform()->SetParent(holder->transform(), false);
    SimplePool::Despawn(E(), extra);
    SimplePool::Despawn(E(), extra);
    engine::SceneObject* a = SimplePool::Spawn(E(), kTemplate);
    engine::SceneObject* b = SimplePool::Spawn(E(), kTemplate);
    EXPECT_EQ(a, extra);
    EXPECT_EQ(b->name(), "Cell (102)");

    // After the scene that held the parked objects is gone, new objects are made.
    for (auto* o : spawned) SimplePool::Despawn(E(), o);
    SimplePool::Despawn(E(), a);
    SimplePool::Despawn(E(), b);
    LoadScene("NextScene", [](engine::Scene&) {});
    RunFrames(1);
    engine::SceneObject* fresh = SimplePool::Spawn(E(), kTemplate);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Cell (103)");

    // An object no pool made is destroyed, with a message.
    engine::SceneObject* stranger = E().CreateObject("Stranger");
    SimplePool::Despawn(E(), stranger);
    EXPECT_FALSE(stranger->IsAlive());
    EXPECT_TRUE(log_.Contains("Object 'Stranger' wasn't spawned from a pool. Destroying it instead."));
    // An empty template makes nothing.
    EXPECT_EQ(SimplePool::Spawn(E(), ""), nullptr);
}

// The darker tone takes 30/255 off each channel, 0 at 20/255 or below, alpha kept.
TEST(OneStrokeColours, TheDarkerToneAndMissingEntries) {
    auto v = [](int c) { return static_cast<float>(c) / 255.0f; };
    struct Case {
        engine::Color in;
        engine::Color out;
    };
    for (const Case& c : {Case{{1, 1, 1, 1}, {v(225), v(225), v(225), 1}}, Case{{0, 0, 0, 1}, {0, 0, 0, 1}},
                          Case{{v(20), v(21), v(200), 0.5f}, {0, v(21) - v(30), v(170), 0.5f}}}) {
        engine::Color d = GameManager::GetDarkColor(c.in);
        EXPECT_NEAR(d.r, c.out.r, 1e-5f);
        EXPECT_NEAR(d.g, c.out.g, 1e-5f);
        EXPECT_NEAR(d.b, c.out.b, 1e-5f);
        EXPECT_FLOAT_EQ(d.a, c.out.a);
    }
    // With no colour manager, or a type the mode lacks, an element is white.
    EXPECT_EQ(OnelineGame::GameColorManager::GetColor(OnelineGame::GameElementColorType::GP_CELL),
              engine::Color::white());
}

// Pack percentages round half to even; the progress record is written without spaces, members in order,
// and text that is not such a record does not read.
TEST(OneStrokeProgress, PercentagesAndTheRecordText) {
    struct Case {
        int won, count;
        const char* shown;
    };
    for (const Case& c :
         {Case{10, 30, "33%"}, Case{1, 8, "12%"}, Case{3, 8, "38%"}, Case{0, 0, "0%"}, Case{32, 32, "100%"}})
        EXPECT_EQ(OnelineGame::LevelPackItem::PercentText(c.won, c.count), c.shown)
            << c.won << "/" << c.count;
    EXPECT_EQ(GameManager::WonWithin({1, 5, 33, 0, -2, 5}, 32), 2);

    OnelineGame::DataSaveModule record;
    record.beginner = {1, 2};
    record.master = {7};
    std::string text = GameManager::ToJson(record);
    EXPECT_EQ(text, R"({"beginner":[1,2],"medium":[],"expert":[],"master":[7]})");
    auto back = GameManager::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->beginner, record.beginner);
    EXPECT_EQ(back->master, record.master);
    for (const char* bad : {"", "[]", "{", R"({"beginner":[1,"2"]})", R"({"medium":{}})",
                            R"({"expert":[1.5]})", R"({"master":[99999999999]})"})
        EXPECT_FALSE(GameManager::FromJson(bad)) << bad;
}

// A grid view builds its scroll view and content panel, sized to the columns that fit; the items it hands
// out come from the 200 it preloaded, and taken back they serve again without new ones being made.
// The pool lives for the whole run while its boards go with their scenes: what it keeps of a board that is
// gone (ids, handed-out entries) is dropped, so fifty visits of a hundred cells leave no more behind than a
// few.
TEST_F(OneStrokePoolTest, BoardsGoneWithTheirScenesLeaveNothingBehindInThePool) {
    for (int visit = 0; visit < 50; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        LoadScene("Visit" + std::to_string(visit), [](engine::Scene&) {});
        std::vector<engine::SceneObject*> cells;
        for (int i = 0; i < 100; ++i) cells.push_back(SimplePool::Spawn(E(), kTemplate));
        for (auto* o : cells) SimplePool::Despawn(E(), o);
        for (int i = 0; i < 100; ++i) ASSERT_NE(SimplePool::Spawn(E(), kTemplate), nullptr);  // reused
        RunFrames(1);
    }
    const SimplePool::Pool* pool = SimplePool::Find(E(), kTemplate);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->_nextId, 50 * 100 + 1);  // a new board each visit, reused within it
    EXPECT_LE(pool->MemberIDs.size(), 400u);
    EXPECT_LE(pool->_active.size(), 400u);
}

TEST_F(OneStrokePoolTest, AGridViewFitsItsColumnsAndServesItsItemsFromItsPool) {
    E().templates().Register("Test/Item", [](engine::Engine& e, engine::Transform* parent) {
        engine::SceneObject* o = e.CreateObject("Item", parent);
        engine::UiFactory::Place(o, engine::UiPlacement::Center({0, 0}, {100, 100}));
        return o;
    });
    engine::Scene* scene = E().scenes().GetSceneAt(E().scenes().sceneCount() - 1);
    engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene, "Canvas");
    engine::SceneObject* holder =
        engine::UiFactory::AddPanel(canvas, "Grid", engine::UiPlacement::Center({0, 0}, {500, 600}));
    holder->SetActive(false);
    auto* grid = holder->AddComponent<OnelineGame::GridView>();
    grid->cellSize = {100, 100};
    grid->Spacing = {20, 20};
    grid->contentPrefap = "Test/Item";
    holder->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(grid->scrollRect);
    EXPECT_EQ(grid->scrollRect->gameObject()->name(), "Scroll");
    EXPECT_FLOAT_EQ(grid->contentRect->sizeDelta().x, 460.0f);  // 4 columns of 120, less one gap

    // The number a pooled item was made with ("Item (n)").
    auto made = [](engine::SceneObject* item) {
        const std::string& name = item->name();
        return name.rfind("Item (", 0) == 0 ? std::stoi(name.substr(6)) : 0;
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 150; ++i) {
            engine::SceneObject* item = grid->AddContent();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->transform()->parent(), grid->contentPanel->transform());
            int n = made(item);
            EXPECT_TRUE(n >= 1 && n <= 200) << item->name();
        }
        grid->ClearAllContent();
        EXPECT_TRUE(grid->listContentObject.empty());
    }
}

// A vertical grid fits as many cells as its width holds (halves to even).
TEST(OneStrokeGridView, ColumnsThatFit) {
    EXPECT_EQ(OnelineGame::GridView::FitCount(500, 100, 20), 4);
    EXPECT_EQ(OnelineGame::GridView::FitCount(960, 200, 40), 4);
    EXPECT_EQ(OnelineGame::GridView::FitCount(300, 100, 20), 2);  // 2.5 -> 2
    EXPECT_EQ(OnelineGame::GridView::FitCount(100, 0, 0), 0);
}

}  // namespace
