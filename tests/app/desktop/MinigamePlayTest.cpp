// Minigames played in the desktop window as a newcomer plays them: what they see of the play, and play
// that moves the game on.
#include <cmath>
#include <string>
#include <vector>

#include "app/desktop/WorldPictures.h"
#include "core/game/GameManager.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextMeshWorld.h"
#include "minigames/satisfying/toilet_picking/CrazyToiletManager.h"
#include "minigames/satisfying/toilet_picking/PeeTrajectory.h"
#include "tests/app/desktop/DesktopPlayerFixture.h"

namespace {

class MinigamePlayTest : public testsupport::DesktopPlayerTest {
protected:
    int Unnamed(const std::string& word) {
        const auto& words = GM()->listUnnamed;
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i] == word) return kLevelNameCount + static_cast<int>(i);
        return -1;
    }
    // The picture each drawn world sprite gets, by object.
    std::vector<std::pair<const engine::SceneObject*, desktop::WorldPictures::Picture>> WorldPictures() {
        std::vector<std::pair<const engine::SceneObject*, desktop::WorldPictures::Picture>> out;
        for (const engine::CameraView& cam : engine::RenderQueue::BuildFrame(E()).cameras)
            for (const engine::DrawItem& item : cam.items)
                if (const auto* c = dynamic_cast<const engine::Component*>(item.source))
                    out.emplace_back(c->gameObject(), desktop::WorldPictures::Of(item, cam.camera));
        return out;
    }
};

// The stream reads as a stream of drops (not as little toilets beside the toilet), and tapping as the
// hint says (two quick taps bring it in, one a second keeps it there) fills the meter the player reads.
TEST_F(MinigamePlayTest, TheCrazyToiletsStreamIsDropsAndTappingInRhythmFillsTheMeter) {
    namespace ct = Quillo::Minigame::CrazyToilet;
    ASSERT_TRUE(Open(Unnamed("crazytoilet")));
    Run(1.0);
    engine::SceneObject* close = E().Find("CrazyToiletCanvas/Screens/UiChooseSkin/BtnClose");
    ASSERT_NE(close, nullptr);
    TapAt(RectOf(close).center());
    Run(0.5);
    auto* stream = E().FindObjectOfType<ct::PeeTrajectory>();
    ASSERT_NE(stream, nullptr);
    int drops = 0;
    for (const auto& [object, picture] : WorldPictures()) {
        if (!object->transform()->IsChildOf(stream->dotHolder->transform())) continue;
        ++drops;
        EXPECT_NE(picture.choice.picture, "🚽") << "a drop of the stream is drawn as a toilet";
    }
    EXPECT_GT(drops, 0) << "no drop of the stream is drawn";
    for (int i = 0; i < 2; ++i) {
        TapAt({540, 800});
        Run(0.2);
    }
    for (int i = 0; i < 10; ++i) {
        TapAt({540, 800});
        Run(0.95);
    }
    auto* meter = E().Find("CrazyToilet/Default/TxtProgress");
    ASSERT_NE(meter, nullptr);
    const std::string& shown = meter->GetComponent<engine::TextMeshWorld>()->text;
    EXPECT_NE(shown, "0.00%") << "the meter does not move under taps in rhythm";
    EXPECT_GT(ct::CrazyToiletManager::Instance->CurrentProgress(), 10.0f);
}

}  // namespace
