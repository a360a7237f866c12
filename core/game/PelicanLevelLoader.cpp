/*
 * Fulfils the loader interface with an empty body; the record passed in is not read.
 */
#include "core/game/PelicanLevelLoader.h"

namespace Pelican {

void PelicanLevelLoader::LoadLevel(PelicanDataLevel&) {}

}  // namespace Pelican
