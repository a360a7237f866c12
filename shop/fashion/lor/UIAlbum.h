#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Pelican {
class CharacterManager;
class CharacterSkinChanger;
class UIMainFashion;
}  // namespace Pelican

namespace Pelican::LeftOrRight {

class UIPopupItemAlbumDetail;

// One saved outfit of the album, on a small character.
class UIItemAlbum : public engine::Component {
public:
    engine::Button* btnShowDetail = nullptr;
    CharacterManager* character = nullptr;

    int OutfitIndex() const { return outfitIndex_; }
    // Binds the button the item template gives it after adding the component.
    void Start() override;
    void Setup(int outfitIndex, UIPopupItemAlbumDetail* popup);
    void OnClickShowDetail();

private:
    int outfitIndex_ = -1;
    UIPopupItemAlbumDetail* popup_ = nullptr;
};

// The outfits saved after won battles, built a few per frame.
class UIAlbum : public UICanvas {
public:
    engine::SceneObject* contentAlbum = nullptr;
    // The template of an album item, taken from the core object pool the first time a place needs one.
    std::string uiItemAlbumPrefab;
    engine::Button* btnClose = nullptr;
    LeftOrRight::UIPopupItemAlbumDetail* detailPopup = nullptr;
    UIMainFashion* mainFashion = nullptr;
    int batchSize = 8;

    const std::vector<UIItemAlbum*>& Items() const { return items_; }
    // Items shown now.
    int ShownItems() const;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void SetupItemAlbum();
    void Close();

private:
    engine::Routine BuildAlbum();
    std::vector<UIItemAlbum*> items_;
    engine::RoutineHandle build_;
};

// The detail of one saved outfit: remove it, or wear it for a video.
class UIPopupItemAlbumDetail : public UICanvas {
public:
    engine::Button* btnRemove = nullptr;
    engine::Button* btnEquip = nullptr;
    engine::Button* btnBack = nullptr;
    CharacterManager* character = nullptr;
    UIAlbum* album = nullptr;
    UIMainFashion* mainFashion = nullptr;

    void Start() override;
    void ShowDetail(CharacterSkinChanger& target, int outfitIndex);
    void OnClickRemove();
    void OnClickEquip();
    void ApplySkin();
    void ClickBack();

private:
    int outfitIndex_ = -1;
};

}  // namespace Pelican::LeftOrRight
