/*
 * Drives the photo feed screen of the makeup level and checks what it shows against picture data
 * written straight into the preferences. A test stores a picture count with likes and slot
 * choices, then shows the feed so that it lays out its pages and posts from those values. The
 * first test repeats this for several counts on one feed object, hiding it in between. The second
 * goes on by clicks, from a post to its enlarged view and back out, and counts the button sounds
 * on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/ItemPhotoFeed.h"
#include "minigames/makeup/makeup/PhotoFeedPost.h"
#include "minigames/makeup/makeup/UIPhotoFeed.h"
#include "tests/minigames/makeup/makeup/MakeUpSceneFixture.h"

namespace {

using makeuptest::MakeUpPlayer;
namespace mu = TobiRK::Minigame::MakeUpASMR;

class PhotoFeedTest : public makeuptest::MakeUpSceneTest {
protected:
    void SetUp() override {
        MakeUpSceneTest::SetUp();
        Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 0);
        feed_ = E().FindObjectOfType<mu::UIPhotoFeed>(true);
        ASSERT_NE(feed_, nullptr);
        // The tests rest on these two sizes: three posts fill a page, and post i stands for
        // picture 11 - i.
        ASSERT_EQ(feed_->pages.size(), 4u);
        ASSERT_EQ(feed_->posts.size(), 12u);
    }
    // Likes and lips choices are written for all twelve pictures whatever the count, so the count
    // alone decides what is shown. The values differ per picture to expose a mix-up: picture 4
    // gets 14 likes and option 4 % 3 = 1, under the key "MakeUpNumEnd42".
    void Store(int pictures) {
        E().prefs().SetInt("MakeUpNumTexture", pictures);
        for (int p = 0; p < 12; ++p) {
            E().prefs().SetInt("MakeUpNumLike" + std::to_string(p), 10 + p);
            std::string end("MakeUpNumEnd");
            end.append(std::to_string(p)).append("2");  // the lips slot
            E().prefs().SetInt(end, p % 3);
        }
    }
    // The option a picture's slot shows, or -1 for none.
    static int Shown(engine::SceneObject* picture, size_t slot) {
        // The first active option wins, so a slot with two active options reports the lower index.
        // The picture must carry an ItemBGActor and the slot must exist; neither is checked here.
        auto* actor = picture->GetComponent<mu::ItemBGActor>();
        const auto& options = actor->itemBGChoose[slot]->itemTurnOffOn;
        for (size_t k = 0; k < options.size(); ++k)
            if (options[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    }

    mu::UIPhotoFeed* feed_ = nullptr;
};

TEST_F(PhotoFeedTest, PagesAndPostsFollowTheStoredPictureCountNewestFirst) {
    // Pages fill from the last index back, three posts to a page, so the label is the count
    // divided by three, rounded up and capped at four: 4 pictures give 2 pages, 1 gives 1 and 20
    // gives 4.
    struct Case {
        int pictures;  // -1: nothing stored
        std::vector<bool> pagesShown;
        int pageLabel;
    };
    // Shown again after each change: pages move back and forth between the two parents.
    for (const Case& c : {Case{-1, {false, false, false, false}, 0}, Case{4, {false, false, true, true}, 2},
                          Case{1, {false, false, false, true}, 1}, Case{20, {true, true, true, true}, 4},
                          Case{0, {false, false, false, false}, 0}}) {
        // The case with nothing stored has to come first, because Store leaves its keys behind for
        // the cases after it.
        if (c.pictures >= 0) Store(c.pictures);
        feed_->Show(true, false);
        RunFrames(2);
        int stored = c.pictures < 0 ? 0 : c.pictures;
        EXPECT_EQ(feed_->textPage->text(), std::to_string(c.pageLabel)) << stored;
        for (size_t i = 0; i < feed_->pages.size(); ++i) {
            engine::Transform* parent = feed_->pages[i]->transform()->parent();
            EXPECT_EQ(parent, c.pagesShown[i] ? feed_->parentShow.get() : feed_->parentHide.get())
                << stored << " page " << i;
            EXPECT_EQ(feed_->pages[i]->activeInHierarchy(), c.pagesShown[i]) << stored << " page " << i;
        }
        for (size_t i = 0; i < feed_->posts.size(); ++i) {
            mu::ItemPhotoFeed* post = feed_->posts[i].get();
            // With 4 pictures stored, posts 8 to 11 show pictures 3 down to 0 and the posts before
            // them are off.
            int picture = 11 - static_cast<int>(i);
            bool shown = picture < stored;
            ASSERT_EQ(post->gameObject()->activeSelf(), shown) << stored << " post " << i;
            if (!shown) continue;
            EXPECT_EQ(post->numTexture, picture);
            EXPECT_EQ(post->textLike->text(), std::to_string(10 + picture));
            ASSERT_NE(post->picture, nullptr);
            EXPECT_EQ(Shown(post->picture.get(), 2), picture % 3) << "post " << i;
            // Store writes no choice for slot 0, so the picture falls back to its first option
            // there.
            EXPECT_EQ(Shown(post->picture.get(), 0), 0);
        }
        feed_->Show(false, false);
        RunFrames(2);
    }
}

TEST_F(PhotoFeedTest, APostOpensOnACopyOfItsPictureAndTheBackButtonsCloseWithTheButtonSound) {
    Store(5);
    feed_->Show(true, false);
    RunSeconds(0.5);
    MakeUpPlayer player(E());
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    // Earlier sounds are dropped here, so the counts below start from zero.
    audio.ClearLog();
    mu::ItemPhotoFeed* newest = feed_->posts[7].get();  // the first post shown: picture 4
    ASSERT_TRUE(newest->gameObject()->activeInHierarchy());
    ASSERT_TRUE(player.ClickObject(newest->btnPost->gameObject()));
    RunSeconds(0.5);
    mu::PhotoFeedPost* opened = newest->photoFeedPost.get();
    ASSERT_TRUE(opened->IsShow());
    EXPECT_EQ(opened->numTexture, 4);
    EXPECT_EQ(opened->textLike->text(), "14");
    ASSERT_NE(opened->picture, nullptr);
    // The enlarged view needs a picture object of its own; sharing the post's would take it out of
    // the feed.
    EXPECT_NE(opened->picture.get(), newest->picture.get());
    EXPECT_EQ(Shown(opened->picture.get(), 2), 4 % 3);
    EXPECT_EQ(audio.CountStarts("AudioClickBtn"), 1);

    // Another post replaces the copy rather than stacking a second one.
    ASSERT_TRUE(player.ClickObject(opened->btnBack->gameObject()));
    RunSeconds(0.5);
    EXPECT_FALSE(opened->IsShow());
    EXPECT_EQ(audio.CountStarts("AudioClickBtn"), 2);
    ASSERT_TRUE(player.ClickObject(feed_->posts[11]->btnPost->gameObject()));  // picture 0
    RunSeconds(0.5);
    EXPECT_EQ(opened->textLike->text(), "10");
    EXPECT_EQ(opened->parentPicture->childCount(), 1);

    ASSERT_TRUE(player.ClickObject(opened->btnBack->gameObject()));
    RunSeconds(0.5);
    ASSERT_TRUE(player.ClickObject(feed_->btnBack->gameObject()));
    RunSeconds(0.5);
    EXPECT_FALSE(feed_->IsShow());
    // Five clicks, five sounds: two posts opened, two closed with their back button, and the
    // feed's own back button.
    EXPECT_EQ(audio.CountStarts("AudioClickBtn"), 5);
}

}  // namespace
