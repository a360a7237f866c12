/*
 * Runs the toilet puzzle from lobby to result screen. StartLevel picks the level data, spawns
 * waiting guests, toilets and NPCs, and fills matrixToilet and the guest lists that the rules
 * read. A guest taking a seat triggers CheckWin, and one entering a new container triggers
 * RefreshThoughts, which updates the moods and may make moving NPCs jump; the last landing leads
 * to CheckWhenAllDone and another win test. Endgame then either plays the win sequence or offers a
 * revive, and ShowUiEndgame settles the result.
 */
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/toilet_picking/BoosterController.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/DraggableObject.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/GuestAnimation.h"
#include "minigames/satisfying/toilet_picking/InteractManager.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/SoundBank.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "minigames/satisfying/toilet_picking/ToiletTutorial.h"
#include "minigames/satisfying/toilet_picking/UiIngame.h"
#include "minigames/satisfying/toilet_picking/WaitingRoom.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::ToiletPicking {

ToiletLevelManager* ToiletLevelManager::Instance = nullptr;

namespace {

engine::SceneObject* SpriteChild(engine::SceneObject* parent, const char* name, const char* sprite,
                                 engine::Vector3 local, int order) {
    engine::SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition(local);
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    return obj;
}

// Shared by the drop and the tap collider. At the default spacing of 1.45 and without scaling, a
// width of 1.3 leaves a gap of 0.15 between neighbours, so a point hits one toilet at most.
constexpr engine::Vector2 kToiletArea{1.3f, 1.7f};

void ShowMasterCamera(bool shown) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(shown);
}

}  // namespace

void ToiletLevelManager::Awake() {
    // The scene brings its own camera; the core's stays off while it runs.
    ShowMasterCamera(false);
    Instance = this;
    // The callbacks capture a Ref and test it on each call, so they do nothing once it no longer
    // points to a live manager.
    engine::Ref<ToiletLevelManager> self = this;
    if (levelTimer)
        levelTimer->OnTimesUp = [self] {
            if (self) self->TimesUp();
        };
    if (uiRevive) {
        uiRevive->OnRevive = [self] {
            if (self) self->Revive();
        };
        uiRevive->OnLose = [self] {
            if (self) self->ReviveTimeOut();
        };
    }
    if (mainCamera) mainCamera->transform()->setPosition(defaultCamPos);
}

void ToiletLevelManager::Start() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // StartLevel sets this mode itself, so when the scene starts again with the mode still set,
    // play begins without the lobby.
    if (gm && gm->MINIGAME_CURRENT_MODE == kModeTap) {
        StartLevel();
        return;
    }
    ShowLobby(true);
}

void ToiletLevelManager::ShowLobby(bool on) {
    if (!uiLobby) return;
    // A lobby with a UICanvas is shown and hidden through it; without one the object itself is
    // switched.
    if (auto* screen = uiLobby->GetComponent<::UICanvas>())
        screen->Show(on, on);
    else
        uiLobby->SetActive(on);
}

void ToiletLevelManager::OnDestroy() {
    ShowMasterCamera(true);
    // Cleared only while it still points here, so a newer manager that has already run Awake keeps
    // its entry.
    if (Instance == this) Instance = nullptr;
}

int ToiletLevelManager::GetLevel() const {
    // The stored number is a zero-based index, so a player with nothing stored starts at level 0.
    return engine().prefs().GetCount(kLevelKey, 0);
}

void ToiletLevelManager::SetLevel(int value) {
    engine().prefs().SetInt(kLevelKey, value);
}

void ToiletLevelManager::StartLevel() {
    ShowLobby(false);
    if (soundStorage) {
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance())
            if (soundStorage->bgm) sound->PlayBGMIng(soundStorage->bgm);
        soundStorage->Play(soundStorage->flush);
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->MINIGAME_CURRENT_MODE = kModeTap;
    level = GetLevel();
    // The random number matters only past the authored levels, where GetLevelData reduces it to an
    // index in the rotation list.
    dataLevel = dataGeneral ? dataGeneral->GetLevelData(level, engine().random().Range(0, 1 << 20)) : nullptr;
    if (!dataLevel || dataLevel->lvlColumn <= 0 || dataLevel->lvlRow <= 0) {
        engine::Log::Error("The toilet levels are missing or empty; going back home.");
        // Marks the game as over so that Update leaves the timer alone while the home scene loads.
        isEnded = true;
        if (gm) gm->LoadHome();
        return;
    }
    listGuestPlayer.clear();
    listNpc.clear();
    listMovingNpc.clear();
    // Cells start as null, so a cell whose toilet is not spawned reads as no toilet in ToiletAt.
    matrixToilet.assign(static_cast<size_t>(dataLevel->lvlColumn),
                        std::vector<Toilet*>(static_cast<size_t>(dataLevel->lvlRow), nullptr));
    ShowTutorial(firstTutorial.get(), level == 0);
    ShowTutorial(secondTutorial.get(), level == 1);
    // The collide handler starts empty: the board registers into it as it is spawned.
    if (interactManager) interactManager->Init();
    if (waitingRoom) RegisterContainer(waitingRoom->DetectCollider(), waitingRoom.get());
    SpawnLevel();
    // Targets are looked up only after the whole board exists, because an NPC may jump to a cell
    // that is spawned after its own. In a row with the move {2, 0, 4, 0}, column 4 does not exist
    // yet when the NPC of column 2 is created.
    for (GuestMovingNpc* npc : listMovingNpc) {
        npc->connectToilet.toilet = ToiletAt(npc->connectToilet.columnIndex, npc->connectToilet.rowIndex);
        if (!npc->connectToilet.toilet)
            engine::Log::Warning("A moving toilet guest has no valid target; it stays where it sits.");
        npc->OnMoveDone = [this] { CheckWhenAllDone(); };
        npc->OnToggleInteractable = [this](bool on) { ToggleInputHandler(on); };
    }
    if (boosterController) boosterController->Initialize(this);
    if (uiIngame) {
        uiIngame->gameObject()->SetActive(true);
        // The index is shown counting from one, so level 0 reads "LEVEL 1". The saturated add
        // stops at the largest int where a plain + 1 would overflow.
        uiIngame->DisplayLevel(std::string("LEVEL ").append(std::to_string(engine::AddSaturated(level, 1))));
    }
    // With no latest guest this sets the opening moods and sends no NPC jumping.
    RefreshThoughts(nullptr);
    if (levelTimer) levelTimer->StartCounting(dataGeneral->timeEachLevel);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

void ToiletLevelManager::ShowTutorial(engine::SceneObject* tut, bool on) {
    if (!tut) return;
    if (auto* hand = tut->GetComponent<ToiletTutorial>())
        hand->ToggleTutorial(on);
    else
        tut->SetActive(on);
}

// Builds a guest with its trigger collider, body sprite and thought bubble. T must fit the given
// type, because RegisterGuest later casts by typeGuest alone.
template <class T>
T* ToiletLevelManager::SpawnGuest(engine::SceneObject* parent, TypeGuest type) {
    const char* look = type == TypeGuest::Player ? "Toilet_Guest"
                       : type == TypeGuest::Npc  ? "Toilet_Npc"
                                                 : "Toilet_MovingNpc";
    engine::SceneObject* obj = parent->CreateChild(type == TypeGuest::Player ? "GuestPlayer" : "GuestNpc");
    obj->setLayer(CollideHandler::kInteractableLayer);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({1.1f, 1.4f});
    T* guest = obj->AddComponent<T>();
    guest->typeGuest = type;
    if (type == TypeGuest::Player) {
        // Only players get a DraggableObject, and it shares the guest's own collider.
        // RegisterGuest later enters that pair in the collide handler, which is what sets players
        // apart from NPCs there.
        guest->draggableObject = obj->AddComponent<DraggableObject>();
        guest->draggableObject->detectCollider = box;
    }
    guest->sounds = soundStorage.get();
    guest->body =
        SpriteChild(obj, "Body", look, {0, 0, 0}, 20)->template GetComponent<engine::SpriteRenderer>();
    engine::SceneObject* bubble = SpriteChild(obj, "Bubble", "Toilet_Bubble", {0, 0.95f, 0}, 30);
    // Index 0 is the approving mark and 1 the disapproving one; arrEmotions below uses the same
    // order, so both arrays have to change together.
    guest->approveObjects[0] = SpriteChild(bubble, "Approve", "Toilet_Ok", {0, 0, 0}, 31);
    guest->approveObjects[1] = SpriteChild(bubble, "Disapprove", "Toilet_No", {0, 0, 0}, 31);
    // Each mark carries the emote drawn for that mood.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* face = SpriteChild(
            guest->approveObjects[i].get(), i == 0 ? "EmoteHappy" : "EmoteAngry", "", {0.18f, 0.1f, 0}, 32);
        guest->arrEmotions[i] = face->template GetComponent<engine::SpriteRenderer>();
    }
    for (int i = 0; i < kEmoteSprites; ++i) {
        guest->arrSpriteHappy.push_back(engine::SpriteLibrary::Load("Toilet_Happy" + std::to_string(i)));
        guest->arrSpriteAngry.push_back(engine::SpriteLibrary::Load("Toilet_Angry" + std::to_string(i)));
    }
    guest->thinkingObject = bubble;
    bubble->SetActive(false);
    return guest;
}

void ToiletLevelManager::SpawnLevel() {
    if (!waitingRoom) return;
    // At least one guest is spawned, and no more than the waiting room has slots: a level asking
    // for 4 with 3 slots gets 3. Players come before the toilets because seating an NPC below
    // already fires CheckWin, and a guest still waiting is what keeps IsWin false during the
    // build.
    int guests = std::max(dataLevel->numberOfGuest, 1);
    for (int i = 0; i < guests && i < waitingRoom->NumberOfSlot(); ++i) {
        auto* g = SpawnGuest<GuestPlayer>(boardRoot.get(), TypeGuest::Player);
        g->OnEnterNewContainer = [this](Guest* guest) { RefreshThoughts(guest); };
        waitingRoom->EnterContainer(g);
        RegisterGuest(g);
    }
    // All anchors go dark first; the loop below switches on just the ones this level uses.
    for (auto& row : arrRows)
        if (row) row->SetActive(false);
    std::vector<engine::SceneObject*> rows;
    int wanted = dataLevel->lvlRow;
    if (static_cast<int>(arrRows.size()) < 3 || wanted > static_cast<int>(arrRows.size())) {
        engine::Log::Error("The toilet scene has too few row anchors; the level's rows are clamped.");
    }
    // One row uses the second anchor and two rows use the second and third. Any other count, or a
    // scene with too few anchors for these cases, takes the anchors from the first on.
    if (wanted == 1 && arrRows.size() > 1) {
        rows = {arrRows[1].get()};
    } else if (wanted == 2 && arrRows.size() > 2) {
        rows = {arrRows[1].get(), arrRows[2].get()};
    } else {
        for (auto& row : arrRows) rows.push_back(row.get());
    }
    // Cuts surplus anchors, for example 3 wanted out of 4. If there are fewer anchors than wanted,
    // the remaining rows are not spawned and their matrix cells stay null.
    if (static_cast<int>(rows.size()) > wanted) rows.resize(static_cast<size_t>(wanted));
    float d = dataGeneral->distanceBtwToilet;
    int columns = dataLevel->lvlColumn;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        engine::SceneObject* anchor = rows[static_cast<size_t>(r)];
        anchor->SetActive(true);
        engine::Vector3 p = anchor->transform()->position();
        // Centres the row on its anchor: 6 columns at 1.45 span 5 gaps, or 7.25, so the first
        // toilet sits 3.625 to the left and the last 3.625 to the right.
        engine::Vector3 first{p.x - d * static_cast<float>(columns - 1) * 0.5f, p.y, p.z};
        for (int c = 0; c < columns; ++c) {
            // Walls stand halfway between neighbours, 0.725 from each at a spacing of 1.45, so the
            // last column gets none after it.
            if (c < columns - 1) {
                engine::SceneObject* wall = SpriteChild(anchor, "Wall", "Toilet_Wall", {0, 0, 0}, 5);
                wall->transform()->setPosition({first.x + c * d + d * 0.5f, first.y + 0.2f, first.z});
                spawned_.push_back(wall);
            }
            Toilet* toilet = SpawnToilet({first.x + c * d, first.y, first.z}, anchor, r, c);
            // Each case calls SetStatus, even for the default status, because that call also loads
            // the sprite; SpawnToilet leaves the renderer without one.
            switch (dataLevel->GetTypeToiletSlot(c, r)) {
                case TypeToiletSlot::EMPTY:
                    toilet->SetStatus(ToiletStatus::READY_TO_USE);
                    break;
                case TypeToiletSlot::BROKEN:
                    toilet->SetStatus(ToiletStatus::BROKEN);
                    break;
                case TypeToiletSlot::OCCUPIED_BY_NPC: {
                    toilet->SetStatus(ToiletStatus::READY_TO_USE);
                    auto* npc = SpawnGuest<GuestNpc>(toilet->gameObject(), TypeGuest::Npc);
                    toilet->EnterContainer(npc);
                    RegisterGuest(npc);
                    break;
                }
                case TypeToiletSlot::OCCUPIED_BY_MOVING_NPC: {
                    toilet->SetStatus(ToiletStatus::READY_TO_USE);
                    auto* npc = SpawnGuest<GuestMovingNpc>(toilet->gameObject(), TypeGuest::MovingNpc);
                    toilet->EnterContainer(npc);
                    npc->SetOriginToilet(toilet);
                    // The key must match the one AutoConfigDictSetup uses. Only the target's
                    // column and row are known here; StartLevel fills in the toilet pointer.
                    npc->connectToilet = dataLevel->GetInfoSetupSlot(r * columns + c).connectToilet;
                    RegisterGuest(npc);
                    break;
                }
            }
        }
    }
}

Toilet* ToiletLevelManager::SpawnToilet(engine::Vector3 position, engine::SceneObject* row, int rowIndex,
                                        int columnIndex) {
    engine::SceneObject* obj = row->CreateChild(std::string("Toilet")
                                                    .append(std::to_string(columnIndex))
                                                    .append("_")
                                                    .append(std::to_string(rowIndex)));
    // The position is in world space although the toilet is a child of its row anchor, so it is
    // set with setPosition and not as a local offset.
    obj->transform()->setPosition(position);
    // Drops find the toilet on the interactable layer; the plunger finds it on the broken layer, whatever
    // its status.
    obj->setLayer(CollideHandler::kInteractableLayer);
    auto* drop = obj->AddComponent<engine::BoxCollider2D>();
    drop->setIsTrigger(true);
    drop->setSize(kToiletArea);
    engine::SceneObject* tapArea = obj->CreateChild("BrokenArea");
    tapArea->setLayer(CollideHandler::kBrokenLayer);
    auto* tap = tapArea->AddComponent<engine::BoxCollider2D>();
    tap->setIsTrigger(true);
    tap->setSize(kToiletArea);
    auto* toilet = obj->AddComponent<Toilet>();
    toilet->detectCollider = drop;
    toilet->visual = obj->AddComponent<engine::SpriteRenderer>();
    toilet->visual->sortingOrder = 10;
    toilet->RegisterIndexes(columnIndex, rowIndex);
    // Set before SpawnLevel seats any NPC, so those entries run CheckWin as well.
    toilet->OnGuestEnter = [this] { CheckWin(); };
    RegisterToilet(InfoToiletSlot{columnIndex, rowIndex, toilet});
    RegisterContainer(drop, toilet);
    spawned_.push_back(obj);
    return toilet;
}

void ToiletLevelManager::RegisterToilet(const InfoToiletSlot& info) {
    // An index outside the matrix is dropped without a word, and the toilet then takes no part in
    // the neighbour rules.
    if (info.columnIndex < 0 || info.columnIndex >= Columns() || info.rowIndex < 0 || info.rowIndex >= Rows())
        return;
    matrixToilet[static_cast<size_t>(info.columnIndex)][static_cast<size_t>(info.rowIndex)] = info.toilet;
}

void ToiletLevelManager::RegisterContainer(engine::Collider2D* collider, IContainer* container) {
    // Without an interact manager or its handler nothing is registered, and the board is still
    // built.
    if (CollideHandler* handler = interactManager ? interactManager->GetCollideHandler() : nullptr)
        handler->AddContainer(collider, container);
}

void ToiletLevelManager::RegisterDraggable(engine::Collider2D* collider, DraggableObject* draggable) {
    if (CollideHandler* handler = interactManager ? interactManager->GetCollideHandler() : nullptr)
        handler->AddDragObject(collider, draggable);
}

void ToiletLevelManager::RegisterGuest(Guest* guest) {
    switch (guest->typeGuest) {
        case TypeGuest::Player:
            listGuestPlayer.push_back(static_cast<GuestPlayer*>(guest));
            if (DraggableObject* d = guest->Draggable()) RegisterDraggable(d->detectCollider.get(), d);
            break;
        case TypeGuest::Npc:
            listNpc.push_back(guest);
            break;
        case TypeGuest::MovingNpc:
            listMovingNpc.push_back(static_cast<GuestMovingNpc*>(guest));
            break;
    }
}

Toilet* ToiletLevelManager::ToiletAt(int column, int row) const {
    // Returning null outside the board lets IsRightSlot ask for column -1 or one past the last
    // without checking for the edges itself.
    if (column < 0 || column >= Columns() || row < 0 || row >= Rows()) return nullptr;
    return matrixToilet[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

// A seat is right when it is taken and both direct neighbours in its row are free. Guests in
// columns 0 and 1 are both wrong, while columns 0 and 2 with 1 free are both right. A broken
// neighbour counts as free because IsOccupied is false for it, and the rows above and below play
// no part. The out pointers name the neighbours in the way and are reset first, so they are null
// on the early return too.
bool ToiletLevelManager::IsRightSlot(const Toilet* toilet, Toilet** left, Toilet** right) const {
    if (left) *left = nullptr;
    if (right) *right = nullptr;
    if (!toilet || !toilet->IsOccupied()) return false;
    bool ok = true;
    Toilet* l = ToiletAt(toilet->columnIndex - 1, toilet->rowIndex);
    if (l && l->IsOccupied()) {
        if (left) *left = l;
        ok = false;
    }
    Toilet* r = ToiletAt(toilet->columnIndex + 1, toilet->rowIndex);
    if (r && r->IsOccupied()) {
        if (right) *right = r;
        ok = false;
    }
    return ok;
}

bool ToiletLevelManager::IsComingGuestHere(const Toilet* toilet, const Guest* latestGuest) {
    return latestGuest && toilet && toilet->IsOccupied() && toilet->guestSlot.slotOwner == latestGuest;
}

void ToiletLevelManager::RefreshThoughts(Guest* latestGuest, bool allowMoves) {
    // Kept so that CheckWhenAllDone can repeat the refresh for the same guest after the jumps.
    cachedLatestGuest = latestGuest;
    for (GuestMovingNpc* npc : listMovingNpc) {
        npc->ToggleThinking(false);
        if (!npc->ConnectedSlot() || !npc->ConnectedSlot()->ToiletOf()) continue;
        if (!latestGuest) break;
        if (!allowMoves || npc->isMoving) continue;
        Toilet* left = nullptr;
        Toilet* right = nullptr;
        // The verdict is ignored; only the neighbours matter. The NPC jumps when one of them is
        // the guest that just arrived, so a guest who was already sitting there does not set it
        // off.
        IsRightSlot(npc->currentToilet, &left, &right);
        if (IsComingGuestHere(left, latestGuest) || IsComingGuestHere(right, latestGuest)) npc->Move();
    }
    for (GuestPlayer* g : listGuestPlayer) {
        Toilet* t = g->ConnectedSlot() ? g->ConnectedSlot()->ToiletOf() : nullptr;
        // A player on a toilet shows approval or disapproval, and one in the waiting room shows
        // nothing. The second argument is true just for the guest that caused this refresh.
        if (t)
            g->ToggleAprrove(IsRightSlot(t), g == latestGuest);
        else
            g->ToggleThinking(false);
    }
    for (Guest* npc : listNpc) {
        Toilet* t = npc->ConnectedSlot() ? npc->ConnectedSlot()->ToiletOf() : nullptr;
        if (!t) continue;
        Toilet* left = nullptr;
        Toilet* right = nullptr;
        // A seated NPC is calm with both sides free. With guests on both sides OnAngry is called
        // twice, once for each direction.
        if (IsRightSlot(t, &left, &right)) {
            npc->Anim()->TogglePeeing();
            npc->ToggleThinking(false);
        } else {
            npc->ToggleThinking(true);
            npc->ToggleAprrove(false, false);
            if (left && npc->OnAngry) npc->OnAngry(TypeDir::Left);
            if (right && npc->OnAngry) npc->OnAngry(TypeDir::Right);
        }
    }
}

bool ToiletLevelManager::IsWin() const {
    // A guest still waiting rules out a win. After that only the players' seats are judged: two
    // NPCs side by side do not block it, but an NPC beside a player does.
    if (waitingRoom && waitingRoom->IsContainGuests()) return false;
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Columns(); ++c) {
            Toilet* t = ToiletAt(c, r);
            // The occupied test comes before slotOwner is read, since it guarantees that the owner
            // is not null.
            if (!t || !t->IsOccupied() || !t->guestSlot.slotOwner->IsPlayer()) continue;
            if (!IsRightSlot(t)) return false;
        }
    return true;
}

void ToiletLevelManager::CheckWin() {
    // A win sets isEnded in Endgame, so further entries cannot start the win sequence twice.
    if (!isEnded && IsWin()) Endgame(ToiletResult::Win);
}

bool ToiletLevelManager::CheckAllNpcMoveDone() const {
    for (const GuestMovingNpc* npc : listMovingNpc)
        if (npc->isMoving) return false;
    return true;
}

void ToiletLevelManager::CheckWhenAllDone() {
    // Runs on each landing, but only the last one gets past this line: with two NPCs in the air,
    // the first landing returns here.
    if (!CheckAllNpcMoveDone()) return;
    // The refresh after a landing shows the moods of the guest that caused it, but moves nobody again:
    // a landed NPC beside that guest would otherwise jump straight back.
    RefreshThoughts(cachedLatestGuest, false);
    // Input comes back only while the game is on, so a late landing cannot reopen a finished
    // board.
    if (!isEnded) ToggleInputHandler(CheckAllNpcMoveDone());
    // Cleared after the refresh, because RefreshThoughts stores its argument there again.
    cachedLatestGuest = nullptr;
    // A jump can free the seat beside a player and so complete the board without another drop.
    CheckWin();
}

void ToiletLevelManager::RemoveGuestFromPlay(Guest* guest) {
    // Players are refused. An NPC sits in just one of the two lists, and erasing it from the other
    // changes nothing. Its object is switched off and not destroyed.
    if (!guest || guest->IsPlayer()) return;
    listNpc.erase(std::remove(listNpc.begin(), listNpc.end(), guest), listNpc.end());
    listMovingNpc.erase(std::remove(listMovingNpc.begin(), listMovingNpc.end(), guest), listMovingNpc.end());
    guest->SetConnectedSlot(nullptr);
    guest->gameObject()->SetActive(false);
}

// ---- Input ----

void ToiletLevelManager::ToggleInputHandler(bool isOn) {
    if (interactManager) interactManager->ToggleInputHandler(isOn);
}

bool ToiletLevelManager::IsInputOn() const {
    return interactManager && interactManager->IsInputOn();
}

void ToiletLevelManager::Update() {
    float dt = engine().time().deltaTime;
    if (levelTimer && !isEnded) {
        levelTimer->UpdateTimer(dt);
        // The last step can take the timer below zero, so the display is held at 0.
        if (uiIngame) uiIngame->DisplayTimer(std::max(levelTimer->CountTime(), 0.0f));
    }
}

// ---- Flow ----

void ToiletLevelManager::Endgame(ToiletResult result) {
    if (levelTimer) levelTimer->PauseCounting();
    ToggleInputHandler(false);
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (level == 0) ShowTutorial(firstTutorial.get(), false);
    if (level == 1) ShowTutorial(secondTutorial.get(), false);
    // A loss with a revive screen leaves isEnded false and the timer merely paused, so Revive can
    // carry on with the same board. Without that screen the loss is final at once.
    if (result == ToiletResult::Lose) {
        if (uiRevive)
            uiRevive->Show(true, true);
        else
            ShowUiEndgame(ToiletResult::Lose);
        return;
    }
    isEnded = true;
    if (uiIngame) uiIngame->gameObject()->SetActive(false);
    // Both routines run side by side: the camera arrives after about 0.5 seconds, and the win
    // screen follows at 2.
    StartCoroutine(MoveCamera());
    StartCoroutine(WinSequence());
}

engine::Routine ToiletLevelManager::MoveCamera() {
    if (!mainCamera) co_return;
    engine::Vector3 from = mainCamera->transform()->position();
    for (float t = 0; t < 0.5f;) {
        co_await engine::NextFrame{};
        t += engine().time().deltaTime;
        // The cap makes the last step land exactly on endgameCamPos, however long the frame was.
        // The next line slows the move toward its end: halfway through the time, k = 0.5 becomes
        // 0.75 of the way.
        float k = std::min(t / 0.5f, 1.0f);
        k = 1.0f - (1.0f - k) * (1.0f - k);
        mainCamera->transform()->setPosition(from + (endgameCamPos - from) * k);
    }
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
}

engine::Routine ToiletLevelManager::WinSequence() {
    co_await Pelican::Yielders::Get(2.0f);
    ShowUiEndgame(ToiletResult::Win);
}

void ToiletLevelManager::ShowUiEndgame(ToiletResult result) {
    isEnded = true;
    if (levelTimer) levelTimer->StopCounting();
    // One number serves two uses: winning level index 0 gives 1, which is the level reported to
    // analytics and also the index stored for the next round. A loss stores nothing, so the same
    // level comes up again.
    int shown = GetLevel() + 1;
    auto* sdk = Pelican::SDKManager::Instance();
    if (result == ToiletResult::Lose) {
        if (uiIngame) uiIngame->gameObject()->SetActive(false);
        if (uiLoseNormal) uiLoseNormal->Show(true);
        if (sdk) sdk->LoseLevelEvent(shown, REASON_LOSE::STUCK_LEVEL);
        return;
    }
    if (sdk) sdk->WinLevelEvent(shown);
    SetLevel(shown);
    if (uiGameWin) uiGameWin->Show(true, true);
}

void ToiletLevelManager::Revive() {
    if (levelTimer) {
        // Time is added before counting resumes, so the timer does not restart from a spent value.
        // Without level data it adds 60, the same as the default of timeToAdd.
        levelTimer->AddTime(dataGeneral ? dataGeneral->timeToAdd : 60.0f);
        levelTimer->ResumeCounting();
    }
    // With an NPC still in the air input stays off here, and CheckWhenAllDone turns it on after
    // the landing.
    ToggleInputHandler(CheckAllNpcMoveDone());
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
}

void ToiletLevelManager::OnClickBack() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a GameManager there is no home to load, so the whole click is dropped, including its
    // sound and the ad.
    if (!gm) return;
    gm->isPlaying = 0;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    gm->LoadHome();
    Pelican::SoundManager::PlayClick();
    ScreenAds::Interstitial("it_home_{0}");
}

}  // namespace Quillo::Minigame::ToiletPicking
