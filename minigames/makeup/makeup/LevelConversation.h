#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The customer's opening conversation: a name, three lines and the voice set.
class LevelConversation : public engine::Component {
public:
    std::string nameActor;
    std::array<std::string, 3> writerLevel;
    bool isHaveWorm = false;
    TypeSex typeSex = TypeSex::GIRL;

    // A worm level switches the music to the worm clip.
    void Enter();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
