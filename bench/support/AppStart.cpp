/*
 * Registers the scenes, then steps the loading scene for up to 600 frames, ten virtual seconds,
 * until it reports done. Sixty more frames follow, and the engine is returned even when the limit
 * runs out.
 */
#include "bench/support/AppStart.h"

#include "engine/core/Log.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace benchsupport {

std::unique_ptr<engine::Engine> StartApp() {
    engine::Log::SetEnabled(false);
    auto e = std::make_unique<engine::Engine>();
    Pelican::RegisterAllScenes(*e);
    e->scenes().LoadSceneAsync(Pelican::kLoadingScene, engine::LoadSceneMode::Single);
    for (int i = 0; i < 600; ++i) {
        e->Frame(kFrame);
        auto* loading = Pelican::LoadingStartManager::Instance();
        if (loading && loading->isOpenDoneLoading) break;
    }
    e->RunFrames(60, kFrame);
    return e;
}

}  // namespace benchsupport
