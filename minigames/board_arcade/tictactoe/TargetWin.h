#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace TicTacToe::SamoLD {

// The win-length display: one marker per cell of the row to make.
class TargetWin : public engine::Component {
public:
    static constexpr float kMarkerWidth = 60.0f;

    std::vector<engine::Ref<engine::SceneObject>> listGO;
    // The display's size in interface units.
    float width = 180.0f;
    float height = 60.0f;

    // Shows as many markers as the win length; the width follows, the height stays.
    void SetTargetUI();
    int shownMarkers() const;
};

}  // namespace TicTacToe::SamoLD
