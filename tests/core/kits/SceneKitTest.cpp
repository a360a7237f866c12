/*
 * Builds small scene pieces through SceneKit and reads the results back from the engine's own
 * objects. One test follows a sprite from its registration under a name, through the library, to
 * the renderer of an object that asks for that name. The other follows clip names into a sound
 * player and its audio source. Both load a scene first, because the pieces are made inside it.
 */
#include <gtest/gtest.h>

#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneKitTest : public testsupport::EngineTest {};

TEST_F(SceneKitTest, SpritesKeepTheFirstRegistrationAndObjectsDrawThemAtTheirOrder) {
    engine::Scene* scene = LoadScene("Game", [](engine::Scene&) {});
    SceneKit::UnitSprite(E(), "Kit_Board", {6, 2.5f}, {0.2f, 0.5f, 0.3f, 1});
    // A scene built again registers its sprites again: the first size and colour stay.
    SceneKit::Sprite(E(), "Kit_Board", {10, 10}, {1, 0, 0, 1});
    engine::SceneObject* root = scene->CreateObject("Root");
    engine::SceneObject* board = SceneKit::SpriteObject(root, "Board", "Kit_Board", {1, 2, 0}, -5);

    auto* drawn = board->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(board->transform()->parent(), root->transform());
    EXPECT_EQ(board->transform()->localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(drawn->sortingOrder, -5);
    ASSERT_NE(drawn->sprite, nullptr);
    // UnitSprite takes scene units and stores 100 per unit: 6 becomes 600 and 2.5 becomes 250.
    EXPECT_EQ(drawn->sprite->size, engine::Vector2(600, 250));
    EXPECT_EQ(drawn->sprite->color.g, 0.5f);
    // Pointer equality: the renderer shares the library's sprite and holds no copy of its own.
    EXPECT_EQ(drawn->sprite, engine::SpriteLibrary::Of(E()).Find("Kit_Board"));
}

TEST_F(SceneKitTest, TheEffectPlayerHoldsItsClipsInOrderOnASourceThatWaitsToBeAsked) {
    engine::Scene* scene = LoadScene("Game", [](engine::Scene&) {});
    SoundAll* sounds = SceneKit::Sounds(*scene, "SoundAll", {"Kit_Tap", "Kit_Win"});
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->gameObject()->name(), "SoundAll");
    ASSERT_NE(sounds->fxSound.get(), nullptr);
    EXPECT_FALSE(sounds->fxSound->playOnAwake);
    ASSERT_EQ(sounds->audioClips.size(), 2u);
    EXPECT_EQ(sounds->audioClips[0]->name, "Kit_Tap");
    EXPECT_EQ(sounds->audioClips[1]->name, "Kit_Win");

    // The overload that takes an object hangs the player under that object.
    SoundAll* child = SceneKit::Sounds(sounds->gameObject(), "Loop", {"Kit_Music"});
    EXPECT_EQ(child->transform()->parent(), sounds->transform());
}

}  // namespace
