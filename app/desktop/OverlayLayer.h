#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace desktop {

class AdPlaceholder;
class ConfirmingStore;
class FrameRenderer;

// What the desktop front end draws over the game: the advertisement placeholder, the purchase
// confirmation, short messages (network switched, notifications) and a standing hint. While the ad or the
// question is up it takes every pointer, so the game underneath cannot be touched.
class OverlayLayer {
public:
    OverlayLayer(AdPlaceholder& ads, ConfirmingStore* store);

    bool capturesInput() const;
    // Whether anything of the layer is on screen (an ad, the purchase question or a message).
    bool showsAnything() const { return capturesInput() || !toastTexts_.empty() || !hint_.empty(); }
    // Pointer press and release in logical coordinates; a button acts when pressed and released on it.
    void PointerDown(engine::Vector2 p);
    void PointerUp(engine::Vector2 p);
    // Escape: cancels the purchase question, or closes an ad whose countdown has run out.
    void Back();

    void Toast(std::string text, double seconds = 2.5);
    void Update(double realDt);
    void Draw(FrameRenderer& renderer) const;
    const std::vector<std::string>& toasts() const { return toastTexts_; }
    // A line that stays on screen until it is changed or cleared (an empty text), above the banner band.
    void SetHint(std::string text) { hint_ = std::move(text); }
    const std::string& hint() const { return hint_; }
    static engine::Rect HintBand();

    // Buttons in logical coordinates (1080 x 1920 screen).
    static engine::Rect AdCloseButton();
    static engine::Rect AdLearnMoreButton();
    static engine::Rect BuyButton();
    static engine::Rect CancelButton();

private:
    enum class Button { None, AdClose, AdLearnMore, Buy, Cancel };
    Button HitTest(engine::Vector2 p) const;

    AdPlaceholder& ads_;
    ConfirmingStore* store_;
    Button pressed_ = Button::None;
    std::vector<std::string> toastTexts_;
    std::vector<double> toastLeft_;
    std::string hint_;
};

}  // namespace desktop
