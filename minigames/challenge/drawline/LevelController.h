#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Challenge::DrawLine {

enum class GameState { LOBBY = 0, SCALE_BAR = 1, FILL_BALL = 2, END_GAME = 3 };

// One circle level: the player drags the bar to the length of the outline and lets go; the bar drains into
// the outline while the percentage counts up to the result.
class LevelController : public engine::Component {
public:
    enum class Shape { TwoCircles, OneCircle, HalfCircle };
    static constexpr float kWinLow = 99.0f;
    static constexpr float kWinHigh = 102.0f;
    static constexpr float kHintPeriod = 1.6f;  // one up-and-down of the finger hint, seconds

    Shape shape = Shape::OneCircle;
    engine::Ref<engine::Image> imgLine1;
    engine::Ref<engine::Image> imgLine2;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::RectTransform> transParentBar;
    engine::Ref<engine::RectTransform> transFinger;
    engine::Ref<engine::Text> txtPercent;
    float speedFillBall = 600.0f;
    float hintLow = 200.0f;  // the hint's lowest and highest finger y above the bar base
    float hintHigh = 900.0f;
    GameState gameState = GameState::LOBBY;
    float totalHeightTarget = 0;
    float perimeterLine1 = 0;
    float perimeterLine2 = 0;
    bool isDrag = false;
    bool isWin = false;
    float percent = 0;
    float time = 0;
    std::function<void()> ActDrawDone;

    void Init();
    void Update() override;

    static float CalculateCircumference(const engine::Image* image);
    float GetHeightBar() const;
    bool IsBarTooLong() const { return GetHeightBar() > totalHeightTarget; }
    void MathfResult();
    static bool IsWinPercent(float percent) { return percent >= kWinLow && percent <= kWinHigh; }
    static std::string FormatPercent(float percent);

    // One outline tween of the pour: the image's fill runs from where it stands to `to` in `seconds`.
    struct Step {
        engine::Ref<engine::Image> image;
        float to = 0;
        float seconds = 0;
    };
    // The outline tweens of a pour of bar height h, in order.
    std::vector<Step> PourSteps(float h) const;

private:
    void InitUI();
    void SetBarHeight();
    void MathfFillBall();
    void DrawDone();
    void RunPour(float dt);
    float hintClock_ = 0;
    float drainSeconds_ = 0;
    float drainElapsed_ = 0;
    float startBarHeight_ = 0;
    std::vector<Step> steps_;
    size_t step_ = 0;
    float stepFrom_ = 0;
    float stepElapsed_ = 0;
};

// Draws an outline's fill amount as a ring of dots: the first share of them lit.
class OutlineDots : public engine::Component {
public:
    engine::Ref<engine::Image> line;
    std::vector<engine::Ref<engine::Image>> dots;
    engine::Color lit{1.0f, 0.55f, 0.1f, 1};
    engine::Color dim{1.0f, 1.0f, 1.0f, 0.9f};
    void LateUpdate() override;
};

}  // namespace Challenge::DrawLine
