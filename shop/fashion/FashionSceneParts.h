#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/CharacterManager.h"

namespace engine {
class Button;
}  // namespace engine

class UIGameWin;

namespace Pelican {

class Comment;
class FashionManager;
class IconFlyingFx;
class UIMainFashion;
class UIUnlockItem;

namespace LeftOrRight {
class LevelManagerLOR;
class UIAlbum;
class UICharacterInfo;
class UIInGameLOR;
class UILobbyLOR;
class UIMatchMakingLOR;
class UIPicturingLOR;
class UIReviewLOR;
class UISpecialBundle;
class UITransition;
}  // namespace LeftOrRight

// What the fashion scene's screen builders share: the palette, the screens built so far (so a later screen
// can point at an earlier one), and the pieces several screens are made of.
namespace FashionScene {

inline const engine::Color kPink{0.98f, 0.55f, 0.72f, 1};
inline const engine::Color kPurple{0.42f, 0.28f, 0.62f, 1};
inline const engine::Color kGold{0.98f, 0.8f, 0.25f, 1};
inline const engine::Color kRoom{0.95f, 0.88f, 0.92f, 1};
inline const engine::Color kStage{0.2f, 0.14f, 0.3f, 1};

struct Built {
    LeftOrRight::LevelManagerLOR* lor = nullptr;
    FashionManager* manager = nullptr;
    UIMainFashion* main = nullptr;
    LeftOrRight::UILobbyLOR* lobby = nullptr;
    LeftOrRight::UIMatchMakingLOR* matchmaking = nullptr;
    LeftOrRight::UIInGameLOR* choice = nullptr;
    LeftOrRight::UISpecialBundle* bundle = nullptr;
    LeftOrRight::UIReviewLOR* review = nullptr;
    LeftOrRight::UIPicturingLOR* photo = nullptr;
    LeftOrRight::UIAlbum* album = nullptr;
    LeftOrRight::UITransition* curtain = nullptr;
    IconFlyingFx* fx = nullptr;
    UIUnlockItem* unlock = nullptr;
    ::UIGameWin* win = nullptr;
};

// A screen root filling the canvas, closed until shown.
template <typename T>
T* Screen(engine::SceneObject* canvas, const std::string& name) {
    engine::SceneObject* root = engine::UiFactory::AddPanel(canvas, name);
    root->SetActive(false);
    return root->AddComponent<T>();
}

engine::Button* Btn(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                    engine::Vector2 size, const std::string& label, engine::Color color = kGold);

// A dress-up character drawn on the canvas, loading as told when it is first shown.
CharacterManager* Character(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                            engine::Vector2 size, LoadSkinType load, bool loadGender);

// A player's card: name, avatar and (with a character) the dressed character in its mask.
LeftOrRight::UICharacterInfo* Card(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                                   bool withCharacter);

// One line of a viewers' feed: avatar, name and comment, each inside the line.
Comment* CommentLine(engine::SceneObject* parent);
// Makes the object (a comment's background image) a comment line.
Comment* CommentLineOn(engine::SceneObject* line);

}  // namespace FashionScene

}  // namespace Pelican
