#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class typeWriterUI;

namespace Pelican {

// The make-up minigame's tutorial box: shows one of its texts and types it out.
class UITut : public engine::Component {
public:
    static constexpr const char* kScarText = "MOVE HAND TO SUTURE!";

    engine::Ref<typeWriterUI> textTut;
    std::vector<std::string> writerTut;

    // Shows the box with entry numTut (an unknown entry is logged and shows an empty box).
    void Init(int numTut);
    void InitScar();
    void Close();

private:
    void Write(const std::string& text);
};

}  // namespace Pelican
