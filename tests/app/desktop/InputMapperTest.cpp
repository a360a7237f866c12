/*
 * Feeds hand-made SDL events to an InputMapper and reads the outcome in two places: the engine's
 * Input, for pointers, keys and acceleration, and the action Handle returns, for what the front
 * end does itself. The tests run a frame between an event and the reading of Input. The view is a
 * window of half the logical size, so window distances double and y turns over.
 */
#include <gtest/gtest.h>

#include "app/desktop/InputMapper.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::InputMapper;
using desktop::ViewTransform;
using engine::Vector2;

class InputMapperTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input_ = &engine::Input::Of(E());
        mapper_ = std::make_unique<InputMapper>(*input_);
        // A 540 x 960 window: half the logical size.
        mapper_->SetView(ViewTransform(1080, 1920, 540, 960), 540, 960);
    }
    // `which` names the device: 0 stands for an ordinary mouse here, SDL_TOUCH_MOUSEID for a mouse
    // event SDL makes out of a touch.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    engine::Input* input_ = nullptr;
    std::unique_ptr<InputMapper> mapper_;
};

TEST_F(InputMapperTest, TheMouseIsAPointerInLogicalPixelsFromTheBottomLeft) {
    mapper_->Handle(Button(SDL_MOUSEBUTTONDOWN, 100, 900));
    RunFrames(1);
    EXPECT_TRUE(input_->GetMouseButton(0));
    // x is 100 * 2 = 200; y is (960 - 900) * 2 = 120, counted from the bottom.
    EXPECT_EQ(input_->mousePosition().xy(), Vector2(200, 120));
    mapper_->Handle(Button(SDL_MOUSEBUTTONUP, 100, 900));
    RunFrames(1);
    EXPECT_FALSE(input_->GetMouseButton(0));
}

TEST_F(InputMapperTest, TouchesArePointersAndTheirMouseEchoIsIgnored) {
    mapper_->Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // The echo lies on the finger's own point, 0.5 * 540 = 270 and 0.25 * 960 = 240; taken as a
    // pointer of its own it would double the touch.
    mapper_->Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    RunFrames(1);
    ASSERT_EQ(input_->touchCount(), 1);
    EXPECT_EQ(input_->GetTouch(0).fingerId, 0);
    // 0.5 * 1080 = 540 across and (1 - 0.25) * 1920 = 1440 up. SDL's finger 77 has become index 0.
    EXPECT_EQ(input_->GetTouch(0).position, Vector2(540, 1440));
    mapper_->Handle(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f));  // a second finger gets the next index
    RunFrames(1);
    ASSERT_NE(input_->FindTouch(1), nullptr);
    mapper_->Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    mapper_->Handle(Finger(SDL_FINGERUP, 91, 0.1f, 0.1f));
    RunFrames(2);
    EXPECT_EQ(input_->touchCount(), 0);
}

TEST_F(InputMapperTest, KeysMapToEngineKeysAndFrontEndActions) {
    // Escape asks nothing of the front end; it reaches the game as a key, checked below.
    EXPECT_EQ(mapper_->Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE)), InputMapper::Action::None);
    mapper_->Handle(Key(SDL_KEYDOWN, SDLK_a));
    RunFrames(1);
    EXPECT_TRUE(input_->GetKey(engine::KeyCode::Escape));  // the back button
    EXPECT_TRUE(input_->GetKey(engine::KeyCode::A));
    EXPECT_EQ(mapper_->Handle(Key(SDL_KEYDOWN, InputMapper::kNetworkOffKey)),
              InputMapper::Action::NetworkOff);
    EXPECT_EQ(mapper_->Handle(Key(SDL_KEYDOWN, InputMapper::kNetworkOnKey)), InputMapper::Action::NetworkOn);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(mapper_->Handle(quit), InputMapper::Action::Quit);
    EXPECT_EQ(InputMapper::MapKey(SDLK_F12), engine::KeyCode::None);
    EXPECT_EQ(InputMapper::MapKey(SDLK_7), engine::KeyCode::Alpha7);
}

TEST_F(InputMapperTest, TheShakeKeyShakesTheDeviceForAMoment) {
    EXPECT_EQ(mapper_->Handle(Key(SDL_KEYDOWN, InputMapper::kShakeKey)), InputMapper::Action::Shake);
    mapper_->Tick(1.0 / 60.0);
    RunFrames(1);
    EXPECT_GT(input_->acceleration().magnitude(), 2.5f);
    // Sixty more ticks make a full second, after which the shake is over and the device reads as
    // lying still, with a magnitude of 1.
    for (int i = 0; i < 60; ++i) mapper_->Tick(1.0 / 60.0);
    RunFrames(1);
    EXPECT_FALSE(mapper_->shaking());
    EXPECT_EQ(input_->acceleration(), engine::Vector3(0, 0, -1));
}

}  // namespace
