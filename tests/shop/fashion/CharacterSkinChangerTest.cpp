/*
 * Drives a character's skin changer and its animations, then reads which attachment is drawn,
 * which item is active or what was saved. Some tests build tiny skeletons by hand so that only the
 * rule in question can affect the result; the others use the fixture's character. Each slot has a
 * record with its items and an active index, and UpdateSkin turns those records into what the
 * skeleton draws. Writing idActive directly therefore shows nothing until a rebuild, while the
 * changer's ChangeSkin also applies the rules between slots and redraws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "shop/fashion/CharacterAnimation.h"
#include "tests/shop/fashion/FashionFixture.h"

using namespace Pelican;

namespace {

using Slot = TypeSkinFashion;

class SkinChangerTest : public fashiontest::FashionTest {
protected:
    CharacterSkinChanger* Skins(CharacterManager* c) { return c->skinChanger.get(); }
    // An active index of -1 means the slot wears nothing. The result of FindItem is used
    // unchecked, so the slot must be one the changer holds.
    int Active(CharacterManager* c, Slot slot) { return c->skinChanger->FindItem(slot)->idActive; }
};

TEST_F(SkinChangerTest, SlotItemsAreTheSkinsNamedAfterTheSlotInDataOrder) {
    auto data3 = std::make_shared<engine::SkeletonData>("tops");
    data3->AddBone("root");
    data3->AddSlot("top", 0, "top");
    // A skin belongs to a slot when a whole part of its path is the slot's name. So
    // "female/top/t3" counts as a top although a gender comes first, while "topless" merely shares
    // the letters and is left out. The hat placed between the tops must not disturb their order.
    data3->AddSkin("top/t1");
    data3->AddSkin("hat/h1");
    data3->AddSkin("top/t2");
    data3->AddSkin("female/top/t3");
    data3->AddSkin("topless");
    engine::SceneObject* object = scene->CreateObject("Tops");
    // The object stays inactive until its skeleton data is assigned, because the item lists are
    // built from that data when the character is enabled.
    object->SetActive(false);
    CharacterManager* c = FashionContent::AddCharacter(object, false);
    c->femaleSkeletonData = data3;
    c->skeletonAnimation->skeletonDataAsset = data3;
    c->loadSkinType = LoadSkinType::None;
    object->SetActive(true);
    EXPECT_EQ(c->skinChanger->FindItem(Slot::top)->items,
              (std::vector<std::string>{"top/t1", "top/t2", "female/top/t3"}));
    EXPECT_TRUE(c->skinChanger->FindItem(Slot::wings)->items.empty());
}

TEST_F(SkinChangerTest, SkinToneFallbackAndTint) {
    CharacterManager* c = MakeCharacter();
    engine::Color saved{0.2f, 0.4f, 0.6f, 1.0f};
    // Two separate rules meet in this table. Tones 3 and 7 have a body of their own, while -1 and
    // 20 fall back to tone 5. The saved colour is applied for 7 and 20 but not for -1 and 3, so 20
    // is both a fallback and tinted.
    struct Case {
        int tone;
        std::string drawn;  // the tone drawn on the body
        bool tinted;
    } cases[] = {{-1, "female_skin_5_body", false},
                 {3, "female_skin_3_body", false},
                 {7, "female_skin_7_body", true},
                 {20, "female_skin_5_body", true}};
    for (const Case& k : cases) {
        c->skinChanger->FindItem(Slot::skin)->idActive = k.tone;
        c->skinChanger->SetSkinColor(Slot::skin, saved);
        c->skinChanger->UpdateSkin();
        EXPECT_EQ(Shown(c, "body"), k.drawn) << k.tone;
        EXPECT_EQ(c->Skeleton()->FindSlot("armL_top")->color, k.tinted ? saved : engine::Color::white())
            << k.tone;
    }
}

TEST_F(SkinChangerTest, LaterSlotsOfTheRenderOrderWin) {
    auto data2 = std::make_shared<engine::SkeletonData>("layers");
    data2->AddBone("root");
    // Both skins fill this one slot, so only one attachment can show and the order in which the
    // skins are applied decides which.
    int s = data2->AddSlot("cloth", 0, "cloth");
    data2->AddSkin("top/a").SetAttachment(s, "cloth", {"cloth", "from_top"});
    data2->AddSkin("coat/a").SetAttachment(s, "cloth", {"cloth", "from_coat"});
    engine::SceneObject* object = scene->CreateObject("Layers");
    object->SetActive(false);
    CharacterManager* c = FashionContent::AddCharacter(object, false);
    c->femaleSkeletonData = data2;
    c->skeletonAnimation->skeletonDataAsset = data2;
    c->loadSkinType = LoadSkinType::None;
    object->SetActive(true);
    c->skinChanger->FindItem(Slot::top)->idActive = 0;
    c->skinChanger->FindItem(Slot::coat)->idActive = 0;
    c->skinChanger->UpdateSkin();
    EXPECT_EQ(Shown(c, "cloth"), "from_coat");
    // With the list reversed, top is applied after coat and covers it. The active items are
    // untouched, so the new order alone changes the picture at the next UpdateSkin.
    c->skinChanger->newRenderOrder = {Slot::coat, Slot::top};
    c->skinChanger->UpdateSkin();
    EXPECT_EQ(Shown(c, "cloth"), "from_top");
}

TEST_F(SkinChangerTest, TopBottomAndFullBodyRules) {
    CharacterManager* c = MakeCharacter();
    ASSERT_EQ(Active(c, Slot::top), 0);
    // A full body takes the place of both halves, so top and bottom each drop to -1.
    c->skinChanger->ChangeSkin(Slot::fullbody, 2);
    EXPECT_EQ(Active(c, Slot::top), -1);
    EXPECT_EQ(Active(c, Slot::bottom), -1);
    EXPECT_EQ(Shown(c, "fullbody"), "female_fullbody_2");
    EXPECT_EQ(Shown(c, "top"), "");

    c->skinChanger->ChangeSkin(Slot::top, 3);  // the full body goes, the missing bottom comes back
    EXPECT_EQ(Active(c, Slot::fullbody), -1);
    EXPECT_EQ(Active(c, Slot::top), 3);
    EXPECT_EQ(Active(c, Slot::bottom), 0);
    EXPECT_EQ(Shown(c, "fullbody"), "");

    c->skinChanger->ChangeSkin(Slot::bottom, -1);  // taking a half off puts its default on
    EXPECT_EQ(Active(c, Slot::bottom), 0);

    // Plants a missing top in the saved outfit. When the full body comes off, the changer restores
    // the saved halves, finds -1 for the top, and both wears and saves item 0 instead.
    data->SetIdEquipSkin(Slot::top, -1);
    c->skinChanger->ChangeSkin(Slot::fullbody, 1);
    c->skinChanger->ChangeSkin(Slot::fullbody,
                               -1);  // back to the saved halves; a missing one saved as default
    EXPECT_EQ(Active(c, Slot::fullbody), -1);
    EXPECT_EQ(data->GetIdEquipSkin(Slot::top), 0);
}

TEST_F(SkinChangerTest, ToneChangesSaveTheToneColourAndAToneBeyondTheListIsLogged) {
    CharacterManager* c = MakeCharacter();
    c->skinChanger->ChangeSkin(Slot::skin, 6);
    EXPECT_EQ(data->GetSkinColor(Slot::skin), manager->colorSkins[6]);
    EXPECT_EQ(c->Skeleton()->FindSlot("head")->color, manager->colorSkins[6]);

    // Six colours leave indices 0 to 5, so the lookup for tone 7 fails. The error is logged and
    // does not reach the caller, which lets the checks below run.
    manager->colorSkins.resize(6);
    c->skinChanger->ChangeSkin(Slot::skin, 7);
    EXPECT_TRUE(log_.Contains("Failed to change skin skin to 7 due to:"));
    EXPECT_EQ(Active(c, Slot::skin), 7);                                        // the item itself changed
    // Compared with the fixture content's own tone list because entry 6 has just been cut from the
    // manager's.
    EXPECT_EQ(data->GetSkinColor(Slot::skin), FashionContent::SkinTones()[6]);  // colour left as it was
}

TEST_F(SkinChangerTest, ReplicationSharesRecordsAndRandomSkinKeepsTheWings) {
    CharacterManager* a = MakeCharacter();
    CharacterManager* b = MakeCharacter(LoadSkinType::None);
    // After this call b uses the very records of a, not copies. An index written through a is
    // therefore drawn by b at its next UpdateSkin.
    b->skinChanger->ReplicateCharacterSkin(*a->skinChanger);
    EXPECT_EQ(Shown(b, "top"), "female_top_0");
    a->skinChanger->FindItem(Slot::top)->idActive = 4;
    b->skinChanger->UpdateSkin();
    EXPECT_EQ(Shown(b, "top"), "female_top_4");
    // A shared record rebuilds the changer that made it.
    a->skinChanger->FindItem(Slot::top)->idActive = 2;
    b->skinChanger->FindItem(Slot::top)->ChangeSkin();
    EXPECT_EQ(Shown(a, "top"), "female_top_2");

    a->skinChanger->FindItem(Slot::wings)->idActive = 1;
    // One random outfit could leave the wings at 1 by chance, so twenty are tried.
    for (int i = 0; i < 20; ++i) {
        a->skinChanger->RandomSkin();
        EXPECT_EQ(Active(a, Slot::wings), 1);
    }
}

TEST_F(SkinChangerTest, SavedOutfitAndGenderFollowTheCharacterOnEnable) {
    data->SetGender(Gender::Male);
    // Saved before the character exists, since the outfit is read on enable. Equipped items are
    // kept per gender, so this hat applies to the male outfit only.
    data->SetIdEquipSkin(Gender::Male, Slot::hat, 2);
    CharacterManager* c = MakeCharacter();
    EXPECT_EQ(c->gender, Gender::Male);
    EXPECT_EQ(c->Skeleton()->data()->name, "male_character");
    EXPECT_EQ(Shown(c, "hat"), "male_hat_2");

    // This change also reaches the saved data, which is why the next character made comes up
    // female.
    c->ChangeGender(Gender::Female, true);
    EXPECT_EQ(data->GetGender(), Gender::Female);
    CharacterManager* other = MakeCharacter();
    EXPECT_EQ(other->Skeleton()->data()->name, "female_character");

    c->skinChanger->ChangeSkin(Slot::shoes, 5);
    // Stores what is worn now as the equipped outfit; afterwards shoes 5 count as both equipped
    // and unlocked for the female character.
    c->skinChanger->SetEquipCurrentOutfit();
    EXPECT_EQ(data->GetIdEquipSkin(Gender::Female, Slot::shoes), 5);
    EXPECT_TRUE(data->GetUnlockSkin(Gender::Female, Slot::shoes, 5));
}

TEST_F(SkinChangerTest, AnimationsByKindSequencesAndPoseFreeze) {
    CharacterManager* c = MakeCharacter();
    CharacterAnimation* anim = c->characterAnimation.get();
    anim->PlayAnimation(AnimType::pose, 99);
    EXPECT_TRUE(log_.Contains("Failed to play animation: index 99 is out of range"));
    // The table is shared and const, so a copy loses its kick entry and the pointer is swapped.
    // Anyone else holding the old table still has the kick.
    CharacterAnimation::AnimationTable withoutKick = *anim->femaleAnimations;
    withoutKick.erase(AnimType::kick);
    anim->femaleAnimations =
        std::make_shared<const CharacterAnimation::AnimationTable>(std::move(withoutKick));
    anim->PlayAnimation(AnimType::kick, 0);
    EXPECT_TRUE(log_.Contains("animation with type kick has not been assigned to _animationDict"));

    // The listed animations play one after another and the last argument then loops. With steps of
    // 1.2 s the changes fall at 1.2 and 2.4 s, so the checks at 1.3 and 2.6 s land just after
    // each.
    anim->PlaySequenceAnims({AnimType::L_or_R, AnimType::choose_left}, AnimType::L_or_R_idle);
    EXPECT_EQ(c->AnimationState()->GetCurrent(0)->animationName(), "L_or_R");
    RunSeconds(1.3);  // each step waits for the first animation of the data (idle, 1.2 s)
    EXPECT_EQ(c->AnimationState()->GetCurrent(0)->animationName(), "choose_left");
    RunSeconds(1.3);
    auto entry = c->AnimationState()->GetCurrent(0);
    EXPECT_EQ(entry->animationName(), "L_or_R_idle");
    EXPECT_TRUE(entry->Loop);

    anim->PlayPoseAnim(0);
    // Asked for with no time in between, so the second pose must replace the first.
    anim->PlayPoseAnim(1);  // pose2, 1.4 s: holds at its middle
    RunSeconds(1.0);
    entry = c->AnimationState()->GetCurrent(0);
    EXPECT_EQ(entry->animationName(), "pose2");
    EXPECT_EQ(entry->TimeScale, 0.0f);
    // Half of 1.4 s is 0.7 s. Without the freeze the track would have reached 1.0 s by now; the
    // tolerance leaves room for the length of a frame.
    EXPECT_NEAR(entry->TrackTime, 0.7f, 0.05f);
}

}  // namespace
