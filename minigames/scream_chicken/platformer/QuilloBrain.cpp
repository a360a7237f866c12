/*
 * Keeps one shared QuilloBrain reachable across scene loads, and cycles title pictures and text
 * lines on timers. Awake registers the brain and OnDestroy clears it again.
 */
#include "minigames/scream_chicken/platformer/QuilloBrain.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Quillo::Minigame::HoriEndless {
namespace {
QuilloBrain* g_quilloBrain = nullptr;
}

QuilloBrain* QuilloBrain::Instance() {
    return g_quilloBrain;
}

QuilloBrain* QuilloBrain::Ensure(engine::Engine& engine) {
    if (g_quilloBrain) return g_quilloBrain;
    engine::SceneObject* holder = engine.CreateObject("QuilloBrain");
    engine.DontDestroyOnLoad(holder);
    return holder->AddComponent<QuilloBrain>();
}

void QuilloBrain::Awake() {
    g_quilloBrain = this;
}

void QuilloBrain::OnDestroy() {
    // The check keeps a brain that is no longer the registered one from clearing its successor.
    if (g_quilloBrain == this) g_quilloBrain = nullptr;
}

void TitleSwapImage::Start() {
    if (_images.empty()) return;
    // The Ref is a parameter, not a capture, because the lambda object is gone after this
    // statement while the coroutine lives on with its own copy of the parameters.
    StartCoroutine([](engine::Ref<TitleSwapImage> self) -> engine::Routine {
        size_t index = 0;
        while (self) {
            if (self->_spriteRenderer)
                self->_spriteRenderer->sprite = engine::SpriteLibrary::Load(self->_images[index]);
            // Wraps around: three images give 0, 1, 2, 0.
            index = (index + 1) % self->_images.size();
            co_await Pelican::Yielders::Get(1.2f);
        }
    }(this));
}

void StringLoopDisplayer::Start() {
    Show();
}

void StringLoopDisplayer::Show() {
    if (!txtDisplay) return;
    txtDisplay->setText(arrString.empty() ? std::string()
                                          : arrString[static_cast<size_t>(currentIndex) % arrString.size()]);
}

void StringLoopDisplayer::Update() {
    if (arrString.empty()) return;
    currentTimer += engine().time().deltaTime;
    if (currentTimer < 1.0f) return;
    currentIndex = (currentIndex + 1) % static_cast<int>(arrString.size());
    // Starts again from zero and drops the overshoot, so a line stays for at least one second.
    currentTimer = 0.0f;
    Show();
}

}  // namespace Quillo::Minigame::HoriEndless
