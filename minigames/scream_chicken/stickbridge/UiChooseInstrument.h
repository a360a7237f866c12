/*
 * Declares the instrument chooser, the data of its three slots and the preference keys that carry
 * its state between openings. Show prepares a new offer each time the chooser opens, and
 * OnClickBtnChoose or OnClickBtnClose ends it. The scene objects, instrument data and pool are
 * public fields to be set from outside before the first Show.
 */
#pragma once

#include <array>
#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class D_InstrumentInfo;
class SBridge_LevelManager;

// One choice of the instrument chooser.
struct ItemChooseInstrument {
    TypeInstrument typeInstrument = TypeInstrument::PIANO;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::SceneObject> iconVideo;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
};

// Before each level or run: two instruments on offer (free the first time each is picked, then behind a
// rewarded video), a free trial slot after every few closings without a choice, PIANO when closed.
class UiChooseInstrument : public UICanvas {
public:
    // Becomes 1 once any instrument has been taken.
    static constexpr const char* kFirstFreeKey = "_skin_stickBridges_first_time_free";
    // Counts closings without a choice; a choice or a shown trial sets it back to 0.
    static constexpr const char* kNotChosenKey = "_Number_Of_Not_Choose_Skin_StickBridges_";
    static constexpr const char* kLastShownKeys[2] = {"_stickBridges_last_freeShown_skin_1_",
                                                      "_stickBridges_last_freeShown_skin_2_"};
    // Hold TypeInstrument values as integers, with -1 for an empty second slot, so renumbering the
    // enum would change what saved entries mean.
    static constexpr const char* kLastOfferKeys[2] = {"_stickBridges_last_video_instrument_1_",
                                                      "_stickBridges_last_video_instrument_2_"};
    static constexpr const char* kPlacement = "stickBridges_choose_skin_{0}";
    static constexpr float kNarrowX = 200.0f;
    static constexpr float kWideX = 343.3333f;

    int levelsToShowTrial = 2;
    // Not owned and may be null; the icons are then cleared and only the names are shown.
    const D_InstrumentInfo* dataInstrument = nullptr;
    engine::Ref<engine::Image> iconCurrent;
    engine::Ref<engine::Text> txtCurrent;
    engine::Ref<engine::Button> btnClose;
    // Slots 0 and 1 hold the regular offer, slot 2 the trial.
    std::array<ItemChooseInstrument, 3> arrItems;
    std::vector<TypeInstrument> poolInstruments;
    engine::Ref<SBridge_LevelManager> levelManager;

    bool IsTrial() const { return isTrial_; }
    TypeInstrument TrialInstrument() const { return trialInstrument_; }

    bool ClosesOnBack() const override { return false; }
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnChoose(TypeInstrument type);
    void OnClickBtnClose();

private:
    void BuildOffer();
    void AllShownOffer(std::vector<TypeInstrument> copy);
    void Fill(int slot, TypeInstrument type);
    void Offer(TypeInstrument first, const TypeInstrument* second);
    void ShowCurrent(TypeInstrument type);
    void Take(TypeInstrument type);
    void AfterClose();
    TypeInstrument Pick(std::vector<TypeInstrument>& from, bool remove);

    bool isTrial_ = false;
    // Has meaning only while isTrial_ is true; otherwise it may keep the value of an earlier
    // round.
    TypeInstrument trialInstrument_ = TypeInstrument::PIANO;
};

}  // namespace Quillo::Minigame::StickBridge
