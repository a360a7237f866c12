#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct CameraView;
}

namespace desktop {

// Pictures of the figures a 3D scene builds from lit primitive meshes (a mouse of a body, ears and a nose; a
// racer's chicken of a body and a head): the figure is the nearest object above a mesh, at most three steps
// up, whose name names a thing (not a plain shape), climbing over parts ("Body") and objects that name
// nothing, and stopping at a backdrop ("Ground", "Lane") or at what holds a level's pieces ("MapMove"). A
// mesh that is itself a backdrop belongs to no figure. Each figure's picture is fitted over the screen
// rectangle of its meshes, when that is the size of a thing.
class FigurePictures {
public:
    struct Figure {
        std::string_view picture;
        engine::Rect rect;  // logical screen pixels
    };

    static std::vector<Figure> Of(const engine::CameraView& view);
};

}  // namespace desktop
