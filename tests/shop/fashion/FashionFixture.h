/*
 * Sets up a fashion scene for a test: SetUp puts the saved data and the manager on one root
 * object, and a test then adds characters to the same scene and reads back the garments they show
 * through the skeleton's slots.
 */
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "tests/support/EngineFixture.h"

namespace fashiontest {

// A scene with the fashion saved data (authored default outfits), the fashion manager with its skin tones,
// and characters made on demand.
class FashionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = LoadScene("Fashion", [](engine::Scene&) {});
        engine::SceneObject* root = scene->CreateObject("Fashion");
        data = root->AddComponent<Pelican::PlayerDataManagerFashion>();
        data->defaultFemaleSkin = Pelican::FashionContent::MakeDefaultOutfit(Pelican::Gender::Female);
        data->defaultMaleSkin = Pelican::FashionContent::MakeDefaultOutfit(Pelican::Gender::Male);
        data->defaultColor = {0.9f, 0.8f, 0.7f, 1.0f};
        manager = root->AddComponent<Pelican::FashionManager>();
        manager->colorSkins = Pelican::FashionContent::SkinTones();
    }

    Pelican::CharacterManager* MakeCharacter(Pelican::LoadSkinType load = Pelican::LoadSkinType::Equipped) {
        engine::SceneObject* object = scene->CreateObject("Character");
        // The object stays inactive until the component is added and loadSkinType is set, so
        // whatever the character does on becoming active already finds the requested load type.
        object->SetActive(false);
        Pelican::CharacterManager* c = Pelican::FashionContent::AddCharacter(object, false);
        c->loadSkinType = load;
        object->SetActive(true);
        return c;
    }

    // The attachment the skeleton shows in a slot.
    static std::string Shown(Pelican::CharacterManager* c, const std::string& slot) {
        engine::Slot* s = c->Skeleton()->FindSlot(slot);
        // A missing slot gives "<no slot>" and an empty one gives "", so a test can tell the two
        // apart. The attachment pointer is followed only when the slot has an attachment name.
        return s ? s->attachmentName().empty() ? "" : s->attachment->regionName : "<no slot>";
    }

    engine::Scene* scene = nullptr;
    Pelican::PlayerDataManagerFashion* data = nullptr;
    Pelican::FashionManager* manager = nullptr;
};

}  // namespace fashiontest
