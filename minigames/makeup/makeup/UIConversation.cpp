#include "minigames/makeup/makeup/UIConversation.h"

#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The morning test comes before the draw, and clip has to match the returned words: hour 9 with
// draw 1 gives "Good Morning, " and clip 0, hour 10 with draw 1 gives "Hello, " and clip 1.
const char* UIConversation::Greeting(int hour, int draw, int& clip) {
    if (hour >= 4 && hour <= 9) {
        clip = 0;
        return "Good Morning, ";
    }
    if (draw == 1) {
        clip = 1;
        return "Hello, ";
    }
    clip = 2;
    return "Hi, ";
}

void UIConversation::Start() {
    engine::Ref<UIConversation> self(this);
    if (btnFakeNext)
        btnFakeNext->onClick.AddListener([self] {
            if (self) self->OnClickNextWriter();
        });
}

void UIConversation::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void UIConversation::Init() {
    isNextLevel = false;
    numWriter = 0;
    TurnOnWriter(0);
    LevelController* level = Kit::Level();
    if (textName && level && level->levelConversation) textName->setText(level->levelConversation->nameActor);
}

void UIConversation::OnClickNextWriter() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    numWriter += 1;
    if (numWriter <= 2) {
        TurnOnWriter(numWriter);
        return;
    }
    // Further taps keep raising numWriter past 2, so this flag lets NextEnter run only once until
    // Init clears it.
    if (isNextLevel) return;
    isNextLevel = true;
    for (auto& writer : TypeWriterUI)
        if (writer) writer->gameObject()->SetActive(false);
    OnBackPressed();
    if (LevelController* level = Kit::Level()) level->NextEnter();
}

void UIConversation::TurnOnWriter(int n) {
    // The writers go off before the range test, so an n outside 0 to 2 leaves no line showing.
    for (auto& writer : TypeWriterUI)
        if (writer) writer->gameObject()->SetActive(false);
    if (n < 0 || n > 2 || !TypeWriterUI[static_cast<size_t>(n)]) return;
    typeWriterUI* writer = TypeWriterUI[static_cast<size_t>(n)].get();
    writer->gameObject()->SetActive(true);
    LevelController* level = Kit::Level();
    LevelConversation* talk = level ? level->levelConversation.get() : nullptr;
    SoundManager* sound = Kit::Sound();
    std::string line = talk ? talk->writerLevel[static_cast<size_t>(n)] : std::string();
    if (n == 0) {
        int hour = engine().clock().Now().Hour();
        int draw = engine().random().Range(0, 2);
        int clip = 0;
        std::string text(Greeting(hour, draw, clip));
        // Without a conversation, line is empty and the greeting stands alone.
        text.append(line);
        writer->ChangeText(text);
        if (sound) sound->PlaySoundMainFirst(clip);
    } else if (n == 1) {
        writer->ChangeText(line);
        if (sound && level) sound->PlaySoundActorFirst(level->typeLevel);
    } else {
        writer->ChangeText(line);
        if (sound) sound->PlaySoundMainSecond();
    }
}

}  // namespace TobiRK::Minigame::MakeUpASMR
