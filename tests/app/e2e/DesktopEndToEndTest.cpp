// Starts the desktop program in a (virtual) X display, reads its trace, and drives it with real pointer
// events of the X server.
// gtest comes before Xlib, whose macros (None, Bool, ...) would clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The desktop program as a child process with its standard output read line by line.
class AppProcess {
public:
    // The program's log (standard error) goes to logFile.
    AppProcess(std::vector<std::string> args, const std::string& logFile) : logFile_(logFile) {
        // When pipe() fails, pid_ and fd_ keep their -1, so started() returns false and the
        // destructor has nothing to stop or close.
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            if (FILE* log = std::fopen(logFile.c_str(), "w")) dup2(fileno(log), STDERR_FILENO);
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            static std::string binary = MG_DESKTOP_BINARY;
            argv.push_back(binary.data());
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            // Reached when execv fails. _exit skips the exit handlers and stream buffers inherited
            // from the test process. WaitExit then gives 127.
            _exit(127);
        }
        // With this write end left open in the parent, read() would not report the end of the
        // stream when the program ends.
        close(fds[1]);
        fd_ = fds[0];
    }
    // A failed assertion must not leave the program running. It gets SIGTERM and about 5 seconds
    // (50 waits of 100 ms); then SIGKILL, which it can't catch, lets the blocking Reap return. A
    // process already reaped is not signalled, because its id may belong to another one by now.
    ~AppProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 50 && !Reap(false); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!exited_) {
                kill(pid_, SIGKILL);
                Reap(true);
            }
        }
        if (fd_ >= 0) close(fd_);
    }
    bool started() const { return pid_ > 0 && fd_ >= 0; }

    // The first trace line (after "[desktop] ") from index `from` on that starts with the text, waiting up to
    // the timeout.
    std::optional<std::string> WaitFor(const std::string& start, double seconds, size_t from = 0) {
        auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        size_t seen = from;
        while (true) {
            for (; seen < lines_.size(); ++seen)
                if (lines_[seen].rfind(start, 0) == 0) return lines_[seen];
            // ReadSome also returns true when nothing came, so the deadline ends the wait on a
            // silent program; false ends it early, once the stream has closed.
            if (Clock::now() >= deadline || !ReadSome(deadline)) {
                for (; seen < lines_.size(); ++seen)
                    if (lines_[seen].rfind(start, 0) == 0) return lines_[seen];
                return std::nullopt;
            }
        }
    }
    // The first trace line from index `from` on that starts with one of the texts, waiting up to the timeout.
    std::optional<std::string> WaitForAny(const std::vector<std::string>& starts, double seconds,
                                          size_t from = 0) {
        auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        // The order of the trace decides, not that of starts: a line matching the second text wins
        // if it comes before one matching the first.
        for (size_t seen = from;;) {
            for (; seen < lines_.size(); ++seen)
                for (const std::string& s : starts)
                    if (lines_[seen].rfind(s, 0) == 0) return lines_[seen];
            if (Clock::now() >= deadline || !ReadSome(deadline)) return std::nullopt;
        }
    }
    size_t LineCount() const { return lines_.size(); }
    // Index of the last trace line read so far that starts with the text, -1 when none.
    long LastIndex(const std::string& start) const {
        for (size_t i = lines_.size(); i-- > 0;)
            if (lines_[i].rfind(start, 0) == 0) return static_cast<long>(i);
        return -1;
    }
    // Waits for the program to end; its exit code, or nullopt on timeout.
    std::optional<int> WaitExit(double seconds) {
        auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (Clock::now() < deadline) {
            // Reading goes on during the wait, since a program blocked on a full pipe could not
            // end. Slices of 100 ms let Reap look at the process in between.
            ReadSome(Clock::now() + std::chrono::milliseconds(100));
            if (Reap(false)) return code_;
        }
        // The program is still running here and is left to the destructor. nullopt compares
        // unequal to a number, so EXPECT_EQ with 0 fails on a timeout too.
        return std::nullopt;
    }
    // The trace so far and the end of the program's log, for failure messages.
    std::string Transcript() const {
        std::string all = "trace:\n";
        for (const auto& l : lines_) all += "  " + l + "\n";
        std::ifstream in(logFile_);
        std::vector<std::string> log;
        for (std::string line; std::getline(in, line);) log.push_back(line);
        all += "log (last lines):\n";
        for (size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i)
            all += "  " + log[i] + "\n";
        return all;
    }

private:
    // Waits for output until the deadline, does at most one read and moves complete lines to
    // lines_. True means that the stream is still open, even if nothing came; after the first
    // false, eof_ keeps the answer false.
    bool ReadSome(Clock::time_point deadline) {
        if (eof_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        // A deadline already past becomes 0, which makes poll return at once; a negative timeout
        // would wait without limit.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left))) <= 0) return true;
        char buf[4096];
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) {
            eof_ = true;
            return false;
        }
        // A read can stop inside a line: "[desktop] win" stays in partial_ until "dow 540x960" and
        // its line break arrive.
        partial_.append(buf, static_cast<size_t>(n));
        for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
            std::string line = partial_.substr(0, nl);
            partial_.erase(0, nl + 1);
            const std::string tag = "[desktop] ";
            if (line.rfind(tag, 0) == 0) lines_.push_back(line.substr(tag.size()));
        }
        return true;
    }
    // waitpid hands out the exit status once, so exited_ and code_ keep it for later calls.
    // Without block it returns 0 while the program runs, and the answer is false.
    bool Reap(bool block) {
        if (exited_) return true;
        int status = 0;
        if (waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
            exited_ = true;
            // Death by a signal is given as 128 plus its number: SIGKILL, 9, becomes 137.
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exited_;
    }

    std::string logFile_;
    pid_t pid_ = -1;
    int fd_ = -1;
    bool eof_ = false;
    bool exited_ = false;
    int code_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

// Real pointer events through the X server's test extension (loaded at run time); without it the pointer
// is warped and the button sent to the window under it.
class XPointer {
public:
    // A null name means the display in the DISPLAY variable. When it can't be opened, ok() is
    // false and the methods that use display_ must not be called.
    XPointer() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return;
        // The library stays loaded because motion_ and button_ point into it. If it or one of the
        // two symbols is missing, Click takes its second way.
        if (void* lib = dlopen("libXtst.so.6", RTLD_NOW)) {
            motion_ = reinterpret_cast<MotionFn>(dlsym(lib, "XTestFakeMotionEvent"));
            button_ = reinterpret_cast<ButtonFn>(dlsym(lib, "XTestFakeButtonEvent"));
        }
    }
    ~XPointer() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    bool usesTestExtension() const { return motion_ && button_; }

    // x and y are positions on the whole screen. XSync sends the buffered requests and waits until
    // the server has handled them, so the pauses really lie between movement, press and release.
    void Click(int x, int y) {
        if (usesTestExtension()) {
            motion_(display_, -1, x, y, 0);
            XSync(display_, False);
            Pause();
            button_(display_, 1, True, 0);
            XSync(display_, False);
            Pause();
            button_(display_, 1, False, 0);
            XSync(display_, False);
            return;
        }
        Window root = DefaultRootWindow(display_);
        XWarpPointer(display_, None, root, 0, 0, 0, 0, x, y);
        XSync(display_, False);
        Pause();
        SendButton(ButtonPress, x, y);
        Pause();
        SendButton(ButtonRelease, x, y);
    }

    // The picture of a screen area as 0xRRGGBB values, row by row.
    std::vector<unsigned> Grab(int x, int y, int w, int h) {
        // Pixel (i, j) ends up at j * w + i; the result is empty when no image comes back. The
        // root window is read, so whatever covers the area on the screen is in the picture.
        std::vector<unsigned> out;
        XImage* img = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(w),
                                static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (!img) return out;
        out.reserve(static_cast<size_t>(w * h));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(static_cast<unsigned>(XGetPixel(img, i, j)) & 0xFFFFFFu);
        XDestroyImage(img);
        return out;
    }

private:
    using MotionFn = int (*)(Display*, int, int, int, unsigned long);
    using ButtonFn = int (*)(Display*, unsigned int, Bool, unsigned long);
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(80)); }

    void SendButton(int type, int x, int y) {
        Window root = DefaultRootWindow(display_), target = root, child = None, r;
        int rx, ry, wx, wy;
        unsigned mask;
        // Follows the pointer from the root down to the innermost window that holds it. The
        // pointer must already be at x, y, which Click sees to; over bare screen, target stays the
        // root.
        for (Window w = root;
             XQueryPointer(display_, w, &r, &child, &rx, &ry, &wx, &wy, &mask) && child != None;)
            w = target = child;
        int tx = 0, ty = 0;
        XTranslateCoordinates(display_, root, target, x, y, &tx, &ty, &child);
        XEvent ev{};
        ev.xbutton.type = type;
        ev.xbutton.display = display_;
        ev.xbutton.window = target;
        ev.xbutton.root = root;
        ev.xbutton.x = tx;
        ev.xbutton.y = ty;
        ev.xbutton.x_root = x;
        ev.xbutton.y_root = y;
        ev.xbutton.button = Button1;
        ev.xbutton.same_screen = True;
        // state tells which buttons were down just before the event: none at the press, button 1
        // at the release.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        // True passes the event up to a parent window when the target has not asked for button
        // events.
        XSendEvent(display_, target, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
        XSync(display_, False);
    }

    Display* display_ = nullptr;
    MotionFn motion_ = nullptr;
    ButtonFn button_ = nullptr;
};

// At takes fractions of the width and height, so pictures of slightly different sizes can be
// compared point by point. At a width of 540, u = 0.5 gives column 270, and u = 1 is held to
// column 539. The picture must have at least one pixel.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned> rgb;
    unsigned At(double u, double v) const {
        int x = std::min(w - 1, static_cast<int>(u * w)), y = std::min(h - 1, static_cast<int>(v * h));
        return rgb[static_cast<size_t>(y * w + x)];
    }
};

std::optional<Picture> LoadPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return std::nullopt;
    // Brings the file's pixel format to one 32-bit value per pixel. s is freed before c is
    // checked, so a failed conversion does not leak it.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return std::nullopt;
    Picture p;
    p.w = c->w;
    p.h = c->h;
    // Rows can be padded, so a row starts at y times the pitch, counted in pixels of 4 bytes, and
    // not at y * w.
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x)
            p.rgb.push_back(static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x] & 0xFFFFFFu);
    SDL_FreeSurface(c);
    return p;
}

// Share of sample points whose colours differ clearly between two pictures of the same view.
double DifferentShare(const Picture& a, const Picture& b) {
    int differ = 0, total = 0;
    for (int j = 0; j < 64; ++j)
        for (int i = 0; i < 36; ++i, ++total) {
            unsigned p = a.At((i + 0.5) / 36, (j + 0.5) / 64), q = b.At((i + 0.5) / 36, (j + 0.5) / 64);
            // Sum over red, green and blue: 13 in each channel gives 39 and is overlooked, 14
            // gives 42 and counts. The casts keep the subtraction from wrapping around.
            int d = std::abs(static_cast<int>(p >> 16) - static_cast<int>(q >> 16)) +
                    std::abs(static_cast<int>((p >> 8) & 255) - static_cast<int>((q >> 8) & 255)) +
                    std::abs(static_cast<int>(p & 255) - static_cast<int>(q & 255));
            if (d > 40) ++differ;
        }
    return static_cast<double>(differ) / total;
}

size_t DistinctColours(const Picture& p) {
    std::vector<unsigned> seen;
    for (size_t i = 0; i < p.rgb.size(); i += 97)
        if (std::find(seen.begin(), seen.end(), p.rgb[i]) == seen.end()) seen.push_back(p.rgb[i]);
    return seen.size();
}

// Closes the advertisement placeholder if one is up, with the mouse, once its countdown allows.
void CloseShowingAd(AppProcess& app, XPointer& pointer) {
    // The later line tells the state: shown at 12 and closed at 7 means that one is up, closed at
    // 15 that it is gone. Lines still in the pipe do not count.
    long shown = app.LastIndex("ad shown");
    if (shown < 0 || shown < app.LastIndex("ad closed")) return;
    auto button = app.WaitFor("ad close button at ", 10, static_cast<size_t>(shown));
    ASSERT_TRUE(button) << app.Transcript();
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(button->c_str(), "ad close button at %d %d", &x, &y), 2);
    pointer.Click(x, y);
    EXPECT_TRUE(app.WaitFor("ad closed", 5, static_cast<size_t>(shown))) << app.Transcript();
}

class DesktopEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping leaves out the test body, but TearDown still runs, with folder_ empty.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
        folder_ =
            fs::temp_directory_path() / ("desktop_e2e_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(DesktopEndToEndTest, TheWindowOpensAndTheScreenshotShowsTheGame) {
    std::string shot = (folder_ / "start.png").string();
    AppProcess app(
        {"--data", (folder_ / "data").string(), "--screenshot", shot, "--screenshot-on", "hub shown"},
        (folder_ / "app.log").string());
    ASSERT_TRUE(app.started());
    auto window = app.WaitFor("window ", 30);
    ASSERT_TRUE(window) << app.Transcript();
    ASSERT_TRUE(app.WaitFor("screenshot " + shot, 60)) << app.Transcript();
    EXPECT_EQ(app.WaitExit(30), 0) << app.Transcript();
    auto picture = LoadPng(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(window->c_str(), "window %dx%d", &w, &h), 2);
    EXPECT_NEAR(picture->w, w, 2);
    EXPECT_NEAR(picture->h, h, 2);
    EXPECT_GT(DistinctColours(*picture), 3u) << "the picture is one flat colour";
}

TEST_F(DesktopEndToEndTest, ClickingAHubTileWithTheMouseShowsItsMinigame) {
    XPointer pointer;
    ASSERT_TRUE(pointer.ok());
    std::string shot = (folder_ / "minigame.png").string();
    AppProcess app({"--data", (folder_ / "data").string(), "--screenshot", shot, "--screenshot-on",
                    "minigame shown", "--ad-seconds", "0.5"},
                   (folder_ / "app.log").string());
    ASSERT_TRUE(app.started());
    auto window = app.WaitFor("window ", 30);
    ASSERT_TRUE(window) << app.Transcript();
    int w = 0, h = 0, wx = 0, wy = 0;
    ASSERT_EQ(std::sscanf(window->c_str(), "window %dx%d at %d,%d", &w, &h, &wx, &wy), 4);

    // The prefix fits both "hub tile at" and "hub tiles none", so a hub without a usable tile is
    // reported at once instead of after 25 seconds.
    auto first = app.WaitFor("hub tile", 25);
    ASSERT_TRUE(first) << app.Transcript();
    ASSERT_NE(first->rfind("hub tiles none", 0), 0u) << "no hub tile can take a click\n" << app.Transcript();
    // "hub tile at X Y PATH": the path is the rest of the line (object names may hold spaces).
    int x = 0, y = 0, consumed = 0;
    // %n stores the number of characters read and does not count in the result, hence 2. In "hub
    // tile at 270 480 Canvas/A" it stores 20, where the path starts.
    ASSERT_EQ(std::sscanf(first->c_str(), "hub tile at %d %d %n", &x, &y, &consumed), 2) << *first;
    std::string path = first->substr(static_cast<size_t>(consumed));
    ASSERT_FALSE(path.empty()) << *first;
    // An advertisement would hide the hub from the picture and from the click.
    CloseShowingAd(app, pointer);
    Picture hub{w, h, pointer.Grab(wx, wy, w, h)};
    ASSERT_EQ(hub.rgb.size(), static_cast<size_t>(w * h));

    pointer.Click(x, y);
    ASSERT_TRUE(app.WaitFor("click " + path, 5))
        << "pointer via " << (pointer.usesTestExtension() ? "XTest" : "XSendEvent") << "\n"
        << app.Transcript();
    auto loaded = app.WaitFor("scene loaded Minigame_", 15);
    ASSERT_TRUE(loaded) << app.Transcript();
    std::string scene = loaded->substr(std::string("scene loaded ").size());
    // The screenshot comes once the minigame is shown; an advertisement that comes on the way is closed
    // when its close button appears.
    std::optional<std::string> written;
    // Starts at the scene's line, so close buttons traced before it are left out; from then moves
    // past what has been read. CloseShowingAd checks again whether the advertisement is still up.
    for (size_t from = static_cast<size_t>(app.LastIndex("scene loaded Minigame_")); !written;) {
        auto next = app.WaitForAny({"ad close button at ", "screenshot " + shot}, 30, from);
        ASSERT_TRUE(next) << app.Transcript();
        from = app.LineCount();
        if (next->rfind("screenshot ", 0) == 0) {
            written = next;
        } else {
            CloseShowingAd(app, pointer);
        }
    }
    EXPECT_NE(written->find(scene), std::string::npos)
        << "the minigame's scene is not loaded at the screenshot: " << *written;
    EXPECT_EQ(app.WaitExit(30), 0);
    auto picture = LoadPng(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    // At least 116 of the 2304 points must have changed. The two pictures come from different
    // sources, the screen and the program's file, so small differences in colour are tolerated.
    EXPECT_GT(DifferentShare(hub, *picture), 0.05) << "the window still shows the hub";
}

}  // namespace
