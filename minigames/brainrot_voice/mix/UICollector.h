#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/mix/BrainrotMixData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

class PlayerData;
class StarDisplay;
class UICollector;

// One entry of the collection book: a result's picture, black until it was made.
class ButtonCollector : public engine::Component {
public:
    IconData iconData;
    int iconId = 0;
    bool isFusion = false;
    engine::Ref<UICollector> uiCollector;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> selectedEffect;
    bool unlocked = false;

    void Setup(const IconData& data, int id, bool fusion, const std::string& bg, UICollector* collector,
               bool isUnlocked);
    void SetUnlockState(bool isUnlocked);
    void SetSelected(bool selected);
    void OnClick();
};

// The collection book: every result of both modes, rarest first (fusions before brainrots of the same
// rarity), silhouettes until made; an entry shows large with its stars and its voice.
class UICollector : public engine::Component {
public:
    BrainrotMixData brainrotMixData;
    PlayerData* playerData = nullptr;
    engine::Ref<engine::SceneObject> contentParent;
    std::function<ButtonCollector*(engine::SceneObject* parent)> entryTemplate;
    engine::Ref<engine::SceneObject> collectorPanel;
    engine::Ref<StarDisplay> starDisplay;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> detailImage;
    engine::Ref<engine::Text> detailNameText;
    engine::Ref<engine::SceneObject> objUnlockHint;
    std::vector<engine::Ref<ButtonCollector>> currentButtons;
    bool hasGeneratedIcons = false;

    void ShowCollector();
    void HideCollector();
    void GenerateIcons();
    void UpdateIconStates();
    void ShowDetail(const IconData& data);
    void HandleSelection(ButtonCollector* selectedButton);
    void ShowUnlockHint(bool isShow);

    void Start() override;

private:
    bool IsUnlocked(int id, bool fusion) const;
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::BrainrotMix
