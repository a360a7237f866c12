#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

class typeWriterUI;
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The customer's opening conversation: three typed lines, one per tap; the last tap starts step 1.
class UIConversation : public UICanvas {
public:
    std::array<engine::Ref<typeWriterUI>, 3> TypeWriterUI;
    engine::Ref<engine::Text> textName;
    int numWriter = 0;
    engine::Ref<engine::Button> btnFakeNext;
    bool isNextLevel = false;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void Init();
    void OnClickNextWriter();
    void TurnOnWriter(int n);

    // The greeting of line 0 at a local hour: "Good Morning, " from 4 to 9, else "Hello, " or "Hi, " by
    // the draw (1 or 0); the opening clip index goes to clip.
    static const char* Greeting(int hour, int draw, int& clip);
};

}  // namespace TobiRK::Minigame::MakeUpASMR
