/*
 * Runs the game engine inside an SDL window, or over an offscreen surface when no window is wanted
 * or can be had, and drives it step by step. Run calls Start, repeats Step until it returns false,
 * then calls Shutdown. Start creates the output first, then the engine, the input mapper and the
 * services, and finally loads the first scene. Step feeds SDL events to the overlays or the input
 * mapper, advances engine, ads and overlays, and decides whether a picture must be drawn.
 * AfterFrame then compares the new state with flags kept from the step before and traces the
 * differences. Those trace lines can also trigger the screenshot.
 */
#include "app/desktop/DesktopApp.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/desktop/AdPlaceholder.h"
#include "app/desktop/AudioDriverMessages.h"
#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/ConfirmingStore.h"
#include "app/desktop/FontCache.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/OverlayLayer.h"
#include "app/desktop/SdlMicrophone.h"
#include "app/desktop/TonePlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneTable.h"
#include "services/ads/StoreCatalogue.h"

#ifndef MG_SOURCE_DIR
// This fallback makes the resource roots relative to the working directory, so they are found only
// when the program starts in the folder that holds the rooms.
#define MG_SOURCE_DIR "."
#endif

namespace desktop {

namespace {

// Scene layout, pointer positions and both view transforms share this logical size; the real
// window or picture size matters only inside the transforms.
constexpr int kLogicalWidth = 1080;
constexpr int kLogicalHeight = 1920;
// Run passes this fixed step when there is no window, so elapsed_ does not depend on the speed of
// the machine: the 10 second default ends after about 600 steps.
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kHeadlessDefaultSeconds = 10.0;
// Frames between two looks at the hub tiles. With 60 looks the search gives up after 15 * 60 = 900
// frames, about 15 seconds at 60 frames a second.
constexpr int kTileLookFrames = 15;
constexpr int kTileLooks = 60;
constexpr int kSettledFrames = 10;
constexpr double kSettleSeconds = 3.0;
// Longest wait, in elapsed_ seconds, for the trace line that triggers a screenshot; Step ends the
// run after that.
constexpr double kScreenshotTriggerSeconds = 120.0;

// Every room's packed data folder ("<room>/data", also one level deeper for minigame families).
void AddResourceRoots(engine::Engine& e) {
    namespace fs = std::filesystem;
    // The error_code overloads keep a missing or unreadable folder from throwing; such a room is
    // skipped or its walk ends early.
    std::error_code ec;
    fs::path root(MG_SOURCE_DIR);
    for (const char* room : {"core", "hub", "services", "shop", "minigames"}) {
        fs::path base = root / room;
        if (!fs::is_directory(base, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            // Direct children of a room have depth 0, so the deepest data folder accepted is at
            // depth 3, as in minigames/a/b/c/data. Entries at depth 4 are neither examined nor
            // entered.
            if (it.depth() > 3) {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_directory(ec) && it->path().filename() == "data") {
                e.resources().AddRoot(it->path().string());
                // A data folder is one root as a whole: not descending saves walking its assets
                // and keeps a nested folder named "data" from becoming a second root.
                it.disable_recursion_pending();
            }
        }
    }
}

std::string DefaultDataFolder() {
    char* pref = SDL_GetPrefPath("MinigameCollection", "minigames");
    if (!pref) {
        engine::Log::Warning(std::string("Desktop: no preference path (") + SDL_GetError() +
                             "); using ./minigames-data");
        return "minigames-data";
    }
    // SDL allocated the string, so it is copied before SDL_free releases it.
    std::string path = pref;
    SDL_free(pref);
    return path;
}

// An object counts as being within itself, so a hit on a button's own object passes as well as one
// on its children. A null object gives false.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject* ancestor) {
    for (const engine::SceneObject* o = object; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

// Shutdown checks or clears what it releases, so running it here after Run has already done so is
// harmless.
DesktopApp::~DesktopApp() {
    Shutdown();
}

// Without an awaited line the time alone decides. With one, the trigger must have come and no
// overlay may hold the input; then 10 unchanged frames in a row are enough, or 3 seconds since the
// trigger.
bool DesktopApp::ScreenshotDue() const {
    if (options_.screenshotPath.empty() || screenshotTaken_) return false;
    if (options_.screenshotOn.empty()) return elapsed_ >= options_.screenshotAfter;
    // After the awaited trace line, once no ad or question is up and the picture has come to rest (or a
    // few seconds at most, for a screen that keeps moving).
    if (screenshotTriggerAt_ < 0.0 || overlays_->capturesInput()) return false;
    return settledFrames_ >= kSettledFrames || elapsed_ - screenshotTriggerAt_ >= kSettleSeconds;
}

// The awaited text is matched as a prefix, and the first match fixes the trigger time. This
// happens before the options_.trace test, so the screenshot works with printing turned off.
void DesktopApp::Trace(const std::string& line) {
    if (!options_.screenshotOn.empty() && screenshotTriggerAt_ < 0.0 &&
        line.rfind(options_.screenshotOn, 0) == 0)
        screenshotTriggerAt_ = elapsed_;
    traceLines_.push_back(line);
    // The line that brings the list to 2001 entries drops the oldest 1000 and leaves 1001, so an
    // index into traceLines() does not stay valid over a long run.
    if (traceLines_.size() > 2000) traceLines_.erase(traceLines_.begin(), traceLines_.begin() + 1000);
    if (!options_.trace) return;
    std::printf("[desktop] %s\n", line.c_str());
    // Flushing lets a program reading the output through a pipe see the line at once.
    std::fflush(stdout);
}

// Walks up the parents and puts each name in front, which gives a root-first path such as
// "Canvas/UIChooseLevel". A null object gives an empty path.
std::string DesktopApp::ObjectPath(const engine::SceneObject* object) {
    std::string path;
    for (const engine::SceneObject* o = object; o; o = o->parentObject())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// Tries a window with an accelerated renderer, then a software renderer, then an offscreen
// surface. From here on a null window_ is what marks a headless run, whatever the options asked
// for.
bool DesktopApp::CreateOutput() {
    bool wantWindow = !options_.headless;
    if (wantWindow && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Trace(std::string("no display (") + SDL_GetError() + "): running headless");
        wantWindow = false;
    }
    if (wantWindow) {
        int w = options_.windowWidth, h = options_.windowHeight;
        if (w <= 0 || h <= 0) {
            // Without a full size in the options the window takes nine tenths of the usable
            // height, kept between 320 and 1920, and the width follows the logical aspect. A
            // usable height of 1040 gives 1040 * 9 / 10 = 936 and a width of 936 * 1080 / 1920 =
            // 526.
            SDL_Rect usable{0, 0, 1280, 1024};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 1280, 1024};
            h = std::min(kLogicalHeight, std::max(320, usable.h * 9 / 10));
            w = h * kLogicalWidth / kLogicalHeight;
        }
        // SDL reads this hint when a texture is created, so it has to be set before anything
        // creates one. The value "1" selects linear filtering.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow("Minigames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Trace(std::string("cannot open a window (") + SDL_GetError() + "): running headless");
        } else {
            if (!options_.softwareRenderer)
                renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) {
                Trace(std::string("cannot draw in the window (") + SDL_GetError() + "): running headless");
                // A window without a renderer is of no use, and leaving window_ set would keep the
                // offscreen branch below from running.
                SDL_DestroyWindow(window_);
                window_ = nullptr;
            }
        }
    }
    if (!window_) {
        // Width and height fall back separately to half the logical size, so with neither given
        // the picture is 540 x 960.
        int w = options_.windowWidth > 0 ? options_.windowWidth : kLogicalWidth / 2;
        int h = options_.windowHeight > 0 ? options_.windowHeight : kLogicalHeight / 2;
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (offscreen_) renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
        if (!renderer_) {
            engine::Log::Error(std::string("Desktop: cannot create an offscreen picture: ") + SDL_GetError());
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Both objects hold this renderer, which is why Shutdown resets them before destroying it.
    fonts_ = std::make_unique<FontCache>(renderer_);
    frameRenderer_ = std::make_unique<FrameRenderer>(renderer_, *fonts_);
    return true;
}

// Keeps two transforms because a high-density window has more output pixels than window units.
// With a 540 x 960 window and a 1080 x 1920 output, a click in the middle arrives at 270,480 while
// the middle is drawn at 540,960. It needs the output and frameRenderer_ to exist, and input_ may
// still be null.
void DesktopApp::UpdateView() {
    int ow = 0, oh = 0;
    if (window_) {
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        inputView_ = ViewTransform(kLogicalWidth, kLogicalHeight, ww, wh);
        if (input_) input_->SetView(inputView_, ww, wh);
    } else {
        ow = offscreen_->w;
        oh = offscreen_->h;
        inputView_ = ViewTransform(kLogicalWidth, kLogicalHeight, ow, oh);
        if (input_) input_->SetView(inputView_, ow, oh);
    }
    view_ = ViewTransform(kLogicalWidth, kLogicalHeight, ow, oh);
    frameRenderer_->SetView(view_);
}

void DesktopApp::InstallServices() {
    engine::Engine& e = *engine_;
    auto& services = e.System<engine::PlatformServices>();
    auto microphone = std::make_unique<SdlMicrophone>(windowed());
    // The raw pointer is taken before the move, since ownership passes to the services. It is
    // valid only while the engine lives.
    microphone_ = microphone.get();
    services.Install(std::move(microphone));
    // Ads wait to be closed and purchases ask first. Without a window no one can answer: the front end
    // closes the ad once its countdown has run out and buys (see AnswerForAbsentPlayer).
    ads_ = std::make_unique<AdPlaceholder>(options_.adCloseSeconds);
    auto simulatedStore = std::make_unique<engine::sdk::SimulatedStore>(e.dispatcher(), e.data(), e.clock());
    // The catalogue is installed while the simulated store is still held here; the confirming
    // store takes ownership of it next.
    Pelican::StoreCatalogue::Install(*simulatedStore);
    auto store = std::make_unique<ConfirmingStore>(e.dispatcher(), std::move(simulatedStore));
    store_ = store.get();
    services.Install(std::move(store));
    ads_->Attach(services);
    banners_ = std::make_unique<BannerPlaceholders>();
    banners_->Attach(services);
    // The layer is given ads_ by reference and store_ as a plain pointer, so both must exist
    // first, and Shutdown resets the layer before the ads.
    overlays_ = std::make_unique<OverlayLayer>(*ads_, store_);
    // The callback captures this, so the subscription is kept and Shutdown ends it before the
    // overlays go.
    notificationSubscription_ =
        services.notifications().SubscribeReceived([this](const engine::sdk::LocalNotification& n) {
            Trace("notification \"" + n.title + "\": " + n.text);
            if (overlays_) overlays_->Toast(n.title.empty() ? n.text : n.title);
        });
    // The player exists without a window too, but its device is opened only with one.
    tones_ = std::make_unique<TonePlayer>();
    if (windowed()) tones_->Open();
    e.System<engine::AudioSystem>().SetOutput([this](const engine::AudioStartRecord& r) {
        if (tones_) tones_->Play(r);
    });
}

// On failure the parts already built stay in place and Run calls Shutdown to release them. Other
// callers must do the same or let the destructor do it.
bool DesktopApp::Start() {
    // Video is left to CreateOutput, so a machine without a display can still get past this point
    // and run headless.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL failed to start: %s\n", SDL_GetError());
        return false;
    }
    // Set before anything else can fail, so that Shutdown calls SDL_Quit after a partial start as
    // well.
    sdlStarted_ = true;
    // Warnings and errors reach the console; the rest with --verbose.
    engine::Log::SetVerbose(options_.verbose);
    engine::Log::SetMinimumLevel(options_.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    SilenceAudioDriverMessages();
    if (!CreateOutput()) return false;

    engine::Engine::Options eo;
    eo.virtualClock = false;
    eo.dataFolder = options_.dataFolder.empty() ? DefaultDataFolder() : options_.dataFolder;
    std::error_code ec;
    // A failure to create the folder does not throw and is not examined here.
    std::filesystem::create_directories(eo.dataFolder, ec);
    engine_ = std::make_unique<engine::Engine>(eo);
    engine::Engine& e = *engine_;
    e.screen().SetSize(kLogicalWidth, kLogicalHeight);
    AddResourceRoots(e);
    input_ = std::make_unique<InputMapper>(engine::Input::Of(e));
    // Called after input_ exists so the mapper gets its first view; the call inside a resize comes
    // too late for the first click.
    UpdateView();
    InstallServices();

    // The hooks are added before the first load is requested, so the first scene is traced too.
    e.scenes().sceneLoaded.push_back(
        [this](engine::Scene* s, engine::LoadSceneMode) { Trace("scene loaded " + s->name()); });
    e.scenes().sceneUnloaded.push_back([this](engine::Scene* s) { Trace("scene unloaded " + s->name()); });

    Pelican::RegisterAllScenes(e);
    std::string first = options_.startScene;
    if (!e.sceneBuilders().Find(first)) {
        engine::Log::Error("Desktop: no scene named \"" + first + "\"; starting with " +
                           Pelican::kLoadingScene);
        first = Pelican::kLoadingScene;
    }
    e.scenes().LoadSceneAsync(first);

    if (window_) {
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        Trace("window " + std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," +
              std::to_string(y) + " renderer " + (info.name ? info.name : "?"));
    } else {
        Trace("headless " + std::to_string(offscreen_->w) + "x" + std::to_string(offscreen_->h));
    }
    Trace("data folder " + e.data().Root());
    if (!fonts_->ok()) Trace("no font: labels are not drawn");
    // Set last: Step returns false at once until Start has finished.
    running_ = true;
    return true;
}

// Window events are dealt with first and go no further. An open overlay then takes clicks, touches
// and the back key, and what is left reaches the microphone key and the input mapper.
void DesktopApp::HandleEvent(const SDL_Event& ev) {
    engine::Engine& e = *engine_;
    if (ev.type == SDL_WINDOWEVENT) {
        switch (ev.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateView();
                // A resize changes the output but not the scene, so the renderer is told
                // explicitly; Step might otherwise take the picture for unchanged and skip it.
                frameRenderer_->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                frameRenderer_->Invalidate();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                e.SetApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (microphone_) microphone_->SetKeyHeld(false);  // its release goes to another window
                e.SetApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                e.SetApplicationPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                e.SetApplicationPaused(false);
                break;
            default:
                break;
        }
        return;
    }
    // While an ad or a purchase question is up, pointers and the back key go to it.
    if (overlays_->capturesInput()) {
        if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP) {
            // Touches also arrive as mouse events made up by SDL, and these are dropped along with
            // the other mouse buttons.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
            // Event positions are in window units, so inputView_ converts them rather than view_,
            // which is in output pixels.
            engine::Vector2 p =
                inputView_.ToLogical({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                overlays_->PointerDown(p);
            else
                overlays_->PointerUp(p);
            return;
        }
        if (ev.type == SDL_FINGERDOWN || ev.type == SDL_FINGERUP || ev.type == SDL_FINGERMOTION) return;
        if (ev.type == SDL_KEYDOWN &&
            (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK)) {
            overlays_->Back();
            return;
        }
    }
    // Key repeats are ignored, so a held key gives one press and one release. The event still goes
    // on to the input mapper, and this also works while an overlay is up.
    if ((ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP) && !ev.key.repeat &&
        ev.key.keysym.sym == InputMapper::kVoiceKey && microphone_)
        microphone_->SetKeyHeld(ev.type == SDL_KEYDOWN);
    switch (input_->Handle(ev)) {
        case InputMapper::Action::Quit:
            Trace("window closed");
            running_ = false;
            break;
        case InputMapper::Action::Shake:
            Trace("shake");
            overlays_->Toast("Shake");
            break;
        case InputMapper::Action::NetworkOff:
            e.System<engine::PlatformServices>().http().SetOffline(true);
            Trace("network off");
            overlays_->Toast("Network off");
            break;
        case InputMapper::Action::NetworkOn:
            e.System<engine::PlatformServices>().http().SetOffline(false);
            Trace("network on");
            overlays_->Toast("Network on");
            break;
        case InputMapper::Action::None:
            break;
    }
}

// Runs every step, so the hint follows the key and the recording state; an empty text takes it
// away.
void DesktopApp::ShowMicrophoneHint() {
    if (!microphone_ || !microphone_->RecordingWithoutCapture()) {
        overlays_->SetHint("");
        return;
    }
    if (!microphone_->keyHeld()) {
        overlays_->SetHint("No microphone: hold Space to make a sound");
        return;
    }
    // Adding 0.5 before the cast rounds to the nearest percent: 0.756 of the loud level gives 75.6
    // + 0.5 = 76.1, shown as 76.
    int percent = static_cast<int>(microphone_->KeyLevel() / SdlMicrophone::kKeyLoudLevel * 100.0f + 0.5f);
    overlays_->SetHint("Making a sound: " + std::to_string(percent) + "% (louder the longer you hold)");
}

// The order is the stacking: scene, then banners, then overlays on top. Presenting the picture is
// left to the caller.
void DesktopApp::Draw() {
    frameRenderer_->Draw(*engine_);
    banners_->Draw(*frameRenderer_);
    overlays_->Draw(*frameRenderer_);
}

// Advances everything by realDt and returns whether to go on. Reaching a limit clears running_ but
// still lets the step finish, while a quit event ends it before the engine's frame.
bool DesktopApp::Step(double realDt) {
    if (!running_) return false;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) HandleEvent(ev);
    if (!running_) return false;
    input_->Tick(realDt);
    engine_->Frame(realDt);
    ads_->Update(realDt);
    overlays_->Update(realDt);
    ShowMicrophoneHint();
    // Comes after ads_->Update, so an ad whose countdown ran out in this step is closed in the
    // same step.
    if (!window_) AnswerForAbsentPlayer();
    elapsed_ += realDt;
    // A frame that would show the same picture as the last one is not drawn again (an idle hub costs no
    // drawing); the overlays and a screenshot always draw.
    bool screenshotDue = ScreenshotDue();
    bool overlay = overlays_->showsAnything();
    // DrawIfChanged is given only the engine, so a banner change is noticed by comparing
    // signatures and forces a full draw.
    uint64_t banners = banners_->Signature();
    bool drew = true;
    if (!window_ && !options_.drawEachFrame && !screenshotDue) {
        // Nobody sees a headless picture, so it is drawn only for a screenshot or when the options
        // ask for each frame.
        drew = false;
    } else if (screenshotDue || overlay || overlayShown_ || banners != bannerSignature_) {
        Draw();
    } else if ((drew = frameRenderer_->DrawIfChanged(*engine_))) {
        banners_->Draw(*frameRenderer_);
        overlays_->Draw(*frameRenderer_);
    }
    // overlayShown_ still holds the previous step's value in the test above, which forces one more
    // draw after an overlay goes away and so wipes it from the picture.
    overlayShown_ = overlay;
    bannerSignature_ = banners;
    if (drew) ++framesDrawn_;
    settledFrames_ = drew ? 0 : settledFrames_ + 1;
    // screenshotDue was settled before this call, so a trigger line traced here counts from the
    // next step at the earliest.
    AfterFrame();
    if (screenshotDue) {
        // Set whether or not the file can be written, so there is one attempt and the run ends
        // after it.
        screenshotTaken_ = true;
        bool ok = SaveScreenshot(options_.screenshotPath);
        if (ok) {
            std::string scenes;
            for (int i = 0; i < engine_->scenes().sceneCount(); ++i)
                scenes += (i ? "," : "") + engine_->scenes().GetSceneAt(i)->name();
            Trace("screenshot " + options_.screenshotPath + " scenes " + scenes);
        }
        running_ = false;
    }
    // Presenting comes after the screenshot because SDL leaves the back buffer undefined
    // afterwards. For the same reason a step that drew nothing must not present.
    if (window_ && drew) SDL_RenderPresent(renderer_);
    if (engine_->quitRequested()) {
        Trace("the game asked to quit");
        running_ = false;
    }
    if (options_.runSeconds > 0.0 && elapsed_ >= options_.runSeconds) running_ = false;
    if (!options_.screenshotOn.empty() && !screenshotTaken_ && screenshotTriggerAt_ < 0.0 &&
        elapsed_ >= kScreenshotTriggerSeconds) {
        Trace("no \"" + options_.screenshotOn + "\" line came: no screenshot");
        running_ = false;
    }
    // A headless run with neither a time limit nor a screenshot has nothing to end it, so the 10
    // second default applies.
    if (!window_ && options_.runSeconds <= 0.0 && options_.screenshotPath.empty() &&
        elapsed_ >= kHeadlessDefaultSeconds)
        running_ = false;
    return running_;
}

// Called only without a window. It stands in for the clicks, so that the game does not wait for an
// ad or a purchase question forever.
void DesktopApp::AnswerForAbsentPlayer() {
    if (ads_->closeable()) {
        Trace("ad closed for the absent player");
        ads_->Close();
    }
    if (store_ && store_->pending()) {
        Trace("purchase confirmed for the absent player");
        store_->Confirm();
    }
}

// Traces changes, not states: each part compares what it finds with a member from the previous
// step and then updates that member.
void DesktopApp::AfterFrame() {
    engine::Engine& e = *engine_;
    // The hub list and the tiles a click reaches.
    engine::SceneObject* hub = e.Find("Canvas/UIChooseLevel");
    if (hub && !hubShown_) {
        hubShown_ = true;
        hubShownFrames_ = 0;
        hubTilesListed_ = false;
        // With the old list cleared the first look, at frame 15, cannot match, so the tiles are
        // listed at frame 30 at the earliest.
        lastTiles_.clear();
        Trace("hub shown");
    } else if (!hub && hubShown_) {
        hubShown_ = false;
        Trace("hub hidden");
    }
    // Tiles may slide or fade in: they are listed once two looks a quarter of a second apart agree.
    if (hubShown_ && !hubTilesListed_ && ++hubShownFrames_ % kTileLookFrames == 0) {
        auto tiles = HubTiles();
        // The sizes are compared first because std::equal reads as many entries from lastTiles_ as
        // tiles has. An empty list never counts as settled.
        bool settled =
            !tiles.empty() && tiles.size() == lastTiles_.size() &&
            std::equal(tiles.begin(), tiles.end(), lastTiles_.begin(), [](const Tile& a, const Tile& b) {
                return a.path == b.path && engine::Vector2::Distance(a.centre, b.centre) < 2.0f;
            });
        lastTiles_ = tiles;
        if (settled) {
            hubTilesListed_ = true;
            for (size_t i = 0; i < tiles.size() && i < 8; ++i) {
                engine::Vector2 d = DesktopPointOf(tiles[i].centre);
                Trace("hub tile at " + std::to_string(static_cast<int>(d.x)) + " " +
                      std::to_string(static_cast<int>(d.y)) + " " + tiles[i].path);
            }
        } else if (hubShownFrames_ >= kTileLookFrames * kTileLooks) {
            // Also marks the list as done when giving up, which stops the looks until the hub has
            // been hidden and shown again.
            hubTilesListed_ = true;
            Trace("hub tiles none");
        }
    }
    // A minigame is shown once its scene is loaded and the loading screen has gone.
    engine::Scene* minigame = nullptr;
    // If several scenes qualify, the last one in the list wins.
    for (int i = 0; i < e.scenes().sceneCount(); ++i)
        if (engine::Scene* s = e.scenes().GetSceneAt(i);
            s->name() != "Master" && s->name() != Pelican::kLoadingScene)
            minigame = s;
    // The name stays empty while the loading canvas exists. A minigame that is loaded again behind
    // that canvas is therefore traced again.
    std::string shown = minigame && !e.Find("Canvas/LoadingCanvas") ? minigame->name() : std::string();
    if (shown != minigameShown_ && !shown.empty()) Trace("minigame shown " + shown);
    minigameShown_ = shown;
    // Clicks the event system delivered.
    const auto& click = engine::EventSystem::Of(e).lastClick();
    // lastClick keeps its value between frames, so the frame number tells a new click from one
    // already traced; a negative number is passed over. The target may be gone by now, and then
    // nothing is traced.
    if (click.frame != lastClickFrame_ && click.frame >= 0) {
        lastClickFrame_ = click.frame;
        if (auto* target = click.target.get())
            Trace(std::string("click ") + ObjectPath(target) + (click.accepted ? "" : " (not interactable)"));
    }
    // The ad placeholder and the purchase question.
    if (ads_->active() && !adWasActive_) Trace("ad shown " + ads_->title() + " " + ads_->detail());
    if (!ads_->active() && adWasActive_) Trace("ad closed");
    if (ads_->closeable() && !adCloseable_) {
        engine::Rect b = OverlayLayer::AdCloseButton();
        engine::Vector2 d = DesktopPointOf(b.center());
        Trace("ad close button at " + std::to_string(static_cast<int>(d.x)) + " " +
              std::to_string(static_cast<int>(d.y)));
    }
    // The flags are updated after the comparisons above; doing it earlier would hide every change.
    adWasActive_ = ads_->active();
    adCloseable_ = ads_->closeable();
    bool open = store_ && store_->pending();
    if (open && !purchaseOpen_) Trace("purchase question " + store_->pending()->productId);
    purchaseOpen_ = open;
}

// Keeps the active, interactable buttons whose centre is on the screen and whose front raycast hit
// belongs to them, so a tile covered by something else is left out.
std::vector<DesktopApp::Tile> DesktopApp::HubTiles() {
    std::vector<Tile> tiles;
    engine::SceneObject* hub = engine_->Find("Canvas/UIChooseLevel");
    if (!hub) return tiles;
    auto& events = engine::EventSystem::Of(*engine_);
    std::vector<engine::RaycastResult> hits;
    engine::Rect screen(0, 0, static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight));
    for (engine::Button* b : hub->GetComponentsInChildren<engine::Button>()) {
        if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        auto* rt = b->gameObject()->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        // The midpoint of two opposite corners is the centre: 100,200 and 300,500 give 200,350.
        engine::Vector2 centre = (c[0].xy() + c[2].xy()) * 0.5f;
        if (!screen.Contains(centre)) continue;
        events.RaycastAll(centre, hits);
        // The front hit may be a child such as a label on the button, hence the test up the
        // parents rather than for the button itself.
        if (hits.empty() || !IsWithin(hits.front().gameObject.get(), b->gameObject())) continue;
        tiles.push_back({ObjectPath(b->gameObject()), centre});
    }
    return tiles;
}

engine::Vector2 DesktopApp::WindowPointOf(engine::Vector2 logical) const {
    return inputView_.ToWindow(logical);
}

engine::Vector2 DesktopApp::DesktopPointOf(engine::Vector2 logical) const {
    engine::Vector2 p = WindowPointOf(logical);
    if (window_) {
        // Asked anew on each call because the player can move the window. Without a window the
        // result is the point in the offscreen picture.
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        p.x += static_cast<float>(x);
        p.y += static_cast<float>(y);
    }
    return p;
}

bool DesktopApp::SaveScreenshot(const std::string& path) {
    engine::Rect vp = view_.viewport();
    // The viewport is in output pixels and may have fractions; lround takes the nearest whole
    // pixel, so a width of 607.5 becomes 608.
    SDL_Rect area{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                  static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    if (area.w <= 0 || area.h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    // Reads the renderer's current contents, so the picture must have been drawn and not yet
    // presented.
    bool ok =
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) engine::Log::Error("Desktop: cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// Releases things in reverse order of dependence: the engine first, then what draws or plays, then
// the renderer, then the window or surface, and SDL last.
void DesktopApp::Shutdown() {
    if (engine_) {
        // Quit runs while the services, overlays and tones still exist, since the hooks may use
        // them.
        engine_->Quit();  // quit hooks save what they keep
        auto& services = engine_->System<engine::PlatformServices>();
        if (notificationSubscription_ >= 0)
            services.notifications().UnsubscribeReceived(notificationSubscription_);
        // The output callback captures this, so it is removed before the engine and the tone
        // player go.
        engine_->System<engine::AudioSystem>().SetOutput(nullptr);
        engine_.reset();
        // The services owned the store and went with the engine, so the pointer must not outlive
        // them.
        store_ = nullptr;
        Trace("quit");
    }
    tones_.reset();
    overlays_.reset();
    banners_.reset();
    ads_.reset();
    input_.reset();
    frameRenderer_.reset();
    fonts_.reset();
    // The renderer goes before the window or surface it draws to.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (offscreen_) SDL_FreeSurface(offscreen_);
    offscreen_ = nullptr;
    // Fonts have to be closed before SDL_ttf is, so this waits until fonts_ is gone.
    if (TTF_WasInit()) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

int DesktopApp::Run() {
    if (!Start()) {
        Shutdown();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    // A frame limit below 1 is raised to 1, which avoids dividing by zero. A limit of 60 gives
    // about 16.7 ms a frame.
    const double target = 1.0 / static_cast<double>(std::max(1, options_.maxFps));
    auto last = Clock::now();
    double busy = 0.0, worst = 0.0;
    long long frames = 0;
    // No earlier frame exists to measure the first step by, so a window starts with the target
    // length. Without a window this value is kept for the whole run.
    double dt = window_ ? target : kHeadlessFrame;
    while (true) {
        auto begin = Clock::now();
        bool more = Step(dt);
        auto end = Clock::now();
        // Covers the work of the step and not the wait below, so the summary shows the cost of
        // frames rather than the frame rate.
        double cost = std::chrono::duration<double>(end - begin).count();
        busy += cost;
        worst = std::max(worst, cost);
        ++frames;
        if (!more) break;
        if (window_) {
            // If 4 ms of a 16.7 ms frame are used, 12.7 ms are left and the wait is 12 ms. The
            // null event pointer leaves a waking event in the queue for the next Step to poll.
            double left = target - std::chrono::duration<double>(Clock::now() - last).count();
            // Until the next frame is due, or sooner when the player does something.
            if (left > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
            auto now = Clock::now();
            // Measures from wake to wake, so a step brought forward by an event gets a shorter dt
            // and game time keeps pace with real time.
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "frames %lld (%lld drawn), average frame cost %.2f ms, worst %.2f ms",
                  frames, framesDrawn_, frames ? busy * 1000.0 / static_cast<double>(frames) : 0.0,
                  worst * 1000.0);
    Trace(buf);
    Shutdown();
    return 0;
}

}  // namespace desktop
