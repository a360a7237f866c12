/*
 * Builds the common parts of a challenge scene in code: camera, canvas, countdown, end screens,
 * picker row and theme chooser. The canvas comes first, since the UI builders hang their objects
 * under it. EndScreens also links the screens to the game and its countdown, so the countdown has
 * to be stored in the game before that call. The theme chooser is made in two steps, with the
 * game's own chooser component added to the root in between.
 */
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"

#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChoose.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/UIChooseTheme.h"

namespace Challenge {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

engine::Camera* ChallengeSceneKit::Camera(engine::Scene& scene, float orthographicSize, Color background) {
    SceneObject* cam = scene.CreateObject("ChallengeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    return camera;
}

SceneObject* ChallengeSceneKit::Canvas(engine::Scene& scene) {
    return UiFactory::CreateCanvas(scene, "ChallengeCanvas");
}

MissionTime* ChallengeSceneKit::Countdown(SceneObject* canvas, float seconds) {
    SceneObject* box =
        UiFactory::AddPanel(canvas, "MissionTime", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {360, 120}));
    // The background takes no raycasts, so it does not catch taps meant for what lies behind it.
    UiFactory::AddImage(box, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* time = box->AddComponent<MissionTime>();
    time->numTime = seconds;
    time->txtTime = UiFactory::AddLabel(box, "TxtTime", UiPlacement::Stretch(), "00:00", 72);
    return time;
}

void ChallengeSceneKit::EndScreens(SceneObject* canvas, ChallengeGame* game) {
    game->uIGameWin = Pelican::BuildUIGameWin(canvas);
    game->uIGameLose = Pelican::BuildUIGameLose(canvas);
    game->uILoseNormal = Pelican::BuildUILoseNormal(canvas);
    // The countdown gets the same lose screen as the game, so a time-out and a loss open one
    // shared object. If missionTime is still null here, the link is not made.
    if (game->missionTime) game->missionTime->uIGameLose = game->uIGameLose;
}

Pelican::UIChooseItem* ChallengeSceneKit::Picker(SceneObject* canvas, const std::vector<std::string>& sprites,
                                                 const std::vector<bool>& videoLocked,
                                                 const std::string& videoKey) {
    // Above the bottom banner.
    SceneObject* panel = UiFactory::AddPanel(canvas, "PickerPanel", UiPlacement::Band(0.0f, 260.0f, 170.0f));
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f));
    // The nesting of panel, holder and row matters: code that hides the picker goes two levels up
    // from the row to reach the panel with its background.
    SceneObject* holder = UiFactory::AddPanel(panel, "Holder", UiPlacement::Stretch(10));
    SceneObject* rowObj = UiFactory::AddPanel(holder, "UIChooseItem", UiPlacement::Stretch());
    auto* row = rowObj->AddComponent<Pelican::UIChooseItem>();
    row->spriteItem = sprites;
    row->isVideo = videoLocked;
    row->stringDataVideo = videoKey;
    float step = 220.0f;
    // Centres the row around x 0. Three sprites start at -220 and sit at -220, 0 and 220; four
    // start at -330. Items are 200 wide, which leaves gaps of 20. The size is converted to float
    // before 1 is subtracted, so an empty list cannot wrap around as an unsigned number would.
    float x0 = -step * (static_cast<float>(sprites.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < sprites.size(); ++i) {
        row->AddItem("Item" + std::to_string(i),
                     UiPlacement::Center({x0 + step * static_cast<float>(i), 0}, {200, 200}));
    }
    return row;
}

SceneObject* ChallengeSceneKit::ThemeChooserRoot(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseTheme", UiPlacement::Stretch());
    // Added before the title and the buttons, so it is drawn beneath them.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.7f));
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 420}, {900, 110}), "CHOOSE A LOOK", 72);
    return root;
}

void ChallengeSceneKit::FillThemeChooser(SceneObject* root, UIChooseTheme* chooser,
                                         const std::vector<std::string>& sprites, const std::string& freeKey,
                                         const std::string& placement) {
    // Builds one offer and hands its picture and video mark back through the reference parameters,
    // while the button is the return value. Both offers thus share one layout and differ only in
    // name and x.
    auto offer = [root](const std::string& name, float x, engine::Image*& image, SceneObject*& video) {
        engine::Button* button = UiFactory::AddButton(root, name, UiPlacement::Center({x, 60}, {400, 400}),
                                                      "", {}, Color(0.95f, 0.95f, 1.0f, 1));
        image = UiFactory::AddImage(button->gameObject(), "Img", UiPlacement::Center({0, 0}, {300, 300}), "");
        // The picture and the mark lie on top of the button, so they ignore raycasts and leave the
        // tap to it.
        image->raycastTarget = false;
        engine::Image* mark = UiFactory::AddImage(
            button->gameObject(), "Video", UiPlacement::At({1, 1}, {-50, -40}, {100, 80}), "icon_video");
        mark->raycastTarget = false;
        video = mark->gameObject();
        return button;
    };
    engine::Image* imgOne = nullptr;
    engine::Image* imgTwo = nullptr;
    SceneObject* videoOne = nullptr;
    SceneObject* videoTwo = nullptr;
    // At -235 and 235 the 400 wide buttons end at -35 and 35, leaving a gap of 70 in the middle.
    chooser->btnSkinOne = offer("BtnSkinOne", -235, imgOne, videoOne);
    chooser->btnSkinTwo = offer("BtnSkinTwo", 235, imgTwo, videoTwo);
    chooser->imgSkinOne = imgOne;
    chooser->imgSkinTwo = imgTwo;
    chooser->objVideo1 = videoOne;
    chooser->objVideo2 = videoTwo;
    chooser->btnClose = UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({0, -330}, {420, 130}),
                                             "NO THANKS", {}, Color(0.55f, 0.55f, 0.6f, 1));
    chooser->spriteSkin = sprites;
    chooser->freeKey = freeKey;
    chooser->placement = placement;
    // Hidden only once everything is in place; the chooser component sits on this root, so showing
    // the root brings up the whole popup.
    root->SetActive(false);
}

}  // namespace Challenge
