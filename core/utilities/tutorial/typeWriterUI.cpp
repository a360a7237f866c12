/*
 * Types a text into a label one UTF-8 character at a time from a coroutine. ChangeText stops the
 * running routine and starts a new one. The routine appends each character with the cursor string
 * behind it, and CutCursor takes that cursor off again before the next character and at the end.
 */
#include "core/utilities/tutorial/typeWriterUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace {
// Byte length of the UTF-8 character that starts at i (a stray byte counts as one).
size_t CharLength(const std::string& s, size_t i) {
    // The top bits of the first byte give the length: 0xC3 begins with 110, so it starts a
    // two-byte character.
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    // A character cut short by the end of the text yields just the bytes that are left.
    if (i + n > s.size()) return s.size() - i;
    // Following bytes must have the form 10xxxxxx; otherwise the first byte counts alone.
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
}  // namespace

void typeWriterUI::ChangeText(std::string writerNew) {
    writer = std::move(writerNew);
    if (routine_) StopCoroutine(routine_);
    if (engine::Text* label = _text.get()) label->setText("");
    if (!isActiveAndEnabled()) {
        // A hidden label cannot run its routine: it shows the whole text at once.
        if (engine::Text* label = _text.get()) label->setText(writer);
        return;
    }
    routine_ = StartCoroutine(TypeWriterTMP(writer));
}

void typeWriterUI::CutCursor() {
    engine::Text* label = _text.get();
    if (!label || leadingChar.empty()) return;
    const std::string& shown = label->text();
    if (shown.size() >= leadingChar.size() &&
        shown.compare(shown.size() - leadingChar.size(), leadingChar.size(), leadingChar) == 0)
        label->setText(shown.substr(0, shown.size() - leadingChar.size()));
}

// The text is taken by value, so the coroutine keeps its own copy across the waits.
engine::Routine typeWriterUI::TypeWriterTMP(std::string text) {
    typing_ = true;
    if (engine::Text* label = _text.get())
        label->setText(leadingCharBeforeDelay ? leadingChar : std::string());
    if (delayBeforeStart > 0.0f) {
        engine::WaitSeconds wait(delayBeforeStart);
        co_await wait;
    }
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
        if (engine::Text* label = _text.get()) {
            // The label itself holds the progress: with the cursor "_", "A_" is cut to "A" and
            // then becomes "AB_".
            if (!label->text().empty()) CutCursor();
            label->setText(label->text() + text.substr(i, n) + leadingChar);
        }
        i += n;
        // Without a time between characters the loop does not wait, and the whole text appears in
        // one go.
        if (timeBtwChars > 0.0f) {
            engine::WaitSeconds wait(timeBtwChars);
            co_await wait;
        }
    }
    CutCursor();
    typing_ = false;
}
