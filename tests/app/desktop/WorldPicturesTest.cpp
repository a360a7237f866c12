/*
 * Checks which emoji picture and tint the desktop renderer picks for a drawn sprite. A scene is
 * filled with one object per case, a frame is run, and the render queue is built from the engine.
 * Each draw item then goes through WorldPictures::Of with its camera, and the results are looked
 * up by object name.
 */
#include <gtest/gtest.h>

#include "app/desktop/WorldPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/texture/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;

class WorldPicturesTest : public testsupport::EngineTest {
protected:
    // Places the object at (x, 0, 0) with the same scale in x and y. The renderer is returned so
    // that a caller can still change its colour or swap its sprite.
    engine::SpriteRenderer* Sprite(engine::Scene& s, const char* object, const char* sprite, float x,
                                   float scale = 1.0f) {
        engine::SceneObject* o = s.CreateObject(object);
        o->transform()->setLocalPosition({x, 0, 0});
        o->transform()->setLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Of(E()).Get(sprite);
        return r;
    }
    // The picture and tint each drawn sprite of the main camera gets, by object name.
    std::map<std::string, desktop::WorldPictures::Picture> Pictures() {
        // Keyed by object name, so names in the scene must be unique: a later item with the same
        // name overwrites the earlier one.
        std::map<std::string, desktop::WorldPictures::Picture> out;
        for (const engine::CameraView& cam : engine::RenderQueue::BuildFrame(E()).cameras)
            for (const engine::DrawItem& item : cam.items)
                out[item.objectName] = desktop::WorldPictures::Of(item, cam.camera);
        return out;
    }
};

TEST_F(WorldPicturesTest, ASpriteShowsThePictureOfItsNameInTheRenderersColour) {
    LoadScene("world", [this](engine::Scene& s) {
        engine::SceneObject* cam = s.CreateObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();  // ten units high: 192 logical pixels a unit
        Sprite(s, "Hen", "chicken", -3);
        Sprite(s, "Knife1", "weapon_blade", -1)->color = Color(0.5f, 0.5f, 1, 1);
        Sprite(s, "Player", "skin_default", 1);  // the sprite names nothing: the object does
        // 100 pixels at 100 per unit make a ball one unit wide. Its red sits on the sprite, while
        // Knife1 gets its colour through the renderer, so both sources of tint are covered.
        engine::Sprite red("Ball_Red", {100, 100}, 100.0f);
        red.color = Color(1, 0, 0, 1);
        engine::SceneObject* ball = s.CreateObject("RedBall");
        ball->transform()->setLocalPosition({0, 2, 0});
        ball->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteLibrary::Of(E()).Register(red);
        Sprite(s, "Field", "grass", 0, 8.0f);  // larger than a thing: a playfield
        engine::SpriteRenderer* painted = Sprite(s, "PaintedToilet", "toilet", 3);
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        // The texture goes on a copy, which leaves the sprite object handed out by the library as
        // it was.
        painted->sprite = std::make_shared<engine::Sprite>(*painted->sprite);
        painted->sprite->texture = texture;
    });
    RunFrames(1);
    auto pictures = Pictures();
    EXPECT_EQ(pictures["Hen"].choice.picture, "🐔");
    EXPECT_EQ(pictures["Hen"].tint, Color::white()) << "the placeholder tint stays off the picture";
    EXPECT_EQ(pictures["Knife1"].choice.picture, "🔪");
    EXPECT_FLOAT_EQ(pictures["Knife1"].choice.degrees, 135.0f);
    EXPECT_EQ(pictures["Knife1"].tint, Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(pictures["Player"].choice.picture, "🧑");
    EXPECT_EQ(pictures["RedBall"].choice.picture, "⚽");
    EXPECT_EQ(pictures["RedBall"].tint, Color(1, 0, 0, 1)) << "a colour its name says is the game's";
    // A Picture converts to false when no picture was chosen.
    EXPECT_FALSE(pictures["Field"]);
    EXPECT_FALSE(pictures["PaintedToilet"]) << "pixels of its own";
}

}  // namespace
