/*
 * Checks how a material stores values by name, and how renderers share, copy and override one. The
 * first test works on a bare Material. The second gives two sprite renderers the same shared
 * material, so that a write through one can be compared with what the other and the shared object
 * still hold. The renderers need scene objects to sit on, which is why the fixture loads an empty
 * scene first.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("materials", [](Scene&) {});
    }
};

TEST_F(MaterialTest, NamedPropertiesTilingAndTextures) {
    Material m("Lit");
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), Vector2(1, 1));  // unset tiling
    m.SetTextureOffset("_BaseMap", {0.25f, 0});
    m.SetTextureScale("_BaseMap", {2, 3});
    EXPECT_EQ(m.GetTextureOffset("_BaseMap"), Vector2(0.25f, 0));
    // Tiling can also be read as one vector under the texture's name plus _ST: the scale's y of 3
    // is in y and the offset's x of 0.25 is in z.
    Material::Vec4 st = m.GetVector("_BaseMap_ST");
    EXPECT_FLOAT_EQ(st.y, 3);
    EXPECT_FLOAT_EQ(st.z, 0.25f);
    auto tex = std::make_shared<Texture2D>(2, 2, Color::red(), "bricks");
    m.SetTexture("_BaseMap", tex);
    EXPECT_EQ(m.GetTexture("_BaseMap"), "bricks");
    EXPECT_EQ(m.GetTextureRef("_BaseMap"), tex);
    m.SetFloat("_HoleRadius", 0.4f);
    m.SetColor("_BaseColor", Color::green());
    EXPECT_FLOAT_EQ(m.GetFloat("_HoleRadius"), 0.4f);
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::green());
}

TEST_F(MaterialTest, EachRendererGetsItsOwnCopyAndPropertyBlocksLayOver) {
    auto shared = std::make_shared<Material>("Lit");
    shared->name = "Road";
    shared->SetFloat("_Speed", 1);
    SceneObject* a = E().CreateObject("A");
    SceneObject* b = E().CreateObject("B");
    auto* ra = a->AddComponent<SpriteRenderer>();
    auto* rb = b->AddComponent<SpriteRenderer>();
    ra->sharedMaterial = shared;
    rb->sharedMaterial = shared;
    // material() puts a copy in ra's sharedMaterial slot and returns it, so the 5 lands in the
    // copy while rb still points at the original.
    ra->material()->SetFloat("_Speed", 5);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Speed"), 1);  // the shared one is untouched
    EXPECT_FLOAT_EQ(ra->material()->GetFloat("_Speed"), 5);
    EXPECT_EQ(ra->sharedMaterial->name, "Road (Instance)");
    EXPECT_EQ(rb->sharedMaterial, shared);
    // A new shared material assigned later is copied again on the next use.
    ra->sharedMaterial = shared;
    ra->material()->SetFloat("_Speed", 7);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Speed"), 1);

    // The block sets only _Color. Red comes from it, while _Speed still falls through to the
    // shared material's 1.
    Material block;
    block.SetColor("_Color", Color::red());
    rb->SetPropertyBlock(block);
    EXPECT_EQ(rb->EffectiveMaterial().GetColor("_Color"), Color::red());
    EXPECT_FLOAT_EQ(rb->EffectiveMaterial().GetFloat("_Speed"), 1);
    EXPECT_EQ(shared->GetColor("_Color"), Color::white());
}

}  // namespace
