/*
 * Builds the keyboard scene in code: the click sounds, the canvas with its skin chooser, and the
 * KeyboardManager that links them. The keyboards themselves are not built here at once; the
 * manager gets one template per skin and calls BuildSkin when a skin is chosen. The position in
 * kSkins is the shared key, used for the templates, the chooser entries and each skin's group of
 * three sounds. The builders only create objects and set references; the KeyboardPart and key
 * components add their listeners and fill the key labels when they start.
 */
#include "minigames/makeup/keyboard/KeyboardSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SoundAll.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/makeup/keyboard/KeyboardManager.h"
#include "minigames/makeup/keyboard/KeyboardPart.h"
#include "minigames/makeup/keyboard/UIChooseKeyboard.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using TobiRK::Minigame::Keyboard::ButtonKeyboard;
using TobiRK::Minigame::Keyboard::UIChooseKeyboard;

// A skin: its name, board and key colours, whether it lifts its letter labels and lights up.
struct Skin {
    // The name is more than a label: it also goes into the keyboard object's name and the sound
    // clip names, such as KeyboardNEONKey, so a rename changes which clips are looked up.
    const char* name;
    Color board;
    // Used as it is for character keys; function keys get a darker shade of it.
    Color key;
    bool orange;
    bool led;
    // Copied into the chooser's isVideoBtn list under the skin's index.
    bool video;
};

// The order matters, because the index selects the template, the chooser entry and the sounds. The
// chooser loop and the template loop count to 3, so a new entry needs both of them raised.
const Skin kSkins[] = {
    {"CLASSIC", {0.82f, 0.84f, 0.88f, 1}, {0.98f, 0.98f, 1.0f, 1}, false, false, false},
    {"ORANGE", {0.95f, 0.55f, 0.2f, 1}, {1.0f, 0.85f, 0.6f, 1}, true, false, false},
    {"NEON", {0.12f, 0.1f, 0.2f, 1}, {0.35f, 0.3f, 0.55f, 1}, false, true, true},
};

// What a key types without and with Shift. For letters, the shift string is also the text shown on
// the key.
struct Key {
    std::string normal, shift;
};

ButtonNumber* CharacterKey(SceneObject* row, const std::string& name, float x, float width, const Key& key,
                           const Skin& skin, bool letter, bool space) {
    engine::Button* button =
        UiFactory::AddButton(row, name, UiPlacement::Center({x, 0}, {width, 120}), "", {}, skin.key);
    auto* number = button->gameObject()->AddComponent<ButtonNumber>();
    number->btnNumber = button;
    number->stringNormal = key.normal;
    number->stringShift = key.shift;
    number->isOnlyUpperText = letter;
    number->isBtnSpace = space;
    // Both labels start empty; ButtonNumber::Init writes them later, since letters and other keys
    // are labelled differently.
    number->txtNormal =
        UiFactory::AddLabel(button->gameObject(), "TxtNormal", UiPlacement::Stretch(), "", 44);
    number->txtNormal->color = Color(0.1f, 0.1f, 0.15f, 1);
    number->txtShift = UiFactory::AddLabel(button->gameObject(), "TxtShift",
                                           UiPlacement::At({1, 1}, {-20, -20}, {40, 40}), "", 24);
    number->txtShift->color = Color(0.3f, 0.3f, 0.35f, 1);
    button->gameObject()->AddComponent<ButtonScaler>();
    return number;
}

// Makes a key that types no character of its own. It gets no ButtonNumber, so its action has to be
// wired by the caller or by the keyboard's Start.
engine::Button* FunctionKey(SceneObject* row, const std::string& name, float x, float width,
                            const std::string& label, const Skin& skin) {
    engine::Button* button =
        UiFactory::AddButton(row, name, UiPlacement::Center({x, 0}, {width, 120}), label, {},
                             Color(skin.key.r * 0.85f, skin.key.g * 0.85f, skin.key.b * 0.85f, 1));
    button->gameObject()->AddComponent<ButtonScaler>();
    return button;
}

// Makes the complete keyboard for one entry of kSkins under the given parent. The index must be
// valid, as it is not checked here; KeyboardManager::ChangeKeyboard checks it before calling the
// template.
SceneObject* BuildSkin(engine::Engine& e, engine::Transform* parent, int index) {
    const Skin& skin = kSkins[index];
    SceneObject* root = e.CreateObject(std::string("Keyboard_") + skin.name, parent);
    UiFactory::Place(root, UiPlacement::Stretch());
    auto* part = root->AddComponent<KeyboardPart>();
    // Selects the skin's sounds: index 2 plays clips 6 to 8.
    part->numSound = index;
    part->isOrangeKeyboard = skin.orange;
    part->isHaveLedRGP = skin.led;
    SceneObject* paper =
        UiFactory::AddImage(root, "Paper", UiPlacement::At({0.5f, 1.0f}, {0, -560}, {980, 640}),
                            Color(1, 1, 1, 0.95f))
            ->gameObject();
    // The paper is only a backdrop for the text, so it must not catch touches.
    paper->GetComponent<engine::Image>()->raycastTarget = false;
    part->outputText = UiFactory::AddLabel(paper, "OutputText", UiPlacement::Stretch(30), "|", 52,
                                           engine::TextAnchor::UpperLeft);
    part->outputText->color = Color(0.1f, 0.1f, 0.15f, 1);
    SceneObject* board =
        UiFactory::AddImage(root, "Board", UiPlacement::At({0.5f, 0.0f}, {0, 420}, {1080, 760}), skin.board)
            ->gameObject();
    if (skin.led) {
        part->objBgRGP =
            UiFactory::AddImage(board, "LedGlow", UiPlacement::Stretch(), Color(0.2f, 0.9f, 0.8f, 0.35f))
                ->gameObject();
        part->objBgRGP->GetComponent<engine::Image>()->raycastTarget = false;
        // The glow starts hidden and appears with the first key press, through CheckClickButton.
        // Skins without light leave objBgRGP unset.
        part->objBgRGP->SetActive(false);
    }
    const std::vector<std::vector<Key>> rows = {
        {{"1", "!"},
         {"2", "@"},
         {"3", "#"},
         {"4", "$"},
         {"5", "%"},
         {"6", "^"},
         {"7", "&"},
         {"8", "*"},
         {"9", "("},
         {"0", ")"}},
        {{"q", "Q"},
         {"w", "W"},
         {"e", "E"},
         {"r", "R"},
         {"t", "T"},
         {"y", "Y"},
         {"u", "U"},
         {"i", "I"},
         {"o", "O"},
         {"p", "P"}},
        {{"a", "A"},
         {"s", "S"},
         {"d", "D"},
         {"f", "F"},
         {"g", "G"},
         {"h", "H"},
         {"j", "J"},
         {"k", "K"},
         {"l", "L"}},
        {{"z", "Z"}, {"x", "X"}, {"c", "C"}, {"v", "V"}, {"b", "B"}, {"n", "N"}, {"m", "M"}},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string rowName("Row_");
        rowName.append(std::to_string(r));
        // Rows sit 140 apart and are 120 high, at -80, -220, -360 and -500 from the board's top,
        // which leaves gaps of 20.
        SceneObject* row = UiFactory::AddPanel(
            board, rowName,
            UiPlacement::At({0.5f, 1.0f}, {0, -80.0f - 140.0f * static_cast<float>(r)}, {1060, 120}));
        float n = static_cast<float>(rows[r].size());
        for (size_t k = 0; k < rows[r].size(); ++k) {
            // Centres the row whatever its length. Ten keys run from -4.5 * 104 = -468 to 468, and
            // seven from -312 to 312; keys 96 wide leave gaps of 8.
            float x = (static_cast<float>(k) - (n - 1) * 0.5f) * 104.0f;
            // Every row below the digits holds letters, so r > 0 marks the keys that Caps Lock
            // affects.
            part->buttonNumber.emplace_back(
                CharacterKey(row, "Key_" + rows[r][k].normal, x, 96, rows[r][k], skin, r > 0, false));
        }
        // The last letter row has just seven keys and ends at 312 + 48 = 360 on each side. Shift
        // and Backspace, 110 wide and centred at 470, begin at 415 and so fit beside it.
        if (r == 3) {
            engine::Button* shift = FunctionKey(row, "Shift", -470, 110, "SHIFT", skin);
            // Shift needs press and release rather than a click, so it gets its own handler and a
            // direct reference to this keyboard.
            auto* handler = shift->gameObject()->AddComponent<ShiftButtonHandler>();
            handler->keyboardPart = part;
            part->btnBackspace = FunctionKey(row, "Backspace", 470, 110, "DEL", skin);
        }
    }
    // Continues the 140 spacing of the rows above: -500 - 140 = -640. The widths are set by hand,
    // with Caps Lock ending at -320, Space from -240 to 240, the star from 250 to 350 and Enter
    // from 360.
    SceneObject* last =
        UiFactory::AddPanel(board, "Row_4", UiPlacement::At({0.5f, 1.0f}, {0, -640}, {1060, 120}));
    part->btnCapslock = FunctionKey(last, "CapsLock", -420, 200, "CAPS", skin);
    // The key's own background serves as the Caps Lock light; KeyboardPart swaps its sprite.
    part->imgCap = part->btnCapslock->gameObject()->GetComponent<engine::Image>();
    // Both strings are a blank, so Shift changes nothing. The last flag gives the key the space
    // bar sound.
    part->buttonNumber.emplace_back(CharacterKey(last, "Space", 0, 480, {" ", " "}, skin, false, true));
    engine::Button* star = FunctionKey(last, "Decoration", 300, 100, "*", skin);
    // The star types nothing; this flag makes ButtonScaler play its sound on the press.
    star->gameObject()->GetComponent<ButtonScaler>()->isBtnNoAction = true;
    part->btnEnter = FunctionKey(last, "Enter", 440, 160, "ENTER", skin);
    return root;
}

UIChooseKeyboard* BuildChooser(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseKeyboard");
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.95f, 0.9f, 0.98f, 1));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -340}, {900, 120}),
                        "PICK A KEYBOARD", 72)
        ->raycastTarget = false;
    auto* chooser = root->AddComponent<UIChooseKeyboard>();
    for (int i = 0; i < 3; ++i) {
        const Skin& skin = kSkins[i];
        std::string name("Skin_");
        name.append(std::to_string(i));
        // The entries are centred at 330, 30 and -270; being 250 high, they stay 50 apart.
        SceneObject* entry = UiFactory::AddPanel(
            root, name, UiPlacement::Center({0, 330.0f - 300.0f * static_cast<float>(i)}, {800, 250}));
        auto* button = entry->AddComponent<ButtonKeyboard>();
        button->imgBG = UiFactory::AddImage(entry, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 1));
        button->btnChoose =
            UiFactory::AddButton(entry, "BtnChoose", UiPlacement::Stretch(16), skin.name, {}, skin.board);
        button->iconVideo = UiFactory::AddImage(entry, "IconVideo",
                                                UiPlacement::At({1, 1}, {-60, -50}, {90, 70}), "icon_video")
                                ->gameObject();
        button->iconVideo->GetComponent<engine::Image>()->raycastTarget = false;
        button->chooser = chooser;
        // buttonKeyboards and isVideoBtn are filled together, so one index means the same skin in
        // both.
        chooser->buttonKeyboards.emplace_back(button);
        chooser->isVideoBtn.push_back(skin.video);
    }
    chooser->btnPlay =
        UiFactory::AddButton(root, "BtnPlay", UiPlacement::At({0.5f, 0.0f}, {0, 260}, {520, 170}), "PLAY", {},
                             Color(0.3f, 0.75f, 0.4f, 1));
    // The chooser stays hidden until KeyboardManager::Start shows it.
    root->SetActive(false);
    return chooser;
}

}  // namespace

void KeyboardSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The two Caps Lock sprites are registered as a pair, so finding the first is enough to skip
    // both when the scene is built again.
    if (!engine::SpriteLibrary::Of(engine).Contains("Keyboard_CapOn")) {
        engine::Sprite on("Keyboard_CapOn", {200, 120});
        on.color = Color(0.4f, 0.9f, 0.5f, 1);
        engine::SpriteLibrary::Of(engine).Register(on);
        engine::Sprite off("Keyboard_CapOff", {200, 120});
        off.color = Color(0.85f, 0.85f, 0.88f, 1);
        engine::SpriteLibrary::Of(engine).Register(off);
    }
    // Objects are created and linked inside one activation batch, so the references set below are
    // in place by the time it ends.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* soundObj = scene.CreateObject("SoundAll");
    auto* source = soundObj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sound = soundObj->AddComponent<SoundAll>();
    sound->fxSound = source;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    // The clips go in skin by skin, each as Key, Function, Space. PlayKeySound relies on this
    // order with 3 * numSound + k, so the NEON space bar is 3 * 2 + 2 = 8.
    for (const Skin& skin : kSkins)
        for (const char* kind : {"Key", "Function", "Space"}) {
            std::string clip("Keyboard");
            clip.append(skin.name).append(kind);
            sound->audioClips.push_back(clips.Get(clip));
        }

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "KeyboardCanvas", -1);
    UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), Color(0.92f, 0.9f, 0.96f, 1));
    SceneObject* keyboards = UiFactory::AddPanel(canvas, "Keyboards");
    UIChooseKeyboard* chooser = BuildChooser(canvas);
    chooser->btnBack =
        UiFactory::AddButton(canvas, "BtnBack", UiPlacement::At({0, 1}, {110, -110}, {160, 130}), "BACK", {},
                             Color(0.3f, 0.55f, 0.95f, 1));
    chooser->btnBack->gameObject()->SetActive(false);

    SceneObject* managerObj = scene.CreateObject("KeyboardManager");
    auto* manager = managerObj->AddComponent<KeyboardManager>();
    manager->soundAll = sound;
    manager->UIChooseKeyboard = chooser;
    // Chosen keyboards are created under this panel rather than under the manager's own object.
    manager->poinCanvas = keyboards;
    manager->imgCapOn = "Keyboard_CapOn";
    manager->imgCapOff = "Keyboard_CapOff";
    engine::Engine* e = &engine;
    // The templates run long after Build has returned, so they capture the engine pointer and the
    // index by value. Pushing them in index order makes ChangeKeyboard(i) build kSkins[i].
    for (int i = 0; i < 3; ++i)
        manager->keyboardAll.push_back(
            [e, i](engine::Transform* parent) { return BuildSkin(*e, parent, i); });
    engine.EndActivationBatch();
}
