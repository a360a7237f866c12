/*
 * Runs the voice runner's stage from the lobby to the win. Start lays out a level, predefined or
 * read from the preferences. StartGame sees to the microphone permission and enters play. From
 * then on Update turns loudness into a smoothed gauge value, the value into a slot, and the slot
 * into the item that the current wall checks and the runner shows. WinGame saves the next
 * generated level before the level index moves on, so that the next InitLevel finds it.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/pets_music/voice_runner/AnimalSoundGauge.h"
#include "minigames/pets_music/voice_runner/AnimalSoundPlayer.h"
#include "minigames/pets_music/voice_runner/AnimalSoundThemeSelect.h"
#include "minigames/pets_music/voice_runner/AnimalSoundUIControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundWall.h"
#include "minigames/pets_music/voice_runner/ExtraMaterialManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::KirPA {

void AnimalSoundStageControl::Awake() {
    // The runner reads the walls and reports its win through this pointer.
    Instance = this;
}

void AnimalSoundStageControl::OnEnable() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The game's main camera is off while this stage is enabled; OnDisable is the counterpart that
    // turns it on again.
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
}

void AnimalSoundStageControl::Start() {
    InitLevel();
    // The material cache goes with this scene.
    ExtraMaterialManager::Instance(engine()).transform()->SetParent(transform(), false);
    if (engine::Camera* sky = engine::Camera::main(engine())) sky->backgroundColor = skyboxMat;
}

void AnimalSoundStageControl::OnDisable() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
}

void AnimalSoundStageControl::OnDestroy() {
    // Clears the pointer only while it still names this stage, so another stage that has set
    // itself in Awake is kept.
    if (Instance.get() == this) Instance = nullptr;
}

// The stored index counts from 0, while the level number shown and reported is one higher.
int AnimalSoundStageControl::currentLevelIndex() const {
    return engine().prefs().GetCount(kLevelKey, 0);
}

void AnimalSoundStageControl::setCurrentLevelIndex(int value) {
    engine().prefs().SetInt(kLevelKey, value);
}

void AnimalSoundStageControl::SetUpWall(int i, const AnimalSoundData& item) {
    AnimalSoundWall* wall = walls[static_cast<size_t>(i)].get();
    if (!wall) return;
    wall->gameObject()->SetActive(true);
    wall->SetUp(item);
    engine::Vector3 p = wall->transform()->localPosition();
    // Places follow from the wall's position in the list, so wall 2 stands two spacings beyond the
    // first.
    p.y = kFirstWall + kWallSpacing * static_cast<float>(i);
    wall->transform()->setLocalPosition(p);
    // In the Color theme the wall keeps the text colour that SetUp leaves; in other themes it gets
    // a random one from the Color list.
    if (currentGameMode != ASGameMode::Color) {
        const auto& colors = soundData[ASGameMode::Color];
        if (!colors.empty())
            wall->SetTextColor(
                colors[static_cast<size_t>(engine().random().Range(0, static_cast<int>(colors.size())))]
                    .color);
    }
}

// Reads the stored record into wallItems, the theme and the gauge. All checks come before the
// first change, so a false result leaves the stage as it was.
bool AnimalSoundStageControl::LoadGeneratedLevel(std::vector<AnimalSoundData>& wallItems) {
    engine::PreferenceStore& prefs = engine().prefs();
    if (!prefs.HasKey(kLevelDataKey)) return false;
    std::optional<LevelData> record = LevelData::FromJson(prefs.GetString(kLevelDataKey, ""));
    if (!record) return false;
    const std::vector<AnimalSoundData>& items = soundData[record->gameMode];
    auto valid = [&items](int i) { return i >= 0 && static_cast<size_t>(i) < items.size(); };
    // The indices come from storage and are used directly on the theme's list below, so each must
    // lie within it. The theme also needs enough items to fill a gauge.
    if (record->data.empty() || record->data.size() > walls.size() ||
        !std::all_of(record->data.begin(), record->data.end(), valid) ||
        !std::all_of(record->gaugeData.begin(), record->gaugeData.end(), valid) || items.size() < kGaugeItems)
        return false;
    currentGameMode = record->gameMode;
    wallItems.clear();
    for (int i : record->data) wallItems.push_back(items[static_cast<size_t>(i)]);
    currentSoundData.clear();
    // With five or more indices the gauge is taken as stored, order included, because the order
    // decides which loudness selects which item.
    if (record->gaugeData.size() > 4) {
        for (int i : record->gaugeData) currentSoundData.push_back(items[static_cast<size_t>(i)]);
        return true;
    }
    // An older record without its gauge: the wall items, topped up with other items of the theme.
    for (const AnimalSoundData& item : wallItems)
        if (std::find(currentSoundData.begin(), currentSoundData.end(), item) == currentSoundData.end())
            currentSoundData.push_back(item);
    // Draws until the gauge is full, skipping items already in it. This ends only because the
    // theme was checked above to hold at least kGaugeItems different items.
    while (currentSoundData.size() < kGaugeItems) {
        const AnimalSoundData& item =
            items[static_cast<size_t>(engine().random().Range(0, static_cast<int>(items.size())))];
        if (std::find(currentSoundData.begin(), currentSoundData.end(), item) == currentSoundData.end())
            currentSoundData.push_back(item);
    }
    // Without the shuffle the wall items would fill the quietest slots in the order of the walls.
    engine().random().Shuffle(currentSoundData);
    return true;
}

// Puts runner and road back to the start, finds the level's content and lays it out. The content
// comes from the predefined list, then from the stored record, then from a newly made record, and
// last from the final predefined level.
void AnimalSoundStageControl::InitLevel() {
    if (player) player->transform()->setPosition({0, 0, 0});
    if (player && player->road) player->road->transform()->setLocalPosition({0, 0, 0});
    const int level = currentLevelIndex();
    if (uiControl) uiControl->SetLevel(engine::AddSaturated(level, 1));
    std::vector<AnimalSoundData> wallItems;
    // With three predefined levels, indices 0 to 2 are served here and index 3 is the first to use
    // the stored record.
    if (level >= 0 && static_cast<size_t>(level) < levels.size()) {
        const AnimalSoundLevel& l = levels[static_cast<size_t>(level)];
        wallItems = l.levelData;
        currentSoundData = l.gaugeData;
        currentGameMode = l.gameMode;
    } else if (!LoadGeneratedLevel(wallItems)) {
        engine::Log::Error("Voice runner: the stored level is missing or unreadable; a new one is made.");
        GenerateLevelData();
        // The new record is read back through the same loader, so it passes the same checks as an
        // older one.
        if (!LoadGeneratedLevel(wallItems) && !levels.empty()) {
            const AnimalSoundLevel& l = levels.back();
            wallItems = l.levelData;
            currentSoundData = l.gaugeData;
            currentGameMode = l.gameMode;
        }
    }
    // A level cannot use more walls than the scene holds; spare wall objects are hidden in the
    // loop below.
    if (wallItems.size() > walls.size()) wallItems.resize(walls.size());
    levelWalls_ = static_cast<int>(wallItems.size());
    for (size_t i = 0; i < walls.size(); ++i) {
        if (i < wallItems.size())
            SetUpWall(static_cast<int>(i), wallItems[i]);
        else if (walls[i])
            walls[i]->gameObject()->SetActive(false);
    }
    // The first gauge item only tells the runner which kind of neutral display to show.
    if (player && !currentSoundData.empty()) player->SwitchDefault(currentSoundData.front());
    // No wall is being approached yet; the first Advance moves this to wall 0.
    currentWallIndex = -1;
    advancedThisLevel_ = false;
    // The finish moves with the wall count, so a level of four walls has it four spacings up the
    // road.
    if (boxFinish)
        boxFinish->transform()->setLocalPosition({0, kWallSpacing * static_cast<float>(levelWalls_), 0});
    // From the second level on the theme chooser opens first, and the in-game objects are hidden
    // with it.
    if (level > 0 && uiControl && uiControl->themeSelect) {
        uiControl->themeSelect->Show(true, true);
        uiControl->themeSelect->Init(static_cast<int>(currentGameMode), level == 1);
        ActiveObjInGame(false);
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

// Makes a random level and saves it as the one stored record, replacing the last. It draws a
// theme, then a gauge of different items, then walls from that gauge.
void AnimalSoundStageControl::GenerateLevelData() {
    engine::PreferenceStore& prefs = engine().prefs();
    engine::Random& random = engine().random();
    std::optional<LevelData> previous;
    if (prefs.HasKey(kLevelDataKey)) previous = LevelData::FromJson(prefs.GetString(kLevelDataKey, ""));
    LevelData next;
    // A theme may come twice in a row but not three times. After Animal and Animal the stored
    // record is marked as a repeat, so another Animal is drawn again.
    do {
        next.gameMode = static_cast<ASGameMode>(random.Range(0, kGameModeCount));
    } while (previous && previous->isDuplicated && next.gameMode == previous->gameMode);
    const std::vector<AnimalSoundData>& items = soundData[next.gameMode];
    int count = static_cast<int>(items.size());
    // The upper bound is exclusive, so this gives 4 to 7 walls, or fewer when the scene holds
    // fewer.
    int wallCount = std::min(random.Range(4, 8), static_cast<int>(walls.size()));
    std::vector<int> free;
    for (int i = 0; i < count; ++i) free.push_back(i);
    for (int k = 0; k < kGaugeItems && !free.empty(); ++k) {
        auto at = free.begin() + random.Range(0, static_cast<int>(free.size()));
        next.gaugeData.push_back(*at);
        // Removing the drawn index keeps the gauge free of duplicates.
        free.erase(at);
    }
    int slots = static_cast<int>(next.gaugeData.size());
    int last = -1;
    // At least two slots are needed: with a single one, the redraw below could not find a
    // different slot and would loop forever.
    for (int w = 0; w < wallCount && slots > 1; ++w) {
        int slot = random.Range(0, slots);
        while (slot == last) slot = random.Range(0, slots);
        // Walls take their items from the gauge, so each can be reached by loudness, and the
        // redraw makes neighbouring walls ask for different slots.
        next.data.push_back(next.gaugeData[static_cast<size_t>(slot)]);
        last = slot;
    }
    next.isDuplicated = previous && previous->gameMode == next.gameMode;
    prefs.SetString(kLevelDataKey, next.ToJson());
}

// Gives the level already laid out another theme. Number and places of the walls stay, their items
// and the gauge are drawn anew, and the stored record is not touched.
void AnimalSoundStageControl::SwitchGameMode(ASGameMode mode) {
    currentGameMode = mode;
    currentSoundData.clear();
    // Forgets the last selection, so the first item picked in the new theme counts as a change.
    currentDataValue.reset();
    engine::Random& random = engine().random();
    const std::vector<AnimalSoundData>& items = soundData[mode];
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) free.push_back(i);
    while (currentSoundData.size() < kGaugeItems && !free.empty()) {
        auto at = free.begin() + random.Range(0, static_cast<int>(free.size()));
        currentSoundData.push_back(items[static_cast<size_t>(*at)]);
        free.erase(at);
    }
    int slots = static_cast<int>(currentSoundData.size());
    int last = -1;
    for (size_t i = 0; i < walls.size() && slots > 1; ++i) {
        // Walls hidden by InitLevel are not part of this level and stay out of the draw.
        if (!walls[i] || !walls[i]->gameObject()->activeSelf()) continue;
        int slot = random.Range(0, slots);
        while (slot == last) slot = random.Range(0, slots);
        last = slot;
        walls[i]->SetUp(currentSoundData[static_cast<size_t>(slot)]);
        if (mode != ASGameMode::Color) {
            const auto& colors = soundData[ASGameMode::Color];
            if (!colors.empty())
                walls[i]->SetTextColor(
                    colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))].color);
        }
    }
    if (player && !currentSoundData.empty()) player->SwitchDefault(currentSoundData.front());
    if (uiControl && uiControl->themeSelect) uiControl->themeSelect->Show(false, false);
}

void AnimalSoundStageControl::StartGame() {
    if (currentState != GameState::LOBBY) return;
    // The runner heads for the first wall once per level, however often start is pressed (a press after a
    // refused microphone must not skip a wall).
    if (!advancedThisLevel_) {
        advancedThisLevel_ = true;
        Advance();
    }
    engine::device::Permissions& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    // With the permission already held, play starts at once. Otherwise the stage stays in the
    // lobby until the player answers, and start can be pressed again.
    if (permissions.HasPermission(mic)) {
        EnterLevel();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The answer may arrive much later, so the callbacks hold a reference they can test before
    // using the stage.
    engine::Ref<AnimalSoundStageControl> self = this;
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->EnterNextFrame());
    };
    callbacks.denied = [self](const std::string&) {
        engine::Log::Warning("Voice runner: the player refused the microphone.");
        if (self && self->uiControl) self->uiControl->ShowWarning(true);
    };
    // A lasting refusal is answered with the same warning as a single one.
    callbacks.deniedForGood = callbacks.denied;
    permissions.Request(mic, callbacks);
}

engine::Routine AnimalSoundStageControl::EnterNextFrame() {
    co_await engine::NextFrame();
    EnterLevel();
}

void AnimalSoundStageControl::EnterLevel() {
    // Checked again because time may have passed since StartGame; a second grant finds the stage
    // in play and does nothing.
    if (currentState != GameState::LOBBY) return;
    if (micInput) micInput->Init();
    // The gauge is filled here and not in InitLevel because the theme may have been changed while
    // in the lobby.
    if (uiControl && uiControl->soundGauge) uiControl->soundGauge->SetAnimalElements(currentSoundData);
    if (uiControl) uiControl->SwitchIngame();
    currentState = GameState::IN_GAME;
    // Makes the first selection check due at once.
    switchCheckTime = static_cast<float>(engine().time().time);
}

// Moves on to the next wall and prepares the help for it. The gauge must be final by then, because
// the help's target is worked out from the slot order.
void AnimalSoundStageControl::Advance() {
    ++currentWallIndex;
    // After 10 to 15 seconds at the same wall, UpdateInGame starts to steer the gauge by itself.
    aidTime = static_cast<float>(engine().time().time) + engine().random().Range(10.0f, 15.0f);
    if (currentWallIndex < static_cast<int>(walls.size())) {
        AnimalSoundWall* wall = walls[static_cast<size_t>(currentWallIndex)].get();
        if (wall) {
            auto at = std::find(currentSoundData.begin(), currentSoundData.end(), wall->targetData());
            // Gauge values lie one above the slot index, so an item in slot 2 gets the target 3,
            // which SelectedSlot turns back into 2.
            if (at != currentSoundData.end()) aidTarget = 1 + static_cast<int>(at - currentSoundData.begin());
        }
        // The wall left behind is hidden after a delay; at the first wall there is none.
        if (currentWallIndex > 0) StartCoroutine(HideWallLater(currentWallIndex - 1));
    }
}

engine::Routine AnimalSoundStageControl::HideWallLater(int index) {
    co_await engine::WaitSeconds(1.8f);
    // Takes an index and checks it after the wait, since the wall object may be gone by then.
    if (index >= 0 && static_cast<size_t>(index) < walls.size() && walls[static_cast<size_t>(index)])
        walls[static_cast<size_t>(index)]->gameObject()->SetActive(false);
}

void AnimalSoundStageControl::WinGame() {
    // The win is handled once, so the level index cannot move on twice.
    if (won_) return;
    won_ = true;
    currentState = GameState::END_GAME;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui) {
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    if (uiControl && uiControl->objBtnCamera) uiControl->objBtnCamera->SetActive(false);
    const int level = currentLevelIndex();
    // Winning the last predefined level already needs a record for the one after it: with three
    // levels, index 2 makes the record for index 3. The cast comes before the subtraction so that
    // an empty list gives -1 instead of a huge unsigned number.
    if (level >= static_cast<int>(levels.size()) - 1) GenerateLevelData();
    if (uiControl) uiControl->EndVisual();
    // The progress is written before the delayed win screen, so it does not depend on that screen
    // appearing.
    setCurrentLevelIndex(level + 1);
    StartCoroutine(ShowWinLater());
}

engine::Routine AnimalSoundStageControl::ShowWinLater() {
    co_await engine::WaitSeconds(1.5f);
    // The index has already moved on, so it equals the won level counted from 1: winning index 0
    // reports 1, the number its start was reported with.
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(currentLevelIndex());
    if (uiControl && uiControl->uiWin) uiControl->uiWin->Show(true, true);
}

void AnimalSoundStageControl::ActiveObjInGame(bool active) {
    for (auto& o : listGameObjIngame)
        if (o) o->SetActive(active);
}

void AnimalSoundStageControl::OnThemeOpen() {
    ActiveObjInGame(false);
}

void AnimalSoundStageControl::OnThemeClose() {
    ActiveObjInGame(true);
}

void AnimalSoundStageControl::Update() {
    if (currentState == GameState::IN_GAME) UpdateInGame();
}

float AnimalSoundStageControl::TargetFor(float loudness, int slots) {
    float v = loudness * 60.0f - 0.8f;
    v = std::clamp(v, 0.0f, static_cast<float>(slots));
    // The upper part is lifted by half a step after the clamp: 0.07 gives 3.4 and becomes 3.9,
    // which is slot 3. With five slots the target can therefore rise to 5.5.
    if (v > 3.0f) v += 0.5f;
    return v;
}

// Turns a gauge value into a slot index, or -1 for none. Each slot owns the band of 0.4 on either
// side of its centre: 1.6 to 2.4 is slot 1, and 1.5 falls in the gap between two slots.
int AnimalSoundStageControl::SelectedSlot(float value, int slots) {
    if (value < 0.6f || slots <= 0) return -1;
    // A small tolerance keeps the band edges (1.4, 4.4, ...) on their slot despite float rounding.
    float fraction = value - std::floor(value);
    if (fraction > 0.4f + 1e-4f && fraction < 0.6f - 1e-4f) return -1;
    // Values beyond the last centre stay on the last slot: with five slots, 5.7 gives 4. Halves
    // were sorted out by the gap above, so the rounding mode for ties does not matter.
    float k = std::clamp(value - 1.0f, 0.0f, static_cast<float>(slots - 1));
    return static_cast<int>(std::nearbyint(k));
}

// Moves current towards target like a critically damped spring, with velocity carried from call to
// call. From 0 to 1 at rest, with a smoothTime of 0.25 and a dt of 0.125, omega is 8, x is 1 and e
// about 0.368, so the result is about 0.26. The smoothTime must be above zero.
float AnimalSoundStageControl::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                          float dt) {
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // The polynomial stands in for the exponential of x, so e shrinks towards 0 for long frames
    // and the motion stays stable.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float c = current - target;
    float t = (velocity + omega * c) * dt;
    velocity = (velocity - omega * t) * e;
    float value = target + (c + t) * e;
    // A step that would pass the target stops on it and drops the velocity, so the value does not
    // swing around it.
    if ((target - current > 0.0f) == (value > target)) {
        value = target;
        velocity = 0.0f;
    }
    return value;
}

void AnimalSoundStageControl::UpdateInGame() {
    if (player) player->UpdateInGame();
    // The runner may have reached the finish in the call above, which ends the game, so the state
    // is read again.
    if (currentState != GameState::IN_GAME) return;
    const int n = static_cast<int>(currentSoundData.size());
    const float now = static_cast<float>(engine().time().time);
    // Once the help time has passed, the microphone is ignored and the target hovers around the
    // right slot until Advance sets a new time. The spread of 0.25 stays within the slot's band of
    // 0.4.
    if (now > aidTime && currentWallIndex < static_cast<int>(walls.size()))
        targetSoundValue = static_cast<float>(aidTarget) + engine().random().Range(-0.25f, 0.25f);
    else
        targetSoundValue = TargetFor(micInput ? micInput->GetCurrentMicVolume() : 0.0f, n);
    currentSoundValue = SmoothDamp(currentSoundValue, targetSoundValue, smoothSoundVelocity, 0.25f,
                                   engine().time().deltaTime);
    // The bar is empty at a value of 0.35 and below; with five slots a value of 3 fills it to
    // 0.53.
    if (uiControl && uiControl->soundGauge && n > 0)
        uiControl->soundGauge->UpdateValue((currentSoundValue - 0.35f) / static_cast<float>(n));
    if (now < switchCheckTime) return;
    // The bar moves every frame, but the selection is looked at only once per interval.
    switchCheckTime = now + switchCheckInterval;
    int slot = SelectedSlot(currentSoundValue, n);
    const AnimalSoundData* selected = slot >= 0 ? &currentSoundData[static_cast<size_t>(slot)] : nullptr;
    // A change is a step between nothing and an item, or between two items that differ in id or
    // type.
    bool changed = (selected == nullptr) != !currentDataValue ||
                   (selected && currentDataValue && !(*selected == *currentDataValue));
    // An unchanged selection ends here, so the wall is asked only when the item changes.
    if (!changed) return;
    // Keeps a copy rather than a pointer, because the gauge list can be rebuilt.
    currentDataValue = selected ? std::optional<AnimalSoundData>(*selected) : std::nullopt;
    // The wall is also told when nothing is selected, by a null item.
    if (currentWallIndex >= 0 && currentWallIndex < static_cast<int>(walls.size()) &&
        walls[static_cast<size_t>(currentWallIndex)])
        walls[static_cast<size_t>(currentWallIndex)]->Check(selected);
    if (!player) return;
    // Falling into a gap or into silence brings back the neutral look in the kind of the first
    // gauge item.
    if (selected)
        player->SwitchDisplay(*selected);
    else if (n > 0)
        player->SwitchDefault(currentSoundData.front());
}

}  // namespace Minigame::KirPA
