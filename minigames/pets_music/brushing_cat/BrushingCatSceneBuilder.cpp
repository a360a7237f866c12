/*
 * Assembles the whole scene in code and hands every part to the game manager. Build creates the
 * canvas, manager, head controller, score labels, sounds and shared screens in one activation
 * batch. The cats are not built there: each look becomes a stored factory, which the manager runs
 * under ThemeParent whenever it needs that theme. The factory generates the fur texture, places
 * the head and the brush, and fills in the prefab component that the manager then binds. Looks are
 * matched to chooser entries by their index alone.
 */
#include "minigames/pets_music/brushing_cat/BrushingCatSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/brushing_cat/BossController.h"
#include "minigames/pets_music/brushing_cat/BrushingCatThemePrefab.h"
#include "minigames/pets_music/brushing_cat/GameManagerBrushingCat.h"
#include "minigames/pets_music/brushing_cat/HairFx.h"
#include "minigames/pets_music/brushing_cat/PlayerController.h"

namespace Minigame::BrushingCat {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// The texture is 80 texels wide, and its height follows this shape: 80 * 560 / 760 is 58.9, cut to
// 58. One texel therefore covers about 9.5 units of fur.
constexpr Vector2 kFurSize{760, 560};
constexpr int kFurTexels = 80;

struct Look {
    const char* name;
    Color fur;
    Color stripe;
    bool objectHead;  // three head objects and a ball of yarn instead of one swapping image
};
// The order matters, because theme factories and chooser pictures are both pushed in this order
// and share one index. Names must be unique, since they form the keys under which head sprites are
// registered.
const Look kLooks[] = {{"Ginger", {0.95f, 0.6f, 0.25f, 1}, {0.8f, 0.4f, 0.1f, 1}, false},
                       {"Snow", {0.93f, 0.93f, 0.96f, 1}, {0.75f, 0.78f, 0.85f, 1}, false},
                       {"Tabby", {0.55f, 0.5f, 0.45f, 1}, {0.3f, 0.27f, 0.25f, 1}, true}};

std::string Named(const char* prefix, const std::string& name) {
    return std::string(prefix).append(name);
}

// The fur: an oval of opaque texels with stripes, transparent around it, so only the oval counts.
engine::SpriteRef FurSprite(const Look& look) {
    int w = kFurTexels;
    int h = static_cast<int>(kFurTexels * kFurSize.y / kFurSize.x);
    auto texture =
        std::make_shared<engine::Texture2D>(w, h, Color::clear(), Named("BrushingCat_Fur", look.name));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Maps texel centres to the range -1 to 1, so the oval is symmetric: with 80 columns,
            // x = 0 gives -0.9875 and x = 79 gives 0.9875. The row does the same with its own
            // size, which turns a unit circle test into an oval.
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.0f - 1.0f;
            // Skipped texels keep the clear colour the texture was created with.
            if (dx * dx + dy * dy > 1.0f) continue;
            // Columns form bands of 6 texels, and every third band is a stripe: 0 to 5 is stripe,
            // 6 to 17 is fur, 18 to 23 is stripe again.
            texture->SetPixel(x, y, (x / 6) % 3 == 0 ? look.stripe : look.fur);
        }
    texture->Apply();
    // The front end draws the fur as an oval of its colour (the name says round); the texels decide.
    engine::SpriteRef sprite = engine::Texture2D::CreateSprite(
        texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, 100.0f,
        Named("BrushingCat_FurRound", look.name));
    sprite->color = look.fur;
    return sprite;
}

// Registers a sprite once per name and returns the registered one afterwards, ignoring size and
// colour on later calls. The chooser and the themes both ask for the normal heads, so the two
// places must pass the same values, or whichever runs first decides the look.
engine::SpriteRef HeadSprite(engine::Engine& engine, const std::string& name, Vector2 size, Color color) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (library.Contains(name)) return library.Get(name);
    engine::Sprite sprite(name, size);
    sprite.color = color;
    return library.Register(sprite);
}

// Scales each channel and forces the alpha to 1. Ginger's glare, for example, turns {0.95, 0.6,
// 0.25} into {0.95, 0.45, 0.1875}, which reads as redder.
Color Tint(Color c, float r, float g, float b) {
    return {c.r * r, c.g * g, c.b * b, 1};
}

// The head's face: eyes and a mouth whose look tells the pose.
void Face(SceneObject* head, const std::string& pose) {
    Color eye = pose == "Glare" ? Color(0.9f, 0.1f, 0.1f, 1) : Color(0.1f, 0.1f, 0.1f, 1);
    Vector2 eyeSize = pose == "Glare" ? Vector2{90, 24} : Vector2{44, 60};
    for (int side = -1; side <= 1; side += 2)
        UiFactory::AddImage(head, side < 0 ? "EyeLeft" : "EyeRight",
                            UiPlacement::Center({side * 90.0f, 30}, eyeSize), eye)
            ->raycastTarget = false;
    Vector2 mouth = pose == "Bite" ? Vector2{170, 110} : Vector2{70, 18};
    UiFactory::AddImage(head, "Mouth", UiPlacement::Center({0, -80}, mouth),
                        pose == "Bite" ? Color(0.55f, 0.05f, 0.1f, 1) : Color(0.35f, 0.15f, 0.15f, 1))
        ->raycastTarget = false;
    for (int side = -1; side <= 1; side += 2)
        UiFactory::AddImage(head, side < 0 ? "EarLeft" : "EarRight",
                            UiPlacement::Center({side * 140.0f, 200}, {90, 110}), Color(0.25f, 0.2f, 0.2f, 1))
            ->raycastTarget = false;
}

// Also fills the prefab's playerController and targetPointBrushing. Without the first, the manager
// stops binding early and the brush reports neither points nor losses.
PlayerController* BuildBrush(SceneObject* theme, BrushingCatThemePrefab* prefab) {
    // Fully transparent, but the one image in a theme whose raycastTarget is not switched off,
    // which leaves the touches to this full-size area instead of the art.
    SceneObject* area =
        UiFactory::AddImage(theme, "BrushArea", UiPlacement::Stretch(), Color(0, 0, 0, 0))->gameObject();
    auto* player = area->AddComponent<PlayerController>();
    engine::Image* brush = UiFactory::AddImage(area, "Brush", UiPlacement::Center({330, -520}, {150, 260}),
                                               Color(0.3f, 0.55f, 0.95f, 1));
    brush->raycastTarget = false;
    UiFactory::AddImage(brush->gameObject(), "Bristles", UiPlacement::At({0.5f, 1}, {0, 0}, {170, 70}),
                        Color(0.95f, 0.95f, 0.85f, 1))
        ->raycastTarget = false;
    // A child of the brush, so the contact point travels with it. It sits 30 units below the
    // middle of the brush's top edge, among the bristles.
    SceneObject* tip = UiFactory::AddPanel(brush->gameObject(), "TargetPoint",
                                           UiPlacement::At({0.5f, 1}, {0, -30}, {10, 10}));
    player->brush = brush->rectTransform();
    prefab->targetPointBrushing = tip->GetComponent<engine::RectTransform>();
    prefab->playerController = player;
    return player;
}

// Returns a factory and builds nothing itself; each call of the factory makes a fresh cat under
// the given parent. The look is captured by value, but its name is still a pointer, so it must
// refer to text that outlives the factory, as the literals in kLooks do.
GameManagerBrushingCat::ThemeTemplate ThemeTemplate(const Look& look) {
    Look l = look;
    return [l](SceneObject* parent) {
        engine::Engine& engine = parent->engine();
        SceneObject* root = UiFactory::AddPanel(parent, Named("Theme", l.name));
        // The component must sit on the outermost panel, because the manager destroys the
        // component's own object when the theme changes. On a child, the rest of the cat would
        // stay behind.
        auto* theme = root->AddComponent<BrushingCatThemePrefab>();
        SceneObject* cat = UiFactory::AddPanel(root, "Cat", UiPlacement::Center({0, -200}, {900, 1100}));
        theme->breathingTarget = cat;
        engine::Image* fur = UiFactory::AddImage(cat, "Fur", UiPlacement::Center({0, -200}, kFurSize), "");
        fur->setSprite(FurSprite(l));
        fur->raycastTarget = false;
        theme->brushableImages.push_back(fur);
        SceneObject* hair = UiFactory::AddPanel(cat, "FxHair", UiPlacement::Center({0, 150}, {700, 120}));
        // Five tufts run from x = -280 to 280 in steps of 140, the odd ones raised by 40.
        for (int i = 0; i < 5; ++i)
            UiFactory::AddImage(
                hair, std::string("Tuft").append(std::to_string(i)),
                UiPlacement::Center({-280.0f + 140.0f * static_cast<float>(i), (i % 2) * 40.0f}, {36, 36}),
                l.fur)
                ->raycastTarget = false;
        // The panel has all its tufts and is already inactive when HairFx is attached.
        hair->SetActive(false);
        hair->AddComponent<HairFx>();
        theme->fxHair = hair;
        engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
        theme->audioBite = clips.Get("BrushingCat_Bite");
        theme->audioStare = clips.Get("BrushingCat_Stare");
        theme->isSoundIdle = true;
        // The same spot where both kinds of head are placed below, so change them together. The
        // glare pose lifts the head by 20 units and enlarges it by 8 percent.
        theme->normalHeadPosition = {0, 260};
        theme->glareHeadPosition = {0, 280};
        theme->glareHeadScale = {1.08f, 1.08f, 1};
        theme->biteHeadPosition = {-8, 529};
        Vector2 headSize{420, 360};
        // Fills either the sprite fields and head, or the three pose objects and the ball. The
        // other set stays empty, so code reading the theme has to check isNotUseSprite and isBall
        // first.
        if (!l.objectHead) {
            theme->spNormal = HeadSprite(engine, Named("BrushingCat_HeadNormal", l.name), headSize, l.fur);
            theme->spGlare = HeadSprite(engine, Named("BrushingCat_HeadGlare", l.name), headSize,
                                        Tint(l.fur, 1, 0.75f, 0.75f));
            theme->spBite = HeadSprite(engine, Named("BrushingCat_HeadBite", l.name), headSize,
                                       Tint(l.fur, 0.8f, 0.6f, 0.6f));
            engine::Image* head =
                UiFactory::AddImage(cat, "Head", UiPlacement::Center({0, 260}, headSize), "");
            head->setSprite(theme->spNormal);
            head->raycastTarget = false;
            // One face that changes with the pose would need a sprite per pose; the overlay shows the glare.
            Face(head->gameObject(), "Normal");
            theme->head = head;
        } else {
            theme->isNotUseSprite = true;
            // The array order is fixed by the assignments after the loop: index 0 is normal, 1 is
            // glare, 2 is bite.
            const char* poses[] = {"Normal", "Glare", "Bite"};
            SceneObject* objects[3] = {};
            for (int p = 0; p < 3; ++p) {
                // The three heads share one place, and only the glare is tinted. Tabby's {0.55,
                // 0.5, 0.45} becomes {0.55, 0.375, 0.3375}.
                engine::Image* head =
                    UiFactory::AddImage(cat, Named("Head", poses[p]), UiPlacement::Center({0, 260}, headSize),
                                        Tint(l.fur, 1, p == 1 ? 0.75f : 1, p == 1 ? 0.75f : 1));
                head->raycastTarget = false;
                Face(head->gameObject(), poses[p]);
                objects[p] = head->gameObject();
            }
            theme->normalBrushing = objects[0];
            theme->glareBrushing = objects[1];
            theme->biteBrushing = objects[2];
            theme->isBall = true;
            engine::Image* yarn = UiFactory::AddImage(
                cat, "Ball", UiPlacement::Center({260, -420}, {120, 120}), Color(0.85f, 0.2f, 0.45f, 1));
            yarn->raycastTarget = false;
            theme->ball = yarn->gameObject();
            theme->ballBitePosition = {0, 300};
        }
        BuildBrush(root, theme);
        return theme;
    };
}

// Sets looping on the effect source of both sound players, so a clip started on that source
// repeats until something stops it.
SoundAll* Sounds(engine::Scene& scene, const std::string& name, const std::vector<std::string>& clips) {
    SoundAll* sounds = SceneKit::Sounds(scene, name, clips);
    sounds->fxSound->loop = true;
    return sounds;
}

// Creates the widgets for both modes; the manager's Start then shows the set that fits the mode
// and hides the other.
void BuildHud(SceneObject* canvas, engine::Scene& scene, GameManagerBrushingCat* gm) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // Has to be set before the manager's Start calls Init on this component.
    level->LEVEL_KEY = "BrushingCat_Level";
    gm->levelControl = level;

    gm->textScore =
        UiFactory::AddLabel(hud, "TextScore", UiPlacement::At({0.5f, 1}, {0, -230}, {500, 150}), "0", 130);
    // The label and the number need this panel of their own, because a challenge hides the
    // number's parent object. Placed directly under the Hud panel, they would take the whole HUD
    // with them.
    SceneObject* best =
        UiFactory::AddPanel(hud, "HighScore", UiPlacement::At({0.5f, 1}, {0, -360}, {500, 80}));
    UiFactory::AddLabel(best, "Label", UiPlacement::Center({-80, 0}, {200, 70}), "BEST", 48);
    gm->textHighScore =
        UiFactory::AddLabel(best, "TextHighScore", UiPlacement::Center({80, 0}, {200, 70}), "0", 56);
    // Occupies the same place as TextScore, so only one of the two may be active at a time. The
    // text is a placeholder that Start replaces with the real target.
    gm->textChallengeScore = UiFactory::AddLabel(
        hud, "TextChallengeScore", UiPlacement::At({0.5f, 1}, {0, -230}, {500, 150}), "0/5", 110);
    gm->textChallengeScore->gameObject()->SetActive(false);

    SceneObject* timeBox =
        UiFactory::AddPanel(hud, "MissionTime", UiPlacement::At({0.5f, 1}, {0, -380}, {300, 100}));
    UiFactory::AddImage(timeBox, "Back", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* time = timeBox->AddComponent<MissionTime>();
    time->numTime = GameManagerBrushingCat::kChallengeSeconds;
    time->txtTime = UiFactory::AddLabel(timeBox, "TxtTime", UiPlacement::Stretch(), "00:30", 64);
    gm->missionTime = time;

    // Only a hint without a button: the first point hides it, and a revive shows it again.
    SceneObject* tap =
        UiFactory::AddPanel(hud, "TapToStart", UiPlacement::At({0.5f, 0}, {0, 170}, {900, 110}));
    UiFactory::AddImage(tap, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f))->raycastTarget = false;
    UiFactory::AddLabel(tap, "Text", UiPlacement::Stretch(), "BRUSH THE FUR, STOP WHEN IT GLARES!", 44);
    gm->tapToStart = tap;
}

}  // namespace

void BrushingCatSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The manager's Start reads fields that are assigned as late as the last screen below, so the
    // objects must not come alive before the wiring is finished. Every path out of this function
    // has to reach the matching End call.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "BrushingCatCanvas", -1);
    UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), Color(0.98f, 0.88f, 0.8f, 1))
        ->raycastTarget = false;
    UiFactory::AddImage(canvas, "Cushion", UiPlacement::Center({0, -560}, {1000, 420}),
                        Color(0.55f, 0.35f, 0.6f, 1))
        ->raycastTarget = false;

    auto* gm = scene.CreateObject("GameManagerBrushingCat")->AddComponent<GameManagerBrushingCat>();
    gm->themeParent = UiFactory::AddPanel(canvas, "ThemeParent");
    for (const Look& look : kLooks) gm->themePrefabs.push_back(ThemeTemplate(look));

    auto* boss = scene.CreateObject("BossController")->AddComponent<BossController>();
    // Starts fully transparent over the whole canvas and ignores raycasts, so it neither hides the
    // game nor takes the brush's touches before a loss.
    engine::Image* panel =
        UiFactory::AddImage(canvas, "PanelLose", UiPlacement::Stretch(), Color(0, 0, 0, 0));
    panel->raycastTarget = false;
    boss->panelLose = panel;
    gm->bossController = boss;

    BuildHud(canvas, scene, gm);
    gm->soundAll = Sounds(scene, "SoundAll", {"BrushingCat_Brush"});
    gm->soundAllLoop = Sounds(scene, "SoundAllLoop", {"BrushingCat_Purr"});

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    // Same order as themePrefabs, because the manager uses the chooser's final number directly as
    // the theme index. Size and colour repeat those of the theme's normal head. Tabby gets a
    // sprite here too, although its theme shows head objects.
    for (const Look& look : kLooks)
        chooser->spriteSkin.push_back(
            HeadSprite(engine, Named("BrushingCat_HeadNormal", look.name), {420, 360}, look.fur));
    chooser->textVideo = "video_skin_brushing_cat";
    chooser->textNameLvl = "brushing_cat";
    gm->uiChooseSkinAll = chooser;
    gm->uiRevive = Pelican::BuildUiRevive(screens);
    gm->losePopup = Pelican::BuildUILoseHighscore(screens);
    gm->uiGameWinChallenge = Pelican::BuildUIGameWin(screens);
    gm->uiGameLoseChallenge = Pelican::BuildUIGameLose(screens);
    engine.EndActivationBatch();
}

}  // namespace Minigame::BrushingCat
