/*
 * Handles typing on one keyboard skin. A character key passes its two strings to KeyboardPart,
 * which picks one by Caps Lock and Shift, appends it to KeyboardManager's currentText and redraws
 * the label. ButtonScaler and ShiftButtonHandler act on pointer down and up instead of on clicks,
 * so the press effects and the Shift state are in place before a click types anything. Keys look
 * up the current keyboard through the manager and do nothing when there is none.
 */
#include "minigames/makeup/keyboard/KeyboardPart.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/keyboard/KeyboardManager.h"
#include "services/ads/PelicanAdManager.h"

namespace {

void Vibrate(int ms) {
    if (engine::Engine* e = engine::Engine::Current()) Pelican::GameManager::Vibrate(*e, ms);
}

KeyboardPart* Current() {
    KeyboardManager* manager = KeyboardManager::Ins();
    return manager ? manager->keyboardPart.get() : nullptr;
}

}  // namespace

std::string KeyboardPart::Typed(const std::string& character, const std::string& charShift, bool isOnlyUpper,
                                bool capsLock, bool shift) {
    // Caps Lock affects letters only, and Shift reverses it: q gives Q under Caps Lock and q again
    // with Shift. The 1 key stays 1 under Caps Lock and gives ! only with Shift.
    if (capsLock && isOnlyUpper) return shift ? character : charShift;
    return shift ? charShift : character;
}

void KeyboardPart::Start() {
    for (auto& key : buttonNumber)
        if (key) key->Init(isOrangeKeyboard);
    // The listeners test this Ref on each click, so a click does nothing once the keyboard is
    // gone.
    engine::Ref<KeyboardPart> self(this);
    if (btnBackspace)
        btnBackspace->onClick.AddListener([self] {
            if (self) self->OnBackspaceButtonPressed();
        });
    if (btnEnter)
        btnEnter->onClick.AddListener([self] {
            if (self) self->OnEnterButtonPressed();
        });
    if (btnCapslock)
        btnCapslock->onClick.AddListener([self] {
            if (self) self->OnCapslockButtonPressed();
        });
    // Draws the label once before any key, so the cursor and any text already held by the manager
    // show.
    UpdateOutputText();
}

void KeyboardPart::PlayKeySound(int k) {
    KeyboardManager* manager = KeyboardManager::Ins();
    // Each skin owns three consecutive clips: skin 1 with the space bar (k = 2) plays clip 3 * 1 +
    // 2 = 5. The list in SoundAll must keep that order.
    if (manager && manager->soundAll) manager->soundAll->PlayFxSound(3 * numSound + k);
}

void KeyboardPart::OnCharacterButtonPressed(const std::string& character, const std::string& charShift,
                                            bool isOnlyUpper, bool isBtnSpace) {
    Vibrate(30);
    PlayKeySound(isBtnSpace ? 2 : 0);
    KeyboardManager* manager = KeyboardManager::Ins();
    if (manager)
        manager->currentText.append(Typed(character, charShift, isOnlyUpper, isCapslock, isShiftPressed));
    UpdateOutputText();
    // The first key counts the minigame as played.
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (gm && store) store->CountPlayedMinigame(std::string(ToString(gm->CurrentMinigamePlaying)));
}

void KeyboardPart::OnBackspaceButtonPressed() {
    KeyboardManager* manager = KeyboardManager::Ins();
    // pop_back on an empty string is undefined, hence the check. It removes one byte, which is one
    // character for the plain ASCII keys. Sound and vibration follow even when there is nothing to
    // delete.
    if (manager && !manager->currentText.empty()) {
        manager->currentText.pop_back();
        UpdateOutputText();
    }
    PlayKeySound(1);
    Vibrate(50);
}

void KeyboardPart::OnEnterButtonPressed() {
    if (KeyboardManager* manager = KeyboardManager::Ins()) manager->currentText.append("\n");
    UpdateOutputText();
    PlayKeySound(1);
    Vibrate(50);
}

void KeyboardPart::OnCapslockButtonPressed() {
    isCapslock = !isCapslock;
    PlayKeySound(1);
    KeyboardManager* manager = KeyboardManager::Ins();
    // The key's picture follows the flag; without an image or manager the flag still toggles and
    // typing obeys it.
    if (imgCap && manager)
        imgCap->setSprite(
            engine::SpriteLibrary::Of(engine()).Get(isCapslock ? manager->imgCapOn : manager->imgCapOff));
    Vibrate(50);
}

void KeyboardPart::UpdateOutputText() {
    KeyboardManager* manager = KeyboardManager::Ins();
    // The bar is a cursor added to the label alone, so it never enters currentText.
    if (outputText) outputText->setText((manager ? manager->currentText : std::string()) + "|");
}

void KeyboardPart::CheckClickButton() {
    Pelican::PelicanAdManager::ShowInterstitialTeaBreak(ScreenAds::Placement("inter_keyboard_{0}"));
    // The glow is switched on at the first press and stays on, as nothing here turns it off.
    if (isHaveLedRGP && objBgRGP) objBgRGP->SetActive(true);
}

// ------------------------------------------------------------------ keys

void ButtonNumber::Init(bool isOrangeKeyboard) {
    // A letter key carries one large capital, even though it types lower case without Caps Lock or
    // Shift. Other keys show both of their characters.
    if (isOnlyUpperText) {
        if (txtNormal) {
            txtNormal->setText(stringShift);
            txtNormal->setFontSize(40);
            txtNormal->transform()->setLocalPosition({0.0f, isOrangeKeyboard ? 10.0f : 0.0f, 0.0f});
        }
        if (txtShift) txtShift->gameObject()->SetActive(false);
    } else {
        if (txtNormal) txtNormal->setText(stringNormal);
        if (txtShift) txtShift->setText(stringShift);
    }
    if (btnNumber) {
        engine::Ref<ButtonNumber> self(this);
        btnNumber->onClick.AddListener([self] {
            if (self) self->OnClickBtnNumber();
        });
    }
}

void ButtonNumber::OnClickBtnNumber() {
    if (KeyboardPart* part = Current())
        part->OnCharacterButtonPressed(stringNormal, stringShift, isOnlyUpperText, isBtnSpace);
}

void ButtonScaler::Start() {
    // The rest scale is read at Start, so a key placed at another scale still shrinks in
    // proportion and returns to it.
    rest_ = transform()->localScale();
    pressed_ = rest_ * scaleMultiplier;
}

void ButtonScaler::OnPointerDown(engine::PointerEventData&) {
    if (!isBtnNoScale) transform()->setLocalScale(pressed_);
    KeyboardPart* part = Current();
    if (!part) return;
    part->CheckClickButton();
    // Such a key has no click action to give feedback, so the sound and vibration come from the
    // press itself.
    if (isBtnNoAction) {
        part->PlayKeySound(0);
        Vibrate(40);
    }
}

void ButtonScaler::OnPointerUp(engine::PointerEventData&) {
    transform()->setLocalScale(rest_);
}

void ShiftButtonHandler::OnPointerDown(engine::PointerEventData&) {
    if (!keyboardPart) return;
    // Shift holds only between this press and its release; unlike Caps Lock it does not latch.
    keyboardPart->SetShiftPressed(true);
    keyboardPart->PlayKeySound(0);
    Vibrate(30);
}

void ShiftButtonHandler::OnPointerUp(engine::PointerEventData&) {
    if (keyboardPart) keyboardPart->SetShiftPressed(false);
}
