#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/utilities/input/JE_LoadedData1.h"
#include "core/utilities/input/JE_LoadedData2.h"

namespace Parvand::Editor {

// The index-to-name tables of an editor tool: one parsed from a quoted text, one from a value list.
struct JE_LoadedData0 {
    JE_LoadedData1 versions;
    std::vector<JE_LoadedData2> listValidName;
    std::vector<JE_LoadedData2> listRawName;
    const std::vector<std::string> listContainCondition{"sounds", "texture", "clips", "game8",
                                                        "aduio",  "data",    "audio"};

    // Keeps the quoted tokens that name a path (or parse as an index) and pairs each name with the index
    // token before it.
    void LoadListValidName(const std::string& fileText);
    // Pairs the values of versions.native as (index, name); an odd last value is ignored.
    void LoadListRawName();
    std::optional<JE_LoadedData2> GetValidName(int index) const;
    std::optional<JE_LoadedData2> GetRawName(int index) const;
    bool IsContain(const std::string& raw) const;
};

}  // namespace Parvand::Editor
