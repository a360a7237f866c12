#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

// Runs a play script against a running game, one command a line, on the engine's fixed frame. Pointer
// commands go through the real input path: by object path through the event system (as the UI driver
// does), by screen point (pixels from the bottom-left) through the UI raycast and the world pointer
// resolvers. Checks that fail, unknown commands and bad arguments stop the run with the line and what was
// found. Commands:
//   wait SECONDS | frames N                      run the game
//   expect-scene NAME                            a scene of that name is loaded
//   load-minigame NUMBER|NAME                    open a minigame the way its hub tile does
//   home                                         back to the hub
//   click PATH                                   tap the object at the path (UI or world)
//   tap X Y                                      tap a screen point
//   drag PATH DX DY [STEPS]                      drag from the object's centre by (DX, DY)
//   drag-screen X1 Y1 X2 Y2 [STEPS]              drag between two screen points
//   hold X Y SECONDS                             press, keep the pointer down, release
//   shake                                        one jolt of the device, then a third of a second
//   press X Y | move X Y | release               a pointer held across commands
//   expect-text PATH TEXT                        the label's text is the rest of the line
//   expect-active PATH [yes|no]                  the object is (or is not) active in the scene
//   expect-key KEY VALUE                         the saved key holds the value
//   dump-ui                                      print the active UI tree
//   dump-world X Y                               print the world objects under a screen point
// Paths name objects from a scene root ("Canvas/UIGameWin/BtnHome"); a path or text with spaces goes in
// double quotes. Lines starting with '#' are comments.
class PlayScript {
public:
    using TraceFn = std::function<void(const std::string&)>;
    PlayScript(engine::Engine& engine, TraceFn trace, double frameSeconds = 1.0 / 60.0);

    // Answers false at the first failing line (after tracing why).
    bool Run(std::istream& in);
    bool RunLine(const std::string& line, int lineNo);

    // The command list, as --help prints it.
    static const char* CommandHelp();

    // Splits a line into words; double quotes keep spaces.
    static std::vector<std::string> Words(const std::string& line);
    // An object by path from a scene root, active or not (null when missing).
    static engine::SceneObject* FindAny(engine::Engine& engine, const std::string& path);
    // The one text a label object shows (UI text or world text); false when it has none.
    static bool LabelText(const engine::SceneObject* object, std::string& out);

private:
    bool Fail(int lineNo, const std::string& line, const std::string& why);
    bool OpenMinigame(int level, std::string& why);
    void DumpUi();
    void DumpWorld(float x, float y);

    engine::Engine& engine_;
    TraceFn trace_;
    double dt_;
    bool held_ = false;
    float heldX_ = 0, heldY_ = 0;
};

}  // namespace app
