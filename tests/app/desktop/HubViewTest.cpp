// The hub's own screens as the desktop front end draws them: the profile shows the player's own face as the
// top bar does, and the decoration room's furniture is in full view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/WorldPictures.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/data/DecorChapters.h"
#include "hub/decor/DecorManager.h"
#include "tests/app/desktop/DesktopGameFixture.h"
#include "tests/app/desktop/LabelCheck.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;
using engine::Rect;

// The smallest upright rectangle round four corners given in whatever order: (3, 1), (1, 1), (1,
// 4), (3, 4) give x 1, y 1, width 2, height 3. A turned quad gets a box larger than itself.
Rect BoundsOf(const std::array<engine::Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each test starts a whole game on its own, finds objects by their scene path and compares two
// views of them: where the layout puts them (RectOf) and what the desktop front end is told to
// draw (the two Drawn lookups).
class HubViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the game's name, so the tests of this class do not
        // start under the same one.
        game_ = std::make_unique<testsupport::DesktopGame>(
            std::string("hub_view_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(game_->started()) << "no hub tile takes a click";
    }
    engine::Engine& E() { return game_->E(); }
    // The object's layout rectangle, taken from two opposite world corners, 0 and 2, which is
    // enough while the element is not turned. An unknown path fails the test but returns an empty
    // rectangle, so the test goes on without touching a null object.
    Rect RectOf(const std::string& path) {
        engine::SceneObject* o = E().Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        engine::Vector3 c[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }
    // The draw command of the image at the path.
    UiDrawCommand Drawn(const std::string& path) {
        engine::SceneObject* o = E().Find(path);
        // The list is built anew on each call, so the answer is the state after the latest frames
        // or click; a command kept from before does not follow later changes. The first quad whose
        // source sits on the object wins.
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Quad && c.source && c.source->gameObject() == o) return c;
        ADD_FAILURE() << path << " is not drawn";
        return {};
    }
    // Whether a direct child of the object at the path draws this text as its first line, compared
    // whole. It returns false without failing the test, so a caller can also demand that a label
    // is absent.
    bool Drawn(const std::string& path, const std::string& text) {
        engine::SceneObject* o = E().Find(path);
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Text && c.source &&
                c.source->gameObject()->parentObject() == o && !c.lines.empty() && c.lines[0] == text)
                return true;
        return false;
    }

    std::unique_ptr<testsupport::DesktopGame> game_;
};

TEST_F(HubViewTest, TheProfileShowsTheTopBarsFaceInUseAndItsFrameRingsIt) {
    const std::string top = "Canvas/UiTop/Band/Avatar/HolderBtnAva/BtnAvatar";
    const std::string profile = "Canvas/UiChooseAvatar/Window/ContentProfile/";
    EXPECT_TRUE(Drawn(top).picture.empty()) << "the avatar button draws a face under the avatar's own";
    // The tap on the avatar button opens the profile window, and a second of frames passes before
    // anything in it is read.
    game_->Tap(RectOf(top).center());
    game_->Run(1.0);
    std::string face = Drawn(top + "/ImgAvatar").picture;
    // The face is read from the top bar, not written into the test. It must not be empty: two
    // pictures that are both missing would compare equal, and the checks below would pass with no
    // face drawn.
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(Drawn(profile + "Avatar/Avatar").picture, face);
    EXPECT_EQ(Drawn(profile + "ListAvatars/Avatar0/Btn/Icon").picture, face);
    EXPECT_TRUE(Drawn(profile + "ListAvatars/Avatar0", "IN USE"))
        << "the starting avatar is the player's own";
    EXPECT_FALSE(Drawn(profile + "ListAvatars/Avatar0", "LOCKED"));
    // The frame is a ring round the avatar, clear of the list's tabs.
    UiDrawCommand frame = Drawn(profile + "Avatar/Frame");
    EXPECT_EQ(frame.glyph, desktop::PlaceholderGlyphs::Glyph::Ring);
    // The ring's box comes from its draw command and the avatar's from the layout, so the two
    // centres may differ by up to one pixel on each axis.
    Rect ring = BoundsOf(frame.corners), avatar = RectOf(profile + "Avatar/Avatar");
    EXPECT_NEAR(ring.center().x, avatar.center().x, 1.0f);
    EXPECT_NEAR(ring.center().y, avatar.center().y, 1.0f);
    for (const char* tab : {"TabAVATARS", "TabFRAMES"})
        EXPECT_FALSE(ring.Overlaps(RectOf(profile + tab))) << tab;
    // Only findings that mention AVATARS count here; other partly covered labels on the screen do
    // not fail this test.
    for (const std::string& f : testsupport::LabelCheck::PartlyCovered(game_->app()))
        EXPECT_EQ(f.find("AVATARS"), std::string::npos) << f;
    // Another avatar chosen: the top bar follows at once.
    E().prefs().SetInt("_AVATAR_7_UNLOCKED", 1);
    // The click relies on the unlock preference written just before it.
    ASSERT_TRUE(game_->Click(profile + "ListAvatars/Avatar7/Btn"));
    game_->Run(0.2);
    // The fallback of -1 makes a preference that was never written fail the check.
    EXPECT_EQ(E().prefs().GetInt("_CURRENT_AVATAR_EQUIPPED", -1), 7);
    std::string chosen = Drawn(profile + "ListAvatars/Avatar7/Btn/Icon").picture;
    // The new face has to differ from the old one, otherwise a top bar that never changed would
    // pass the next check.
    EXPECT_NE(chosen, face);
    EXPECT_EQ(Drawn(top + "/ImgAvatar").picture, chosen);
    EXPECT_EQ(Drawn(profile + "Avatar/Avatar").picture, chosen);
}

TEST_F(HubViewTest, EveryPieceOfEveryRoomIsInFullViewAndTheRugIsARug) {
    game_->Tap(RectOf("Canvas/NavigationBar/ObjectNavBar/RealBar/BtnHomeDecor/Button").center());
    game_->Run(2.0);
    auto* decor = E().FindObjectOfType<Quillo::Minigame::LobbyDecoration::DecorManager>();
    ASSERT_NE(decor, nullptr);
    // The room's controls while something is left to build; then everything is built.
    struct Cover {
        const char* what;
        Rect rect;
    };
    const std::string room = "Canvas/UiLobbyDecoration/";
    // The six rectangles are measured once, before the unlock flags are written, and every
    // chapter's pieces are held against these same places.
    std::vector<Cover> covers = {{"STORY", RectOf(room + "BtnStory")},
                                 {"BUILD", RectOf(room + "BtnBuild")},
                                 {"VIEW", RectOf(room + "BtnTurnOffUi")},
                                 {"the progress", RectOf(room + "Progress")},
                                 {"the nav bar", RectOf("Canvas/NavigationBar/ObjectNavBar/RealBar")},
                                 {"the top bar", RectOf("Canvas/UiTop/Band")}};
    const auto& chapters = HubTables::DecorChapters();
    // One flag per piece, both numbers counted from zero: the third piece of the first chapter is
    // LB_CHAPTER_0_OBJECT_2_UNLOCK_STATUS. All are set before the first ChangeChapter below.
    for (size_t c = 0; c < chapters.size(); ++c)
        for (size_t o = 0; o < chapters[c].pieces.size(); ++o)
            E().prefs().SetInt(
                "LB_CHAPTER_" + std::to_string(c) + "_OBJECT_" + std::to_string(o) + "_UNLOCK_STATUS", 1);
    bool rugSeen = false;
    for (size_t c = 0; c < chapters.size(); ++c) {
        decor->ChangeChapter(static_cast<int>(c));
        game_->Run(1.5);
        int pieces = 0;
        // The slash after the number keeps chapters apart: "Chapter_1/Object_" does not occur in
        // "Chapter_10/Object_3".
        const std::string prefix = "Chapter_" + std::to_string(c) + "/Object_";
        for (const engine::CameraView& cam : engine::RenderQueue::BuildFrame(E()).cameras)
            for (const engine::DrawItem& item : cam.items) {
                if (!item.source) continue;
                std::string path = desktop::DesktopApp::ObjectPath(item.source->gameObject());
                if (path.find(prefix) == std::string::npos) continue;
                ++pieces;
                std::array<engine::Vector2, 4> corners;
                // The pieces are world sprites and the controls are canvas elements, so the
                // corners go through the camera that draws them before the two can be compared.
                for (size_t k = 0; k < 4; ++k)
                    corners[k] = cam.camera->WorldToScreenPoint(item.points[k]).xy();
                Rect piece = BoundsOf(corners);
                for (const Cover& cover : covers)
                    EXPECT_FALSE(piece.Overlaps(cover.rect))
                        << item.spriteName << " lies under " << cover.what;
                // The rug must find no picture and fall back to its word.
                if (item.spriteName == "decor_rug") {
                    rugSeen = true;
                    desktop::WorldPictures::Picture pic = desktop::WorldPictures::Of(item, cam.camera);
                    EXPECT_TRUE(pic.choice.picture.empty()) << "a rug is drawn as " << pic.choice.picture;
                    EXPECT_EQ(pic.choice.word, "RUG");
                }
            }
        // Without this count a piece that is not drawn would pass unnoticed, since the overlap
        // checks run only for items found. A piece drawn twice fails it too.
        EXPECT_EQ(pieces, static_cast<int>(chapters[c].pieces.size())) << "chapter " << c;
    }
    // The rug's checks stand inside a condition; this makes sure they ran at least once.
    EXPECT_TRUE(rugSeen);
}

}  // namespace
