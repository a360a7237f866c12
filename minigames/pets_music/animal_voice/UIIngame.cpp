/*
 * Steps the background through listBg, wrapping negative indexes too: -1 with four colours gives
 * (-1 + 4) % 4 = 3.
 */
#include "minigames/pets_music/animal_voice/UIIngame.h"

#include "engine/ui/Image.h"

namespace Minigame::AnimalVoice {

void UIIngame::SetBg() {
    if (!imgBg || listBg.empty()) return;
    const int n = static_cast<int>(listBg.size());
    imgBg->color = listBg[static_cast<size_t>(((index % n) + n) % n)];
    ++index;
}

}  // namespace Minigame::AnimalVoice
