#pragma once

namespace Ludo::SamoLD {

// Who holds a colour's seat; an empty seat's label reads "None".
enum class PlayerType { Player = 0, Computer = 1, Null = 2 };

}  // namespace Ludo::SamoLD
