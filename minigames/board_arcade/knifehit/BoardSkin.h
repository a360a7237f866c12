#pragma once

#include <string>
#include <vector>

#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundEffect.h"

namespace KnifeHit::SamoLD {

// One board or knife skin. Knife skins use only the icon and the apple threshold.
struct BoardSkin {
    // The sprite name of the skin.
    std::string boardSkinIcon;
    // The apple count from which the skin is available; -1: only tried by rewarded video.
    int appleToUnlock = 0;
    MiniGame::HorseRacing::SoundEffect boardContact = MiniGame::HorseRacing::SoundEffect::WoodContac;
    MiniGame::HorseRacing::SoundEffect boardBreak = MiniGame::HorseRacing::SoundEffect::WoodBreak;
    ParticleType hitEffect = ParticleType::WoodHit;
};

// A list of skins of one kind.
struct BoardSkinData {
    std::vector<BoardSkin> boardSkins;

    // The entry at the index; an index past the list gives the first entry (an empty list a default skin).
    const BoardSkin& GetBoardSkin(int index) const;
    int GetListLength() const { return static_cast<int>(boardSkins.size()); }
};

}  // namespace KnifeHit::SamoLD
