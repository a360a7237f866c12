/*
 * Evaluates the expect-* lines of a script against the current engine state and the analytics log.
 * Evaluate splits the line into words, picks the branch by the first word and answers one Result,
 * whose text says what was found. A malformed line gets a kind of its own, so it can be told apart
 * from a check that did not hold. EndsWithTimeout only inspects the line's form and runs nothing.
 */
#include "app/headless/ScriptChecks.h"

#include "app/headless/AnalyticsLog.h"
#include "app/headless/SavedKeys.h"
#include "app/headless/ScenePath.h"
#include "app/headless/ScriptText.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

using Result = ScriptChecks::Result;
using Kind = Result::Kind;

Result Pass(std::string text) {
    return {Kind::Passed, std::move(text)};
}
Result Miss(std::string text) {
    return {Kind::Failed, std::move(text)};
}
Result Usage(const char* form) {
    return {Kind::BadUsage, std::string("usage: ") + form};
}

}  // namespace

bool ScriptChecks::IsCheck(const std::string& command) {
    // Keep this list in step with the branches of Evaluate: a command handled there but absent
    // here is not recognised as a check.
    for (const char* c :
         {"expect-scene", "expect-text", "expect-active", "expect-key", "expect-no-key", "expect-event"})
        if (command == c) return true;
    return false;
}

bool ScriptChecks::EndsWithTimeout(const std::string& line) {
    std::vector<std::string> w = ScriptText::Words(line);
    if (w.size() < 3 || !ScriptText::Number(w.back())) return false;
    // The free text may itself end in a number. In "expect-key coins 7" the 7 is the value, and in
    // "expect-text Canvas/Title Level 5" the 5 belongs to the text. Only a form like expect-key
    // coins "7" 5 ends in a time-out.
    if (w[0] == "expect-text" || w[0] == "expect-key")
        return w.size() >= 4 && ScriptText::LastWordFollowsQuote(line);
    return w.back().find('=') == std::string::npos;
}

Result ScriptChecks::Evaluate(engine::Engine& engine, AnalyticsLog& events, const std::string& line) {
    std::vector<std::string> w = ScriptText::Words(line);
    const std::string cmd = w.empty() ? "" : w[0];
    // Counts the arguments after the command. On an empty line this wraps round to a huge number,
    // but cmd is then empty and no branch below uses it.
    const size_t n = w.size() - 1;
    if (cmd == "expect-scene") {
        if (n != 1) return Usage("expect-scene NAME");
        if (engine.scenes().GetSceneByName(w[1])) return Pass("scene " + w[1] + " is loaded");
        std::string loaded;
        for (engine::Scene* s : engine.scenes().AllScenes())
            loaded += (loaded.empty() ? "" : ", ") + s->name();
        return Miss("scene " + w[1] + " is not loaded (loaded: " + loaded + ")");
    }
    if (cmd == "expect-text") {
        if (n < 1) return Usage("expect-text PATH TEXT");
        // Taken from the raw line and not from the words, so spacing inside the text survives.
        // With no text given, the wanted label is the empty one.
        std::string want = ScriptText::Unescape(ScriptText::RestAfter(line, 2));
        engine::SceneObject* o = ScenePath::Find(engine, w[1]);
        std::string have;
        if (!o) return Miss("no object at " + w[1]);
        if (!ScenePath::LabelText(o, have)) return Miss(w[1] + " has no label");
        // The comparison uses the real characters; only the message is escaped, so it shows the
        // label as a script would write it.
        if (have != want) return Miss("the label shows \"" + ScriptText::Escape(have) + "\"");
        return Pass(w[1] + " shows \"" + ScriptText::Escape(have) + "\"");
    }
    if (cmd == "expect-active") {
        if (n < 1 || n > 2 || (n == 2 && w[2] != "yes" && w[2] != "no"))
            return Usage("expect-active PATH [yes|no]");
        bool want = n < 2 || w[2] == "yes";
        engine::SceneObject* o = ScenePath::Find(engine, w[1]);
        bool active = o && o->activeInHierarchy();
        // A missing object counts as not active: "no" passes and "yes", the default, fails.
        if (!o)
            return want ? Miss("no object at " + w[1])
                        : Pass(w[1] + " is not active (no object at that path)");
        std::string state = w[1] + (active ? " is active" : " is not active");
        return active == want ? Pass(state) : Miss(state);
    }
    if (cmd == "expect-key") {
        if (n < 2) return Usage("expect-key KEY VALUE");
        std::string want = ScriptText::RestAfter(line, 2);
        std::optional<std::string> have = SavedKeys::ValueText(engine.prefs(), w[1]);
        if (!have) return Miss("the key " + w[1] + " is not saved");
        if (!SavedKeys::Matches(*have, want)) return Miss("the key " + w[1] + " holds " + *have);
        return Pass(w[1] + " = " + *have);
    }
    if (cmd == "expect-no-key") {
        if (n != 1) return Usage("expect-no-key KEY");
        std::optional<std::string> have = SavedKeys::ValueText(engine.prefs(), w[1]);
        if (have) return Miss("the key " + w[1] + " holds " + *have);
        return Pass("the key " + w[1] + " is not saved");
    }
    if (cmd == "expect-event") {
        if (n < 1) return Usage("expect-event NAME [FIELD=VALUE ...]");
        AnalyticsLog::Fields fields;
        for (size_t i = 2; i < w.size(); ++i) {
            // The first '=' splits the word, so "a=b=c" is field a with value "b=c". An empty
            // value is allowed, an empty name is not. A value with spaces needs the whole word in
            // quotes, as in "name=two words".
            size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) return Usage("expect-event NAME [FIELD=VALUE ...]");
            fields.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
        }
        // Find's text serves as the message whether or not the event was there.
        std::string found;
        if (events.Find(w[1], fields, found)) return Pass("event " + found);
        return Miss(found);
    }
    return {Kind::BadUsage, "unknown check " + cmd};
}

}  // namespace app
