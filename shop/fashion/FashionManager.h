#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class UICanvas;

namespace Pelican {

// Links the screens of the fashion scene so that each can reach the others, and holds the skin tones.
class FashionManager : public engine::Component {
public:
    static FashionManager* Instance() { return instance_; }

    UICanvas* UIMainFashion = nullptr;
    UICanvas* UILobbyLOR = nullptr;
    UICanvas* UIAlbum = nullptr;
    // The tone colour of each skin item id.
    std::vector<engine::Color> colorSkins;

    FashionManager();
    ~FashionManager() override;
    void Awake() override;
    void Start() override;

private:
    static inline FashionManager* instance_ = nullptr;
};

}  // namespace Pelican
