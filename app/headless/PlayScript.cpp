/*
 * Runs a play script line by line against a live engine and stops at the first line that fails.
 * Run reads the whole text, RunLines unrolls the repeat blocks, and RunLine offers each command to
 * Pointer, then to Keys, and then handles the rest itself. Game time moves on just when a command
 * runs frames, so a script's timing is set by its own lines. The held pointer, the seed, the event
 * log and the stack of repeat passes live across lines, and a restart points engine_ at a new
 * engine while these stay.
 */
#include "app/headless/PlayScript.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <optional>

#include "app/headless/AnalyticsLog.h"
#include "app/headless/HubTile.h"
#include "app/headless/SavedKeys.h"
#include "app/headless/SceneDump.h"
#include "app/headless/ScenePath.h"
#include "app/headless/ScriptChecks.h"
#include "app/headless/ScriptText.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace app {

namespace {

std::optional<int> Integer(const std::string& word) {
    return ScriptText::Integer(word);
}
std::optional<double> Number(const std::string& word) {
    return ScriptText::Number(word);
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

}  // namespace

// This text is written by hand and nothing ties it to the dispatch code, so a command added to
// Pointer, Keys, RunLine or ScriptChecks needs its entry here too.
const char* PlayScript::CommandHelp() {
    return "  wait SECONDS                    run the game for a while\n"
           "  frames N                        run N frames\n"
           "  wait-until CHECK [TIMEOUT]      run frame by frame until the expect-* check holds (at most\n"
           "                                  TIMEOUT seconds, 10 by default); after a check that ends in a\n"
           "                                  text, quote the text: wait-until expect-text PATH \"3\" 5\n"
           "  repeat N ... end                run the lines between N times (blocks nest)\n"
           "  load-minigame NUMBER|NAME       open a minigame the way its hub tile does\n"
           "  click-tile NAME                 scroll the hub list to the minigame's tile and tap it\n"
           "  start-challenge [WORD]          start CHALLENGE play at the displayed challenge level, or at\n"
           "                                  the level that plays the entry WORD\n"
           "  home                            back to the hub\n"
           "  back                            the device's back button (Escape)\n"
           "  restart                         quit and start the app again on the same data folder; waits\n"
           "                                  until the hub is up\n"
           "  click PATH                      tap the object at the path (UI or world)\n"
           "  tap X Y                         tap a screen point (pixels from the bottom-left)\n"
           "  drag PATH DX DY [STEPS]         drag from the object's centre by (DX, DY)\n"
           "  drag-screen X1 Y1 X2 Y2 [STEPS] drag between two screen points\n"
           "  hold X Y SECONDS                press, keep the pointer down, release\n"
           "  press X Y | move X Y | release  a pointer held across commands\n"
           "  type TEXT                       type the rest of the line into the text field with the focus\n"
           "                                  (\\b is a backspace, \\n the return key)\n"
           "  shake                           one jolt of the device, then a third of a second\n"
           "  sing LEVEL                      the microphone hears this loudness (0 to 1) from now on\n"
           "  seed N                          seed the game's random source (kept across a restart)\n"
           "  advance-days N                  move the calendar clock on by N days (may be a fraction)\n"
           "  set-key KEY VALUE               save a value (in the key's own type when it is saved)\n"
           "  clear-key KEY                   delete a saved key\n"
           "  expect-scene NAME               a scene of that name is loaded\n"
           "  expect-text PATH TEXT           the label (UI or world text) shows the rest of the line (\\n "
           "is\n"
           "                                  a line break)\n"
           "  expect-active PATH [yes|no]     the object is (or is not) active\n"
           "  expect-key KEY VALUE            the saved key holds the value\n"
           "  expect-no-key KEY               the key is not saved\n"
           "  expect-event NAME [F=V ...]     the analytics stand-in wrote that event, with those\n"
           "                                  parameters, since the script started\n"
           "  dump-ui                         print the active UI tree\n"
           "  dump-world [X Y]                print every world object, or those under a screen point\n"
           "                                  (dumps give each object's screen rectangle [x,y wxh], sprite,\n"
           "                                  colour and text; a world object also the point it stands at,\n"
           "                                  @x,y)\n"
           "  dump-keys [PREFIX]              print the saved keys (that start with PREFIX)\n"
           "Paths run from a scene root (\"Canvas/UIGameWin/BtnHome\"); quote paths and texts with spaces.\n"
           "A failing line prints what it found and ends the run with status 1. '#' starts a comment.\n";
}

// The event log is opened here, before any line runs, so events from earlier runs on the same
// folder do not satisfy an expect-event. It is not reopened on a restart, so events from before
// the restart still count.
PlayScript::PlayScript(engine::Engine& engine, TraceFn trace, double frameSeconds, RestartFn restart)
    : engine_(&engine),
      trace_(std::move(trace)),
      dt_(frameSeconds),
      restart_(std::move(restart)),
      events_(std::make_unique<AnalyticsLog>(
          engine.data().PathOf(engine::sdk::SimulatedAnalyticsBackend::kLogFileName))) {}

// Defined in this file because AnalyticsLog is a complete type here, which its unique_ptr needs in
// order to delete it.
PlayScript::~PlayScript() = default;

bool PlayScript::Fail(int lineNo, const std::string& line, const std::string& why) {
    std::string where;
    for (const Pass& p : passes_)
        where += " (pass " + std::to_string(p.pass) + " of " + std::to_string(p.count) +
                 " of the repeat at line " + std::to_string(p.line) + ")";
    trace_("FAILED line " + std::to_string(lineNo) + " (" + line + "): " + why + where);
    return false;
}

// The whole script is read before anything runs, because a repeat has to look ahead for its end
// and go back over its lines. Blank lines and comments are stored too, which keeps the reported
// numbers equal to those in an editor.
bool PlayScript::Run(std::istream& in) {
    std::vector<Line> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Scripts saved with Windows line endings would otherwise carry a carriage return into
        // their last word.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({number, text});
    }
    bool ok = RunLines(lines, 0, lines.size());
    // Done after a failure as well, so a press without a release does not outlast the script.
    ReleaseHeldPointer();
    return ok;
}

// Lifts the pointer where it was last pressed or moved to, and does nothing when none is held. It
// runs no frame itself; a caller that wants the game to see the release has to run one.
void PlayScript::ReleaseHeldPointer() {
    if (held_) engine::Input::Of(*engine_).InjectPointerUp(0, {heldX_, heldY_});
    held_ = false;
}

// Runs the lines from "from" up to, but not including, "to". A repeat calls this again on its
// inner lines, so nesting needs no extra bookkeeping beyond passes_.
bool PlayScript::RunLines(const std::vector<Line>& lines, size_t from, size_t to) {
    auto command = [&](size_t i) {
        std::vector<std::string> w = ScriptText::Words(lines[i].text);
        return w.empty() ? std::string() : w[0];
    };
    for (size_t i = from; i < to; ++i) {
        const Line& l = lines[i];
        std::string cmd = command(i);
        // A block's own end lies outside the range given to the inner call, so an end met here has
        // no repeat before it.
        if (cmd == "end") return Fail(l.number, l.text, "end without repeat");
        if (cmd != "repeat") {
            if (!RunLine(l.text, l.number)) return false;
            continue;
        }
        std::vector<std::string> w = ScriptText::Words(l.text);
        std::optional<int> count = w.size() == 2 ? Integer(w[1]) : std::nullopt;
        if (!count || *count < 0)
            return Fail(l.number, l.text, "usage: repeat N (a whole number, 0 or more)");
        // The matching end: blocks nest.
        size_t close = i + 1;
        // The depth starts at 1 for the repeat itself. With "repeat, repeat, end, end" it goes to
        // 2 at the inner repeat, to 1 at the first end and to 0 at the second, which is the match.
        // The search stops at "to", so an inner block cannot take the end of an outer one.
        for (int depth = 1; close < to; ++close) {
            std::string c = command(close);
            depth += c == "repeat" ? 1 : c == "end" ? -1 : 0;
            if (depth == 0) break;
        }
        if (close >= to) return Fail(l.number, l.text, "repeat without end");
        // The entry is there for Fail to read. It is popped after the last pass but left in place
        // on a failure, which ends the run. Inner blocks pop their own entry first, so back()
        // belongs to this block again on each pass.
        passes_.push_back({l.number, 0, *count});
        for (int pass = 1; pass <= *count; ++pass) {
            passes_.back().pass = pass;
            if (!RunLines(lines, i + 1, close)) return false;
        }
        passes_.pop_back();
        // Moves to the end line, and the loop's own step then goes past it. With a count of 0 the
        // inner lines are skipped without running or being checked.
        i = close;
    }
    return true;
}

// The check is tried before any frame runs, so one that already holds passes after 0.00 s, and a
// timeout of 0 means a single look. Between looks the game moves on by exactly one frame.
bool PlayScript::WaitUntil(int lineNo, const std::string& line) {
    std::string check = ScriptText::RestAfter(line, 1);
    std::vector<std::string> cw = ScriptText::Words(check);
    if (cw.empty() || !ScriptChecks::IsCheck(cw[0]))
        return Fail(lineNo, line, "usage: wait-until CHECK [TIMEOUT] (CHECK is an expect-* command)");
    double timeout = kDefaultWaitSeconds;
    if (ScriptChecks::EndsWithTimeout(check)) {
        // The dereference relies on EndsWithTimeout having accepted the last word as a number.
        // That word is then cut off so the check does not take it as part of its own arguments.
        timeout = *Number(cw.back());
        check = ScriptText::WithoutLastWord(check);
        if (timeout < 0) return Fail(lineNo, line, "usage: wait-until CHECK [TIMEOUT] (0 or more seconds)");
    }
    double waited = 0.0;
    for (;;) {
        ScriptChecks::Result r = ScriptChecks::Evaluate(*engine_, *events_, check);
        // A malformed check cannot start to hold later, so it fails at once instead of using up
        // the timeout.
        if (r.kind == ScriptChecks::Result::Kind::BadUsage) return Fail(lineNo, line, r.text);
        if (r.passed()) {
            trace_("ok: " + r.text + " (after " + Seconds(waited) + ")");
            return true;
        }
        // The small slack absorbs rounding in the sum of frame times. Sixty steps of 1/60 may add
        // up to slightly less than 1, and without it a timeout of 1 could run a 61st frame.
        if (waited >= timeout - 1e-9)
            return Fail(lineNo, line, "still " + r.text + " after " + Seconds(waited));
        engine_->RunFrames(1, dt_);
        waited += dt_;
    }
}

// Carries the script over to a new engine. What belongs to the script, meaning the clock time and
// the seed, is put back by hand, while saved data comes back through the folder. It returns once
// the hub is up or the start-up time has run out.
bool PlayScript::Restart(int lineNo, const std::string& line) {
    if (!restart_) return Fail(lineNo, line, "this runner cannot restart the app");
    ReleaseHeldPointer();
    // Read before restart_ is called, since the old engine may be gone after that. The new engine
    // starts with its own clock, so days added by advance-days would otherwise be lost.
    engine::DateTime now = engine_->clock().UtcNow();
    engine_->Quit();  // the quit hooks save what they keep
    engine_ = &restart_();
    engine_->clock().SetUtcNow(now);
    // The random sequence begins again from the seed; it does not go on from where the old engine
    // stopped. Without an earlier seed command the new engine keeps its own source.
    if (seed_) engine_->random().Seed(*seed_);
    trace_("restart on the same data folder");
    engine_->scenes().LoadSceneAsync(Pelican::kLoadingScene);
    // The limit is counted in game time, one frame per step, not in real time. Both the loading
    // scene's flag and the game manager are needed before the script goes on.
    for (double t = 0; t < kStartSeconds; t += dt_) {
        auto* loading = Pelican::LoadingStartManager::Instance();
        if (loading && loading->isOpenDoneLoading && Pelican::GameManager::Instance()) return true;
        engine_->RunFrames(1, dt_);
    }
    return Fail(lineNo, line, "the hub did not come up within " + Seconds(kStartSeconds));
}

// Sets handled to false and returns true for a command that is not its own, which tells RunLine to
// look further. A false return means the line failed and has already been reported. The word list
// must not be empty, as the command is read from its first entry.
bool PlayScript::Pointer(const std::vector<std::string>& w, int lineNo, const std::string& line,
                         bool& handled) {
    handled = true;
    const std::string& cmd = w[0];
    engine::Engine& e = *engine_;
    engine::UiDriver ui(e, dt_);
    auto args = [&](size_t min, size_t max) { return w.size() - 1 >= min && w.size() - 1 <= max; };
    auto usage = [&](const char* form) { return Fail(lineNo, line, std::string("usage: ") + form); };
    // Reads two words without checking that they exist, so the callers test the argument count
    // first and rely on || to stop there.
    auto point = [&](size_t i, float& x, float& y) {
        auto a = Number(w[i]), b = Number(w[i + 1]);
        if (!a || !b) return false;
        x = static_cast<float>(*a);
        y = static_cast<float>(*b);
        return true;
    };
    if (cmd == "click") {
        if (!args(1, 1)) return usage("click PATH");
        engine::SceneObject* o = ScenePath::Find(e, w[1]);
        if (!o) return Fail(lineNo, line, "no object at " + w[1]);
        if (!o->activeInHierarchy()) return Fail(lineNo, line, w[1] + " is not active");
        // The tap may destroy the object, so it is watched through a Ref, which can be tested
        // afterwards where the plain pointer could not.
        engine::Ref<engine::SceneObject> target(o);
        // Remembered so that the last click can be told from an older one: the rescue further down
        // accepts a click from a later frame, not one left by an earlier command.
        int before = e.time().frameCount;
        bool reached = ui.Click(w[1]);
        const auto& last = engine::EventSystem::Of(e).lastClick();
        // A tap whose effect removed the object itself (a button that closes its screen) reached it.
        if (!reached && !target && last.accepted && last.frame > before && !last.target) reached = true;
        if (!reached) {
            return Fail(lineNo, line,
                        "the tap did not reach " + w[1] +
                            (last.target ? " (it went to " + ScenePath::Of(last.target.get()) + ")"
                                         : " (nothing took it)"));
        }
    } else if (cmd == "tap") {
        float x = 0, y = 0;
        if (!args(2, 2) || !point(1, x, y)) return usage("tap X Y");
        if (!ui.ClickAt({x, y})) return Fail(lineNo, line, "nothing took the tap");
    } else if (cmd == "drag") {
        float dx = 0, dy = 0;
        // The steps default to 5 when left out. A line with too many or too few words also gets
        // the default here, but the argument count in the test below refuses it.
        std::optional<int> steps = w.size() == 5 ? Integer(w[4]) : std::optional<int>(5);
        if (!args(3, 4) || !point(2, dx, dy) || !steps || *steps < 1) return usage("drag PATH DX DY [STEPS]");
        if (!ScenePath::Find(e, w[1])) return Fail(lineNo, line, "no object at " + w[1]);
        if (!ui.Drag(w[1], {0, 0}, {dx, dy}, *steps)) return Fail(lineNo, line, w[1] + " is not active");
    } else if (cmd == "drag-screen") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::optional<int> steps = w.size() == 6 ? Integer(w[5]) : std::optional<int>(5);
        if (!args(4, 5) || !point(1, x1, y1) || !point(3, x2, y2) || !steps || *steps < 1)
            return usage("drag-screen X1 Y1 X2 Y2 [STEPS]");
        ui.DragScreen({x1, y1}, {x2, y2}, *steps);
    } else if (cmd == "hold") {
        float x = 0, y = 0;
        std::optional<double> s = w.size() == 4 ? Number(w[3]) : std::nullopt;
        if (!args(3, 3) || !point(1, x, y) || !s || *s < 0) return usage("hold X Y SECONDS");
        engine::Input::Of(e).InjectPointerDown(0, {x, y});
        // At least one frame passes between press and release, even for "hold X Y 0", so the game
        // can see the pointer down. The extra frame at the end lets it see the release.
        e.RunSeconds(std::max(*s, dt_), dt_);
        engine::Input::Of(e).InjectPointerUp(0, {x, y});
        e.RunFrames(1, dt_);
    } else if (cmd == "press" || cmd == "move") {
        float x = 0, y = 0;
        if (!args(2, 2) || !point(1, x, y)) return usage(cmd == "press" ? "press X Y" : "move X Y");
        // There is one held pointer, with number 0. A move without a press and a second press are
        // refused, so each press is paired with one release.
        if (cmd == "move" && !held_) return Fail(lineNo, line, "no pointer is pressed");
        if (cmd == "press" && held_) return Fail(lineNo, line, "the pointer is already pressed");
        auto& in = engine::Input::Of(e);
        if (cmd == "press")
            in.InjectPointerDown(0, {x, y});
        else
            in.InjectPointerMove(0, {x, y});
        held_ = true;
        // The position is kept because release takes no coordinates: "press 10 20", "move 50 20",
        // "release" lifts the pointer at 50, 20.
        heldX_ = x;
        heldY_ = y;
        e.RunFrames(1, dt_);
    } else if (cmd == "release") {
        if (!args(0, 0)) return usage("release");
        if (!held_) return Fail(lineNo, line, "no pointer is pressed");
        ReleaseHeldPointer();
        e.RunFrames(1, dt_);
    } else if (cmd == "type") {
        std::string text = ScriptText::RestAfter(line, 1);
        if (text.empty()) return usage("type TEXT");
        engine::InputField* field = nullptr;
        for (engine::InputField* f : e.FindObjectsOfType<engine::InputField>())
            if (f->isFocused()) field = f;
        if (!field) return Fail(lineNo, line, "no text field has the focus (click one first)");
        // \b is a backspace, \n the return key, \\ a backslash.
        std::string typed;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            // The character after a backslash is used up with it, so "ab\bc" types a, b, a
            // backspace and c. Any character other than b or n stands for itself, and a lone
            // backslash at the end of the line is typed as it is.
            if (c == '\\' && i + 1 < text.size()) {
                char n = text[++i];
                c = n == 'b' ? '\b' : n == 'n' ? '\n' : n;
            }
            typed += c;
        }
        engine::Input::Of(e).InjectText(typed);
        e.RunFrames(2, dt_);
    } else if (cmd == "shake") {
        if (!args(0, 0)) return usage("shake");
        auto& in = engine::Input::Of(e);
        engine::Vector3 rest = in.acceleration();
        // The jolt is added to the resting value, not set outright, and lasts a single frame. The
        // old value is put back before the next third of a second, which is 20 frames at 60 per
        // second, so the game has time to react.
        in.SetAcceleration({rest.x + 6.0f, rest.y, rest.z});
        e.RunFrames(1, dt_);
        in.SetAcceleration(rest);
        e.RunSeconds(1.0 / 3.0, dt_);
    } else if (cmd == "sing") {
        std::optional<double> level = args(1, 1) ? Number(w[1]) : std::nullopt;
        if (!level || *level < 0 || *level > 1) return usage("sing LEVEL");
        // The loudness can be set on the simulated microphone alone, and the cast gives null for
        // any other kind.
        auto* mic = dynamic_cast<engine::device::SimulatedMicrophone*>(
            &e.System<engine::PlatformServices>().microphone());
        if (!mic) return Fail(lineNo, line, "the microphone is not the simulated one");
        mic->SetConstantLoudness(static_cast<float>(*level));
        e.RunFrames(1, dt_);
    } else if (cmd == "back") {
        if (!args(0, 0)) return usage("back");
        engine::Input::Of(e).InjectKey(engine::KeyCode::Escape);
        e.RunFrames(2, dt_);
    } else {
        handled = false;
    }
    return true;
}

// Follows the same contract as Pointer: handled says whether the command was one of these, and the
// return value says whether the line succeeded. No frame runs here, so the game gets to react to a
// changed key when a later line runs frames.
bool PlayScript::Keys(const std::vector<std::string>& w, int lineNo, const std::string& line, bool& handled) {
    handled = true;
    const std::string& cmd = w[0];
    engine::PreferenceStore& prefs = engine_->prefs();
    if (cmd == "set-key") {
        if (w.size() < 3) return Fail(lineNo, line, "usage: set-key KEY VALUE");
        std::string value = ScriptText::RestAfter(line, 2);
        std::string why;
        if (!SavedKeys::Set(prefs, w[1], value, why)) return Fail(lineNo, line, why);
        // The value is read back from the store, so the trace shows what was really saved after
        // conversion to the key's type, not the text from the script.
        trace_("key " + w[1] + " set to " + *SavedKeys::ValueText(prefs, w[1]) + " (" +
               SavedKeys::TypeName(prefs, w[1]) + ")");
    } else if (cmd == "clear-key") {
        if (w.size() != 2) return Fail(lineNo, line, "usage: clear-key KEY");
        // Has to be asked before the delete, as afterwards the key is gone in both cases.
        bool had = prefs.HasKey(w[1]);
        prefs.DeleteKey(w[1]);
        trace_(had ? "key " + w[1] + " cleared" : "key " + w[1] + " was not saved");
    } else if (cmd == "dump-keys") {
        if (w.size() > 2) return Fail(lineNo, line, "usage: dump-keys [PREFIX]");
        std::string prefix = w.size() == 2 ? w[1] : "";
        trace_(prefix.empty() ? "keys:" : "keys " + prefix + "*:");
        // The match must begin at position 0, so the prefix "Level" finds "LevelMax" but not
        // "MyLevel". An empty prefix matches every key.
        for (const std::string& key : prefs.Keys())
            if (key.rfind(prefix, 0) == 0)
                trace_("  " + key + " = " + SavedKeys::ValueText(prefs, key).value_or("") + " (" +
                       SavedKeys::TypeName(prefs, key) + ")");
    } else {
        handled = false;
    }
    return true;
}

// Runs one line that is not part of the repeat syntax. Blank lines and lines whose first word
// begins with '#' succeed without doing anything. A '#' further along is not treated as a comment
// here.
bool PlayScript::RunLine(const std::string& line, int lineNo) {
    std::vector<std::string> w = ScriptText::Words(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    engine::Engine& e = *engine_;
    auto args = [&](size_t min, size_t max) { return w.size() - 1 >= min && w.size() - 1 <= max; };
    auto usage = [&](const char* form) { return Fail(lineNo, line, std::string("usage: ") + form); };
    bool handled = false;
    // The two results are tested in this order because a failed line has handled set as well.
    // Testing handled first would turn the failure into a success.
    if (!Pointer(w, lineNo, line, handled)) return false;
    if (handled) return true;
    if (!Keys(w, lineNo, line, handled)) return false;
    if (handled) return true;

    if (ScriptChecks::IsCheck(cmd)) {
        ScriptChecks::Result r = ScriptChecks::Evaluate(e, *events_, line);
        if (!r.passed()) return Fail(lineNo, line, r.text);
        trace_("ok: " + r.text);
    } else if (cmd == "wait") {
        std::optional<double> s = args(1, 1) ? Number(w[1]) : std::nullopt;
        if (!s || *s < 0) return usage("wait SECONDS (a number of seconds, 0 or more)");
        e.RunSeconds(*s, dt_);
    } else if (cmd == "frames") {
        std::optional<int> n = args(1, 1) ? Integer(w[1]) : std::nullopt;
        if (!n || *n < 0) return usage("frames N (a whole number, 0 or more)");
        e.RunFrames(*n, dt_);
    } else if (cmd == "wait-until") {
        return WaitUntil(lineNo, line);
    } else if (cmd == "restart") {
        if (!args(0, 0)) return usage("restart");
        // Returned directly because e still refers to the engine from before the restart and must
        // not be used after it.
        return Restart(lineNo, line);
    } else if (cmd == "seed") {
        std::optional<int> n = args(1, 1) ? Integer(w[1]) : std::nullopt;
        if (!n || *n < 0) return usage("seed N (a whole number, 0 or more)");
        // Stored as well as applied, so that Restart can seed the next engine with the same
        // number.
        seed_ = static_cast<unsigned>(*n);
        e.random().Seed(*seed_);
    } else if (cmd == "advance-days") {
        std::optional<double> days = args(1, 1) ? Number(w[1]) : std::nullopt;
        if (!days) return usage("advance-days N (a number of days)");
        // A day is 86400 seconds, so 0.5 moves the clock on by 43200, or twelve hours. The frame
        // after it lets the game notice the new date before the next line runs.
        e.clock().Advance(*days * 86400.0);
        e.RunFrames(1, dt_);
        trace_("the date is " + e.clock().Now().ToString());
    } else if (cmd == "load-minigame" || cmd == "click-tile") {
        if (!args(1, 1)) return usage(cmd == "click-tile" ? "click-tile NAME" : "load-minigame NUMBER|NAME");
        std::optional<int> level = HubTile::Resolve(w[1]);
        if (!level)
            return Fail(lineNo, line,
                        "no minigame " + w[1] + " (numbers 0.." + std::to_string(kLevelNameCount - 1) +
                            ", a name such as LVL_TIC_TAC_TOE or the word of one such as xray)");
        std::string why, done;
        // Open leaves done empty, so a trace line about the tap appears for click-tile alone.
        // Either way why holds the reason when the result is false.
        if (cmd == "load-minigame" ? !HubTile::Open(e, *level, why)
                                   : !HubTile::Click(e, *level, dt_, why, done))
            return Fail(lineNo, line, why);
        if (!done.empty()) trace_(done);
    } else if (cmd == "start-challenge") {
        if (!args(0, 1)) return usage("start-challenge [WORD]");
        auto* gm = Pelican::GameManager::Instance();
        if (!gm) return Fail(lineNo, line, "no game manager");
        if (gm->listChallenge.empty()) return Fail(lineNo, line, "no challenge game");
        if (w.size() == 2) {
            // The displayed level that points to this entry of the challenge sequence.
            int at = -1;
            for (size_t i = 0; i < gm->listChallenge.size(); ++i)
                if (gm->MinigameName(gm->listChallenge[i]) == w[1]) at = static_cast<int>(i);
            if (at < 0) return Fail(lineNo, line, "no challenge entry " + w[1]);
            // The displayed level counts from 1 and the list from 0, so an entry at index 4 is
            // shown as level 5. If the word occurs more than once, the last occurrence is used, as
            // the loop does not stop at the first.
            gm->LevelDisplay = at + 1;
        }
        gm->StartChallenge();
    } else if (cmd == "home") {
        if (!args(0, 0)) return usage("home");
        auto* gm = Pelican::GameManager::Instance();
        if (!gm) return Fail(lineNo, line, "no game manager");
        // The command runs no frames itself; what the hub still needs to come up is left to later
        // lines such as wait-until.
        gm->LoadHome();
    } else if (cmd == "dump-ui") {
        if (!args(0, 0)) return usage("dump-ui");
        SceneDump::Ui(e, trace_);
    } else if (cmd == "dump-world") {
        if (w.size() == 1) {
            SceneDump::World(e, trace_);
            return true;
        }
        // The words are read just when both are present. With a single coordinate both values stay
        // empty and the usage message is given.
        auto x = args(2, 2) ? Number(w[1]) : std::nullopt;
        auto y = args(2, 2) ? Number(w[2]) : std::nullopt;
        if (!x || !y) return usage("dump-world [X Y]");
        SceneDump::WorldAt(e, static_cast<float>(*x), static_cast<float>(*y), trace_);
    } else {
        // A new command needs its branch above this one, since any word that nothing has claimed
        // ends the script here.
        return Fail(lineNo, line, "unknown command " + cmd);
    }
    return true;
}

}  // namespace app
