#pragma once

#include <string>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::CutDress {

// The in-level screen of the dress-cutting game: back, hint, level, score and best score.
class UICutDress : public UICanvas {
public:
    static constexpr const char* kHintPlacement = "video_hint_cut_dress";

    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnHint;
    engine::Ref<engine::SpriteRenderer> spriteRendererBG;
    std::string spriteBGDefault;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtHighscore;

    void Start() override;
    bool ClosesOnBack() const override { return false; }
    void Init(int level);
    void ChangeBG(const std::string& sprite);
    void OnClickBtnBack();
    void OnClickBtnHint();
};

}  // namespace TobiRK::Minigame::CutDress
