/*
 * Activates the tutorial box and hands a text to its typewriter label. Init picks the text by
 * index and InitScar uses a fixed one, both through Write; Close hides the box.
 */
#include "core/utilities/tutorial/UITut.h"

#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Pelican {

void UITut::Write(const std::string& text) {
    // ChangeText types only on an active label, so the box is activated before it gets the text.
    gameObject()->SetActive(true);
    if (textTut) textTut->ChangeText(text);
}

void UITut::Init(int numTut) {
    if (numTut < 0 || numTut >= static_cast<int>(writerTut.size())) {
        engine::Log::Warning("The tutorial has no text " + std::to_string(numTut) + ".");
        Write("");
        return;
    }
    Write(writerTut[static_cast<size_t>(numTut)]);
}

void UITut::InitScar() {
    Write(kScarText);
}

void UITut::Close() {
    gameObject()->SetActive(false);
}

}  // namespace Pelican
