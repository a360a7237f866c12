#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Minigame::Tessarine {

// A booster's stock of charges on the device and its button: at zero a press offers a video worth three.
struct BoosterStock {
    explicit BoosterStock(std::string k) : key(std::move(k)) {}
    std::string key;
    int quantity = 1;
    engine::Ref<engine::Button> haveBooster;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::SceneObject> videoIcon;

    void Load(engine::Component& owner);
    void Save(engine::Component& owner) const;
    void UpdateSprite() const;
};

// The full-picture booster: fades the whole picture over the board for a moment.
class ImageCompelete : public engine::Component {
public:
    static constexpr const char* kKey = "Tessaro_QuantityBoosterImageCompelete";
    static constexpr const char* kPlacement = "video_tessarine_image_compelete";
    static constexpr const char* kItem = "hint_tessarine_image_compelete";
    static constexpr float kFade = 1.5f;
    engine::Ref<engine::SpriteRenderer> imageCompelete;
    BoosterStock stock{kKey};

    void ShowImageCompelete();
    void UseBooster();
    void UpdateSpriteQuantityBoosterImageCompelete() const { stock.UpdateSprite(); }
    void InitSprite(const engine::SpriteRef& sprite);
    // Hidden, alpha 0.
    void ResetImage();
    void OnEnable() override;
};

// The place-a-neighbour booster: moves the largest group and one of its missing neighbours' groups to
// their true slots. A press that would move nothing costs nothing.
class SwapTruePosition : public engine::Component {
public:
    static constexpr const char* kKey = "Tessaro_QuantityBoosterSwapTruePosition";
    static constexpr const char* kPlacement = "video_tessarine_swap_true_position";
    static constexpr const char* kItem = "hint_tessarine_swap_true_position";
    int parentMaxSize = -1;  // the remembered largest group (its slot)
    std::vector<int> indexNeighborOfParentMaxSize;
    BoosterStock stock{kKey};

    void ShowBoosterTruePosition();
    void UpdateSpriteQuantityBoosterTruePosition() const { stock.UpdateSprite(); }
    void CheckParentMaxSize();
    void CheckNeighborOfParentMaxSize();
    // The group to move with the largest, or -1.
    int GetParentIndexMove();
    void OnEnable() override;
};

}  // namespace Minigame::Tessarine
