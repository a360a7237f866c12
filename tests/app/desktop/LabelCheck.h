#pragma once

#include <string>
#include <vector>

#include "app/desktop/UiDrawCommand.h"

namespace desktop {
class DesktopApp;
}

namespace testsupport {

// What a player reads on the desktop front end's picture, label by label: whether it reads against what is
// really drawn behind it (the world included), and whether a banner or another control hides part of it.
class LabelCheck {
public:
    // The rectangle (logical pixels) that a label's glyphs take inside its own rectangle.
    static engine::Rect GlyphBox(const desktop::UiDrawCommand& text);

    // Labels whose colour has less than the readable contrast against the picture behind them (the picture
    // drawn once without any label). Each finding names the label, its first line and the contrast.
    static std::vector<std::string> Unreadable(desktop::DesktopApp& app);
    // Labels that a banner placeholder covers, even in part.
    static std::vector<std::string> UnderBanners(desktop::DesktopApp& app);
    // Labels that an opaque control drawn after them covers in part (a label hidden whole behind a popup is
    // not a finding: the popup is on top of that screen).
    static std::vector<std::string> PartlyCovered(desktop::DesktopApp& app);

    static std::string Describe(const desktop::UiDrawCommand& text);
};

}  // namespace testsupport
