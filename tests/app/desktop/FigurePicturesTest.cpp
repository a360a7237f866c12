// The 3D minigames' figures built of primitives show what they are, as the desktop front end draws them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/desktop/FigurePictures.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/desktop/DesktopGameFixture.h"

namespace {

TEST(FigurePicturesTest, TheTapTimingAndElasticFiguresShowTheirAnimalsAndTools) {
    testsupport::DesktopGame game("figure_pictures");
    ASSERT_TRUE(game.started());
    struct Case {
        const char* scene;
        std::set<std::string> expected;  // pictures the figures must show
        std::set<std::string> never;     // nor these (a ring's disc, the player as a person)
    };
    const Case cases[] = {
        {"Minigame_LVL_MOUSE_SMASH", {"🐭", "🔨", "🐔"}, {"🧑"}},
        {"Minigame_LVL_HORSE_RACING", {"🐔"}, {"⭕", "🧑"}},
        {"Minigame_LVL_PIERCE_FRUIT", {"🦈", "🐔"}, {"🧑", "🚀"}},  // the fruit launcher is no rocket
        {"elasticanimal", {"🐭"}, {"🐾", "🌍"}},  // the animal, not the map its walls stand on
    };
    for (const Case& k : cases) {
        std::string scene = k.scene;
        if (scene.rfind("Minigame_", 0) != 0) scene = "Minigame_" + scene;
        ASSERT_TRUE(game.Open(scene)) << scene;
        game.Run(1.5);
        std::set<std::string> shown;
        for (const engine::CameraView& cam : engine::RenderQueue::BuildFrame(game.E()).cameras) {
            if (!cam.camera || !cam.camera->gameObject()->scene() ||
                cam.camera->gameObject()->scene()->name() != scene)
                continue;
            for (const desktop::FigurePictures::Figure& f : desktop::FigurePictures::Of(cam))
                shown.insert(std::string(f.picture));
        }
        for (const std::string& p : k.expected) EXPECT_TRUE(shown.count(p)) << scene << " shows no " << p;
        for (const std::string& p : k.never) EXPECT_FALSE(shown.count(p)) << scene << " shows " << p;
        ASSERT_TRUE(game.Home(scene));
    }
}

}  // namespace
