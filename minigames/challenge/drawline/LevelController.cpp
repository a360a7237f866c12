/*
 * Runs one level of the circle length game as a state machine driven from Update. In LOBBY the
 * finger bobs as a hint, in SCALE_BAR it follows the pointer and sets the bar's height, and on
 * release the result is computed once from that height. FILL_BALL then plays the pour from the
 * stored values while the bar shrinks, and DrawDone closes the level and reports through
 * ActDrawDone. Init has to run after the outline images are assigned, because the target length
 * comes from them. OutlineDots shows the fill amounts as lit dots.
 */
#include "minigames/challenge/drawline/LevelController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/drawline/LevelManagerDraw.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::DrawLine {

namespace {
constexpr float kTwoPi = 6.28318531f;
}

// Half the width is the radius, so a 300 wide image gives 150 * 6.283, about 942.5. A missing
// image counts as length 0.
float LevelController::CalculateCircumference(const engine::Image* image) {
    if (!image) return 0;
    return image->rectTransform()->rect().width * 0.5f * kTwoPi;
}

// This is the live height, which shrinks during the pour and is 0 at the end. It can be negative
// while the finger is below the base.
float LevelController::GetHeightBar() const {
    return bar ? bar->rectTransform()->sizeDelta().y : 0;
}

std::string LevelController::FormatPercent(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(value));
    return text;
}

void LevelController::InitUI() {
    if (txtPercent) txtPercent->setText("0%");
}

// Sets the target and clears the fills, but leaves gameState alone, so it does not restart a
// finished level by itself.
void LevelController::Init() {
    isWin = false;
    hintClock_ = 0;
    perimeterLine1 = CalculateCircumference(imgLine1.get());
    perimeterLine2 = CalculateCircumference(imgLine2.get());
    totalHeightTarget = perimeterLine1 + perimeterLine2;
    InitUI();
    if (shape == Shape::OneCircle) {
        totalHeightTarget = perimeterLine1;
        perimeterLine2 = 0;
    } else if (shape == Shape::HalfCircle) {
        // The width describes a full circle, so the length is halved: a diameter of 560 gives 1759
        // and a target of about 880.
        totalHeightTarget = perimeterLine1 = perimeterLine1 * 0.5f;
        perimeterLine2 = 0;
    }
    if (imgLine1) imgLine1->setFillAmount(0);
    if (imgLine2) imgLine2->setFillAmount(0);
    InitUI();
    SetBarHeight();
}

void LevelController::SetBarHeight() {
    if (!bar || !transFinger || !transParentBar) return;
    engine::RectTransform* rect = bar->rectTransform();
    float height = transFinger->anchoredPosition().y - transParentBar->anchoredPosition().y;
    rect->setSizeDelta({rect->sizeDelta().x, height});
}

// Has to run while the bar still has its full height. For a target of 942.5 the winning heights
// run from about 933 to 961: 950 gives 100.8% and wins, 970 gives 102.9% and loses.
void LevelController::MathfResult() {
    // A bar of no height pours nothing: a result of 0 rather than a division by zero.
    percent = totalHeightTarget > 0 ? GetHeightBar() / totalHeightTarget * 100.0f : 0.0f;
    if (GetHeightBar() <= 0) percent = 0;
    isWin = IsWinPercent(percent);
}

// The steps' seconds add up to the smaller of h and the target, divided by the speed, so a bar
// that is too long fills the outline and goes on draining after it.
std::vector<LevelController::Step> LevelController::PourSteps(float h) const {
    std::vector<Step> steps;
    float sp = speedFillBall > 0 ? speedFillBall : 1.0f;
    float T = totalHeightTarget, L1 = perimeterLine1, L2 = perimeterLine2;
    if (h <= 0) return steps;
    switch (shape) {
        case Shape::OneCircle:
            if (h > T)
                steps.push_back({imgLine1, 1.0f, T / sp});
            else
                steps.push_back({imgLine1, h / T, h / sp});
            break;
        case Shape::HalfCircle:
            if (h > T)
                steps.push_back({imgLine1, 0.5f, T / sp});
            else
                steps.push_back({imgLine1, 0.5f * h / T, h / sp});
            break;
        case Shape::TwoCircles: {
            // Two circles are poured as three quarters of the first, then all of the second, then
            // the last quarter of the first. With diameters 240 and 200, a is 565.5, and a height
            // of 900 fills the second to 334.5 / 628.3 = 0.53.
            float a = 0.75f * L1;
            if (h > T) {
                steps.push_back({imgLine1, 0.75f, a / sp});
                steps.push_back({imgLine2, 1.0f, L2 / sp});
                steps.push_back({imgLine1, 1.0f, (L1 - a) / sp});
            } else if (h > a && L2 > 0 && (h - a) / L2 < 1) {
                steps.push_back({imgLine1, 0.75f, a / sp});
                steps.push_back({imgLine2, (h - a) / L2, (h - a) / sp});
            } else if (h > a) {
                steps.push_back({imgLine1, 0.75f, a / sp});
                steps.push_back({imgLine2, 1.0f, L2 / sp});
                // The first circle's share is all of h except the second circle. For h = 1300 in
                // the same example that is 671.7 / 754 = 0.89, continuing from 0.75.
                steps.push_back({imgLine1, (h - L2) / L1, (h - a - L2) / sp});
            } else {
                // Within the first three quarters the pour runs along the first circle only.
                steps.push_back({imgLine1, 0.75f * h / a, h / sp});
            }
            break;
        }
    }
    return steps;
}

void LevelController::MathfFillBall() {
    float h = GetHeightBar();
    MathfResult();
    time = 0;
    startBarHeight_ = h;
    // At 600 units a second, a bar of 950 drains in about 1.58 s. A height of zero or less gives 0
    // seconds and goes directly to DrawDone, so RunPour never divides by it.
    drainSeconds_ = speedFillBall > 0 && h > 0 ? h / speedFillBall : 0;
    drainElapsed_ = 0;
    steps_ = PourSteps(h);
    step_ = 0;
    stepElapsed_ = 0;
    stepFrom_ = !steps_.empty() && steps_[0].image ? steps_[0].image->fillAmount() : 0;
    if (drainSeconds_ <= 0) DrawDone();
}

void LevelController::DrawDone() {
    // Makes sure the callback runs once per level. The state is changed before ActDrawDone is
    // called, so a nested call also stops here.
    if (gameState == GameState::END_GAME) return;
    if (bar) {
        bar->setFillAmount(0);
        bar->rectTransform()->setSizeDelta({bar->rectTransform()->sizeDelta().x, 0});
    }
    time = percent;
    if (txtPercent) txtPercent->setText(FormatPercent(percent));
    gameState = GameState::END_GAME;
    if (ActDrawDone) ActDrawDone();
}

void LevelController::RunPour(float dt) {
    drainElapsed_ += dt;
    if (bar) {
        bar->setFillAmount(1.0f - drainElapsed_ / drainSeconds_);
        // The bar is drawn whole, so its rectangle shrinks with the fill.
        engine::RectTransform* rect = bar->rectTransform();
        // Scaled from the height saved at release. Using the current height would apply the
        // shrinkage again on every frame.
        rect->setSizeDelta({rect->sizeDelta().x, startBarHeight_ * bar->fillAmount()});
    }
    time += percent / drainSeconds_ * dt;
    if (time > percent) time = percent;
    if (txtPercent) txtPercent->setText(FormatPercent(time));
    // Time left over when a step ends flows into the next one: with 0.04 s to go and a frame of
    // 0.1 s, the next step gets 0.06 s.
    float left = dt;
    while (step_ < steps_.size() && left > 0) {
        Step& s = steps_[step_];
        float need = s.seconds - stepElapsed_;
        float used = left < need ? left : need;
        stepElapsed_ += used;
        left -= used;
        float k = s.seconds > 0 ? stepElapsed_ / s.seconds : 1.0f;
        if (s.image) s.image->setFillAmount(stepFrom_ + (s.to - stepFrom_) * (k > 1 ? 1 : k));
        if (stepElapsed_ >= s.seconds) {
            ++step_;
            stepElapsed_ = 0;
            // Read again for each step because the first circle can appear twice, and its second
            // turn must go on from 0.75.
            if (step_ < steps_.size() && steps_[step_].image) stepFrom_ = steps_[step_].image->fillAmount();
            if (used <= 0 && need <= 0) continue;
        }
    }
    // The drain clock ends the pour, not the list of steps, which may finish earlier.
    if (drainElapsed_ >= drainSeconds_) DrawDone();
}

void LevelController::Update() {
    engine::Input* input = engine::Input::Current();
    float dt = engine().time().deltaTime;
    LevelManagerDraw* manager = LevelManagerDraw::Ins.get();
    bool playing = manager && manager->game && !manager->game->IsEnded();
    switch (gameState) {
        case GameState::LOBBY:
            if (playing && manager->game->PressedInGame()) {
                isDrag = true;
                gameState = GameState::SCALE_BAR;
            } else if (transFinger && transParentBar) {
                hintClock_ += dt;
                // Swings from 0 to 1 and back in 1.6 s, starting at 0, so the finger moves between
                // 200 and 900 above the base.
                float k = 0.5f - 0.5f * std::cos(hintClock_ / kHintPeriod * kTwoPi);
                float y = transParentBar->anchoredPosition().y + hintLow + (hintHigh - hintLow) * k;
                transFinger->setAnchoredPosition({transFinger->anchoredPosition().x, y});
            }
            SetBarHeight();
            break;
        case GameState::SCALE_BAR:
            if (!input || !input->GetMouseButton(0)) {
                // Set before MathfFillBall, which may already switch to END_GAME for an empty bar.
                // Setting it afterwards would undo that.
                gameState = GameState::FILL_BALL;
                isDrag = false;
                if (transFinger) transFinger->gameObject()->SetActive(false);
                if (manager) manager->StopCountdown();
                MathfFillBall();
                break;
            }
            if (transFinger) {
                engine::Vector2 local;
                auto* parent = transFinger->parentRectTransform();
                engine::Vector3 mouse = input->mousePosition();
                // Only y is used, so the finger keeps its column beside the bar. If the conversion
                // fails, it stays where it was.
                if (parent && engine::RectTransform::ScreenPointToLocalPointInRectangle(
                                  parent, {mouse.x, mouse.y}, nullptr, local))
                    transFinger->setAnchoredPosition({transFinger->anchoredPosition().x, local.y});
            }
            SetBarHeight();
            break;
        case GameState::FILL_BALL:
            RunPour(dt);
            break;
        case GameState::END_GAME:
            break;
    }
}

void OutlineDots::LateUpdate() {
    if (!line) return;
    size_t n = dots.size();
    // The small addition keeps rounding from losing a dot: 0.5 of 48 dots that comes out as
    // 23.9999 still lights 24.
    auto shown = static_cast<size_t>(std::floor(line->fillAmount() * static_cast<float>(n) + 0.001f));
    for (size_t i = 0; i < n; ++i)
        if (dots[i]) dots[i]->color = i < shown ? lit : dim;
}

}  // namespace Challenge::DrawLine
