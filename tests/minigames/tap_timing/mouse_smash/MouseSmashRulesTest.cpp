#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/mouse_smash/Mouse.h"
#include "minigames/tap_timing/mouse_smash/MouseSlotMove.h"
#include "minigames/tap_timing/mouse_smash/MouseSmashSceneBuilder.h"
#include "minigames/tap_timing/mouse_smash/MouseSmashStrategy.h"
#include "minigames/tap_timing/mouse_smash/MouseSmasherManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGame::HorseRacing;

// The mouse smash scene on its own, its level stored before it is built.
class MouseSmashRulesTest : public testsupport::EngineTest {
protected:
    void Open(int level) {
        E().prefs().SetInt(MouseSmashSceneBuilder::kLevelKey, level);
        LoadScene("MouseSmash", MouseSmashSceneBuilder::Build);
        RunFrames(2);
        ASSERT_NE(M(), nullptr);
    }
    void TearDown() override {
        if (token_) EventManager::OnSpawnMouse().Remove(token_);
        EngineTest::TearDown();
    }
    MouseSmasherManager* M() { return MouseSmasherManager::Instance(); }
    MouseSlotMove* Row(size_t i) { return M()->cannon[i]->GetComponent<MouseSlotMove>(); }
    struct Call {
        double at;
        int index;
        float interval;
    };
    void Record() {
        token_ = EventManager::OnSpawnMouse().Add([this](int index, float interval) {
            calls_.push_back({E().time().time, index, interval});
        });
    }
    std::vector<Call> calls_;
    RaceEvent<int, float>::Token token_ = 0;
};

TEST_F(MouseSmashRulesTest, TheCameraFitsTheScreenWidthAndCarriesTheGamesLight) {
    const std::pair<float, float> widths[] = {{540, 50}, {1080, 38}, {2160, 25}, {1440, 28.5f}};
    for (auto [width, fov] : widths)
        EXPECT_FLOAT_EQ(MouseSmasherManager::FieldOfViewForWidth(width), fov) << width;
    // The safe area, not the whole screen, is what the layout must fit.
    E().screen().safeArea = engine::Rect(0, 0, 540, 1920);
    E().time().targetFrameRate = -1;
    Open(1);
    EXPECT_FLOAT_EQ(M()->gameCamera->fieldOfView, 50.0f);
    EXPECT_EQ(E().time().targetFrameRate, 60);
    EXPECT_EQ(M()->gameCamera->backgroundColor, M()->customColor);
    EXPECT_NE(M()->originalColor, M()->customColor);
}

TEST_F(MouseSmashRulesTest, WavesCallEveryRowThenSalvosRowByRowAndALastFastRun) {
    Open(3);  // eight waves
    Record();
    M()->StartGame();
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 60 && M()->gameState != GameState::End; ++i) RunFrames(1);
        return M()->gameState == GameState::End;
    }());
    const double start = calls_.front().at;
    std::vector<int> salvo;
    int ordinary = 0;
    for (const Call& c : calls_) {
        double t = c.at - start;
        int wave = static_cast<int>(t / 5.0 + 1e-6);
        if (c.interval == 0.25f) {
            EXPECT_EQ(c.index, 0);
            EXPECT_NEAR(t, 40.0, 0.05);
            continue;
        }
        EXPECT_EQ(c.interval, 0.5f);
        if (wave % 4 == 3) {
            salvo.push_back(c.index);
            EXPECT_NEAR(t - wave * 5.0, static_cast<double>(c.index - 1), 0.05);
        } else {
            EXPECT_EQ(c.index, 0);
            ++ordinary;
        }
    }
    EXPECT_EQ(salvo, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_GE(ordinary, 6);  // one or two a wave
    EXPECT_LE(ordinary, 12);
    EXPECT_EQ(calls_.back().interval, 0.25f);
}

TEST_F(MouseSmashRulesTest, SmashesAreJudgedWhenTheHammerLandsAndASecondRunOfARowRunsBeside) {
    Open(3);
    Player* player = M()->playerHorse.get();
    auto* strategy = player->GetComponent<MouseSmashStrategy>();
    Mouse* mouse = Row(0)->mouse.get();
    for (size_t i = 1; i < M()->characters.size(); ++i) M()->characters[i]->setEnabled(false);
    struct Case {
        double tapAfter;  // seconds after the mouse came up
        int points;
    };
    // Judged 0.3 s after the tap: under 0.4 s early, to 0.7 s nice, later lately.
    const Case cases[] = {{0.05, 1}, {0.1, 3}, {0.25, 3}, {0.4, 3}, {0.45, 1}, {0.65, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapAfter);
        RunSeconds(1.5);  // the last mouse is down, the hammer up
        int before = player->score;
        mouse->MouseOn();
        for (int i = 0; i < 10 && !player->isOnRing; ++i) RunFrames(1);
        ASSERT_TRUE(player->isOnRing);
        while (E().time().time - player->timeGetHitBox < c.tapAfter - 1e-6) RunFrames(1);
        strategy->TapHandler(*player);
        strategy->TapHandler(*player);  // a second tap during the swing only pops the marker
        RunSeconds(1.2);
        EXPECT_EQ(player->score - before, c.points);
    }
    // A smash with no mouse up is a miss: nothing scored, nothing beaten.
    int before = player->score;
    strategy->TapHandler(*player);
    RunSeconds(1.2);
    EXPECT_EQ(player->score, before);

    // Two calls of a row a little apart: two lights run at once, and the mouse pops twice.
    MouseSlotMove* row = Row(0);
    int pops = 0;
    bool wasUp = false;
    row->SpawnMouse(row->index, 0.5f);
    RunSeconds(1.2);
    row->SpawnMouse(0, 0.5f);
    int shining = 0;
    for (auto& light : row->slots) shining += light->sharedMaterial == row->shineMaterial ? 1 : 0;
    EXPECT_EQ(shining, 2);
    for (int i = 0; i < 60 * 4; ++i) {
        RunFrames(1);
        if (mouse->isHit && !wasUp) ++pops;
        wasUp = mouse->isHit;
    }
    EXPECT_EQ(pops, 2);
    row->SpawnMouse(row->index + 1, 0.5f);  // another row's call
    RunSeconds(0.1);
    shining = 0;
    for (auto& light : row->slots) shining += light->sharedMaterial == row->shineMaterial ? 1 : 0;
    EXPECT_EQ(shining, 0);
}

}  // namespace
