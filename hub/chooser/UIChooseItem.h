#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
struct UiPlacement;
}

namespace Pelican {

class ItemChoose;

// The in-game row of item or skin choices of a small minigame. The choice lives on the game manager
// (numChooseVertical or numChooseHorizontal); an item may need one rewarded video, after which it stays
// unlocked under the row's video key followed by the item index.
class UIChooseItem : public engine::Component {
public:
    std::vector<engine::Ref<ItemChoose>> itemChoose;
    std::vector<std::string> spriteItem;
    std::vector<std::string> spriteBG;  // 0 unselected, 1 selected
    std::vector<bool> isVideo;
    std::string stringDataVideo;
    bool isVertical = false;

    void Show(bool isShow);
    void Init(std::function<void()> ActionOnClickBtn);
    void ResetUI();
    bool GetIsVideo(int num) const;
    // The row's current choice on the game manager.
    int CurrentChoice() const;
    void SetChoice(int index) const;
    // The preference key of an item's unlock flag.
    std::string VideoKey(int num) const { return stringDataVideo + std::to_string(num); }
    // Builds one item of the row under its object: a white backing, a clear button over it, the icon and
    // the video mark in the top-right corner, bound and listed last in itemChoose.
    ItemChoose* AddItem(const std::string& name, const engine::UiPlacement& at);

private:
    void Fill(const std::function<void()>* action);
};

}  // namespace Pelican
