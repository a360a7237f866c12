#include "app/headless/PlayScript.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <istream>
#include <optional>
#include <sstream>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"

namespace app {

namespace {

std::optional<double> Number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> Integer(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The rest of the line after the first n words (for texts with spaces, unquoted).
std::string RestAfter(const std::string& line, int n) {
    size_t i = 0;
    for (int w = 0; w < n; ++w) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
        }
    }
    while (i < line.size() && line[i] == ' ') ++i;
    std::string rest = line.substr(i);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

std::string Describe(const engine::SceneObject* o) {
    std::string s = o->name();
    std::string text;
    if (PlayScript::LabelText(o, text)) s += " \"" + text + "\"";
    if (auto* b = o->GetComponent<engine::Button>())
        s += b->IsInteractable() ? " [button]" : " [button, off]";
    return s;
}

std::string PathOf(const engine::SceneObject* o) {
    std::string p = o->name();
    for (const engine::SceneObject* q = o->parentObject(); q; q = q->parentObject()) p = q->name() + "/" + p;
    return p;
}

}  // namespace

const char* PlayScript::CommandHelp() {
    return "  wait SECONDS                    run the game for a while\n"
           "  frames N                        run N frames\n"
           "  expect-scene NAME               a scene of that name is loaded\n"
           "  load-minigame NUMBER|NAME       open a minigame the way its hub tile does\n"
           "  start-challenge [WORD]          start CHALLENGE play at the displayed challenge level, or at\n"
           "                                  the level that plays the entry WORD\n"
           "  home                            back to the hub\n"
           "  click PATH                      tap the object at the path (UI or world)\n"
           "  tap X Y                         tap a screen point (pixels from the bottom-left)\n"
           "  drag PATH DX DY [STEPS]         drag from the object's centre by (DX, DY)\n"
           "  drag-screen X1 Y1 X2 Y2 [STEPS] drag between two screen points\n"
           "  hold X Y SECONDS                press, keep the pointer down, release\n"
           "  shake                           one jolt of the device, then a third of a second\n"
           "  sing LEVEL                      the microphone hears this loudness (0 to 1) from now on\n"
           "  press X Y | move X Y | release  a pointer held across commands\n"
           "  expect-text PATH TEXT           the label shows the rest of the line\n"
           "  expect-active PATH [yes|no]     the object is (or is not) active\n"
           "  expect-key KEY VALUE            the saved key holds the value\n"
           "  dump-ui                         print the active UI tree\n"
           "  dump-world X Y                  print the world objects under a screen point\n"
           "Paths run from a scene root (\"Canvas/UIGameWin/BtnHome\"); quote paths and texts with spaces.\n"
           "A failing line prints what it found and ends the run with status 1. '#' starts a comment.\n";
}

PlayScript::PlayScript(engine::Engine& engine, TraceFn trace, double frameSeconds)
    : engine_(engine), trace_(std::move(trace)), dt_(frameSeconds) {}

std::vector<std::string> PlayScript::Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) close = line.size();
            out.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

engine::SceneObject* PlayScript::FindAny(engine::Engine& engine, const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (engine::Scene* s : engine.scenes().AllScenes())
        for (engine::SceneObject* root : s->GetRootGameObjects()) {
            if (!root->IsAlive() || root->name() != first) continue;
            if (slash == std::string::npos) return root;
            engine::SceneObject* o = root;
            size_t start = slash + 1;
            while (o && start <= path.size()) {
                size_t next = path.find('/', start);
                std::string part =
                    path.substr(start, next == std::string::npos ? std::string::npos : next - start);
                engine::SceneObject* found = nullptr;
                for (auto& ch : o->children())
                    if (ch->IsAlive() && ch->name() == part) {
                        found = ch.get();
                        break;
                    }
                o = found;
                if (next == std::string::npos) break;
                start = next + 1;
            }
            if (o) return o;
        }
    return nullptr;
}

bool PlayScript::LabelText(const engine::SceneObject* o, std::string& out) {
    if (!o) return false;
    if (auto* t = o->GetComponent<engine::Text>()) {
        out = t->text();
        return true;
    }
    if (auto* w = o->GetComponent<engine::TextMeshWorld>()) {
        out = w->text;
        return true;
    }
    return false;
}

bool PlayScript::Fail(int lineNo, const std::string& line, const std::string& why) {
    trace_("FAILED line " + std::to_string(lineNo) + " (" + line + "): " + why);
    return false;
}

bool PlayScript::Run(std::istream& in) {
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!RunLine(line, lineNo)) return false;
    }
    if (held_) engine::Input::Of(engine_).InjectPointerUp(0, {heldX_, heldY_});
    return true;
}

bool PlayScript::OpenMinigame(int level, std::string& why) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) {
        why = "no game manager (the hub is not up yet)";
        return false;
    }
    // The hub tile's own launch; a tile off the list's screen is stood in by a hidden one.
    Pelican::ItemChooseLevel* tile = nullptr;
    for (Pelican::ItemChooseLevel* t : engine_.FindObjectsOfType<Pelican::ItemChooseLevel>(true))
        if (t->numChoose == level) tile = t;
    engine::SceneObject* standIn = nullptr;
    if (!tile) {
        standIn = engine_.CreateObject("ScriptTile");
        standIn->SetActive(false);
        tile = standIn->AddComponent<Pelican::ItemChooseLevel>();
        tile->numChoose = level;
        for (size_t i = 0; i < gm->ListLevelChoose.size(); ++i)
            if (static_cast<int>(gm->ListLevelChoose[i]) == level) tile->numBtn = static_cast<int>(i);
    }
    tile->CallBackChooseLvl(false);
    if (standIn) engine_.Destroy(standIn);
    return true;
}

bool PlayScript::RunLine(const std::string& line, int lineNo) {
    std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    engine::UiDriver ui(engine_, dt_);
    auto args = [&](size_t min, size_t max) { return w.size() - 1 >= min && w.size() - 1 <= max; };
    auto usage = [&](const char* form) { return Fail(lineNo, line, std::string("usage: ") + form); };
    auto point = [&](size_t i, float& x, float& y) {
        auto a = Number(w[i]), b = Number(w[i + 1]);
        if (!a || !b) return false;
        x = static_cast<float>(*a);
        y = static_cast<float>(*b);
        return true;
    };

    if (cmd == "wait") {
        std::optional<double> s = args(1, 1) ? Number(w[1]) : std::nullopt;
        if (!s || *s < 0) return usage("wait SECONDS (a number of seconds, 0 or more)");
        engine_.RunSeconds(*s, dt_);
    } else if (cmd == "frames") {
        std::optional<int> n = args(1, 1) ? Integer(w[1]) : std::nullopt;
        if (!n || *n < 0) return usage("frames N (a whole number, 0 or more)");
        engine_.RunFrames(*n, dt_);
    } else if (cmd == "expect-scene") {
        if (!args(1, 1)) return usage("expect-scene NAME");
        if (!engine_.scenes().GetSceneByName(w[1])) {
            std::string loaded;
            for (engine::Scene* s : engine_.scenes().AllScenes())
                loaded += (loaded.empty() ? "" : ", ") + s->name();
            return Fail(lineNo, line, "scene " + w[1] + " is not loaded (loaded: " + loaded + ")");
        }
        trace_("ok: scene " + w[1] + " is loaded");
    } else if (cmd == "load-minigame") {
        if (!args(1, 1)) return usage("load-minigame NUMBER|NAME");
        std::optional<int> level = Integer(w[1]);
        auto* manager = Pelican::GameManager::Instance();
        if (!level) {
            for (int i = 0; i < kLevelNameCount; ++i)
                if (ToString(static_cast<LEVEL_NAME>(i)) == w[1]) level = i;
            // A minigame without a LEVEL_NAME value by its word, after the LEVEL_NAME slots.
            for (size_t i = 0; manager && i < manager->listUnnamed.size(); ++i)
                if (manager->listUnnamed[i] == w[1]) level = kLevelNameCount + static_cast<int>(i);
        }
        if (!level || (!LevelNameFromIndex(*level) &&
                       !(manager && *level < static_cast<int>(manager->listLevels.size()))))
            return Fail(lineNo, line,
                        "no minigame " + w[1] + " (numbers 0.." + std::to_string(kLevelNameCount - 1) +
                            ", or a name such as LVL_TIC_TAC_TOE)");
        std::string why;
        if (!OpenMinigame(*level, why)) return Fail(lineNo, line, why);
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
            gm->LevelDisplay = at + 1;
        }
        gm->StartChallenge();
    } else if (cmd == "home") {
        if (!args(0, 0)) return usage("home");
        auto* gm = Pelican::GameManager::Instance();
        if (!gm) return Fail(lineNo, line, "no game manager");
        gm->LoadHome();
    } else if (cmd == "click") {
        if (!args(1, 1)) return usage("click PATH");
        engine::SceneObject* o = FindAny(engine_, w[1]);
        if (!o) return Fail(lineNo, line, "no object at " + w[1]);
        if (!o->activeInHierarchy()) return Fail(lineNo, line, w[1] + " is not active");
        engine::Ref<engine::SceneObject> target(o);
        int before = engine_.time().frameCount;
        bool reached = ui.Click(w[1]);
        const auto& last = engine::EventSystem::Of(engine_).lastClick();
        // A tap whose effect removed the object itself (a button that closes its screen) reached it.
        if (!reached && !target && last.accepted && last.frame > before && !last.target) reached = true;
        if (!reached) {
            return Fail(
                lineNo, line,
                "the tap did not reach " + w[1] +
                    (last.target ? " (it went to " + PathOf(last.target.get()) + ")" : " (nothing took it)"));
        }
    } else if (cmd == "tap") {
        float x = 0, y = 0;
        if (!args(2, 2) || !point(1, x, y)) return usage("tap X Y");
        if (!ui.ClickAt({x, y})) return Fail(lineNo, line, "nothing took the tap");
    } else if (cmd == "drag") {
        float dx = 0, dy = 0;
        std::optional<int> steps = w.size() == 5 ? Integer(w[4]) : std::optional<int>(5);
        if (!args(3, 4) || !point(2, dx, dy) || !steps || *steps < 1) return usage("drag PATH DX DY [STEPS]");
        if (!FindAny(engine_, w[1])) return Fail(lineNo, line, "no object at " + w[1]);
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
        engine::Input::Of(engine_).InjectPointerDown(0, {x, y});
        engine_.RunSeconds(std::max(*s, dt_), dt_);
        engine::Input::Of(engine_).InjectPointerUp(0, {x, y});
        engine_.RunFrames(1, dt_);
    } else if (cmd == "sing") {
        std::optional<double> level = args(1, 1) ? Number(w[1]) : std::nullopt;
        if (!level || *level < 0 || *level > 1) return usage("sing LEVEL");
        auto* mic = dynamic_cast<engine::device::SimulatedMicrophone*>(
            &engine_.System<engine::PlatformServices>().microphone());
        if (!mic) return Fail(lineNo, line, "the microphone is not the simulated one");
        mic->SetConstantLoudness(static_cast<float>(*level));
        engine_.RunFrames(1, dt_);
    } else if (cmd == "shake") {
        if (!args(0, 0)) return usage("shake");
        auto& in = engine::Input::Of(engine_);
        engine::Vector3 rest = in.acceleration();
        in.SetAcceleration({rest.x + 6.0f, rest.y, rest.z});
        engine_.RunFrames(1, dt_);
        in.SetAcceleration(rest);
        engine_.RunSeconds(1.0 / 3.0, dt_);
    } else if (cmd == "press" || cmd == "move") {
        float x = 0, y = 0;
        if (!args(2, 2) || !point(1, x, y)) return usage(cmd == "press" ? "press X Y" : "move X Y");
        if (cmd == "move" && !held_) return Fail(lineNo, line, "no pointer is pressed");
        if (cmd == "press" && held_) return Fail(lineNo, line, "the pointer is already pressed");
        auto& in = engine::Input::Of(engine_);
        if (cmd == "press")
            in.InjectPointerDown(0, {x, y});
        else
            in.InjectPointerMove(0, {x, y});
        held_ = true;
        heldX_ = x;
        heldY_ = y;
        engine_.RunFrames(1, dt_);
    } else if (cmd == "release") {
        if (!args(0, 0)) return usage("release");
        if (!held_) return Fail(lineNo, line, "no pointer is pressed");
        engine::Input::Of(engine_).InjectPointerUp(0, {heldX_, heldY_});
        held_ = false;
        engine_.RunFrames(1, dt_);
    } else if (cmd == "expect-text") {
        if (w.size() < 2) return usage("expect-text PATH TEXT");
        std::string want = RestAfter(line, 2);
        engine::SceneObject* o = FindAny(engine_, w[1]);
        std::string have;
        if (!o) return Fail(lineNo, line, "no object at " + w[1]);
        if (!LabelText(o, have)) return Fail(lineNo, line, w[1] + " has no label");
        if (have != want) return Fail(lineNo, line, "the label shows \"" + have + "\"");
        trace_("ok: " + w[1] + " shows \"" + have + "\"");
    } else if (cmd == "expect-active") {
        if (!args(1, 2) || (w.size() == 3 && w[2] != "yes" && w[2] != "no"))
            return usage("expect-active PATH [yes|no]");
        bool want = w.size() < 3 || w[2] == "yes";
        engine::SceneObject* o = FindAny(engine_, w[1]);
        bool active = o && o->activeInHierarchy();
        if (active != want)
            return Fail(lineNo, line,
                        !o ? "no object at " + w[1] : w[1] + (active ? " is active" : " is not active"));
        trace_("ok: " + w[1] + (active ? " is active" : " is not active"));
    } else if (cmd == "expect-key") {
        if (w.size() < 3) return usage("expect-key KEY VALUE");
        std::string want = RestAfter(line, 2);
        auto& prefs = engine_.prefs();
        if (!prefs.HasKey(w[1])) return Fail(lineNo, line, "the key " + w[1] + " is not saved");
        const std::string kNoText = "\x01";
        std::string have = prefs.GetString(w[1], kNoText);
        if (have == kNoText) {
            int i = prefs.GetInt(w[1], INT_MIN);
            if (i != INT_MIN || prefs.GetFloat(w[1], -1.0f) == -1.0f) {
                have = std::to_string(i);
            } else {
                std::ostringstream f;
                f << prefs.GetFloat(w[1]);
                have = f.str();
            }
        }
        bool same = have == want;
        if (!same) {
            auto a = Number(have), b = Number(want);
            same = a && b && std::fabs(*a - *b) < 1e-4;
        }
        if (!same) return Fail(lineNo, line, "the key " + w[1] + " holds " + have);
        trace_("ok: " + w[1] + " = " + have);
    } else if (cmd == "dump-ui") {
        if (!args(0, 0)) return usage("dump-ui");
        DumpUi();
    } else if (cmd == "dump-world") {
        float x = 0, y = 0;
        if (!args(2, 2) || !point(1, x, y)) return usage("dump-world X Y");
        DumpWorld(x, y);
    } else {
        return Fail(lineNo, line, "unknown command " + cmd);
    }
    return true;
}

void PlayScript::DumpUi() {
    std::function<void(const engine::SceneObject*, int)> walk = [&](const engine::SceneObject* o, int depth) {
        if (!o->IsAlive() || !o->activeInHierarchy()) return;
        trace_(std::string(static_cast<size_t>(depth) * 2, ' ') + Describe(o));
        for (auto& ch : o->children()) walk(ch.get(), depth + 1);
    };
    trace_("ui:");
    for (engine::Canvas* c : engine_.FindObjectsOfType<engine::Canvas>())
        if (c->isRootCanvas()) walk(c->gameObject(), 1);
}

void PlayScript::DumpWorld(float x, float y) {
    trace_("world at " + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) +
           ":");
    if (engine::SceneObject* top = engine::EventSystem::Of(engine_).ResolveWorldObject({x, y}))
        trace_("  pointer target: " + PathOf(top));
    engine::Camera* cam = engine::Camera::main(engine_);
    if (!cam) {
        trace_("  no main camera");
        return;
    }
    engine::Vector3 world = cam->ScreenToWorldPoint({x, y, -cam->transform()->position().z});
    for (engine::Collider2D* c :
         engine::Physics2D::Get().OverlapPointAll(world.xy(), engine::Physics2D::kAllLayers))
        trace_("  2D: " + PathOf(c->gameObject()));
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(cam->ScreenPointToRay({x, y, 0})))
        if (h.collider) trace_("  3D: " + PathOf(h.collider->gameObject()));
}

}  // namespace app
