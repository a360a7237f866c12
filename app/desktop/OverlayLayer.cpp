/*
 * Draws the ad screen, the purchase dialog, the hint and the toasts, and turns presses on the
 * first two into calls on ads_ and store_. Positions are on a fixed 1080 by 1920 screen with the
 * origin bottom-left, and the same button rectangles serve Draw and HitTest, so what is seen and
 * what reacts stay together. When ad and dialog are up at once, the dialog comes first in HitTest
 * and Back and is drawn on top. A null store_ simply means no dialog.
 */
#include "app/desktop/OverlayLayer.h"

#include <cmath>

#include "app/desktop/AdPlaceholder.h"
#include "app/desktop/ConfirmingStore.h"
#include "app/desktop/FrameRenderer.h"

namespace desktop {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;
using engine::Vector2;

namespace {
constexpr float kW = 1080.0f;
constexpr float kH = 1920.0f;
}  // namespace

OverlayLayer::OverlayLayer(AdPlaceholder& ads, ConfirmingStore* store) : ads_(ads), store_(store) {}

Rect OverlayLayer::AdCloseButton() {
    return {kW - 200.0f, kH - 200.0f, 150.0f, 150.0f};
}
Rect OverlayLayer::AdLearnMoreButton() {
    return {240.0f, 420.0f, 600.0f, 150.0f};
}
Rect OverlayLayer::BuyButton() {
    // Mirrors the Cancel button about the middle of the screen: Cancel spans 160 to 500 and Buy
    // 580 to 920, which leaves 160 on either side.
    return {580.0f, 720.0f, 340.0f, 150.0f};
}
Rect OverlayLayer::CancelButton() {
    return {160.0f, 720.0f, 340.0f, 150.0f};
}

Rect OverlayLayer::HintBand() {
    return {90.0f, 180.0f, 900.0f, 80.0f};
}

bool OverlayLayer::capturesInput() const {
    return ads_.active() || (store_ && store_->pending());
}

OverlayLayer::Button OverlayLayer::HitTest(Vector2 p) const {
    if (store_ && store_->pending()) {
        if (BuyButton().Contains(p)) return Button::Buy;
        if (CancelButton().Contains(p)) return Button::Cancel;
        // A miss ends here rather than falling through, so the buttons of an ad under the dialog
        // cannot be hit.
        return Button::None;
    }
    if (ads_.active()) {
        if (ads_.closeable() && AdCloseButton().Contains(p)) return Button::AdClose;
        if (AdLearnMoreButton().Contains(p)) return Button::AdLearnMore;
    }
    return Button::None;
}

void OverlayLayer::PointerDown(Vector2 p) {
    pressed_ = HitTest(p);
}

// A button acts only when press and release both land on it; sliding off cancels. As HitTest is
// asked at both moments, a press on the close button while the ad still counts down is stored as
// None, and releasing after the countdown does not close the ad.
void OverlayLayer::PointerUp(Vector2 p) {
    Button b = HitTest(p);
    Button pressed = pressed_;
    pressed_ = Button::None;
    if (b == Button::None || b != pressed) return;
    switch (b) {
        case Button::AdClose:
            ads_.Close();
            break;
        case Button::AdLearnMore:
            ads_.Click();
            break;
        case Button::Buy:
            // HitTest answers Buy or Cancel only with store_ set and a purchase pending, so store_
            // is not null here.
            store_->Confirm();
            break;
        case Button::Cancel:
            store_->Cancel();
            break;
        case Button::None:
            break;
    }
}

void OverlayLayer::Back() {
    if (store_ && store_->pending()) {
        store_->Cancel();
        return;
    }
    // While the ad cannot be closed yet, back does nothing.
    if (ads_.closeable()) ads_.Close();
}

void OverlayLayer::Toast(std::string text, double seconds) {
    toastTexts_.push_back(std::move(text));
    toastLeft_.push_back(seconds);
    // At most four toasts stay: a fifth drops the oldest. Text and time share an index, so both
    // lists must change together.
    if (toastTexts_.size() > 4) {
        toastTexts_.erase(toastTexts_.begin());
        toastLeft_.erase(toastLeft_.begin());
    }
}

void OverlayLayer::Update(double realDt) {
    // The index moves on only when nothing is removed, since erasing shifts the next toast into
    // the same place. With 0.5 and 2.0 left and a step of 1.0, the first goes and the second is
    // then met at index 0 and drops to 1.0.
    for (size_t i = 0; i < toastLeft_.size();) {
        toastLeft_[i] -= realDt;
        if (toastLeft_[i] <= 0.0) {
            toastLeft_.erase(toastLeft_.begin() + static_cast<long>(i));
            toastTexts_.erase(toastTexts_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void OverlayLayer::Draw(FrameRenderer& r) const {
    const Rect full(0, 0, kW, kH);
    if (ads_.active()) {
        r.FillRect(full, Color(0.08f, 0.08f, 0.1f, 1.0f));
        r.FillRect(Rect(90, 700, 900, 700), Color(0.95f, 0.75f, 0.2f, 1.0f));
        r.DrawText({"ADVERTISEMENT"}, Rect(90, 1200, 900, 160), 80, TextAnchor::MiddleCenter, Color::black(),
                   true);
        r.DrawText({ads_.title(), ads_.detail()}, Rect(90, 800, 900, 300), 50, TextAnchor::MiddleCenter,
                   Color(0.15f, 0.15f, 0.15f, 1.0f));
        r.FillRect(AdLearnMoreButton(), Color(0.2f, 0.55f, 0.95f, 1.0f));
        r.DrawText({"Learn more"}, AdLearnMoreButton(), 56, TextAnchor::MiddleCenter, Color::white(), true);
        Rect close = AdCloseButton();
        if (ads_.closeable()) {
            r.FillEllipse({Vector2{close.xMin(), close.yMin()}, Vector2{close.xMin(), close.yMax()},
                           Vector2{close.xMax(), close.yMax()}, Vector2{close.xMax(), close.yMin()}},
                          Color(0.9f, 0.9f, 0.9f, 1.0f));
            r.DrawText({"X"}, close, 80, TextAnchor::MiddleCenter, Color::black(), true);
        } else {
            // Rounded up, so 2.1 seconds left shows 3 and 0.2 still shows 1.
            int left = static_cast<int>(std::ceil(ads_.secondsLeft()));
            r.DrawText({std::to_string(left)}, close, 80, TextAnchor::MiddleCenter, Color::white(), true);
            r.DrawText({"Close in " + std::to_string(left) + " s"}, Rect(0, 1500, kW, 100), 48,
                       TextAnchor::MiddleCenter, Color(0.8f, 0.8f, 0.8f, 1.0f));
        }
    }
    if (store_ && store_->pending()) {
        const auto& req = *store_->pending();
        r.FillRect(full, Color(0, 0, 0, 0.6f));
        r.FillRect(Rect(100, 650, 880, 700), Color(0.97f, 0.97f, 0.97f, 1.0f));
        r.DrawText({"Confirm purchase"}, Rect(100, 1180, 880, 140), 64, TextAnchor::MiddleCenter,
                   Color::black(), true);
        r.DrawText({req.title, req.price.empty() ? req.productId : req.price}, Rect(100, 920, 880, 240), 52,
                   TextAnchor::MiddleCenter, Color(0.2f, 0.2f, 0.2f, 1.0f));
        r.FillRect(CancelButton(), Color(0.75f, 0.75f, 0.78f, 1.0f));
        r.DrawText({"Cancel"}, CancelButton(), 54, TextAnchor::MiddleCenter, Color::black(), true);
        r.FillRect(BuyButton(), Color(0.2f, 0.7f, 0.3f, 1.0f));
        r.DrawText({"Buy"}, BuyButton(), 54, TextAnchor::MiddleCenter, Color::white(), true);
    }
    // Toasts start at 140, or above the hint at 180 + 80 + 20 = 280, and stack upwards with the
    // oldest lowest. Each is 90 high and the step is 110, which leaves a gap of 20.
    float y = 140.0f;
    if (!hint_.empty()) {
        r.FillRect(HintBand(), Color(0.1f, 0.1f, 0.1f, 0.85f));
        r.DrawText({hint_}, HintBand(), 36, TextAnchor::MiddleCenter, Color::white());
        y = HintBand().yMax() + 20.0f;
    }
    for (const std::string& text : toastTexts_) {
        r.FillRect(Rect(90, y, 900, 90), Color(0.1f, 0.1f, 0.1f, 0.85f));
        r.DrawText({text}, Rect(90, y, 900, 90), 40, TextAnchor::MiddleCenter, Color::white());
        y += 110.0f;
    }
}

}  // namespace desktop
