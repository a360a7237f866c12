/*
 * Small building blocks shared by the fashion screens: a button, a dressed character, a player
 * card and a comment line. Each makes its objects under the given parent, fills in the component's
 * fields and returns the component for the caller to link. Card builds on Character, and
 * CommentLine on CommentLineOn.
 */
#include "shop/fashion/FashionSceneParts.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/Comment.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/lor/UICharacterInfo.h"

namespace Pelican::FashionScene {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace LeftOrRight;

engine::Button* Btn(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                    const std::string& label, Color color) {
    auto* b = UiFactory::AddButton(parent, name, UiPlacement::Center(pos, size), label, {}, color);
    // The search includes inactive children, and a button without a text child is simply left as
    // it is.
    if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true)) text->setFontSize(48);
    return b;
}

CharacterManager* Character(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                            LoadSkinType load, bool loadGender) {
    SceneObject* object = UiFactory::AddPanel(parent, name, UiPlacement::Center(pos, size));
    // Kept inactive while the components are added and the load settings are set, so that enabling
    // it below finds them all in place.
    object->SetActive(false);
    CharacterManager* c = FashionContent::AddCharacter(object, true);
    c->loadSkinType = load;
    c->isLoadGenderOnEnable = loadGender;
    // With no gender to load on enabling, it is fixed to female here, and the skin changer is
    // initialised by hand after the gender is set.
    if (!loadGender) {
        c->gender = Gender::Female;
        c->skinChanger->Init();
    }
    object->SetActive(true);
    return c;
}

UICharacterInfo* Card(SceneObject* parent, const std::string& name, Vector2 pos, bool withCharacter) {
    SceneObject* card =
        UiFactory::AddImage(parent, name, UiPlacement::Center(pos, {420, 640}), kPurple)->gameObject();
    auto* info = card->AddComponent<UICharacterInfo>();
    info->txtName =
        UiFactory::AddLabel(card, "TxtName", UiPlacement::At({0.5f, 0.0f}, {0, 50}, {400, 80}), "", 48);
    info->txtName->resizeTextMaxSize = 48;  // two cards share the size of the tighter name
    // The avatar image and the character mask are both made in either case; this flag tells which
    // one the card uses.
    info->isUsingImage = !withCharacter;
    info->imgAvatar = UiFactory::AddImage(card, "Avatar", UiPlacement::Center({0, 60}, {260, 260}), "");
    info->characterMask =
        UiFactory::AddPanel(card, "CharacterMask", UiPlacement::Center({0, 60}, {380, 500}));
    if (withCharacter)
        info->character =
            Character(info->characterMask.get(), "Character", {0, 0}, {360, 480}, LoadSkinType::None, false);
    // Called by hand because the component was added before its labels, avatar and character
    // existed; this run sees them all.
    info->OnEnable();
    return info;
}

Comment* CommentLine(SceneObject* parent) {
    SceneObject* line =
        UiFactory::AddImage(parent, "Comment", UiPlacement::Center({0, 0}, {460, 78}), Color{0, 0, 0, 0.45f})
            ->gameObject();
    return CommentLineOn(line);
}

// Takes a line object the caller has made, so a screen can use its own background. The name and
// text rows are 36 high and 36 apart, so they touch without overlapping and need a line at least
// 72 high.
Comment* CommentLineOn(SceneObject* line) {
    auto* comment = line->AddComponent<Comment>();
    comment->avatar = UiFactory::AddImage(line, "Avatar", UiPlacement::At({0, 0.5f}, {12, 0}, {60, 60}), "");
    comment->txtName = UiFactory::AddLabel(line, "Name", UiPlacement::At({0, 0.5f}, {86, 18}, {360, 36}), "",
                                           26, engine::TextAnchor::MiddleLeft);
    comment->txtComment = UiFactory::AddLabel(line, "Text", UiPlacement::At({0, 0.5f}, {86, -18}, {364, 36}),
                                              "", 24, engine::TextAnchor::MiddleLeft);
    return comment;
}

}  // namespace Pelican::FashionScene
