#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Minigame::DogWoof {

// The dog woof play screen: the countdown words and the end word, the two dogs' flashes, the loudness
// meter, the win effect, the tutorial hint and the no-microphone warning.
class UIIngame : public UICanvas {
public:
    static constexpr float kPopIn = 0.5f;
    static constexpr float kWordWait = 1.0f;
    static constexpr float kLastWordWait = 0.8f;
    static constexpr float kPopOut = 0.3f;
    static constexpr float kFlashHalf = 0.035f;
    static constexpr float kPlayerFlashAlpha = 15.0f / 255.0f;
    static constexpr float kEnemyFlashAlpha = 80.0f / 255.0f;

    engine::Ref<engine::Text> txtReadyGo;
    std::vector<std::string> strDes = {"READY", "SET", "WOOF!"};
    engine::Ref<engine::Image> imagePlayer;
    engine::Ref<engine::Image> imageEnemy;
    engine::Ref<engine::Image> fillMicro;
    engine::Ref<engine::ParticleSystem> fxWin;
    engine::Ref<engine::Text> txtTut;
    engine::Ref<engine::Text> textWarning;

    // Each word with its sound and a pop-in, then the label shrinks and fades and play begins.
    engine::Routine StartReadyGo();
    void ReadyGo();
    void ShowEnd(const std::string& str, bool isWin);
    void ShowTut(bool shown);
    void ShowTextWarningNoMic(bool shown);
    void FillMic(float value);
    void ImageFadePlayer();
    void ImageFadeEnemy();
    void StopFx();

private:
    static void Flash(engine::Image* image, float peak);
    void SetLabelAlpha(float alpha);
};

}  // namespace Minigame::DogWoof
