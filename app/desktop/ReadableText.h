#pragma once

#include <cstddef>
#include <vector>

#include "app/desktop/UiDrawCommand.h"
#include "engine/core/Math.h"

namespace desktop {

// Keeps labels readable over placeholder art: a label whose colour has a contrast below 4.5 : 1 (the WCAG AA
// figure for text) against what is drawn behind it is drawn in black or white instead, whichever reads
// better. Labels that already read well keep their colour. A label on a picture, or over the game's world
// (whose colours the list does not know), keeps its colour and gets a black or white halo, whichever reads
// better against it (at least 4.5 : 1 for any colour).
class ReadableText {
public:
    static constexpr double kMinimumContrast = 4.5;

    // WCAG relative luminance of an opaque colour, and the contrast ratio of two opaque colours (1 to 21).
    static double Luminance(engine::Color c);
    static double Contrast(engine::Color a, engine::Color b);

    // The opaque colour behind the centre of command `index`: the commands before it that cover that
    // point, blended over `base` (what the world below shows).
    static engine::Color BackdropAt(const std::vector<UiDrawCommand>& commands, size_t index,
                                    engine::Color base);
    // Whether a label's glyphs (command `index`) run over a picture (above every opaque shape under it).
    static bool OnPicture(const std::vector<UiDrawCommand>& commands, size_t index);
    // Whether a label's glyphs run where no opaque shape of the list lies under them: over the game's world.
    static bool OnWorld(const std::vector<UiDrawCommand>& commands, size_t index);
    // What a label reads against: its halo when it has one, else its backdrop.
    static engine::Color BehindLabel(const std::vector<UiDrawCommand>& commands, size_t index,
                                     engine::Color base);
    // The colour a label of colour `text` over `backdrop` appears in (its alpha blended in).
    static engine::Color Blend(engine::Color text, engine::Color backdrop);

    // Recolours the text commands of a draw list that would not read against their backdrop.
    static void Apply(std::vector<UiDrawCommand>& commands, engine::Color base);
};

}  // namespace desktop
