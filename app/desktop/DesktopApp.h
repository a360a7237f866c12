#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "app/desktop/ViewTransform.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace desktop {

class AdPlaceholder;
class BannerPlaceholders;
class ConfirmingStore;
class FontCache;
class FrameRenderer;
class InputMapper;
class OverlayLayer;
class SdlMicrophone;
class TonePlayer;

// The desktop front end: a portrait window showing the game at the 1080 x 1920 logical size, scaled to
// fit, fed with the real clock, the mouse and touches, keys, sound as tones and the microphone. Without a
// display (or with --headless) it draws into an offscreen picture on the virtual clock instead, so a
// screenshot can still be written. Prints a trace of what happens on stdout.
class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Start, run until the window is closed (or the screenshot is written), shut down. The exit code.
    int Run();

    // --- The steps of Run, for tests and the benchmark ---
    bool Start();
    // One frame: window events, the engine's frame with realDt, drawing. False once the app should end.
    bool Step(double realDt);
    // Quits the game (its quit hooks save) and releases the engine and the window.
    void Shutdown();

    engine::Engine* engine() { return engine_.get(); }
    bool windowed() const { return window_ != nullptr; }
    SDL_Renderer* renderer() { return renderer_; }
    const ViewTransform& view() const { return view_; }
    OverlayLayer* overlays() { return overlays_.get(); }
    AdPlaceholder* ads() { return ads_.get(); }
    BannerPlaceholders* banners() { return banners_.get(); }
    ConfirmingStore* store() { return store_; }
    SdlMicrophone* microphone() { return microphone_; }
    const std::vector<std::string>& traceLines() const { return traceLines_; }
    // Frames whose picture was drawn (frames that would repeat the last picture are not).
    long long framesDrawn() const { return framesDrawn_; }

    // Writes what the window shows now as a PNG (the drawn picture, without the bars). False (logged) on
    // failure.
    bool SaveScreenshot(const std::string& path);
    // Draws the current state without running a frame.
    void Draw();
    // Window pixel of a logical screen point, and its place on the desktop (window position added).
    engine::Vector2 WindowPointOf(engine::Vector2 logical) const;
    engine::Vector2 DesktopPointOf(engine::Vector2 logical) const;

    // Hub tiles that a click at their centre reaches: path and logical centre.
    struct Tile {
        std::string path;
        engine::Vector2 centre;
    };
    std::vector<Tile> HubTiles();

    static std::string ObjectPath(const engine::SceneObject* object);

private:
    bool CreateOutput();
    void InstallServices();
    void UpdateView();
    void HandleEvent(const SDL_Event& event);
    void AfterFrame();
    void AnswerForAbsentPlayer();
    void ShowMicrophoneHint();
    void Trace(const std::string& line);
    bool ScreenshotDue() const;

    DesktopOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    ViewTransform view_;       // output pixels
    ViewTransform inputView_;  // window coordinates of events
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<FrameRenderer> frameRenderer_;
    std::unique_ptr<InputMapper> input_;
    std::unique_ptr<TonePlayer> tones_;
    std::unique_ptr<AdPlaceholder> ads_;
    std::unique_ptr<BannerPlaceholders> banners_;
    uint64_t bannerSignature_ = 0;
    std::unique_ptr<OverlayLayer> overlays_;
    ConfirmingStore* store_ = nullptr;     // owned by the platform services
    SdlMicrophone* microphone_ = nullptr;  // owned by the platform services
    int notificationSubscription_ = -1;
    bool running_ = false;
    bool screenshotTaken_ = false;
    double elapsed_ = 0.0;
    bool hubShown_ = false;
    int hubShownFrames_ = 0;
    bool hubTilesListed_ = false;
    std::vector<Tile> lastTiles_;
    int lastClickFrame_ = -1;
    bool adWasActive_ = false;
    bool adCloseable_ = false;
    bool purchaseOpen_ = false;
    bool overlayShown_ = false;
    double screenshotTriggerAt_ = -1.0;  // when the --screenshot-on line came
    int settledFrames_ = 0;              // frames in a row that drew nothing new
    std::string minigameShown_;
    long long framesDrawn_ = 0;
    std::vector<std::string> traceLines_;
};

}  // namespace desktop
