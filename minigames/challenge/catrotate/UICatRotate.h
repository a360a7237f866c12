#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"

namespace engine {
class Image;
}

namespace Challenge::CatRotate {

// The hearts and the time bar over the dance floor.
class UICatRotate : public UICanvas {
public:
    std::vector<engine::Ref<engine::Image>> imgHeart;
    std::string spriteBreak;
    engine::Ref<engine::Image> imgTime;
    int numHeartNow = 5;
    std::function<void()> onNoHeart;

    // Three hearts instead of five when numHeartNow is 3.
    void Init();
    void BreakHeart();
};

}  // namespace Challenge::CatRotate
