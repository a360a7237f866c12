#pragma once

#include <string>

namespace Parvand::Editor {

// One index-to-path record of an editor name table.
struct JE_LoadedData2 {
    int contentIndex = 0;
    std::string content;  // folder/subfolder/name

    // Parts 0 and 1 joined by "/" when there are more than two parts, else part 0.
    std::string GetFolder() const;
    // Parts 1 and 2 joined by "_" when there are more than two parts, else part 1 (empty without one).
    std::string GetFileName() const;
};

}  // namespace Parvand::Editor
