/*
 * Turns one press of Escape into one step back. Update calls Press, Press asks Top for the topmost
 * candidate, and Top ranks the candidates by DrawKey, so the one drawn last wins. Press then acts
 * on the Target, and with an empty one falls back to a minigame's home button or LoadHome. Nothing
 * is remembered between presses: the scene is searched anew for each one.
 */
#include "core/ui/BackButton.h"

#include <algorithm>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/BackClosable.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Pelican {

namespace {

// Draw-order key of a screen: its canvas's sorting order, then its place in the hierarchy (scene first).
std::vector<int> DrawKey(engine::Engine& e, const engine::SceneObject* o) {
    std::vector<int> path;
    for (const engine::SceneObject* p = o; p; p = p->parentObject())
        path.push_back(p->transform()->GetSiblingIndex());
    auto scenes = e.scenes().AllScenes();
    int sceneIndex = 0;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == o->scene()) sceneIndex = static_cast<int>(i);
    path.push_back(sceneIndex);
    const auto* canvas = o->GetComponentInParent<engine::Canvas>();
    path.push_back(canvas ? canvas->effectiveSortingOrder() : 0);
    // The path was gathered from the object up to its root, so reversing puts the weightiest part
    // first. Canvas order 10, scene 1, root index 2 and child index 0 are gathered as {0, 2, 1,
    // 10} and become {10, 1, 2, 0}. Vectors compare element by element and a prefix is smaller, so
    // a child ranks above its parent.
    std::reverse(path.begin(), path.end());
    return path;
}

bool Shown(const UICanvas* s) {
    return s && s->IsShow() && s->gameObject()->activeInHierarchy();
}

// False means nothing was pressed, which lets the caller try another way out.
bool PressIfShown(engine::Button* b) {
    if (!b || !b->isActiveAndEnabled() || !b->IsInteractable()) return false;
    b->onClick.Invoke();
    return true;
}

// A close or back button a touch at its centre would reach (so not under another screen).
bool Reachable(engine::Engine& e, engine::Button* b) {
    if (!b->isActiveAndEnabled() || !b->IsInteractable()) return false;
    auto* rt = b->gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return false;
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    std::vector<engine::RaycastResult> hits;
    // The midpoint of two opposite corners is the centre: (100, 200) and (300, 280) give (200,
    // 240).
    engine::EventSystem::Of(e).RaycastAll((c[0].xy() + c[2].xy()) * 0.5f, hits);
    if (hits.empty()) return false;
    // The front hit may be the button's label or icon, so the walk goes up the parents until it
    // meets the button. Hits further back don't count, as something covers them.
    for (const engine::SceneObject* o = hits.front().gameObject.get(); o; o = o->parentObject())
        if (o == b->gameObject()) return true;
    return false;
}

}  // namespace

BackButton::Target BackButton::Top() const {
    Target top;
    std::vector<int> topKey;
    bool found = false;
    auto consider = [&](Target candidate, const engine::SceneObject* o) {
        std::vector<int> key = DrawKey(engine(), o);
        // A tie keeps the earlier candidate, so the order of the loops below matters when one
        // object qualifies in two of them.
        if (found && !(key > topKey)) return;
        top = candidate;
        topKey = std::move(key);
        found = true;
    };
    for (UICanvas* s : engine().FindObjectsOfType<UICanvas>())
        if (Shown(s) && s->ClosesOnBack()) consider({s, nullptr, nullptr, nullptr}, s->gameObject());
    // Screens outside that family close with their own close or back button (a tutorial's or a picture
    // view's "BtnClose..." too).
    for (engine::Button* b : engine().FindObjectsOfType<engine::Button>()) {
        // "BtnClose" is matched as a prefix, so "BtnClosePopUp" counts, while "BtnBack" must be
        // the whole name. The name is tested first to spare other buttons the raycast.
        const std::string& name = b->gameObject()->name();
        if ((name.rfind("BtnClose", 0) == 0 || name == "BtnBack") && Reachable(engine(), b))
            consider({nullptr, b, nullptr, nullptr}, b->gameObject());
    }
    // BackClosable is no Component itself, so the cast finds the object to rank; an implementer
    // that isn't a component is skipped.
    for (BackClosable* p : engine().FindObjectsOfType<BackClosable>())
        if (p->IsOpenForBack())
            if (auto* c = dynamic_cast<engine::Component*>(p))
                consider({nullptr, nullptr, p, nullptr}, c->gameObject());
    // An end screen on top is left the way its home button leaves it, whatever the minigame shows beneath.
    auto endScreen = [&](engine::Component* screen, engine::Button* home) {
        if (!screen || !home || !screen->gameObject()->activeInHierarchy()) return;
        consider({nullptr, home, nullptr, screen->gameObject()}, screen->gameObject());
    };
    // The win screen must also report IsShow; for the three lose screens an active object is
    // enough.
    for (UIGameWin* s : engine().FindObjectsOfType<UIGameWin>())
        if (s->IsShow()) endScreen(s, s->btnHome.get());
    for (UILoseNormal* s : engine().FindObjectsOfType<UILoseNormal>()) endScreen(s, s->btnNoThanks.get());
    for (UIGameLose* s : engine().FindObjectsOfType<UIGameLose>()) endScreen(s, s->btnMoreGames.get());
    for (UILoseHighscore* s : engine().FindObjectsOfType<UILoseHighscore>())
        endScreen(s, s->btnNoThanks.get());
    return top;
}

std::string BackButton::Press() {
    Target top = Top();
    if (top.screen) {
        // The name is copied first, because closing may destroy the object.
        std::string name = top.screen->gameObject()->name();
        top.screen->OnBackPressed();
        return "screen " + name;
    }
    if (top.popup) {
        auto* c = dynamic_cast<engine::Component*>(top.popup);
        std::string name = c ? c->gameObject()->name() : std::string("popup");
        top.popup->CloseOnBack();
        return "closed " + name;
    }
    // Tested before the plain button, since an end screen's Target sets both fields. If its home
    // button can't be pressed, the press ends here and doesn't reach what lies beneath.
    if (top.endScreen) {
        std::string name = top.endScreen->name();
        if (PressIfShown(top.button)) return "home from " + name;
        return "";
    }
    // Top has already checked that a touch reaches this button, so it is invoked directly. The
    // trace names its parent, which says more than "BtnClose".
    if (top.button) {
        std::string name = top.button->gameObject()->parentObject()
                               ? top.button->gameObject()->parentObject()->name()
                               : top.button->gameObject()->name();
        top.button->onClick.Invoke();
        return "closed " + name;
    }
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->IsLevelLoading() || !gm->MinigameScenePresent()) return "";
    // In a minigame: the home button of the bar that is showing, else straight home.
    if (UI::UiController* ui = gm->UiController()) {
        // A bar that is shown but whose home button can't be pressed falls through to the next
        // one, and at last to LoadHome.
        if (Shown(ui->uiInGameNormal.get()) && PressIfShown(ui->uiInGameNormal->btnHome.get())) return "home";
        if (Shown(ui->uiInGameChallenge.get()) && PressIfShown(ui->uiInGameChallenge->btnHome.get()))
            return "home";
    }
    // Like the bars' home buttons, it forgets the mode a minigame keeps for a replay.
    gm->isPlaying = 0;
    gm->LoadHome();
    return "home";
}

void BackButton::Update() {
    if (!engine::Input::Of(engine()).GetKeyDown(engine::KeyCode::Escape)) return;
    std::string what = Press();
    engine::Log::Info(what.empty() ? "back: nothing to close" : "back: " + what);
}

}  // namespace Pelican
