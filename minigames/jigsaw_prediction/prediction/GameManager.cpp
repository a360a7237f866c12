/*
 * Runs the scene: picks what to open at start, builds a level from its templates and takes it down
 * again for the chooser. The core manager's isPlaying carries the level as a one-based number,
 * with 0 or less leading to the chooser, while nowLevel and the list index start at 0.
 * SetLevelGame first clears what an earlier level built, then branches on typeFilter to one of
 * four kinds of toy. Toys are tracked by their own references, and the bouncing-ball pieces as
 * children of container transforms, so teardown has to cover both.
 */
#include "minigames/jigsaw_prediction/prediction/GameManager.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/jigsaw_prediction/prediction/Barrier.h"
#include "minigames/jigsaw_prediction/prediction/BlessingFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/FlagManager.h"
#include "minigames/jigsaw_prediction/prediction/MonthFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/Player.h"
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"
#include "minigames/jigsaw_prediction/prediction/UiLevel.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::Prediction {

namespace {

Pelican::UI::UiController* Controller() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->uiController.get() : nullptr;
}

void ShowInGameBar(bool shown, bool animated) {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(shown, animated);
}

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

const engine::Color kBlessingBackdrop{89 / 255.0f, 97 / 255.0f, 162 / 255.0f, 1};
const engine::Color kNormalBackdrop{154 / 255.0f, 237 / 255.0f, 1, 1};
const engine::Color kRicochetGrey{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};

}  // namespace

const std::vector<Level>& GameManager::Levels() const {
    // One shared empty list lets callers take a reference and read its size even when levels is
    // unset.
    static const std::vector<Level> none;
    return levels ? *levels : none;
}

void GameManager::Awake() {
    instance_ = this;
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // A newer manager may have taken the slot in Awake; it must not be cleared by the older one.
    if (instance_.get() == this) instance_ = nullptr;
}

const Level* GameManager::GetLevel() const {
    const std::vector<Level>& list = Levels();
    if (nowLevel < 0 || nowLevel >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(nowLevel)];
}

// A level is locked when its unlock flag is set and the progress does not report it as unlocked;
// with no progress object it stays locked. An index outside the list counts as not locked.
bool GameManager::IsLockedNow(int level) const {
    const std::vector<Level>& list = Levels();
    if (level < 0 || level >= static_cast<int>(list.size())) return false;
    if (!list[static_cast<size_t>(level)].unlock) return false;
    return !(predictionProgress && predictionProgress->IsUnlocked(level, false));
}

void GameManager::Start() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    int launch = core ? core->isPlaying : 0;
    const int count = static_cast<int>(Levels().size());
    if (launch > 0 && count > 0) {
        // A replay chain never starts a locked level: it moves on to the next open one.
        while (launch - 1 < count && IsLockedNow(launch - 1)) ++launch;
        if (core) core->isPlaying = launch;
        // With five levels, launch 4 and the last two locked, launch climbs to 6 and index 5 is
        // past the end, so level 0 is taken.
        int level = launch - 1 < count ? launch - 1 : 0;
        SetLevelGame(level);
    } else {
        if (count == 0) engine::Log::Error("Prediction: the level list is empty.");
        ShowChooser();
        ShowInGameBar(true, true);
    }
    // Off while this scene is shown; OnDestroy switches it back on.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
}

void GameManager::DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the remaining indices valid whether a child leaves the parent at once or
    // later, and switching it off first takes it out of play right away.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::SceneObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine().Destroy(child);
    }
}

// SetLevelGame starts this without waiting for it, so the level is built while the overlay is
// still 0.3 seconds away.
engine::Routine GameManager::ShowOverlayLater() {
    co_await Pelican::Yielders::Get(0.3f);
    UIBrain* brain = UIBrain::Instance();
    if (brain && brain->uiPrediction) brain->uiPrediction->Show(true, true);
    ShowInGameBar(false, false);
}

// Scales by the gap between the two box markers over 1.2: a gap of 0.9 gives 0.75, while 1.8 gives
// 1.5, which is above the limit and falls back to 1. Without both markers the target keeps its
// scale.
void GameManager::FitWidth(engine::Transform* target) const {
    if (!target || !boxLeft || !boxRight) return;
    float w = boxRight->position().x - boxLeft->position().x;
    float f = w / 1.2f;
    target->setLocalScale(f > 1.2f ? engine::Vector3(1, 1, 1) : engine::Vector3(f, f, f));
}

void GameManager::SetLevelGame(int level) {
    const std::vector<Level>& list = Levels();
    // Checked before nowLevel and isPlaying change, so a bad index leaves the current level's
    // state as it was and opens the chooser.
    if (level < 0 || level >= static_cast<int>(list.size())) {
        engine::Log::Error("Prediction: there is no level " + std::to_string(level) + " to start.");
        ShowChooser();
        ShowInGameBar(true, true);
        return;
    }
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = level + 1;
    nowLevel = level;
    isWinGame = false;
    ShowInGameBar(false, true);
    StartCoroutine(ShowOverlayLater());

    UIBrain* brain = UIBrain::Instance();
    UIPoint* point = brain ? brain->uiPoint.get() : nullptr;
    DestroyChildren(playerParentTransform.get());
    DestroyChildren(barrierParentTransform.get());
    DestroyChildren(pointTrans.get());
    if (point) DestroyChildren(point->transform());
    DestroyChildren(ricochetContainer.get());
    // A toy left from an earlier level never stays beside the new one.
    if (blessingObject) engine().Destroy(blessingObject->gameObject());
    if (monthObject) engine().Destroy(monthObject->gameObject());
    // Cleared so that the check after the switch sees just what this level has built, not a
    // leftover.
    blessingObject = nullptr;
    monthObject = nullptr;
    flagManager = nullptr;
    if (normalArena) normalArena->SetActive(false);

    const Level& data = list[static_cast<size_t>(level)];
    engine::Engine& e = engine();
    switch (data.typeFilter) {
        case TypeFilter::Blessing:
            if (background) background->color = kBlessingBackdrop;
            if (data.blessingFilterTemplate && blessingContainer) {
                BlessingFilterControler* toy = data.blessingFilterTemplate(e, blessingContainer.get());
                if (toy) {
                    toy->gameObject()->SetActive(true);
                    blessingObject = toy;
                    toy->Init(data.desBlessing, data.listSpritesPredic, data.spritesDefault,
                              data.typeAnimStartBlessing == TypeAnimStartBlessing::Rotat);
                }
            }
            break;
        case TypeFilter::Month:
            if (background) background->color = kBlessingBackdrop;
            if (data.monthTemplate && monthContainer) {
                MonthFilterControler* toy = data.monthTemplate(e, monthContainer.get());
                if (toy) {
                    toy->gameObject()->SetActive(true);
                    monthObject = toy;
                    toy->Init(data.spritesMonth, data.desMonth);
                }
            }
            break;
        case TypeFilter::Ricochet:
            if (background) {
                if (!data.bg.empty()) {
                    background->sprite = engine::SpriteLibrary::Load(data.bg);
                    // A white tint shows the picture in its own colours, undoing the tint of an
                    // earlier level.
                    background->color = engine::Color(1, 1, 1, 1);
                } else {
                    background->color = kRicochetGrey;
                }
            }
            if (data.flagManager && ricochetContainer) {
                FlagManager* toy = data.flagManager(e, ricochetContainer.get());
                if (toy) {
                    toy->transform()->setLocalScale({1, 1, 1});
                    toy->gameObject()->SetActive(true);
                    flagManager = toy;
                    toy->Init();
                }
            }
            break;
        case TypeFilter::Normal:
            if (background) background->color = kNormalBackdrop;
            SetUpNormal(data);
            break;
    }
    // A toy stays null when its template or container is not set or the template returns null.
    // Normal levels are left out because SetUpNormal logs its own error.
    if (data.typeFilter != TypeFilter::Normal && !blessingObject && !monthObject && !flagManager)
        engine::Log::Error("Prediction: level " + std::to_string(level) + " has no toy template.");
    if (objChooseLevel) objChooseLevel->SetActive(false);
    // Reported as a one-based number, like isPlaying.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

void GameManager::SetUpNormal(const Level& level) {
    // The templates and parents are tested before the first is used, so a level lacking one builds
    // nothing rather than half an arena.
    if (!level.player || !level.barrierLeft || !level.barrierRight || !level.uiLevel ||
        !playerParentTransform || !barrierParentTransform || !pointTrans) {
        engine::Log::Error("Prediction: a bouncing-ball level lacks a template.");
        return;
    }
    if (normalArena) normalArena->SetActive(true);
    engine::Engine& e = engine();
    Player* ball = level.player(e, playerParentTransform.get());
    ball->transform()->setPosition(playerParentTransform->position());
    Barrier* left = level.barrierLeft(e, barrierParentTransform.get());
    Barrier* right = level.barrierRight(e, barrierParentTransform.get());
    for (Barrier* barrier : {left, right}) {
        // positionInstantiate also serves as the resting height after a hit, so the barrier has to
        // start there.
        barrier->transform()->setPosition(barrier->positionInstantiate);
        // The hit tween shrinks to 0.95 of this value and returns to it, so it has to match the
        // scale the template came with; x stands for all axes.
        barrier->scaleValue = barrier->transform()->localScale().x;
    }
    UiLevel* text = level.uiLevel(e, pointTrans.get());
    text->transform()->setLocalPosition({0, 0, 0});
    text->transform()->setLocalScale({1, 1, 1});
    UIBrain* brain = UIBrain::Instance();
    if (brain && brain->uiPoint) brain->uiPoint->imageWord = text->imgWord;
    if (brain && brain->uiPoint)
        brain->uiPoint->SetDesAndPoint(text->desText3D.get(), text->pointText3D.get(), text->imgSwap.get(),
                                       level.desStr, level.startPoint);
    // The ball and the point display both start from level.startPoint, so they agree at the
    // outset.
    ball->init(level.startPoint, level.modePoint, level.indexCustomMaterialBounce,
               level.valueCustomMaterialBounce, level.indexCustomMaterialVelocity,
               level.valueCustomMaterialVelocity, "");
    ball->ResetPhysicMaterial();
    // These references must follow the new pair, as SetLevelGame destroyed the old one through
    // barrierParentTransform.
    if (barrierManager) {
        barrierManager->barrierLeft = left;
        barrierManager->barrierRight = right;
    }
}

void GameManager::ShowChooser() {
    if (objChooseLevel) objChooseLevel->SetActive(true);
    if (onChooserShown) onChooserShown();
}

void GameManager::BackUIChoose() {
    ShowChooser();
    UIBrain* brain = UIBrain::Instance();
    DestroyChildren(playerParentTransform.get());
    DestroyChildren(barrierParentTransform.get());
    if (brain && brain->uiPoint) DestroyChildren(brain->uiPoint->transform());
    DestroyChildren(ricochetContainer.get());
    flagManager = nullptr;
    if (normalArena) normalArena->SetActive(false);
    if (BlessingFilterControler* toy = blessingObject.get()) {
        // The shuffle is ended before its toy goes, which also silences the swap sound.
        toy->StopShuffle();
        engine().Destroy(toy->gameObject());
        toy->gameObject()->SetActive(false);
    }
    if (MonthFilterControler* toy = monthObject.get()) {
        toy->StopAllCoroutines();
        engine().Destroy(toy->gameObject());
        toy->gameObject()->SetActive(false);
    }
    // Cleared so that the next SetLevelGame does not destroy the same toys again.
    blessingObject = nullptr;
    monthObject = nullptr;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // isPlaying is already one-based, hence the + 1 for nowLevel alone.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->QuitLevelEvent(core ? core->isPlaying : nowLevel + 1, 0);
}

}  // namespace Minigame::Prediction
