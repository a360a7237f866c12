// What a player meets in the desktop front end: a minigame over the hub, readable labels, the back key and
// the mouse wheel, checked through the draw lists and the raycast the window's pointer goes through.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/ConfirmingStore.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/OverlayLayer.h"
#include "app/desktop/ReadableText.h"
#include "app/desktop/SdlMicrophone.h"
#include "core/LevelName.h"
#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UISetting.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/unlock/PopupUnlockMode.h"
#include "minigames/scream_chicken/chickenfly/FlyManager.h"
#include "shop/stamp/PopupShopStamp.h"
#include "tests/app/desktop/LabelCheck.h"

namespace {

using desktop::CanvasDrawList;
using desktop::DesktopApp;
using desktop::DesktopOptions;
using desktop::ReadableText;
using desktop::UiDrawCommand;
namespace fs = std::filesystem;

// The walk starts at the object itself, so an object counts as within its own name. A null object
// answers false, so callers can pass a raycast that hit nothing or a draw command without a
// source.
bool Within(const engine::SceneObject* o, const std::string& ancestorName) {
    for (; o; o = o->parentObject())
        if (o->name() == ancestorName) return true;
    return false;
}

// Each test gets a freshly started headless app with a data folder of its own. Nothing moves by
// itself: the app advances when a helper calls Step, a sixtieth of a second at a time, so waits
// are counted in frames rather than in wall-clock time. Tests drive the app through its managers,
// button events or pushed SDL events, then read the result from the draw list, the raycast or the
// object tree.
class PlayerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests in parallel processes from
        // sharing saved progress.
        folder_ =
            fs::temp_directory_path() / ("player_view_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name, so the
        // app starts without old saves.
        fs::remove_all(folder_);
        DesktopOptions o;
        o.headless = true;
        o.trace = false;
        o.adCloseSeconds = 0.0;
        o.runSeconds = 1e9;  // headless runs end after a while unless told otherwise
        // The app gets a subfolder, which leaves folder_ itself for a test's own files, such as
        // the banner screenshot.
        o.dataFolder = (folder_ / "data").string();
        // The checks read draw lists, and a picture only after drawing it.
        o.drawEachFrame = DrawsEachFrame();
        app_ = std::make_unique<DesktopApp>(o);
        ASSERT_TRUE(app_->Start());
        // Tests assume a hub that already takes clicks. A fatal failure in SetUp makes gtest skip
        // the test body, so no test goes on with an app that did not start.
        ASSERT_TRUE(RunUntil([this] { return !app_->HubTiles().empty(); }, 20.0))
            << "no hub tile takes a click";
    }
    void TearDown() override {
        // The app goes first, so that it is not running or shutting down over a data folder that
        // has been deleted.
        app_.reset();
        fs::remove_all(folder_);
    }

    // SetUp asks this while filling in the options. By then the derived fixture is fully
    // constructed, so its override decides how the app is started.
    virtual bool DrawsEachFrame() const { return false; }
    engine::Engine& E() { return *app_->engine(); }
    // The condition is tested before each step, so one that already holds costs no frames, and
    // once more after the last step, so a change made by that step still counts. A limit of 10
    // seconds allows up to 600 steps.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            app_->Step(1.0 / 60.0);
        }
        return done();
    }
    // The condition is never true, so the full time is stepped through: 0.5 seconds is 30 frames.
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // The press and the release each get a step, so the app meets them in separate frames, as with
    // a real key tap.
    void PushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
            app_->Step(1.0 / 60.0);
        }
    }
    bool MinigameLoaded() { return E().scenes().GetSceneByName("Minigame_LVL_TIC_TAC_TOE") != nullptr; }
    void OpenTicTacToe() {
        Pelican::GameManager::Instance()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE));
        // The scene being loaded is not enough: the loading canvas must be gone too, or the checks
        // that follow could meet it instead of the game.
        ASSERT_TRUE(RunUntil([this] { return MinigameLoaded() && !E().Find("Canvas/LoadingCanvas"); }, 10.0));
        Run(1.0);
    }
    // The object a touch at the centre of the named object reaches first.
    const engine::SceneObject* TopHitAt(const std::string& path) {
        // A missing object and a touch that reaches nothing both come back as null, which Within
        // answers with false.
        engine::SceneObject* o = E().Find(path);
        if (!o) return nullptr;
        engine::Vector3 c[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        std::vector<engine::RaycastResult> hits;
        // Corners 0 and 2 are opposite, so half their sum is the centre: (100, 200) and (300, 260)
        // give (200, 230). The raycast's first hit is the one that would take the touch.
        engine::EventSystem::Of(E()).RaycastAll((c[0].xy() + c[2].xy()) * 0.5f, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    // Labels that do not read against what the draw list puts behind them, named for the message.
    std::vector<std::string> UnreadableLabels() {
        std::vector<UiDrawCommand> list = CanvasDrawList::Build(E());
        std::vector<std::string> bad;
        for (size_t i = 0; i < list.size(); ++i) {
            // Labels more than half transparent are passed over, as they may be fading or meant to
            // be faint; an alpha of exactly 0.5 is still checked.
            if (list[i].kind != UiDrawCommand::Kind::Text || list[i].color.a < 0.5f) continue;
            engine::Color behind = ReadableText::BehindLabel(list, i, engine::Color(0.12f, 0.12f, 0.14f, 1));
            // The label's colour is blended over its background before measuring, so a translucent
            // label is judged by the colour that reaches the eye and not by its nominal one.
            double contrast = ReadableText::Contrast(ReadableText::Blend(list[i].color, behind), behind);
            // The entry carries the object's name, its first line and the contrast measured,
            // enough to find the label from the failure message alone.
            if (contrast < ReadableText::kMinimumContrast)
                bad.push_back(list[i].objectName + " \"" + (list[i].lines.empty() ? "" : list[i].lines[0]) +
                              "\" " + std::to_string(contrast));
        }
        return bad;
    }

    fs::path folder_;
    std::unique_ptr<DesktopApp> app_;
};

// The hub's bars are first shown to exist, then to be neither drawn nor touchable under the game.
// Two presses of Escape follow, and they must do different things: the first closes a popup and
// keeps the scene, the second finds no popup and unloads the scene.
TEST_F(PlayerViewTest, AMinigameCoversTheHubAndEscapeClosesItsPopupThenLeavesIt) {
    ASSERT_TRUE(E().Find("Canvas/NavigationBar"));
    OpenTicTacToe();
    // Nothing of the hub's top bar or tab bar is drawn, and a touch on the tab bar's place reaches the game.
    for (const UiDrawCommand& c : CanvasDrawList::Build(E())) {
        // A command without a source yields a null object and so counts as outside both bars.
        const engine::SceneObject* o = c.source ? c.source->gameObject() : nullptr;
        EXPECT_FALSE(Within(o, "UiTop") || Within(o, "NavigationBar")) << c.objectName << " is drawn";
    }
    for (const char* tab :
         {"Canvas/NavigationBar/ObjectNavBar/RealBar/BtnHomeDecor/Button", "Canvas/UiTop/Band"}) {
        const engine::SceneObject* hit = TopHitAt(tab);
        EXPECT_FALSE(Within(hit, "NavigationBar") || Within(hit, "UiTop")) << tab << " still takes touches";
    }
    // The game's start menu is reachable, and its dimming covers the in-game bar beneath it.
    EXPECT_TRUE(Within(TopHitAt("TicTacToeCanvas/MenuPopup/Panel/BtnPVE"), "BtnPVE"));
    EXPECT_FALSE(Within(TopHitAt("Canvas/UIInGameNormal/BtnHome"), "UIInGameNormal"));

    // Escape closes the popup on top (the difficulty menu) and leaves the game loaded...
    E().Find("TicTacToeCanvas/MenuPopup/Panel/BtnPVE")->GetComponent<engine::Button>()->onClick.Invoke();
    Run(0.5);
    // The menu must be seen open first, otherwise its absence after Escape would prove nothing.
    ASSERT_TRUE(E().Find("TicTacToeCanvas/DifficultyMenu"));
    PushKey(SDLK_ESCAPE);
    Run(0.5);
    EXPECT_FALSE(E().Find("TicTacToeCanvas/DifficultyMenu"));
    EXPECT_TRUE(MinigameLoaded());
    // ...and with nothing left to close it takes the player home: the scene goes, the hub's bars return.
    PushKey(SDLK_ESCAPE);
    // Leaving is complete when both hold: the minigame's scene is unloaded and the hub list exists
    // again.
    ASSERT_TRUE(RunUntil([this] { return !MinigameLoaded() && E().Find("Canvas/UIChooseLevel"); }, 10.0));
    Run(1.0);
    EXPECT_TRUE(
        Within(TopHitAt("Canvas/NavigationBar/ObjectNavBar/RealBar/BtnHomeDecor/Button"), "NavigationBar"));
}

TEST_F(PlayerViewTest, OpeningTheListFromTheChallengeBarLeavesTheMinigame) {
    OpenTicTacToe();
    // The bar's handler is called while the minigame is loaded, and the test then waits for the
    // scene to go as well as for the list to appear, since the list alone could open on top of the
    // game.
    Pelican::GameManager::Instance()->UiController()->uiInGameChallenge->OnClickBtnLevel();
    EXPECT_TRUE(RunUntil([this] { return !MinigameLoaded() && E().Find("Canvas/UIChooseLevel"); }, 10.0))
        << "the hub list opened over a minigame that stays loaded";
}

TEST_F(PlayerViewTest, AMinigameNotBuiltYetSaysComingSoonUnderItsTileTitleAndGoesHome) {
    // The draw list is rebuilt on each call, so the lambda reflects the frame at that moment.
    // Wrapped labels are split into their lines.
    auto texts = [this] {
        std::vector<std::string> out;
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Text)
                for (const std::string& l : c.lines) out.push_back(l);
        return out;
    };
    // A match is a whole drawn line, not a part of one, so a title that wrapped onto two lines
    // would not be found.
    auto shows = [&](const std::string& text) {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    // This level stands for the games that have a placeholder screen, whose home button doubles as
    // the sign that it has loaded.
    Pelican::GameManager::Instance()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MASTER_TAILOR));
    ASSERT_TRUE(RunUntil(
        [this] { return E().Find("MinigameCanvas/BtnHome") && !E().Find("Canvas/LoadingCanvas"); }, 10.0));
    Run(0.5);
    EXPECT_TRUE(shows("Master Tailor")) << "the title as the hub tile writes it";
    EXPECT_TRUE(shows("Coming soon"));
    EXPECT_FALSE(shows("LVL_MASTER_TAILOR")) << "no code name";
    E().Find("MinigameCanvas/BtnHome")->GetComponent<engine::Button>()->onClick.Invoke();
    // The list must be back and the placeholder's canvas gone before the last check, which looks
    // for a label left behind.
    ASSERT_TRUE(
        RunUntil([this] { return E().Find("Canvas/UIChooseLevel") && !E().Find("MinigameCanvas"); }, 10.0));
    Run(1.0);
    EXPECT_FALSE(shows("Coming soon")) << "the placeholder's label stays on the hub";
}

TEST_F(PlayerViewTest, EscapeClosesTheTopHubPopupAndDoesNothingOnTheBareHub) {
    auto* ui = Pelican::GameManager::Instance()->UiController();
    // The unlock popup opens first and the settings second, so the settings lie on top. The three
    // presses of Escape must then close the settings, close the unlock popup, and change nothing
    // on the bare hub.
    ui->OpenPopupUnlockMode(Pelican::TypeModeUnlock::Challenge_Candy, {});
    ui->uISetting->Show(true, false);
    Run(0.5);
    PushKey(SDLK_ESCAPE);
    Run(1.0);
    EXPECT_FALSE(ui->uISetting->IsShow());
    EXPECT_TRUE(ui->PopupUnlockMode->IsShow()) << "only the top popup closes";
    PushKey(SDLK_ESCAPE);
    Run(1.0);
    EXPECT_FALSE(ui->PopupUnlockMode->IsShow());
    PushKey(SDLK_ESCAPE);
    Run(1.0);
    EXPECT_TRUE(E().Find("Canvas/UIChooseLevel")) << "the hub list stays";
}

TEST_F(PlayerViewTest, AWheelNotchScrollsTheHubListByAboutAThirdOfATile) {
    auto* content =
        E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::ScrollRect>()->content.get();
    float before = content->anchoredPosition().y;
    // SDL's mouse events carry window coordinates, so the point chosen over the list is converted
    // from the canvas's own.
    engine::Vector2 p = app_->WindowPointOf({540, 1000});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(p.x);
    move.motion.y = static_cast<int>(p.y);
    // The motion is queued ahead of the wheel because the wheel event built below carries no
    // pointer position; the app has to know already that the pointer is over the list.
    SDL_PushEvent(&move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;  // one notch towards the player: further down the list
    SDL_PushEvent(&wheel);
    Run(0.3);
    // The content's anchored y grows as the list moves towards its end, so a notch downwards gives
    // a positive distance.
    float moved = content->anchoredPosition().y - before;
    // Rows repeat every 440 + 20 = 460 px, a third of which is about 153 px, well inside the
    // limits of 100 and 200.
    EXPECT_GT(moved, 100.0f);
    EXPECT_LT(moved, 200.0f);  // a tile row is 440 px with 20 px between rows
}

// Walks through the screens one after another, closing most before the next opens, so that a label
// is measured against its own screen and not against a leftover popup.
TEST_F(PlayerViewTest, EveryLabelReadsAgainstWhatIsDrawnBehindIt) {
    auto* ui = Pelican::GameManager::Instance()->UiController();
    // The second of running lets a screen finish opening before its labels are read. ADD_FAILURE
    // does not stop the test, so one run reports the unreadable labels of all the screens, each
    // with the screen's name.
    auto check = [this](const std::string& what) {
        Run(1.0);
        for (const std::string& label : UnreadableLabels()) ADD_FAILURE() << what << ": " << label;
    };
    check("hub");
    ui->uISetting->Show(true, false);
    check("settings");
    ui->uISetting->Show(false, false);
    ui->OpenPopupUnlockMode(Pelican::TypeModeUnlock::Challenge_Candy, {});
    check("unlock popup");
    ui->PopupUnlockMode->Show(false, false);
    ui->PopupText("Saved progress could not be read");
    check("message");
    ui->UiChooseAvatar->Show(true, false);
    check("profile");
    ui->UiChooseAvatar->Show(false, false);
    ui->PopupShopStamp->Show(true, false);
    check("stamp shop");
    ui->PopupShopStamp->Show(false, false);
    // The blind-bag tab is locked at the first level: a tap shows its lock card.
    E().Find("Canvas/NavigationBar/ObjectNavBar/RealBar/BtnBlindBag/Button")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    check("lock card");
    for (const char* tab : {"Canvas/NavigationBar/ObjectNavBar/RealBar/BtnHomeDecor/Button",
                            "Canvas/NavigationBar/ObjectNavBar/RealBar/BtnListLevel/Button"})
        if (auto* b = E().Find(tab)) {
            b->GetComponent<engine::Button>()->onClick.Invoke();
            check(tab);
        }
    OpenTicTacToe();
    check("tic-tac-toe menu");
    E().Find("TicTacToeCanvas/MenuPopup/Panel/BtnPVE")->GetComponent<engine::Button>()->onClick.Invoke();
    check("difficulty menu");
    for (auto* win : E().FindObjectsOfType<UIGameWin>(true)) win->Show(true, false);
    check("win screen");
    // The win screens are hidden before the lose screens open, so the lose labels are not judged
    // with a win screen behind them.
    for (auto* win : E().FindObjectsOfType<UIGameWin>(true)) win->Show(false, false);
    for (auto* lose : E().FindObjectsOfType<UILoseNormal>(true)) lose->Show(true);
    check("lose screen");
}

TEST_F(PlayerViewTest, TabsAreLabelledAndButtonsAreToldApart) {
    std::vector<UiDrawCommand> list = CanvasDrawList::Build(E());
    // Every tab shows its name, the locked one too.
    for (const char* tab : {"BtnListLevel", "BtnHomeDecor", "BtnBlindBag"}) {
        // The text need not be the tab's own: a non-empty label on a descendant counts, because
        // Within climbs from the label to the tab.
        bool named = std::any_of(list.begin(), list.end(), [&](const UiDrawCommand& c) {
            return c.kind == UiDrawCommand::Kind::Text && !c.lines.empty() && !c.lines[0].empty() &&
                   c.source && Within(c.source->gameObject(), tab);
        });
        EXPECT_TRUE(named) << tab << " has no label";
    }
    // Returns the first filled shape with the name, skipping text commands that share it. The
    // pointer leads into `list`, so `list` must stay unchanged while the pointers are in use.
    auto find = [&](const std::string& name) -> const UiDrawCommand* {
        for (const auto& c : list)
            if (c.objectName == name && c.kind == UiDrawCommand::Kind::Quad) return &c;
        return nullptr;
    };
    const UiDrawCommand* star = find("IconStar");
    const UiDrawCommand* tile = find("BtnChoose");
    const UiDrawCommand* avatar = find("ImgAvatar");
    ASSERT_TRUE(star && tile && avatar);
    EXPECT_EQ(star->glyph, desktop::PlaceholderGlyphs::Glyph::Star);
    EXPECT_EQ(star->picture, "⭐");
    EXPECT_FALSE(avatar->picture.empty()) << "the avatar shows a face";
    EXPECT_TRUE(tile->rounded) << "a hub tile is a button: a rounded rectangle";
    EXPECT_TRUE(avatar->round);
}

TEST_F(PlayerViewTest, ABannerIsALabelledPlaceholderAndTheHubDoesNotJumpWhenItComes) {
    // Corner 0 is the lower left one, so its y is the bar's bottom edge.
    auto barBottom = [this] {
        engine::Vector3 c[4];
        E().Find("Canvas/NavigationBar/ObjectNavBar/RealBar")
            ->GetComponent<engine::RectTransform>()
            ->GetWorldCorners(c);
        return c[0].y;
    };
    // From the first moment the player can tap a tile, the tab bar stays where it is.
    float first = barBottom();
    ASSERT_TRUE(RunUntil([this] { return !app_->banners()->OnScreen().empty(); }, 10.0)) << "no banner came";
    Run(3.0);
    EXPECT_FLOAT_EQ(barBottom(), first);
    auto shown = app_->banners()->OnScreen();
    // rfind from position 0 tests for a prefix: a label starting with "Ad" gives 0, while one with
    // "Ad" further along gives npos.
    EXPECT_EQ(shown.front().label.rfind("Ad", 0), 0u) << shown.front().label;
    EXPECT_FLOAT_EQ(shown.front().rect.yMin(), 0.0f);
    // The tab bar sits on top of the banner, not under it.
    engine::Vector3 c[4];
    E().Find("Canvas/NavigationBar/ObjectNavBar/RealBar")
        ->GetComponent<engine::RectTransform>()
        ->GetWorldCorners(c);
    // Screen y grows upwards, so the bar clears the banner when its bottom is at or above the
    // banner's top. The half pixel absorbs rounding: a bar at 149.6 over a banner ending at 150
    // passes.
    EXPECT_GE(c[0].y + 0.5f, shown.front().rect.yMax());
    // The picture shows it: the placeholder's colour at the bottom of the screen.
    std::string path = (folder_ / "banner.png").string();
    // This fixture leaves per-frame drawing off, so the picture has to be drawn by hand before it
    // can be saved.
    app_->Draw();
    ASSERT_TRUE(app_->SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    // The conversion fixes the layout at 32 bits a pixel with alpha on top, whatever format the
    // PNG was loaded in, so a pixel can be read as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is in bytes, so a quarter of it is the row length in pixels, including padding.
    // Image rows run from the top down: with a height of 1920 this reads row 1916, near the bottom
    // edge, at column 4.
    Uint32 px = static_cast<const Uint32*>(rgba->pixels)[(rgba->h - 4) * (rgba->pitch / 4) + 4];
    // The mask drops alpha and leaves red F2, green BF and blue 33.
    EXPECT_EQ(px & 0xFFFFFFu, 0xF2BF33u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(PlayerViewTest, EachStampPackShowsItsOwnPriceAndThePurchaseQuestionNamesIt) {
    auto* ui = Pelican::GameManager::Instance()->UiController();
    ui->PopupShopStamp->Show(true, false);
    Run(1.0);
    struct Pack {
        const char* item;
        const char* amount;
        const char* price;
        const char* title;
    };
    // The amounts and prices are the text drawn in the shop; the titles are what the store's
    // question uses, of which the fourth is checked below.
    const Pack packs[] = {{"PACK_STAMP_1", "x100", "$0.99", "Stamps 100"},
                          {"PACK_STAMP_2", "x300", "$1.99", "Stamps 300"},
                          {"PACK_STAMP_3", "x700", "$3.99", "Stamps 700"},
                          {"PACK_STAMP_4", "x1500", "$7.99", "Stamps 1500"},
                          {"PACK_STAMP_5", "x4000", "$19.99", "Stamps 4000"}};
    // Gives the first line of the first text command whose object path contains the one asked for.
    // The fallback string turns a missing label into a readable mismatch.
    auto shown = [this](const std::string& path) {
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Text && c.source &&
                DesktopApp::ObjectPath(c.source->gameObject()).find(path) != std::string::npos &&
                !c.lines.empty())
                return c.lines[0];
        return std::string("(not drawn)");
    };
    for (const Pack& p : packs) {
        const std::string item = std::string("Canvas/PopupShopStamp/Window/") + p.item;
        EXPECT_EQ(shown(item + "/TxtAmounts"), p.amount);
        EXPECT_EQ(shown(item + "/BtnBuy/Text"), p.price) << p.item;
    }
    // The store's question names the pack and its price, not the product id.
    E().Find("Canvas/PopupShopStamp/Window/PACK_STAMP_4/BtnBuy")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    ASSERT_TRUE(app_->store()->pending());  // asked at once (a frame later the absent player answers)
    EXPECT_EQ(app_->store()->pending()->title, "Stamps 1500");
    EXPECT_EQ(app_->store()->pending()->price, "$7.99");
    // Answers the question here, so that no purchase is left pending when the app is torn down.
    app_->store()->Cancel();
}

TEST_F(PlayerViewTest, WithoutAMicrophoneHoldingSpaceIsTheVoiceAndTheScreenSaysSo) {
    auto* gm = Pelican::GameManager::Instance();
    // The level is looked up by its scene name instead of a fixed number, so reordering the list
    // does not break the test. If the name is absent, -1 remains and the assertion stops the test.
    int level = -1;
    for (size_t i = 0; i < gm->listLevels.size(); ++i)
        if (gm->listLevels[i] == "Minigame_CHICKEN_FLY") level = static_cast<int>(i);
    ASSERT_GE(level, 0);
    gm->LoadAddressbleLevel(level);
    gm->UiController()->OpenChooseLevel(false);
    ASSERT_TRUE(
        RunUntil([this] { return E().Find("ChickenFlyCanvas") && !E().Find("Canvas/LoadingCanvas"); }, 10.0));
    Run(1.0);
    EXPECT_EQ(app_->overlays()->hint(), "") << "nothing listens yet";
    auto* fly = E().FindObjectOfType<FlyManager>();
    ASSERT_NE(fly, nullptr);
    // The start prompt is pressed when it is there and active; otherwise the game is taken to have
    // gone past it.
    if (engine::SceneObject* start = E().Find("ChickenFlyCanvas/ObjSingToPlay");
        start && start->activeInHierarchy())
        start->GetComponent<engine::Button>()->onClick.Invoke();
    Run(1.0);
    // Confirms that the game is recording without a capture device, the state in which the hint is
    // expected and Space stands in for the voice.
    ASSERT_TRUE(app_->microphone()->RecordingWithoutCapture()) << "the game does not listen";
    EXPECT_EQ(app_->overlays()->hint(), "No microphone: hold Space to make a sound");
    // Held, Space is a shout the game hears: the chicken takes off, and the line says how loud it is.
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_SPACE;
    // Just the press is queued, and the release follows after two seconds. PushKey would not do
    // here, since it lets go one step later.
    SDL_PushEvent(&down);
    Run(2.0);
    EXPECT_TRUE(fly->isBeginFly) << "the shout was not heard";
    // A part of the line is matched because the rest of it varies with the loudness.
    EXPECT_NE(app_->overlays()->hint().find("Making a sound"), std::string::npos) << app_->overlays()->hint();
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&up);
    Run(0.2);
    EXPECT_FALSE(app_->microphone()->keyHeld());
    // Going home ends the listening, and with it the hint should go: the last check expects an
    // empty line again.
    gm->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return !E().Find("ChickenFlyCanvas"); }, 10.0));
    Run(0.5);
    EXPECT_EQ(app_->overlays()->hint(), "") << "the line stays when nothing listens";
}

TEST_F(PlayerViewTest, TheHubListLeavesRoomForTheButtonsThatFloatOverIt) {
    auto rectOf = [this](const std::string& path) {
        engine::Vector3 c[4];
        E().Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    };
    const std::vector<std::string> floating = {"Canvas/UIChooseLevel/BtnChallenge",
                                               "Canvas/UIChooseLevel/BtnNoAds",
                                               "Canvas/NavigationBar/ObjectNavBar/RealBar"};
    // The tile titles on screen, and whether any lies under a floating button.
    auto titlesUnder = [&](std::vector<std::string>& titles) {
        std::vector<std::string> under;
        titles.clear();
        for (const UiDrawCommand& c : CanvasDrawList::Build(E())) {
            if (c.kind != UiDrawCommand::Kind::Text || c.lines.empty() || c.objectName != "Name" ||
                !c.source || !Within(c.source->gameObject(), "Scroll"))
                continue;
            // The box is that of the drawn glyphs, not of the label's rectangle, so empty space
            // around a short title does not count as covered.
            engine::Rect box = testsupport::LabelCheck::GlyphBox(c);
            if (c.clipped && !c.clip.Overlaps(box)) continue;  // scrolled out of the list's view
            titles.push_back(c.lines[0]);
            for (const std::string& f : floating)
                if (rectOf(f).Overlaps(box)) under.push_back(c.lines[0] + " under " + f);
        }
        return under;
    };
    Run(1.0);
    std::vector<std::string> titles;
    for (const std::string& u : titlesUnder(titles)) ADD_FAILURE() << "top of the list: " << u;
    EXPECT_FALSE(titles.empty());
    // Wherever the list stops no title lies under CHALLENGE or NO ADS (rows pass under the tab bar as a
    // list scrolls); scrolled to the end, the last row is clear of all of them.
    engine::RecyclingListView* list =
        E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::RecyclingListView>();
    // The stops fall at different parts of the 460 px between rows: 90 and 200 within the first,
    // 470 just into the second, 800 late in it. Titles thus pass the buttons at various heights.
    for (float position : {90.0f, 200.0f, 330.0f, 470.0f, 800.0f}) {
        list->setScrollPosition(position);
        Run(0.2);
        // Overlaps with the tab bar are ignored at these stops and counted again at the end of the
        // list.
        for (const std::string& u : titlesUnder(titles))
            if (u.find("NavigationBar") == std::string::npos) ADD_FAILURE() << "at " << position << ": " << u;
    }
    list->setScrollPosition(list->scrollSize());
    Run(1.0);
    for (const std::string& u : titlesUnder(titles)) ADD_FAILURE() << "end of the list: " << u;
    const auto& hub = Pelican::GameManager::Instance()->ListLevelChoose;
    const Pelican::DataLevel* record = Pelican::PlayerDataManager::Instance()->dataLevel;
    ASSERT_TRUE(!hub.empty() && record);
    // The hub's list holds level numbers, which index the table of names; the last number
    // therefore gives the title of the last tile. Using at() turns a number outside the table into
    // an exception.
    const std::string last = record->nameGame.at(static_cast<size_t>(hub.back()));
    // `titles` still holds what the call at the end of the list gathered, so this proves that the
    // last tile was really in view when it was found clear.
    EXPECT_NE(std::find(titles.begin(), titles.end(), last), titles.end()) << "the last tile, " << last;
}

// The front end as it runs for a player, drawing each frame that changes.
class PlayerViewDrawingTest : public PlayerViewTest {
protected:
    bool DrawsEachFrame() const override { return true; }
};

TEST_F(PlayerViewDrawingTest, AnIdleHubIsNotDrawnAgainUntilSomethingOnItChanges) {
    Run(3.0);  // tiles settled, start-up messages gone
    // The counter runs over the app's whole life, so the checks compare differences. Two seconds
    // are 120 steps, of which at most two may draw.
    long long before = app_->framesDrawn();
    Run(2.0);
    EXPECT_LE(app_->framesDrawn() - before, 2) << "an idle hub is drawn again and again";
    auto* ui = Pelican::GameManager::Instance()->UiController();
    ui->uISetting->Show(true, false);
    // The count is taken again after the popup is told to show and before the step, so exactly one
    // drawn frame must belong to that step.
    before = app_->framesDrawn();
    app_->Step(1.0 / 60.0);
    EXPECT_EQ(app_->framesDrawn() - before, 1) << "a popup that opens is drawn at once";
}

}  // namespace
