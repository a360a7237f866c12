#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/task_collection/SoundManager.h"

namespace engine {
class ChangeCounter;
class PaintableTexture;
}  // namespace engine

namespace Minigame::Moravinth {

// The loop sound of a painted canvas: it fades in while strokes come and out when they stop, and falls
// silent for good once the canvas is 95 % painted.
class PaperPaintSound : public engine::Component {
public:
    bool includePreview = false;
    float endTimeout = 0.15f;
    float fadeSpeed = 5.0f;
    engine::Ref<engine::PaintableTexture> paintableTexture;
    engine::Ref<engine::ChangeCounter> changeCounter;
    bool playSound = true;
    MoravinthSoundType loopSound = MoravinthSoundType::LauBuiBan;

    bool isDrawing() const { return isDrawing_; }
    bool isFinished() const { return isFinished_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // The texture was modified (preview: only the brush was shown).
    void OnModified(bool preview);

private:
    void ForceStop();
    engine::Routine FreshReadLater();
    bool isDrawing_ = false;
    double lastPaintTime_ = -1000.0;
    int lastTotal_ = 0;
    bool isFinished_ = false;
    engine::Event<bool>::Token token_ = 0;
    engine::PaintableTexture* listened_ = nullptr;
};

}  // namespace Minigame::Moravinth
