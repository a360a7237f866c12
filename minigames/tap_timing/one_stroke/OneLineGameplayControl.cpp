/*
 * Builds a level as a grid of pooled cells and turns pointer input into one stroke through the
 * open cells. Enabling the board runs StartNewGame, which opens the cells of the solution path and
 * makes its first cell the head. Pointer handlers pick a cell with RaycastBlock and then lengthen
 * or shorten the stroke. The fill flags, the nextBlock links, listCurrentBlocks and currentBlock
 * describe the same stroke and must change together, with the head last in the list. When no open
 * cell is left unfilled, CheckWin starts WinSweep, which schedules ShowWinPopup, and that pays the
 * reward and starts the next level.
 */
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"

#include <algorithm>
#include <cmath>

#include "core/PelicanExtensions.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "core/utilities/input/InputHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/PointerEventData.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/tap_timing/one_stroke/AudioManager.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/LevelText.h"
#include "minigames/tap_timing/one_stroke/OneLineBlock.h"
#include "minigames/tap_timing/one_stroke/PlayWindow.h"
#include "minigames/tap_timing/one_stroke/SimplePool.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"
#include "services/analytics/SDKManager.h"

namespace OnelineGame {

OneLineGameplayControl* OneLineGameplayControl::instance = nullptr;

namespace {

// Bounds for replaying a pack after its last level. A pack must have more than kSmallPack levels
// before the draw starts at kRandomFrom, so the narrowest such call is Range(20, 22).
constexpr int kRandomFrom = 20;
constexpr int kSmallPack = 21;

OneLineBlock* Get(const engine::Ref<OneLineBlock>& ref) {
    return ref.get();
}

}  // namespace

// Without a running game manager the first half falls back to NONE, giving for example
// NONE_Beginner.
std::string OneLineGameplayControl::Label(const std::string& packName) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return (gm ? gm->RunningMinigameName() : std::string("NONE")).append("_").append(packName);
}

// Runs before the first OnEnable, so the pool is filled and the callbacks exist by the time
// StartNewGame needs them.
void OneLineGameplayControl::Awake() {
    instance = this;
    poolRoot_ = engine().CreateObject("OneLinePool", transform());
    SimplePool::Preload(engine(), kBlockTemplate, kPreloadCells, poolRoot_->transform());
    listBlockColorType = {GameElementColorType::BEGINNER_COLOR, GameElementColorType::MEDIUM_COLOR,
                          GameElementColorType::EXPERT_COLOR,   GameElementColorType::MASTER_COLOR,
                          GameElementColorType::COLOR_1,        GameElementColorType::COLOR_2,
                          GameElementColorType::COLOR_3,        GameElementColorType::COLOR_4};
    // Invoke finds these callbacks by name, so the strings here must match those passed to Invoke
    // in StartNewGame and WinSweep.
    RegisterInvokable("ShowWinPopup", [this] { ShowWinPopup(); });
    RegisterInvokable("SelectPack", [] {
        if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->SelectPack();
    });
    // The input handler has to be assigned before Awake; without it the board still builds but
    // gets no presses or drags.
    if (inputHandler) {
        inputHandler->pointerDownAction.Add([this](engine::PointerEventData& e) { HandlePointerDown(e); });
        inputHandler->pointerUpAction.Add([this](engine::PointerEventData& e) { HandlePointerUp(e); });
        inputHandler->dragAction.Add([this](engine::PointerEventData& e) { HandleDrag(e); });
    }
}

// A newer board may already have taken over the static pointer, so it is cleared only while it
// still points here.
void OneLineGameplayControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Each activation builds a new board. The editor board has no level text and sets PLAYING here,
// because CreateLevelEditorBoard leaves the state alone.
void OneLineGameplayControl::OnEnable() {
    if (isLevelEditor) {
        CreateLevelEditorBoard(boardW, boardH);
        GameManager::Of(engine()).gameState = GameState::PLAYING;
        return;
    }
    StartNewGame();
}

// Pending invokes and the win routine are stopped along with the board; a late ShowWinPopup would
// otherwise start a new level on a disabled object.
void OneLineGameplayControl::OnDisable() {
    HideFinger();
    ReturnAllCells();
    CancelInvoke();
    StopAllCoroutines();
    winPending_ = false;
}

// Empties listBlocks only. The stroke and hint lists refer to the same pooled cells, so
// StartNewGame clears them as well before it reuses the cells.
void OneLineGameplayControl::ReturnAllCells() {
    for (auto& block : listBlocks)
        if (block) SimplePool::Despawn(engine(), block->gameObject());
    listBlocks.clear();
}

void OneLineGameplayControl::StartNewGame() {
    GameManager& state = GameManager::Of(engine());
    if (AudioManager* audio = AudioManager::instance) audio->SetupSound();
    listCurrentBlocks.clear();
    // Taking the front of a freshly shuffled list gives the level a random block colour.
    PelicanExtensions::Shuffle(listBlockColorType);
    currentBlockColorType = listBlockColorType.front();
    HideFinger();
    hintList.clear();
    hintCount = 0;
    isDraging = false;
    winPending_ = false;
    ReturnAllCells();

    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(state.currentLevel, Label(PackName(state.currentPackType)));

    // Only this local number is replaced when the player has passed the last level; currentLevel
    // keeps counting for events and saving. With 30 levels, level 31 loads a number from Range(20,
    // 30); with 10 levels, level 11 uses Range(1, 11).
    int level = state.currentLevel;
    const GameTypeModule* game = state.GetGameConfigByName(state.currentGameName);
    int pack = static_cast<int>(state.currentPackType);
    if (game && pack >= 0 && pack < static_cast<int>(game->levelPacks.size())) {
        int count = game->levelPacks[static_cast<size_t>(pack)].LevelsCount;
        if (count > 0 && state.currentLevel > count)
            level = count > kSmallPack ? engine().random().Range(kRandomFrom, count)
                                       : engine().random().Range(1, count + 1);
    }

    std::string text = state.LoadLevel(state.currentPackName, level);
    std::optional<LevelLayout> layout = text.empty() ? std::nullopt : ParseLevelText(text);
    // The old cells are already back in the pool, so the board stays empty on this path, and
    // PLAYING is not set before the pack list opens.
    if (!layout) {
        engine::Log::Warning("OneLine: no level " + std::to_string(level) + " in pack " +
                             state.currentPackName + "; back to the pack list");
        Invoke("SelectPack", 0.2f);
        return;
    }
    int columns = layout->columns;
    int rows = layout->rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Centres the grid on the origin with row 0 at the top and cells one unit apart. With
            // 5 columns x runs from -2 to 2, with 4 columns from -1.5 to 1.5. RaycastBlock and
            // Extend depend on the unit spacing.
            engine::Vector3 at{static_cast<float>(c) - static_cast<float>(columns) / 2.0f + 0.5f,
                               static_cast<float>(rows) / 2.0f - 0.5f - static_cast<float>(r), 0.0f};
            auto* block =
                SimplePool::Spawn<OneLineBlock>(engine(), kBlockTemplate, at, engine::Quaternion::identity());
            if (!block) continue;
            block->transform()->SetParent(transform(), true);
            // Row-major numbering, the same order as listBlocks: row 1, column 2 of a 5-column
            // board is 7. The level path names cells by this position.
            block->id = c + columns * r;
            block->gameObject()->setName(
                std::string("block_").append(std::to_string(r)).append("_").append(std::to_string(c)));
            listBlocks.emplace_back(block);
            // Pooled cells can still carry the state of an earlier level, so wall, fill and link
            // are all set again. Every cell starts as a wall, and the path below opens the ones it
            // visits.
            block->setIsWall(true);
            block->setIsFiled(false);
            block->setNextBlock(nullptr);
            block->Reset();
        }
    }
    // The path is the solution in drawing order, so hintList ends up holding the open cells from
    // start to finish. A negative index turns into a huge size_t and is skipped by the same range
    // check.
    for (size_t k = 0; k < layout->path.size(); ++k) {
        size_t index = static_cast<size_t>(layout->path[k]);
        if (index >= listBlocks.size()) continue;
        OneLineBlock* block = Get(listBlocks[index]);
        block->setIsWall(false);
        hintList.emplace_back(block);
        // The start cell is filled from the beginning and is the head, which gives the first
        // Extend something to connect to.
        if (k == 0) {
            block->setIsFiled(true);
            currentBlock = block;
            if (block->startBlockDot) block->startBlockDot->SetActive(true);
            listCurrentBlocks.emplace_back(block);
        }
    }
    CalcCamera(columns, rows);
    if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->InitInfo();
    // The finger traces hintList, so it can be shown only after the path has been read.
    if (state.currentLevel == 1 && state.currentPackType == PackType::Beginner) ShowFinger();
    // Set last, because the pointer handlers and the idle timer ignore everything until the state
    // is PLAYING.
    state.gameState = GameState::PLAYING;
}

// Uses the same centring and numbering as StartNewGame, but leaves every cell open and sets up no
// start cell, solution or stroke.
void OneLineGameplayControl::CreateLevelEditorBoard(int w, int h) {
    ReturnAllCells();
    PelicanExtensions::Shuffle(listBlockColorType);
    levelEditListBlockID.clear();
    boardW = w;
    boardH = h;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            engine::Vector3 at{static_cast<float>(c) - static_cast<float>(w) / 2.0f + 0.5f,
                               static_cast<float>(h) / 2.0f - 0.5f - static_cast<float>(r), 0.0f};
            auto* block =
                SimplePool::Spawn<OneLineBlock>(engine(), kBlockTemplate, at, engine::Quaternion::identity());
            if (!block) continue;
            block->transform()->SetParent(transform(), true);
            block->setNextBlock(nullptr);
            block->setIsFiled(false);
            block->id = c + w * r;
            block->gameObject()->setName(
                std::string("block_").append(std::to_string(r)).append("_").append(std::to_string(c)));
            block->setIsWall(false);
            listBlocks.emplace_back(block);
        }
    }
    CalcCamera(w, h);
}

void OneLineGameplayControl::CalcCamera(int columns, int rows) {
    if (!mainCam) return;
    // A board taller than wide is sized by its rows: orthographicSize is half the visible height,
    // so the board fills half of it.
    if (columns < rows) {
        mainCam->orthographicSize = static_cast<float>(rows);
        return;
    }
    const engine::Screen& screen = engine().screen();
    long long width = std::max(screen.width, 1);
    // Fits the columns to the screen width. On a 1080 by 1920 screen 5 columns give 9600 / 2160 =
    // 4, plus 1 makes 5, which shows about 5.6 units across. The added 1 makes up for the integer
    // division, and the width is kept at 1 or more to avoid dividing by zero.
    long long size = static_cast<long long>(columns) * screen.height / (2 * width) + 1;
    mainCam->orthographicSize = static_cast<float>(size);
}

void OneLineGameplayControl::ShowFinger() {
    if (!finger || hintList.empty()) return;
    std::vector<engine::Vector3> points;
    for (auto& block : hintList)
        if (block) points.push_back(block->transform()->position() + engine::Vector3(0.15f, -0.25f, -0.5f));
    if (points.empty()) return;
    finger->SetActive(true);
    engine::Transform* t = finger->transform();
    // An earlier endless loop has to be killed first, or two tweens would move the finger. The
    // points are world positions given to a local path, which agree as long as the finger has no
    // moved or scaled parent.
    engine::Tween::KillTarget(finger.get());
    t->setPosition(points.front());
    engine::Tweens::DOLocalPath(t, points, 4.0f).SetEase(engine::Ease::Linear).SetDelay(0.5f).SetLoops(-1);
}

void OneLineGameplayControl::HideFinger() {
    if (!finger) return;
    // The path tween loops without end, so hiding the object alone would leave it running.
    engine::Tween::KillTarget(finger.get());
    finger->SetActive(false);
}

void OneLineGameplayControl::Vibrate() {
    if (vibrate) vibrate(kVibrateMs);
}

// Tests a one-unit square around each cell. A point on a shared edge matches both neighbours, and
// the one nearer to the head wins: at x 0.5 between cells at 0 and 1, a head at 2 selects the cell
// at 1. On equal distance the later cell in the list is taken. The index is -1 when nothing
// matches.
bool OneLineGameplayControl::RaycastBlock(engine::Vector2 screen, int& index) const {
    index = -1;
    if (!mainCam) return false;
    engine::Vector3 world = mainCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    engine::Vector3 head = currentBlock ? currentBlock->transform()->position() : engine::Vector3();
    float best = 0.0f;
    for (size_t i = 0; i < listBlocks.size(); ++i) {
        OneLineBlock* block = listBlocks[i].get();
        if (!block || !block->gameObject()->activeInHierarchy()) continue;
        engine::Vector3 p = block->transform()->position();
        if (std::fabs(world.x - p.x) > 0.5f || std::fabs(world.y - p.y) > 0.5f) continue;
        float d = (p - head).magnitude();
        if (index < 0 || d <= best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index >= 0;
}

// Used when the stroke gets shorter: the cell becomes the end again, so its link to the removed
// part must go.
void OneLineGameplayControl::MakeHead(OneLineBlock* block) {
    block->setNextBlock(nullptr);
    currentBlock = block;
    if (AudioManager* audio = AudioManager::instance) audio->PlaySoundPipe();
}

// Undoes one link when the cell is the one just before the head. In a stroke A, B, C, touching B
// removes C and makes B the head. The start cell can't be removed this way, since no cell links to
// it.
bool OneLineGameplayControl::StepBack(OneLineBlock* block) {
    if (!currentBlock || block->nextBlock() != currentBlock.get()) return false;
    OneLineBlock* head = currentBlock.get();
    auto at = std::find(listCurrentBlocks.begin(), listCurrentBlocks.end(), head);
    if (at != listCurrentBlocks.end()) listCurrentBlocks.erase(at);
    head->setIsFiled(false);
    if (head->objBlockEnd) head->objBlockEnd->SetActive(false);
    MakeHead(block);
    return true;
}

// Cuts the stroke back to a cell anywhere on it. In A, B, C, D, pressing B clears C and D and
// leaves A, B. A wall is not in the list, so it returns false.
bool OneLineGameplayControl::CutBack(OneLineBlock* block) {
    if (block == currentBlock.get()) return false;
    auto at = std::find(listCurrentBlocks.begin(), listCurrentBlocks.end(), block);
    if (at == listCurrentBlocks.end()) return false;
    for (auto it = at + 1; it != listCurrentBlocks.end(); ++it) {
        if (!*it) continue;
        (*it)->setIsFiled(false);
        (*it)->setNextBlock(nullptr);
        if ((*it)->objBlockEnd) (*it)->objBlockEnd->SetActive(false);
    }
    // Erasing from at + 1 keeps the iterator at the pressed cell valid and leaves that cell as the
    // new last entry.
    listCurrentBlocks.erase(at + 1, listCurrentBlocks.end());
    MakeHead(block);
    return true;
}

// The caller passes an open, unfilled cell. It is accepted only as a direct neighbour of the head:
// the distance limit rejects cells further along the row or column, with a small margin for float
// error, and IsConnect rejects diagonals.
bool OneLineGameplayControl::Extend(OneLineBlock* block) {
    OneLineBlock* head = currentBlock.get();
    if (!head) return false;
    float d = (block->transform()->position() - head->transform()->position()).magnitude();
    if (d > 1.0f + 1e-4f || !block->IsConnect(head)) return false;
    listCurrentBlocks.emplace_back(block);
    head->setNextBlock(block);
    currentBlock = block;
    block->setIsFiled(true);
    if (AudioManager* audio = AudioManager::instance) audio->PlaySoundPipe();
    engine::Ref<OneLineBlock> end = block;
    // The cell is already filled here, which CheckWin needs to see the last cell as done. The end
    // marker appears only if this step wins.
    CheckWin([end] {
        if (end && end->objBlockEnd) end->objBlockEnd->SetActive(true);
    });
    return true;
}

void OneLineGameplayControl::HandlePointerDown(engine::PointerEventData& event) {
    if (GameManager::Of(engine()).gameState != GameState::PLAYING) return;
    // Set even when the press misses the board, so a drag that begins outside can still enter a
    // cell and draw.
    isDraging = true;
    int index = -1;
    if (!RaycastBlock(event.position, index)) return;
    OneLineBlock* block = listBlocks[static_cast<size_t>(index)].get();
    bool changed = false;
    if (block->isFiled() || block->isWall()) {
        // StepBack is tried first, and CutBack runs only when the pressed cell is not directly
        // before the head.
        changed = StepBack(block) || CutBack(block);
    } else {
        changed = Extend(block);
    }
    if (changed) Vibrate();
}

void OneLineGameplayControl::HandleDrag(engine::PointerEventData& event) {
    if (GameManager::Of(engine()).gameState != GameState::PLAYING || !isDraging) return;
    int index = -1;
    if (!RaycastBlock(event.position, index)) return;
    OneLineBlock* block = listBlocks[static_cast<size_t>(index)].get();
    // A drag can go back just one link at a time. Crossing an older part of the stroke changes
    // nothing, while a press there would cut it.
    bool changed = (block->isFiled() || block->isWall()) ? StepBack(block) : Extend(block);
    if (changed) Vibrate();
}

void OneLineGameplayControl::HandlePointerUp(engine::PointerEventData&) {
    // A stroke finished in mid-drag leaves the flag set, because the state is WIN by the time of
    // the release; StartNewGame clears it.
    if (GameManager::Of(engine()).gameState == GameState::PLAYING) isDraging = false;
}

// Checking fill flags is enough, because cells are filled only as the start, by Extend or by Hint,
// which keep the stroke connected.
bool OneLineGameplayControl::CheckWin(const std::function<void()>& onWin) {
    for (auto& block : listBlocks)
        if (block && !block->isWall() && !block->isFiled()) return false;
    GameManager& state = GameManager::Of(engine());
    HideFinger();
    if (onWin) onWin();
    if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->ActiveBtnExit(false);
    // Leaving PLAYING blocks further input, so the solved stroke can't change during the sweep.
    state.gameState = GameState::WIN;
    winPending_ = true;
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(AudioClipType::LevelSuccess);
    for (size_t i = 0; i < listBlocks.size(); ++i) {
        OneLineBlock* block = listBlocks[i].get();
        if (!block || !block->isWall() || !block->ani) continue;
        // The walls bounce one after another: the cell at list position 24 starts after 0.24
        // seconds. The delay is set before the tween is rebuilt so that the new tween uses it.
        block->ani->delay = static_cast<float>(i) * 0.01f;
        block->ani->RecreateTween();
        block->ani->DORestart();
    }
    // The one win report of a solved board, with the pack's label.
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(state.currentLevel, Label(PackName(state.currentPackType)));
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    StartCoroutine(WinSweep());
    return true;
}

engine::Routine OneLineGameplayControl::WinSweep() {
    // Works on a copy, because the routine spans many frames and the live list may be cleared
    // meanwhile.
    std::vector<engine::Ref<OneLineBlock>> stroke = listCurrentBlocks;
    float n = static_cast<float>(stroke.size());
    for (auto& block : stroke)
        if (block) block->PlayAniWin((n - 1.0f) * 0.05f + 0.4f);
    for (auto& block : stroke) {
        if (block) block->PlayAniLineEnd();
        co_await Pelican::Yielders::Get(0.05f);
    }
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->UIEmoji) ui->UIEmoji->FadeImg();
    WindowManager::OpenMoreWindow(WindowName::GW_NEXT_PUZZLE);
    Invoke("ShowWinPopup", kWinPopupAfter);
}

void OneLineGameplayControl::AwardStar() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
        currency->AddStarToRighSideFullAnim(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE);
}

// Opens no window itself: it pays the reward, moves to the next level and closes the next-puzzle
// window opened by WinSweep.
void OneLineGameplayControl::ShowWinPopup() {
    GameManager& state = GameManager::Of(engine());
    // The stars of the win and the level it moves on to are saved as one step.
    Pelican::SaveStep::Run("One-stroke reward", [&] {
        switch (state.currentPackType) {
            case PackType::Expert:
            case PackType::Master:
                AwardStar();
                break;
            case PackType::Beginner:
            case PackType::Medium: {
                // Beginner pays a star on every third win and Medium on every second. The two
                // packs share the counter, so two Beginner wins followed by a Medium win pay at
                // once, as 3 is more than 1.
                numWin += 1;
                int needed = state.currentPackType == PackType::Beginner ? 2 : 1;
                if (numWin > needed) {
                    AwardStar();
                    numWin = 0;
                }
                break;
            }
        }
        state.currentLevel += 1;
        if (GameDefine* define = GameDefine::instance)
            define->SaveCurrentLevel(state.currentPackType, state.currentLevel);
    });
    ScreenAds::InterstitialInGame("inter_in_game_oneline");
    WindowManager::CloseWindow(WindowName::GW_NEXT_PUZZLE);
    winPending_ = false;
    // Must follow the save step, since it loads whatever currentLevel now holds.
    StartNewGame();
    if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->ActiveBtnExit(true);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (gm && store) store->CountPlayedMinigame(gm->RunningMinigameName());
}

// Replaces the player's stroke with the start of the solution. Each use in a level reveals
// hintStep more links: with a step of 3, the first hint fills 4 cells and the second 7.
void OneLineGameplayControl::Hint() {
    for (auto& block : listBlocks) {
        if (!block || block->isWall()) continue;
        block->setIsFiled(false);
        block->setNextBlock(nullptr);
        if (block->objBlockEnd) block->objBlockEnd->SetActive(false);
    }
    if (hintList.empty()) return;
    hintList.front()->setIsFiled(true);
    currentBlock = hintList.front();
    int k = hintCount + 1;
    size_t head = 0;
    for (int i = 0; i < k * hintStep; ++i) {
        size_t next = static_cast<size_t>(i) + 1;
        if (next >= hintList.size()) break;
        hintList[next - 1]->setNextBlock(hintList[next].get());
        hintList[next]->setIsFiled(true);
        currentBlock = hintList[next];
        head = next;
    }
    hintCount = k;
    // The list must match the cells just filled, from the start to the new head, so that StepBack,
    // CutBack and WinSweep work on a hinted stroke too.
    listCurrentBlocks.assign(hintList.begin(), hintList.begin() + static_cast<long>(head) + 1);
    // A hint that reaches the end of the solution wins the level like a drawn stroke.
    CheckWin();
}

// While the pointer is held, the hint pulse is paused on an odd step; releasing it sets the count
// back to 0.
void OneLineGameplayControl::OnStepCompleteScaleHints() {
    step += 1;
    if (isPauseHints && step % 2 == 1)
        if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->PauseTweenHints();
}

void OneLineGameplayControl::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) isPauseHints = true;
    if (input.GetMouseButtonUp(0)) {
        isPlayingHints = false;
        isPauseHints = false;
        timeShowHints = 0.0f;
        step = 0;
    }
    // Idle time grows only during play with no drag. A release resets it, and isPlayingHints lets
    // the pulse start once per idle spell.
    if (GameManager::Of(engine()).gameState != GameState::PLAYING || isDraging) return;
    timeShowHints += engine().time().deltaTime;
    if (timeShowHints > kHintPulseAfter && !isPlayingHints) {
        isPlayingHints = true;
        if (GW_GAME_PLAY* play = GW_GAME_PLAY::instance) play->PlayTweenHints();
    }
}

}  // namespace OnelineGame
