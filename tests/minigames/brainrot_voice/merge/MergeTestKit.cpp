/*
 * Gives the merge tests their hands and eyes: it opens levels, turns world points into screen
 * clicks, plays boosters through and reads events back. DropUntil is the main loop, and it clears
 * any popup or selection through SettleBoosters before each drop. The board is reached through
 * FruitsManager::Ins, so a level has to be open first.
 */
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

#include <functional>

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/PopupFreeBooster.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/SdkOutput.h"

namespace mergetest {

using Minigame::MergeBrainrot::FruitCircle;
using Minigame::MergeBrainrot::FruitsManager;
using Minigame::MergeBrainrot::FruitState;

void MergeTest::SetUp() {
    MasterSceneTest::SetUp();
    // Both kinds of ad go on to the ad manager, but only the first callback, for interstitials,
    // notes its placement in placements_.
    ScreenAds::SetSink({[this](ScreenAds::Kind, const std::string& placement) {
                            placements_.push_back(placement);
                            Pelican::PelicanAdManager::ShowInterstitial(placement);
                        },
                        [](std::function<void()> onRewarded, const std::string& placement) {
                            return Pelican::PelicanAdManager::ShowAdsReward(std::move(onRewarded), placement,
                                                                            true);
                        }});
}

// The sink's callbacks hold this fixture's pointer, so they are removed before the base class
// tears down.
void MergeTest::TearDown() {
    ScreenAds::ResetSink();
    MasterSceneTest::TearDown();
}

// The play type and current minigame are set before the load, so the level finds them in place
// when it starts.
void MergeTest::Open(LEVEL_NAME level, bool challenge) {
    GM()->typeLevelPlay = challenge ? TypeLevelPlay::CHALLENGE : TypeLevelPlay::NORMAL;
    GM()->CurrentMinigamePlaying = level;
    GM()->LoadAddressbleLevel(static_cast<int>(level));
    if (Ui()) Ui()->OpenChooseLevel(false);
    RunSeconds(2.0);
}

// Without a main camera the answer is the screen point (0, 0).
engine::Vector2 MergeTest::ScreenOf(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main(E());
    engine::Vector3 s = cam ? cam->WorldToScreenPoint(world) : engine::Vector3{};
    return {s.x, s.y};
}

void MergeTest::DropAt(engine::UiDriver& driver, float worldX) {
    driver.ClickAt(ScreenOf({worldX, 0.0f, 0.0f}));
}

void MergeTest::TapPiece(engine::UiDriver& driver, FruitCircle* piece) {
    if (piece) driver.ClickAt(ScreenOf(piece->transform()->position()));
}

// Pieces already marked as merging are left out too, as are emptied slots in the list.
int MergeTest::BoardPieces(const FruitsManager* gm) {
    int n = 0;
    for (const auto& r : gm->listFruits)
        if (r && !r->isMerge && r->fruitState != FruitState::Ready) ++n;
    return n;
}

void MergeTest::SettleBoosters(engine::UiDriver& driver) {
    FruitsManager* gm = FruitsManager::Ins.get();
    if (!gm) return;
    // Claiming comes first, since the booster it gives may start the selection that the loop below
    // finishes.
    if (gm->popupFreeBooster && gm->popupFreeBooster->IsShow()) {
        ClickObject(driver, gm->popupFreeBooster->btnClaim->gameObject());
        RunFrames(2);
    }
    // Each round taps the first piece that qualifies and waits for it to take effect; five rounds
    // bound the loop if the selection never ends. During an up-size, pieces of type Eleven are
    // passed over, and if nothing else is on the board the round only waits.
    for (int tries = 0; tries < 5 && gm->isStopSelectFruits; ++tries) {
        for (const auto& r : gm->listFruits) {
            FruitCircle* p = r.get();
            if (p && !p->isMerge && p->fruitState != FruitState::Ready &&
                !(gm->isUpSize && p->fruitType == Minigame::MergeBrainrot::FruitType::Eleven)) {
                TapPiece(driver, p);
                break;
            }
        }
        RunSeconds(1.5);
    }
    // A shake ends by itself.
    if (gm->IsShaking()) RunSeconds(gm->shakeSeconds + 0.2);
}

int MergeTest::DropUntil(engine::UiDriver& driver, const std::function<bool()>& done, int maxDrops) {
    const float xs[] = {-3.2f, -1.6f, 0.0f, 1.6f, 3.2f, 1.6f, 0.0f, -1.6f};
    int dropped = 0;
    for (; dropped < maxDrops && !done(); ++dropped) {
        SettleBoosters(driver);
        // Settling runs the game on and can itself meet the goal, so it is asked again before
        // another piece falls.
        if (done()) break;
        DropAt(driver, xs[dropped % 8]);
        RunSeconds(0.6);
    }
    return dropped;
}

std::vector<nlohmann::json> MergeTest::Events(const std::string& name) {
    return testsupport::BackendEvents(E().data().Root(), name);
}

}  // namespace mergetest
