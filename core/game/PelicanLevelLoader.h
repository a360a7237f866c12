#pragma once

#include "core/game/ILevelLoader.h"

namespace Pelican {

// The framework's level loader. Minigame scenes are loaded by the game manager, so this loader leaves the
// record and the loaded scenes as they are.
class PelicanLevelLoader : public ILevelLoader {
public:
    void LoadLevel(PelicanDataLevel& dataLevel) override;
};

}  // namespace Pelican
