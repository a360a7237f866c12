#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// A label that types its text one character at a time, with an optional cursor after the last one.
class typeWriterUI : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    std::string writer;
    float delayBeforeStart = 0.0f;
    float timeBtwChars = 0.1f;
    std::string leadingChar;
    bool leadingCharBeforeDelay = false;

    // Types a new text from the start (a typing still running stops).
    void ChangeText(std::string writerNew);
    bool isTyping() const { return typing_; }

private:
    engine::Routine TypeWriterTMP(std::string text);
    void CutCursor();
    engine::RoutineHandle routine_;
    bool typing_ = false;
};
