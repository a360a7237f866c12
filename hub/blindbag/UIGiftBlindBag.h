#pragma once

#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/utilities/level/DataChooseItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/blindbag/ItemGet.h"

struct D_Avatars;
struct D_Frames;
class MusicBoxThemeAll;
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::BlindBag {

struct DataBlindBag;

// One blind-bag reward card: draws a row of the table, grants its reward at once and shows it.
class UIGiftBlindBag : public engine::Component {
public:
    static constexpr const char* kCandyVideoKey = "VideoBreakCandy";

    ItemGet ItemGetNow;
    engine::Ref<engine::Text> txtTop;
    engine::Ref<engine::Text> txtUnder;
    int numStampGet = 0;
    std::vector<engine::Ref<engine::SceneObject>> objFxRare;  // by TypeRare
    std::vector<engine::Ref<engine::SceneObject>> objTurnOffAll;
    engine::Ref<engine::SceneObject> objNew;
    engine::Ref<engine::SceneObject> objAvatar;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    const D_Avatars* dataAvatars = nullptr;
    engine::Ref<engine::SceneObject> objStar;
    engine::Ref<engine::Text> txtNumStamp;
    engine::Ref<engine::SceneObject> objFrame;
    engine::Ref<engine::Image> imgFrame;
    const D_Frames* dataFrames = nullptr;
    engine::Ref<engine::SceneObject> objDoReMi;
    engine::Ref<engine::Image> imgIconDoReMi;
    engine::Ref<engine::SceneObject> objASIcon;
    engine::Ref<engine::Image> imgIconAS;
    engine::Ref<engine::SceneObject> objBooster1;
    engine::Ref<engine::SceneObject> objBooster2;
    engine::Ref<engine::SceneObject> objKaRaMode;
    engine::Ref<engine::SceneObject> objSkinChicken;
    engine::Ref<engine::Image> iconChicken;
    const Quillo::Minigame::HoriEndless::D_SkinInfoScreamChicken* dataChicken = nullptr;
    engine::Ref<engine::SceneObject> objBreakCandy;
    engine::Ref<engine::Image> iconCandy;
    const std::vector<DataChooseItem>* dataChooseBreakCandy = nullptr;
    engine::Ref<engine::SceneObject> objMusicBox;
    engine::Ref<engine::Image> iconMusicBox;
    const MusicBoxThemeAll* dataMusicBox = nullptr;
    engine::Ref<engine::SceneObject> objHintSoli;
    // The solitaire looks have their visuals here, but their rows give and show nothing beyond the texts.
    engine::Ref<engine::SceneObject> objBG;
    engine::Ref<engine::Image> iconBG;
    engine::Ref<engine::SceneObject> objCardBack;
    engine::Ref<engine::Image> iconCardBack;
    engine::Ref<engine::SceneObject> objCardFace;
    engine::Ref<engine::Image> iconCardFace;
    const DataBlindBag* dataBlindBag = nullptr;

    // Draws, grants and shows one card. Answers false when the table gave nothing.
    bool Init(bool isX10);
    // The card landed: the stars of a STAR card were paid when it was drawn; this only plays the sound.
    void CheckAddStarAnimDone();
    // Unlocks a music-box instrument and shows it (the NEW badge when one was unlocked).
    void SetUpMusicBoxSkin();

private:
    void Show(const engine::Ref<engine::SceneObject>& object);
    void New(bool isOn);
    void GrantStars();
    bool GrantAvatar();
    bool GrantFrame();
    bool GrantAnimalSound();
    bool GrantChickenSkin();
    bool GrantDoReMi();
    bool GrantCandy();
};

}  // namespace TobiRK::Minigame::BlindBag
