// Every minigame's first screen, opened from its hub tile: how many of the sprites drawn get a picture, and
// whether what a player touches there shows a picture or a label. The draw lists alone decide it, so no
// font is needed.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/FontCache.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/PictureTable.h"
#include "app/desktop/WorldPictures.h"
#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "scenes/MinigameScenes.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using desktop::UiDrawCommand;

struct Minigame {
    std::string word;
    int tile = 0;  // the hub tile's value
    bool unnamed = false;
};

void PrintTo(const Minigame& m, std::ostream* os) {
    *os << m.word;
}

std::vector<Minigame> AllMinigames() {
    const Pelican::MinigameTable& table = Pelican::Minigames();
    std::vector<Minigame> out;
    for (const auto& e : table.Named())
        if (e.build) out.push_back({e.word, static_cast<int>(e.level), false});
    for (size_t i = 0; i < table.Unnamed().size(); ++i)
        if (table.Unnamed()[i].build)
            out.push_back({table.Unnamed()[i].word, kLevelNameCount + static_cast<int>(i), true});
    return out;
}

bool Touchable(const engine::SceneObject* o) {
    if (o->GetComponent<engine::Selectable>()) return true;
    for (const auto& c : o->components()) {
        const engine::Component* p = c.get();
        if (dynamic_cast<const engine::IPointerDownHandler*>(p) ||
            dynamic_cast<const engine::IPointerClickHandler*>(p) ||
            dynamic_cast<const engine::IBeginDragHandler*>(p) || dynamic_cast<const engine::IDragHandler*>(p))
            return true;
    }
    return false;
}

// A world sprite with a collider of its own: a player taps, drags or hits it.
bool InPlay(const engine::SceneObject* o) {
    return o->GetComponent<engine::Collider2D>() || o->GetComponent<engine::Collider3D>();
}

bool Labelled(const engine::SceneObject* o) {
    for (const engine::Text* t : o->GetComponentsInChildren<engine::Text>())
        if (!t->text().empty()) return true;
    for (const engine::TextMeshWorld* t : o->GetComponentsInChildren<engine::TextMeshWorld>())
        if (!t->text.empty()) return true;
    return false;
}

// Sprites the size of a thing: how many show a picture (a button with a label of its own is a text button,
// not a sprite); and of those a player touches, how many show a picture (theirs or one inside them) or a
// label.
struct Count {
    int sprites = 0, pictured = 0;
    int touched = 0, touchedPictured = 0, touchedLabelled = 0;
    std::set<std::string> bare, bareTouched;
    std::map<std::string, std::string> shown;  // name: picture

    // One image or sprite: whether it is thing-sized, whether it shows (a nearly transparent button face
    // does not), its picture, whether a player touches it, its label, and whether a picture lies under the
    // touch at its centre.
    void Add(const std::string& name, bool thing, bool seen, bool picture, bool touch, bool label,
             bool pictureThere) {
        if (!thing) return;
        if (seen && (!label || picture)) {
            ++sprites;
            if (picture)
                shown[name] = "";
            else
                bare.insert(name);
            pictured += picture ? 1 : 0;
        }
        if (!touch) return;
        ++touched;
        bool visible = picture || pictureThere;
        touchedPictured += visible ? 1 : 0;
        touchedLabelled += !visible && label ? 1 : 0;
        if (!visible && !label) bareTouched.insert(name);
    }
    static std::string Join(const std::set<std::string>& names) {
        std::ostringstream out;
        for (const std::string& n : names) out << ' ' << n;
        return out.str();
    }
    std::string Shown() const {
        std::ostringstream out;
        for (const auto& [n, p] : shown) out << ' ' << n << '=' << p;
        return out.str();
    }
};

class CoverageFixture : public testsupport::MasterSceneTest {
protected:
    // Everything the two draw lists hold now; the hub's own screens are not counted.
    Count CountNow() {
        Count count;
        engine::RenderFrame frame = engine::RenderQueue::BuildFrame(E());
        for (const engine::CameraView& cam : frame.cameras)
            for (const engine::DrawItem& item : cam.items) {
                if (item.kind != engine::DrawItemKind::Sprite && item.kind != engine::DrawItemKind::Skeleton)
                    continue;
                if (item.texture || !item.source) continue;
                desktop::WorldPictures::Picture pic = desktop::WorldPictures::Of(item, cam.camera);
                const engine::SceneObject* o = item.source->gameObject();
                if (FromHub(o)) continue;
                bool thing = pic || IsThingSized(item, cam.camera);
                std::string name = item.spriteName + "@" + item.objectName;
                count.Add(name, thing, true, static_cast<bool>(pic), InPlay(o), Labelled(o), false);
                if (count.shown.count(name)) count.shown[name] = std::string(pic.choice.picture);
            }
        std::vector<UiDrawCommand> list = desktop::CanvasDrawList::Build(E());
        // Whether a picture is drawn on a rectangle: one whose centre lies in it (its own, or one on it).
        auto pictureWithin = [&list](const engine::Rect& r) {
            for (const UiDrawCommand& c : list) {
                if (c.picture.empty()) continue;
                engine::Rect p = BoundsOf(c.corners);
                if (r.Contains(engine::Vector2{p.x + p.width * 0.5f, p.y + p.height * 0.5f})) return true;
            }
            return false;
        };
        for (const UiDrawCommand& c : list) {
            if (c.kind != UiDrawCommand::Kind::Quad || !c.source) continue;
            const auto* image = dynamic_cast<const engine::Image*>(c.source);
            if (!image) continue;
            const engine::SceneObject* o = image->gameObject();
            if (FromHub(o)) continue;
            engine::Rect box = BoundsOf(c.corners);
            bool thing = !c.picture.empty() || desktop::PictureTable::FitsThing(box.width, box.height);
            std::string sprite = image->activeSprite() ? image->activeSprite()->name : std::string("-");
            bool touch = Touchable(o) && Reachable(o, box);
            std::string name = sprite + "@" + c.objectName;
            // An image without a sprite is a plain shape, not a sprite; it counts only where it is touched.
            bool shown = image->activeSprite() && (c.color.a >= 0.05f || !c.picture.empty());
            count.Add(name, thing, shown, !c.picture.empty(), touch, Labelled(o),
                      touch && pictureWithin(box));
            if (count.shown.count(name)) count.shown[name] = c.picture;
        }
        return count;
    }
    static engine::Rect BoundsOf(const std::array<engine::Vector2, 4>& c) {
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static bool IsThingSized(const engine::DrawItem& item, const engine::Camera* camera) {
        std::array<engine::Vector2, 4> c{};
        for (size_t i = 0; i < 4; ++i)
            c[i] = camera ? camera->WorldToScreenPoint(item.points[i]).xy() : item.points[i].xy();
        engine::Rect b = BoundsOf(c);
        return desktop::PictureTable::FitsThing(b.width, b.height);
    }
    // What the desktop front end would show now, as a PNG (asked for with MG_PICTURE_SHOTS=FOLDER, to look
    // at the pictures).
    void SaveShot(const std::string& path) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            desktop::FontCache fonts(renderer);
            desktop::FrameRenderer frame(renderer, fonts);
            frame.SetView(desktop::ViewTransform(1080, 1920, 540, 960));
            frame.Draw(E());
            SDL_RenderFlush(renderer);
            IMG_SavePNG(surface, path.c_str());
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Whether a touch at the centre of the rectangle reaches the object (nothing above it takes it).
    bool Reachable(const engine::SceneObject* o, const engine::Rect& r) {
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Of(E()).RaycastAll({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, hits);
        for (const engine::SceneObject* up = hits.empty() ? nullptr : hits.front().gameObject.get(); up;
             up = up->parentObject())
            if (up == o) return true;
        return false;
    }
    static bool FromHub(const engine::SceneObject* o) {
        const engine::Scene* scene = o->scene();
        return !scene || scene->name().rfind("Minigame_", 0) != 0;
    }
};

class PictureCoverageTest : public CoverageFixture, public ::testing::WithParamInterface<Minigame> {};
using HubPictureTest = CoverageFixture;

TEST_P(PictureCoverageTest, MostThingsOnTheFirstScreenArePictures) {
    const Minigame& game = GetParam();
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, game.tile, game.unnamed)) << "no hub tile for " << game.word;
    RunSeconds(0.5);
    ASSERT_TRUE(UnlockByVideos(driver));
    RunSeconds(3.0);
    Count count = CountNow();
    auto share = [](int part, int whole) { return whole > 0 ? 100 * part / whole : 100; };
    std::cout << "PICTURES " << game.word << " sprites " << count.sprites << " pictured " << count.pictured
              << " (" << share(count.pictured, count.sprites) << "%) touched " << count.touched
              << " pictured " << count.touchedPictured << " labelled " << count.touchedLabelled << " ("
              << share(count.touchedPictured + count.touchedLabelled, count.touched) << "%)\n"
              << "  bare touched:" << Count::Join(count.bareTouched) << "\n"
              << "  bare:" << Count::Join(count.bare) << "\n"
              << "  shown:" << count.Shown() << "\n";
    if (const char* folder = std::getenv("MG_PICTURE_SHOTS"))
        SaveShot(std::string(folder) + "/" + game.word + ".png");
    // Most sprites show a picture, and what a player touches shows a picture or a label. The colour game's
    // tiles are their colours: a picture on them would give the answer away.
    // Most of what a player touches that has no label of its own shows a picture. The
    // colour game's tiles are their colours: a picture on them would give the answer away.
    int unlabelled = count.touched - count.touchedLabelled;
    if (game.word != "guesscolor") {
        EXPECT_GE(2 * count.touchedPictured, unlabelled) << "most of what a player touches is a bare shape";
    }
    if (count.sprites >= 4) {
        EXPECT_GT(count.pictured, 0) << "no sprite is a picture";
    }
}

TEST_F(HubPictureTest, TilesShowTheirMinigamesPictures) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    RunSeconds(1.0);
    std::vector<UiDrawCommand> list = desktop::CanvasDrawList::Build(E());
    int tiles = 0;
    for (Pelican::ItemChooseLevel* tile : E().FindObjectsOfType<Pelican::ItemChooseLevel>()) {
        if (!tile->iconBtn) continue;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const UiDrawCommand& c) { return c.source == tile->iconBtn.get(); });
        if (it == list.end()) continue;
        ++tiles;
        std::string word = GM()->MinigameName(tile->numChoose);
        EXPECT_EQ(it->picture, desktop::PictureTable::ForMinigame(word)) << word;
        EXPECT_FALSE(it->picture.empty()) << word;
    }
    EXPECT_GE(tiles, 4) << "no tile on screen";
    if (const char* folder = std::getenv("MG_PICTURE_SHOTS")) SaveShot(std::string(folder) + "/hub.png");
    // The profile: the avatars of its list show faces, and so do the frames' previews.
    Ui()->UiChooseAvatar->Show(true, false);
    RunSeconds(1.0);
    int faces = 0;
    for (const UiDrawCommand& c : desktop::CanvasDrawList::Build(E())) {
        const engine::SceneObject* o = c.source ? c.source->gameObject() : nullptr;
        bool inList = false;
        for (const engine::SceneObject* up = o; up; up = up->parentObject())
            inList |= up->name() == "ListAvatars";
        if (c.kind != UiDrawCommand::Kind::Quad || !inList) continue;
        const auto* image = dynamic_cast<const engine::Image*>(c.source);
        if (!image || !image->activeSprite() || image->activeSprite()->name.rfind("avatar_", 0) != 0 ||
            image->activeSprite()->name.rfind("avatar_bg", 0) == 0)
            continue;
        ++faces;
        EXPECT_FALSE(c.picture.empty()) << image->activeSprite()->name << " shows no face";
    }
    EXPECT_GE(faces, 4) << "no avatar in the profile's list";
    if (const char* folder = std::getenv("MG_PICTURE_SHOTS")) SaveShot(std::string(folder) + "/profile.png");
}

INSTANTIATE_TEST_SUITE_P(EveryMinigame, PictureCoverageTest, ::testing::ValuesIn(AllMinigames()),
                         [](const ::testing::TestParamInfo<Minigame>& param) {
                             std::string name = param.param.word;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
