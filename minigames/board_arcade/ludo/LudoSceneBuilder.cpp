/*
 * Builds the whole ludo scene in code, from flat sprites to menu and end screens. Build registers
 * the sprites, creates the manager, lays out the board and then adds one home per colour, each
 * with its die, markers and pieces. The order matters, because homes read the base spots the board
 * made and the seat menu reads the dice the homes made. The colour index 0 to 3 ties everything
 * together: constant tables, the manager's lists and the board's routes all follow it. Cell
 * positions go through CellPosition, which turns grid rows and columns into world coordinates.
 */
#include "minigames/board_arcade/ludo/LudoSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/LudoColor.h"
#include "minigames/board_arcade/ludo/LudoHome.h"
#include "minigames/board_arcade/ludo/ObjectPool.h"
#include "minigames/board_arcade/ludo/PathPoint.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"
#include "minigames/board_arcade/ludo/PlayerSelectionButton.h"
#include "minigames/board_arcade/ludo/RolingDice.h"
#include "minigames/board_arcade/ludo/ScaleToZero.h"
#include "minigames/board_arcade/ludo/UIManager.h"
#include "minigames/board_arcade/ludo/WinPopup.h"
#include "minigames/board_arcade/ludo/YourTurnAnimation.h"

namespace Ludo::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using MiniGame::HorseRacing::SoundEffect;
using SceneKit::Sprite;

// Indexed by colour. The lighter start and lane cells and the darker pieces are computed from
// these, so a change here carries through to them.
const Color kColors[4] = {
    {0.2f, 0.7f, 0.3f, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.8f, 0.15f, 1}};
const Color kPanelColor{0.12f, 0.1f, 0.22f, 0.97f};
const Color kButtonColor{0.98f, 0.62f, 0.2f, 1.0f};
// Start cells on the track, one per colour.
constexpr int kStartIndex[4] = {0, 13, 26, 39};
// Corner centres on the grid (row, column).
const float kCorner[4][2] = {{2.5f, 2.5f}, {2.5f, 11.5f}, {11.5f, 11.5f}, {11.5f, 2.5f}};
// The home column of each colour: first cell (row, column) and the step toward the centre.
const int kHomeColumn[4][4] = {{7, 1, 0, 1}, {1, 7, 1, 0}, {7, 13, 0, -1}, {13, 7, -1, 0}};
// World positions beside the matching corners, clockwise from the top left: Green and Red above
// the board, Blue and Yellow below it.
const Vector2 kDicePos[4] = {{-3.1f, 6.35f}, {3.1f, 6.35f}, {3.1f, -5.55f}, {-3.1f, -5.55f}};
// A face's number is written on it: its sprite is the face's plain fill.
const char* const kDiceFaces[6] = {"DiceFaceFill_1", "DiceFaceFill_2", "DiceFaceFill_3",
                                   "DiceFaceFill_4", "DiceFaceFill_5", "DiceFaceFill_6"};
// Indexed by finishing place, so entry 0 is the winner's badge.
const char* const kRankBadges[4] = {"Rank1_Badge", "Rank2_Badge", "Rank3_Badge", "Rank4_Badge"};

// The position is a world position even when there is a parent: a die's face is given the same
// point as the die it hangs on. A null parent leaves the object at the top of the scene.
SceneObject* Obj(engine::Engine& e, const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* o = e.CreateObject(name, parent ? parent->transform() : nullptr);
    o->transform()->setPosition(at);
    return o;
}

PathPoint* Point(engine::Engine& e, const std::string& name, SceneObject* parent, Vector3 at) {
    return Obj(e, name, parent, at)->AddComponent<PathPoint>();
}

void BuildSound(engine::Scene& scene, GameManager* gm) {
    MiniGame::HorseRacing::SoundManager::Build(scene, {{SoundEffect::Falling, "Falling"},
                                                       {SoundEffect::WinGame, "WinGame"},
                                                       {SoundEffect::GainCoin, "GainCoin"},
                                                       {SoundEffect::XO_Connect, "XO_Connect"},
                                                       {SoundEffect::Finish, "Finish"}});
    // The manager only sees a plain function, so it can ask for a sound without depending on the
    // sound manager.
    gm->playSound = [](SoundEffect effect) { MiniGame::HorseRacing::SoundManager::PlaySound(effect); };
}

// The board: its look, every point, the routes, base spots, safe points and goals.
PathObjectParent* BuildBoard(engine::Engine& e, SceneObject* root) {
    // Track cells come first, because the routes refer to them. Base spots are appended colour by
    // colour, which BuildHome relies on when it looks them up by index.
    auto* board = root->AddComponent<PathObjectParent>();
    // The last argument is the drawing order. The board is at -200, corners at -190, base spots at
    // -185, cells at -180, stars at -179 and goals at -178, all below the pieces at 0.
    SceneKit::Draw(Obj(e, "BoardLook", root, LudoSceneBuilder::CellPosition(7, 7)), "LudoBoard", -200);
    const float c = LudoSceneBuilder::kCell;
    for (int color = 0; color < kColorCount; ++color) {
        SceneObject* corner = Obj(e, std::string("Corner") + ColorWord(color), root,
                                  LudoSceneBuilder::CellPosition(kCorner[color][0], kCorner[color][1]));
        SceneKit::Draw(corner, std::string("Corner_") + ColorWord(color), -190);
    }
    SceneObject* centre = Obj(e, "Centre", root, LudoSceneBuilder::CellPosition(7, 7));
    SceneKit::Draw(centre, "LudoCentre", -190);

    const auto& track = LudoSceneBuilder::Track();
    // Keeps the cells in track order so the routes below can share these points instead of
    // creating their own; pieces of different colours can then meet on the same point.
    std::vector<PathPoint*> cells;
    for (size_t i = 0; i < track.size(); ++i) {
        std::string name = "Track_";
        name.append(std::to_string(i));
        PathPoint* p = Point(
            e, name, root,
            LudoSceneBuilder::CellPosition(static_cast<float>(track[i][0]), static_cast<float>(track[i][1])));
        // Stays -1 for an ordinary cell. Cell 26, for example, matches kStartIndex[2] and is drawn
        // as Blue's start.
        int startOf = -1;
        for (int color = 0; color < kColorCount; ++color)
            if (kStartIndex[color] == static_cast<int>(i)) startOf = color;
        // True for cells 8, 21, 34 and 47, which lie eight steps past each colour's start. These
        // are the cells added to SafePoint.
        bool star = static_cast<int>(i) % 13 == 8;
        SceneKit::Draw(p->gameObject(),
                       startOf >= 0 ? std::string("Start_") + ColorWord(startOf) : "TrackCell", -180);
        if (star) {
            SceneKit::Draw(Obj(e, "Star", p->gameObject(), p->transform()->position()), "SafeStar", -179);
            board->SafePoint.emplace_back(p);
        }
        cells.push_back(p);
        board->CommanPathPoint.emplace_back(p);
    }
    // Lets the loop below reach the board's separately named members by colour index, so both
    // tables must keep the order Green, Red, Blue, Yellow.
    std::vector<engine::Ref<PathPoint>>* routes[4] = {&board->GreenPathPoint, &board->RedPathPoint,
                                                      &board->BluePathPoint, &board->YellowPathPoint};
    engine::Ref<PathPoint>* goals[4] = {&board->GreenGoalPoint, &board->RedGoalPoint, &board->BlueGoalPoint,
                                        &board->YellowGoalPoint};
    for (int color = 0; color < kColorCount; ++color) {
        auto& route = *routes[color];
        // A route covers 51 of the 52 track cells and leaves out the one just behind its start,
        // because the piece turns into its home column there. Red starts at 13 and its last shared
        // cell is (13 + 50) % 52 = 11, at row 0, column 7, directly above its first home cell.
        // kTrackLength must equal the number of cells Track() returns.
        for (int k = 0; k < 51; ++k)
            route.emplace_back(
                cells[static_cast<size_t>((kStartIndex[color] + k) % LudoSceneBuilder::kTrackLength)]);
        // Holds first row, first column, row step and column step. Blue's {7, 13, 0, -1} gives
        // columns 13, 12, 11, 10 and 9 on row 7.
        const int* hc = kHomeColumn[color];
        for (int k = 0; k < 5; ++k) {
            std::string name = std::string("Home") + ColorWord(color) + "_" + std::to_string(k);
            PathPoint* p = Point(e, name, root,
                                 LudoSceneBuilder::CellPosition(static_cast<float>(hc[0] + hc[2] * k),
                                                                static_cast<float>(hc[1] + hc[3] * k)));
            SceneKit::Draw(p->gameObject(), std::string("Lane_") + ColorWord(color), -180);
            route.emplace_back(p);
        }
        // The goal lies one step past the fifth home cell, pulled back by 0.35 of a cell. For
        // Green the column is 1 + 5 - 0.35 = 5.65 on row 7; for Blue it is 13 - 5 + 0.35 = 8.35.
        float gr = static_cast<float>(hc[0] + hc[2] * 5) - 0.35f * static_cast<float>(hc[2]);
        float gc = static_cast<float>(hc[1] + hc[3] * 5) - 0.35f * static_cast<float>(hc[3]);
        PathPoint* goal =
            Point(e, std::string("Goal") + ColorWord(color), root, LudoSceneBuilder::CellPosition(gr, gc));
        SceneKit::Draw(goal->gameObject(), std::string("Goal_") + ColorWord(color), -178);
        // The goal closes the route, which now has 51 + 5 + 1 = 57 points, so its index is 56. The
        // goal member set next refers to the same point.
        route.emplace_back(goal);
        *goals[color] = goal;
        // The four base spots, named after the pieces that rest on them.
        for (int k = 0; k < kPiecesPerColor; ++k) {
            // Spots 0 and 1 form the upper row and even spots the left column. The offset is 0.8 *
            // 1.6 = 1.28 cells, so Green's spot 3 is at row 3.78, column 3.78.
            float dr = k < 2 ? -0.8f : 0.8f, dc = k % 2 == 0 ? -0.8f : 0.8f;
            std::string name = std::string("Piece") + ColorWord(color) + "_" + std::to_string(k);
            PathPoint* spot = Point(
                e, name, root,
                LudoSceneBuilder::CellPosition(kCorner[color][0] + dr * 1.6f, kCorner[color][1] + dc * 1.6f));
            SceneKit::Draw(spot->gameObject(), "BaseSpot_Round", -185);
            // One flat list with four spots per colour: Blue's spot 2 is entry 2 * 4 + 2 = 10.
            board->BasePoint.emplace_back(spot);
        }
    }
    // One to four pieces on a point: side by side, smaller as they crowd.
    board->scaleAndPosDataArray = {
        {{{0, 0, 0}}, 1.0f},
        {{{-0.12f, 0, 0}, {0.12f, 0, 0}}, 0.8f},
        {{{-0.14f, 0.08f, 0}, {0.14f, 0.08f, 0}, {0, -0.12f, 0}}, 0.7f},
        {{{-0.13f, 0.13f, 0}, {0.13f, 0.13f, 0}, {-0.13f, -0.13f, 0}, {0.13f, -0.13f, 0}}, 0.6f},
    };
    (void)c;
    return board;
}

// Builds everything that belongs to one colour. PieceType and HomeType select that colour's own
// classes. The manager's lists are filled by appending, so this must run once per colour and in
// colour order, after BuildBoard.
template <typename PieceType, typename HomeType>
void BuildHome(engine::Engine& e, int color, GameManager* gm, PathObjectParent* board,
               std::vector<engine::Ref<PlayerPice>>& pieces) {
    SceneObject* homeObj = Obj(e, std::string("Home") + ColorWord(color), nullptr, {0, 0, 0});
    auto* home = homeObj->AddComponent<HomeType>();
    home->colorKey = ColorWord(color);
    home->rankResults.assign(std::begin(kRankBadges), std::end(kRankBadges));
    engine::Engine* ep = &e;
    // The same key goes to the home, its jump effects and its pieces, so that all of them name the
    // same pool.
    std::string key = home->colorKey;
    Color tint = kColors[color];
    // This maker is kept by the home and handed to the pool later, in LudoHome::Start. It
    // therefore holds its own copies of the key and tint, since a reference to these locals would
    // dangle. The engine is held by pointer and must outlive the maker.
    home->jumpEffectObj = [ep, key, tint](engine::Transform* parent) {
        SceneObject* fx = ep->CreateObject("JumpEffect", parent);
        engine::SpriteRenderer* sr = SceneKit::Draw(fx, "JumpEffect_Round", 60);
        sr->color = tint.WithAlpha(0.7f);
        fx->AddComponent<ScaleToZero>()->nameKeyPoolReturn = key;
        return fx;
    };
    gm->homeObjects.emplace_back(homeObj);

    // The die beside the corner, with its turn arrow and tap hint.
    Vector3 dicePos{kDicePos[color].x, kDicePos[color].y, 0};
    SceneObject* diceObj = Obj(e, std::string("Dice") + ColorWord(color), homeObj, dicePos);
    SceneKit::Draw(diceObj, "DiceBody", 50);
    auto* dice = diceObj->AddComponent<RolingDice>();
    dice->numberSprites.assign(std::begin(kDiceFaces), std::end(kDiceFaces));
    SceneObject* face = Obj(e, "Face", diceObj, dicePos);
    // The sprite for a number n is entry n - 1, so entry 5 goes with the text "6" set below. Body,
    // face and text are drawn at 50, 51 and 52 so each covers the one before.
    dice->numberSpriteHolder = SceneKit::Draw(face, kDiceFaces[5], 51);
    auto* number = face->AddComponent<engine::TextMeshWorld>();
    number->text = "6";
    number->fontSize = 56.0f;
    number->color = Color::white();
    number->sortingOrder = 52;
    dice->numberText = number;
    SceneObject* rolling = Obj(e, "Rolling", diceObj, dicePos);
    SceneKit::Draw(rolling, "DiceRolling", 52);
    // The rolling picture is as large as the die body and drawn above the face, so it would hide
    // the result if it started active.
    rolling->SetActive(false);
    dice->rolingDiceAnimation = rolling;
    dice->dice = diceObj->AddComponent<Dice>();
    auto* roll = diceObj->AddComponent<engine::AudioSource>();
    // Without this the roll sound would play as soon as the die woke up.
    roll->playOnAwake = false;
    roll->clip = engine::AudioClipLibrary::Of(e).Get("DiceRoll");
    auto* box = diceObj->AddComponent<engine::BoxCollider2D>();
    box->setSize({1.0f, 1.0f});
    // Starts disabled, so the die cannot be hit by a tap until its collider is switched on.
    box->setEnabled(false);
    dice->diceCollider = box;
    home->rolingDice = dice;
    gm->rolingDiceList.emplace_back(dice);

    // True for Green and Red, whose dice are above the board; it sets the direction of the turn
    // arrow.
    bool top = color < 2;
    SceneObject* arrow = Obj(e, "ArrowYourTurn", homeObj, dicePos + Vector3{top ? 1.1f : 1.1f, 0, 0});
    SceneKit::Draw(arrow, "TurnArrow_Left", 53);
    auto* anim = arrow->AddComponent<YourTurnAnimation>();
    anim->rolingDice = dice;
    anim->isUpDirection = top;
    arrow->SetActive(false);
    gm->arrowYourTurn.emplace_back(arrow);
    SceneObject* hand = Obj(e, "TapHand", homeObj, dicePos + Vector3{-1.1f, 0, 0});
    SceneKit::Draw(hand, "TapHand_Dot", 54);
    hand->SetActive(false);
    gm->tapHandYourTurn.emplace_back(hand);

    // The finished look and the rank badge on the corner.
    Vector3 corner = LudoSceneBuilder::CellPosition(kCorner[color][0], kCorner[color][1]);
    SceneObject* done = Obj(e, "HomeDone", homeObj, corner);
    engine::SpriteRenderer* doneSr = SceneKit::Draw(done, "HomeDone_Star", 40);
    // Only the renderer is switched off, here and for the badge, while the objects stay active.
    // The manager's lists hold the renderers, so enabling one is enough to show it.
    doneSr->setEnabled(false);
    gm->playerHomes.emplace_back(doneSr);
    SceneObject* badge = Obj(e, "RankBadge", homeObj, corner + Vector3{0, -0.1f, 0});
    engine::SpriteRenderer* badgeSr = SceneKit::Draw(badge, kRankBadges[0], 41);
    badgeSr->setEnabled(false);
    gm->playerHomeResuls.emplace_back(badgeSr);
    gm->playerHomeSprites.push_back(std::string("Corner_") + ColorWord(color));

    for (int k = 0; k < kPiecesPerColor; ++k) {
        // Uses the flat order BuildBoard made: Yellow's piece 2 takes entry 3 * 4 + 2 = 14. The
        // piece starts exactly on that spot.
        PathPoint* spot = board->BasePoint[static_cast<size_t>(color * 4 + k)].get();
        std::string name = std::string("Piece") + ColorWord(color) + "_" + std::to_string(k);
        SceneObject* pieceObj = Obj(e, name, homeObj, spot->transform()->position());
        auto* piece = pieceObj->AddComponent<PieceType>();
        piece->spriteRenderer =
            SceneKit::Draw(pieceObj, std::string("Piece_") + ColorWord(color) + "_Round", 0);
        pieceObj->AddComponent<engine::CircleCollider2D>()->setRadius(0.28f);
        piece->nameColorKey = key;
        piece->pathParent = board;
        // The link runs both ways: each piece knows its die here, and the die gets its pieces
        // after the loop.
        piece->homeRolingDice = dice;
        SceneObject* glow = Obj(e, "Highlight", pieceObj, spot->transform()->position());
        // Order -1 puts the glow under its own piece at 0 but still above every board layer. It is
        // slightly larger than a cell, so it shows as a rim.
        SceneKit::Draw(glow, "PieceHighlight_Round", -1);
        glow->SetActive(false);
        piece->animObj = glow;
        pieces.emplace_back(piece);
        home->playerPices.emplace_back(piece);
    }
    // Has to follow the loop, because before it the list is still empty.
    dice->playerPices = pieces;
    // The corner stays hidden, with its die and pieces, until its seat is taken.
    homeObj->SetActive(false);
}

// Needs the manager's dice list to be complete, so it runs after all four homes are built.
void BuildMenu(SceneObject* canvas, GameManager* gm, UIManager* ui) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "MenuPanel", 2);
    auto* menu = root->AddComponent<LosePopup>();
    ui->MenuPanel = menu;
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, -60}, {940, 1300}), kPanelColor)
            ->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {800, 130}), "LUDO", 110);
    UiFactory::AddLabel(panel, "Hint", UiPlacement::At({0.5f, 1.0f}, {0, -170}, {860, 70}),
                        "Tap a seat to change who plays it", 40);
    for (int color = 0; color < kColorCount; ++color) {
        // Rows go down the panel 170 apart: 280, 110, -60 and -230.
        float y = 280.0f - 170.0f * static_cast<float>(color);
        engine::Image* swatch =
            UiFactory::AddImage(panel, std::string("Swatch") + ColorWord(color),
                                UiPlacement::Center({-300, y}, {120, 120}), kColors[color]);
        swatch->raycastTarget = false;
        // Created without an action or caption; the seat component is given the button, icon and
        // label and works with them.
        engine::Button* button = UiFactory::AddButton(panel, std::string("Seat") + ColorWord(color),
                                                      UiPlacement::Center({90, y}, {560, 130}), "", {},
                                                      Color(0.3f, 0.3f, 0.5f, 1));
        auto* seat = button->gameObject()->AddComponent<PlayerSelectionButton>();
        seat->button = button;
        seat->playerIndex = color;
        seat->rolingDice = gm->rolingDiceList[static_cast<size_t>(color)];
        // Same names in the same order as the manager's spritePlayer, so both must be changed
        // together.
        seat->typeSprites = {"SeatPlayer_Avatar", "SeatComputer", "SeatNone"};
        seat->imageButton = UiFactory::AddImage(
            button->gameObject(), "Kind", UiPlacement::Center({-200, 0}, {90, 90}), "SeatPlayer_Avatar");
        // The icon and the label lie on top of the button. Leaving them out of raycasts lets a tap
        // on them reach the button.
        seat->imageButton->raycastTarget = false;
        seat->spritePlayer = seat->imageButton->gameObject();
        seat->typePlayer = UiFactory::AddLabel(button->gameObject(), "Text",
                                               UiPlacement::Center({50, 0}, {380, 100}), "Player", 54);
        seat->typePlayer->raycastTarget = false;
    }
    // The tap comes long after this function has returned, so the callback keeps its own Ref and
    // tests it before use. The popup's close button and the menu button do the same.
    engine::Ref<UIManager> uiRef(ui);
    ui->startButton = UiFactory::AddButton(
        panel, "BtnStart", UiPlacement::At({0.5f, 0.0f}, {0, 80}, {520, 170}), "START",
        [uiRef] {
            if (uiRef) uiRef->StartGame();
        },
        kButtonColor);
}

void BuildRankPopup(SceneObject* canvas, GameManager* gm) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "WinPopup", 3);
    auto* popup = root->AddComponent<WinPopup>();
    gm->winPopup = popup;
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.5f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {860, 1000}), kPanelColor)
            ->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {760, 120}), "RANKING", 90);
    const char* places[4] = {"1st", "2nd", "3rd", "4th"};
    // Each row stands for a finishing place, not a colour. Rows are 150 apart, from 240 down to
    // -210.
    for (int i = 0; i < 4; ++i) {
        float y = 240.0f - 150.0f * static_cast<float>(i);
        UiFactory::AddLabel(panel, std::string("Place") + std::to_string(i + 1),
                            UiPlacement::Center({-260, y}, {200, 100}), places[i], 60);
        engine::Image* colour = UiFactory::AddImage(panel, std::string("Rank") + std::to_string(i + 1),
                                                    UiPlacement::Center({0, y}, {120, 120}), "");
        colour->raycastTarget = false;
        // No colour holds a place yet, so the swatch is hidden, while the icon beside it stays
        // visible with the empty-seat sprite.
        colour->gameObject()->SetActive(false);
        gm->rankImages.emplace_back(colour);
        engine::Image* kind = UiFactory::AddImage(panel, std::string("Kind") + std::to_string(i + 1),
                                                  UiPlacement::Center({200, y}, {100, 100}), "SeatNone");
        kind->raycastTarget = false;
        gm->playerTypeImages.emplace_back(kind);
    }
    engine::Ref<WinPopup> ref(popup);
    UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {400, 130}), "OK",
        [ref] {
            if (ref) ref->OnHomeButton();
        },
        kButtonColor);
    root->SetActive(false);
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. It runs clockwise and index 0 must be Green's start, because kStartIndex,
// the stars and the routes all count from there.
const std::vector<std::array<int, 2>>& LudoSceneBuilder::Track() {
    static const std::vector<std::array<int, 2>> kTrack = [] {
        std::vector<std::array<int, 2>> t;
        // Begins at column 1, since (6, 0) is the cell behind Green's start and closes the loop as
        // index 51. At the inner corners the path steps diagonally, as from (6, 5) to (5, 6).
        for (int col = 1; col <= 5; ++col) t.push_back({6, col});
        for (int row = 5; row >= 0; --row) t.push_back({row, 6});
        t.push_back({0, 7});
        for (int row = 0; row <= 5; ++row) t.push_back({row, 8});
        for (int col = 9; col <= 14; ++col) t.push_back({6, col});
        t.push_back({7, 14});
        for (int col = 14; col >= 9; --col) t.push_back({8, col});
        for (int row = 9; row <= 14; ++row) t.push_back({row, 8});
        t.push_back({14, 7});
        for (int row = 14; row >= 9; --row) t.push_back({row, 6});
        for (int col = 5; col >= 0; --col) t.push_back({8, col});
        t.push_back({7, 0});
        t.push_back({6, 0});
        return t;
    }();
    return kTrack;
}

// Cell (7, 7) is the middle of the board and maps to x 0, y kBoardY. Rows count downward while y
// grows upward, hence 7 - row. Fractions are allowed: row 2.5, column 11.5 is 4.5 cells right of
// and 4.5 cells above the centre.
Vector3 LudoSceneBuilder::CellPosition(float row, float column) {
    return {(column - 7.0f) * kCell, kBoardY + (7.0f - row) * kCell, 0.0f};
}

void LudoSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Sprite sizes here use 100 units per world unit, so this is one grid cell, and the factors
    // below read as widths in cells.
    float cell = kCell * 100.0f;
    Sprite(library, "LudoBoard", {cell * 15.2f, cell * 15.2f}, Color(0.95f, 0.93f, 0.88f, 1));
    Sprite(library, "LudoCentre", {cell * 3, cell * 3}, Color(0.85f, 0.82f, 0.75f, 1));
    // Slightly under a full cell, which leaves a thin line of board between neighbours.
    Sprite(library, "TrackCell", {cell * 0.92f, cell * 0.92f}, Color(1, 1, 1, 1));
    Sprite(library, "SafeStar", {cell * 0.7f, cell * 0.7f}, Color(0.6f, 0.6f, 0.6f, 1));
    Sprite(library, "BaseSpot_Round", {cell * 1.1f, cell * 1.1f}, Color(1, 1, 1, 1));
    Sprite(library, "PieceHighlight_Round", {cell * 1.15f, cell * 1.15f}, Color(1, 1, 1, 0.85f));
    Sprite(library, "JumpEffect_Round", {cell, cell}, Color(1, 1, 1, 1));
    for (int c = 0; c < kColorCount; ++c) {
        std::string word = ColorWord(c);
        Color col = kColors[c];
        // Halfway between the colour and white: Green's {0.2, 0.7, 0.3} becomes {0.6, 0.85, 0.65}.
        Color light{col.r * 0.5f + 0.5f, col.g * 0.5f + 0.5f, col.b * 0.5f + 0.5f, 1};
        Sprite(library, "Corner_" + word, {cell * 5.6f, cell * 5.6f}, col);
        Sprite(library, "Start_" + word, {cell * 0.92f, cell * 0.92f}, light);
        Sprite(library, "Lane_" + word, {cell * 0.92f, cell * 0.92f}, light);
        Sprite(library, "Goal_" + word, {cell * 0.8f, cell * 0.8f}, col);
        // Pieces are 15 percent darker than their goal, which has the plain colour, so a piece
        // resting there can still be told apart.
        Sprite(library, "Piece_" + word + "_Round", {cell * 0.8f, cell * 0.8f},
               Color(col.r * 0.85f, col.g * 0.85f, col.b * 0.85f, 1));
    }
    Sprite(library, "DiceBody", {100, 100}, Color(1, 1, 1, 1));
    for (int i = 0; i < 6; ++i) Sprite(library, kDiceFaces[i], {70, 70}, Color(0.15f, 0.15f, 0.2f, 1));
    Sprite(library, "DiceRolling", {100, 100}, Color(0.85f, 0.85f, 0.95f, 1));
    Sprite(library, "TurnArrow_Left", {70, 70}, Color(1.0f, 0.9f, 0.2f, 1));
    Sprite(library, "TapHand_Dot", {50, 50}, Color(1, 1, 1, 0.9f));
    Sprite(library, "HomeDone_Star", {cell * 3, cell * 3}, Color(1.0f, 0.9f, 0.4f, 1));
    const Color badges[4] = {
        {1.0f, 0.8f, 0.1f, 1}, {0.8f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.25f, 1}, {0.5f, 0.5f, 0.55f, 1}};
    for (int i = 0; i < 4; ++i) Sprite(library, kRankBadges[i], {cell * 1.6f, cell * 1.6f}, badges[i]);
    Sprite(library, "SeatPlayer_Avatar", {90, 90}, Color(0.95f, 0.85f, 0.7f, 1));
    Sprite(library, "SeatComputer", {90, 90}, Color(0.6f, 0.75f, 0.9f, 1));
    Sprite(library, "SeatNone", {90, 90}, Color(0.4f, 0.4f, 0.45f, 1));
}

void LudoSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Comes first because everything below refers to sprites by name.
    RegisterSprites(engine);
    engine.BeginActivationBatch();

    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    BoardArcade::CreateMainCamera(scene, "LudoCamera", 9.0f, Color(0.25f, 0.2f, 0.35f, 1.0f));

    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* move = managerObj->AddComponent<engine::AudioSource>();
    move->playOnAwake = false;
    move->clip = engine::AudioClipLibrary::Of(engine).Get("PieceMove");
    auto* gm = managerObj->AddComponent<GameManager>();
    BuildSound(scene, gm);
    // Must be set before the homes start, since LudoHome::Start skips filling the pool when there
    // is none.
    gm->pool = scene.CreateObject("ObjectPool")->AddComponent<ObjectPool>();
    gm->spritePlayer = {"SeatPlayer_Avatar", "SeatComputer", "SeatNone"};
    gm->rankResults.assign(std::begin(kRankBadges), std::end(kRankBadges));

    SceneObject* gameplay = scene.CreateObject("Gameplay");
    gm->gameplay = gameplay;
    SceneObject* boardObj = Obj(engine, "Board", gameplay, {0, 0, 0});
    PathObjectParent* board = BuildBoard(engine, boardObj);
    gm->board = board;
    // The order of these four calls fixes the colour order of every list they append to, so it
    // must match the index passed to each.
    BuildHome<GreenPlayerPice, GreenHome>(engine, 0, gm, board, gm->greenPlayerPices);
    BuildHome<RedPlayerPice, RedHome>(engine, 1, gm, board, gm->redPlayerPices);
    BuildHome<BluePlayerPice, BlueHome>(engine, 2, gm, board, gm->bluePlayerPices);
    BuildHome<YellowPlayerPice, YellowHome>(engine, 3, gm, board, gm->yellowPlayerPices);
    // The homes were built at the top of the scene. They move under Gameplay with their world
    // positions kept, so one switch shows or hides board and homes together.
    for (auto& home : gm->homeObjects) home->transform()->SetParent(gameplay->transform(), true);

    SceneObject* uiObj = scene.CreateObject("UIManager");
    auto* ui = uiObj->AddComponent<UIManager>();
    ui->Gameplay = gameplay;
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "LudoCanvas", -1);
    engine::Ref<UIManager> uiRef(ui);
    SceneObject* bar = UiFactory::AddPanel(canvas, "GameplayBar");
    ui->GameplayBar = bar;
    bar->SetActive(false);
    ui->homeButton = UiFactory::AddButton(
        bar, "BtnMenu", UiPlacement::At({0.5f, 0.0f}, {0, 90}, {240, 100}), "MENU",
        [uiRef] {
            if (uiRef) uiRef->Home();
        },
        Color(0.35f, 0.3f, 0.6f, 1));
    // The sub-canvases are layered by their number: menu 2, ranking 3 and end screens 5.
    BuildMenu(canvas, gm, ui);
    BuildRankPopup(canvas, gm);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    gm->winUI = Pelican::BuildUIGameWin(screens);
    // The match starts hidden along with its bar, which leaves the seat menu as the first thing
    // shown.
    gameplay->SetActive(false);

    // Closes the batch opened above only once all references are set and the hidden parts are
    // switched off.
    engine.EndActivationBatch();
}

}  // namespace Ludo::SamoLD
