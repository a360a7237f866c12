/*
 * Owns the keyboard minigame's session: it opens the skin chooser, swaps the keyboard in use and
 * holds the typed text. The keys reach it through Ins(), which is set in Awake and null again once
 * the manager is destroyed.
 */
#include "minigames/makeup/keyboard/KeyboardManager.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/makeup/keyboard/KeyboardPart.h"
#include "minigames/makeup/keyboard/UIChooseKeyboard.h"
#include "services/analytics/SDKManager.h"

namespace {
KeyboardManager* g_keyboardManager = nullptr;
}

KeyboardManager* KeyboardManager::Ins() {
    return g_keyboardManager;
}

void KeyboardManager::Awake() {
    g_keyboardManager = this;
}

void KeyboardManager::Start() {
    if (UIChooseKeyboard) UIChooseKeyboard->Show(true, true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, false);
}

void KeyboardManager::OnDestroy() {
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    // Clears the pointer only if it is still this manager's, so a newer one stays reachable.
    if (g_keyboardManager == this) g_keyboardManager = nullptr;
}

void KeyboardManager::ChangeKeyboard(int numKeyboard) {
    // The index is checked before anything is destroyed, so a bad one leaves the current keyboard
    // and text as they were.
    if (numKeyboard < 0 || numKeyboard >= static_cast<int>(keyboardAll.size())) {
        engine::Log::Error("There is no keyboard " + std::to_string(numKeyboard) + ".");
        return;
    }
    if (keyboardPart) engine().Destroy(keyboardPart->gameObject());
    keyboardPart = nullptr;
    engine::SceneObject* made =
        keyboardAll[static_cast<size_t>(numKeyboard)](poinCanvas ? poinCanvas->transform() : transform());
    keyboardPart = made ? made->GetComponent<KeyboardPart>() : nullptr;
    // The text lives here and not in the keyboard, so it has to be emptied for the new skin to
    // start blank.
    currentText.clear();
    engine().prefs().SetInt("Keyboard_Now", numKeyboard);
}

void KeyboardManager::ChangeKeyboard() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a GameManager the first skin is used.
    ChangeKeyboard(gm ? gm->numChooseHorizontal : 0);
}
