/*
 * Replays a flow in forked children, killing child k at its k-th observed store write, so that the
 * parent can check what each kill leaves on disk. A round runs closeGame in the parent, start and
 * act in the child, then check in the parent. The first child to finish unkilled ends the loop.
 */
#include "tests/support/KillAtEveryWrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "engine/storage/PreferenceStore.h"

namespace testsupport {

void ResetDataFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
}

int KillAtEveryWrite(const KillTrial& trial, int maxWrites) {
    for (int k = 1; k <= maxWrites; ++k) {
        if (trial.closeGame) trial.closeGame();
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return -1;
        }
        if (child == 0) {
            // Ends a child that hangs; the parent then reports a failure instead of waiting for
            // ever.
            alarm(120);
            if (trial.start) trial.start();
            engine::Engine* e = engine::Engine::Current();
            if (!e) _exit(2);
            int seen = 0;
            e->prefs().SetWriteObserver([&seen, k](const std::string&) {
                if (++seen == k) raise(SIGKILL);
            });
            bool played = trial.act ? trial.act() : true;
            e->prefs().SetWriteObserver({});
            engine::sdk::JsonLinesFile::FlushAll();
            // Skips static destructors and exit handlers inherited from the parent's test run.
            _exit(played ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ADD_FAILURE() << "the child could not play the flow (kill after write " << k << ", status "
                          << status << ")";
            return -1;
        }
        {
            SCOPED_TRACE("killed after write " + std::to_string(killed ? k : 0));
            if (trial.check) trial.check(killed ? k : 0);
        }
        // If child 4 is the first to survive, the flow made 3 writes.
        if (!killed) return k - 1;
    }
    ADD_FAILURE() << "the flow made more than " << maxWrites << " writes";
    return -1;
}

}  // namespace testsupport
