/*
 * Gives make-up tests a loaded master scene, ads that are recorded instead of shown, and shortcuts
 * to the level, UI and prefs. SetUp installs the ad callbacks before loading the master scene, and
 * a test then calls Open to enter a level.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "tests/minigames/makeup/makeup/MakeUpPlayer.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace makeuptest {

// The make-up scene opened straight from the master scene, with the ads watched: rewarded videos pay
// out unless told otherwise.
class MakeUpSceneTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        ScreenAds::SetSink({[this](ScreenAds::Kind, const std::string& placement) {
                                interstitials_.push_back(ScreenAds::Placement(placement));
                            },
                            [this](std::function<void()> onRewarded, const std::string& placement) {
                                rewarded_.push_back(placement);
                                // The placement is recorded before this check, so one refused and
                                // one paid video leave two entries in rewarded_.
                                if (!videoPays_) return 3;
                                onRewarded();
                                return 1;
                            }});
        LoadMaster();
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they must be gone before it is destroyed.
        ScreenAds::ResetSink();
        MasterSceneTest::TearDown();
    }

    // Opens a make-up scene with the launch parameter (0: the level list).
    void Open(LEVEL_NAME scene, int launch) {
        // The launch value and scene name are set before loading, so they are already in place
        // when the scene starts.
        GM()->isPlaying = launch;
        GM()->CurrentMinigamePlaying = scene;
        GM()->LoadAddressbleLevel(static_cast<int>(scene));
        RunSeconds(2.0);
    }
    mu::LevelController* Level() { return MakeUpPlayer::Level(); }
    mu::UIControllerMakeUp* MakeUpUi() { return MakeUpPlayer::Ui(); }
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }

    std::vector<std::string> interstitials_;
    std::vector<std::string> rewarded_;
    bool videoPays_ = true;
};

}  // namespace makeuptest
