/*
 * Tests two components that bring in a list of items one after another, SequenceObjectAnimator and
 * ShowingObjectController. Container builds an inactive parent, so a test can add the component
 * and fill its fields before SetActive(true) lets it start. Scales and positions are then read at
 * times chosen to fall before, inside or after an item's slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "hub/ui/kit/SequenceObjectAnimator.h"
#include "hub/ui/kit/ShowingObjectController.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
namespace kit = Assets::Scripts::_4::CORE::Extensions;

class StaggeredEntranceTest : public uitest::UiTest {
protected:
    // An inactive container with n children at the given scale, 100 units apart on x.
    SceneObject* Container(int n, Vector3 scale) {
        SceneObject* c = E().CreateObject("Container");
        c->SetActive(false);
        for (int i = 0; i < n; ++i) {
            SceneObject* item = c->CreateChild("Item" + std::to_string(i));
            item->transform()->setLocalScale(scale);
            item->transform()->setLocalPosition({100.0f * i, 0, 0});
            // The list keeps growing across containers, so a second container's items are numbered
            // after the first's: with three and then two, items_[3] is the second one's first
            // child.
            items_.push_back(item);
        }
        return c;
    }
    float ScaleOf(int i) const { return items_[static_cast<size_t>(i)]->transform()->localScale().x; }
    std::vector<Ref<SceneObject>> Refs() const { return {items_.begin(), items_.end()}; }

    std::vector<SceneObject*> items_;
};

TEST_F(StaggeredEntranceTest, TheSequenceGivesEachActiveItemASlotFiftyMillisecondsApart) {
    SceneObject* c = Container(5, {0, 0, 0});
    items_[2]->SetActive(false);
    auto* anim = c->AddComponent<kit::SequenceObjectAnimator>();
    anim->GameObjectList = Refs();
    c->SetActive(true);  // created: plays by itself at the end of the frame
    RunFrames(1);
    SequenceHandle seq = anim->animSequence();
    ASSERT_TRUE(seq.IsActive());
    // Four active items leave three gaps of 0.05 s, and the last item's 0.3 s tween ends the
    // sequence at 0.45 s.
    EXPECT_NEAR(seq.Duration(false), 0.15f + 0.3f, 1e-4f);
    // Active items 0, 1, 3, 4 start at 0, 0.05, 0.1 and 0.15 s.
    const float slot[] = {0.0f, 0.05f, -1.0f, 0.1f, 0.15f};
    // Item 0 is left out because 2 ms before its slot would be a negative time; item 2 is
    // inactive, so its -1 is never used.
    for (int i : {1, 3, 4}) {
        SCOPED_TRACE(i);
        seq.Goto(slot[i] - 0.002f);
        EXPECT_FLOAT_EQ(ScaleOf(i), 0.0f);
        seq.Goto(slot[i] + 0.002f);
        EXPECT_GT(ScaleOf(i), 0.0f);
    }
    seq.Goto(1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(4), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(2), 0.0f);  // the inactive item was left alone
}

TEST_F(StaggeredEntranceTest, TheSequenceOvershootsInRealTimeWhileTheShowWaitsForGameTime) {
    E().time().timeScale = 0.0f;  // a paused game
    SceneObject* c = Container(1, {0, 0, 0});
    c->AddComponent<kit::SequenceObjectAnimator>()->GameObjectList = Refs();
    c->SetActive(true);
    // Falls inside the single item's 0.3 s tween, late enough for the overshoot to show.
    RunSeconds(0.2);
    EXPECT_GT(ScaleOf(0), 1.0f) << "an out-back ease passes its end value before it settles";
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);

    // Starts the numbering afresh, so that Refs and ScaleOf(0) mean the new container's item.
    items_.clear();
    SceneObject* shown = Container(1, {1, 1, 1});
    shown->AddComponent<kit::ShowingObjectController>()->_gameObjectList = Refs();
    shown->SetActive(true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 0.0f) << "the show keeps to game time unless told otherwise";
    E().time().timeScale = 1.0f;
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
}

TEST_F(StaggeredEntranceTest, FromPlaysGrowFromTheEndValueToTheSceneScaleAndBack) {
    SceneObject* c = Container(2, {2, 2, 2});
    auto* anim = c->AddComponent<kit::SequenceObjectAnimator>();
    anim->ApperType = kit::TriggerTypes::Calling;
    // The item jumps to the end value, which is 1 here without being set, and grows to its scene
    // scale of 2; Deactive later takes it back to 1.
    anim->IsFrom = true;
    anim->GameObjectList = Refs();
    c->SetActive(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(ScaleOf(0), 2.0f);  // calling only: nothing moved yet

    anim->Active();
    RunFrames(1);
    // Item 1 is the telling one: its slot opens after item 0's, yet it must already wait at 1 and
    // not stay at 2 until its turn.
    EXPECT_NEAR(ScaleOf(1), 1.0f, 1e-4f);  // shown at the end value at once
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 2.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 2.0f);

    anim->Deactive();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
}

TEST_F(StaggeredEntranceTest, TheLayoutGroupIsOffWhileItemsMoveAndBackOnAtCompleteOrKill) {
    SceneObject* c = Container(3, {1, 1, 1});
    c->AddComponent<RectTransform>();
    auto* layout = c->AddComponent<HorizontalLayoutGroup>();
    auto* anim = c->AddComponent<kit::SequenceObjectAnimator>();
    anim->ApperType = kit::TriggerTypes::Calling;
    anim->AnimType = kit::AnimationTypes::UI_AnchorPosX;  // no rectangles: moves along local x
    anim->IsRelative = true;
    anim->EndValueFloat = 30.0f;
    anim->InitChildObjectLater = true;  // the items are the children
    c->SetActive(true);
    anim->Active();
    RunFrames(1);
    EXPECT_FALSE(layout->enabled());
    RunSeconds(0.6);
    EXPECT_TRUE(layout->enabled());
    // The third item starts at 200 and the move is relative, so it ends 30 further on.
    EXPECT_NEAR(items_[2]->transform()->localPosition().x, 230.0f, 1e-3f);

    anim->Active();
    RunFrames(1);
    EXPECT_FALSE(layout->enabled());
    SequenceHandle seq = anim->animSequence();
    // Stopping the sequence midway must give the layout group back just as completing it does.
    seq.Kill();
    RunFrames(1);
    EXPECT_TRUE(layout->enabled());
}

TEST_F(StaggeredEntranceTest, TheShowResetsItemsAndGrowsThemOneByOne) {
    SceneObject* c = Container(3, {1, 1, 1});
    auto* show = c->AddComponent<kit::ShowingObjectController>();
    show->_gameObjectList = Refs();
    c->SetActive(true);
    // No frame has run yet, so the reset happens during enabling.
    EXPECT_FLOAT_EQ(ScaleOf(2), 0.0f);  // reset to the start scale
    // Items start about 0.05 s apart: at 0.04 s only the first has grown, and at 0.07 s the second
    // has too while the third still waits.
    RunSeconds(0.04);
    EXPECT_GT(ScaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 0.0f);
    RunSeconds(0.03);
    EXPECT_GT(ScaleOf(1), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(2), 0.0f);
    RunSeconds(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
}

TEST_F(StaggeredEntranceTest, MovesStartFromTheCachedPlaceAndItemsWithoutAnEntryStay) {
    // Shown as soon as it is created: the start places are read before the first run.
    SceneObject* c = Container(3, {1, 1, 1});
    auto* show = c->AddComponent<kit::ShowingObjectController>();
    show->AnimType = kit::AnimTypes::MoveToHorizontal;
    show->_gameObjectList = Refs();
    show->_movePixel = {50, 50};  // one entry short
    c->SetActive(true);
    RunSeconds(0.6);
    // Each move adds its own entry to the start place: 0 + 50 and 100 + 50. The third item has no
    // entry and stays at 200.
    EXPECT_NEAR(items_[0]->transform()->localPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(items_[1]->transform()->localPosition().x, 150.0f, 1e-3f);
    EXPECT_NEAR(items_[2]->transform()->localPosition().x, 200.0f, 1e-3f);

    // Children collected when enabled are read too, and a second Active restarts from the start places.
    SceneObject* d = Container(2, {1, 1, 1});
    auto* later = d->AddComponent<kit::ShowingObjectController>();
    later->ApperType = kit::ApperTypes::WhenEnabled;
    later->AnimType = kit::AnimTypes::MovePos;
    later->InitChildObjectLater = true;
    later->InitChildObjectWhenEnabled = true;
    // A gap of 0.2 s means that, 0.1 s in, the first item is under way and the second has not
    // begun when Active is called again.
    later->_delayTimeBetween = 0.2f;
    later->_toPos = {{10, 10, 0}, {20, 20, 0}};
    d->SetActive(true);
    RunSeconds(0.1);
    later->Active();
    EXPECT_NEAR(items_[3]->transform()->localPosition().x, 0.0f, 1e-3f);  // back at its start place
    RunSeconds(0.8);
    EXPECT_NEAR(items_[3]->transform()->localPosition().y, 10.0f, 1e-3f);
    EXPECT_NEAR(items_[4]->transform()->localPosition().x, 20.0f, 1e-3f);
}

TEST_F(StaggeredEntranceTest, DeactiveFadesOutOnlyWhenTheShowRunsOnEnabling) {
    uitest::UiTest::MakeCanvas("Canvas");
    for (auto mode : {kit::ApperTypes::Calling, kit::ApperTypes::WhenEnabled}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SceneObject* c = E().CreateObject("Fades");
        c->SetActive(false);
        auto* image = c->CreateChild("Image")->AddComponent<Image>();
        auto* show = c->AddComponent<kit::ShowingObjectController>();
        show->ApperType = mode;
        show->AnimType = kit::AnimTypes::Fade;
        show->_imageList = {image};
        c->SetActive(true);
        RunSeconds(0.5);
        // In the Calling mode nothing has started the show, so this is the alpha the image was
        // made with; in the other mode it is the end of the fade in.
        EXPECT_FLOAT_EQ(image->color.a, 1.0f);
        show->Deactive();
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(image->color.a, mode == kit::ApperTypes::WhenEnabled ? 0.0f : 1.0f);
    }
}

}  // namespace
