#pragma once

#include <vector>

namespace engine {

class Canvas;
class Engine;

// The one order of UI graphics: the front end draws in it and hit tests walk it from the top. Root
// canvases are walked in hierarchy order; every graphic met on the walk gets the next depth.
class UiDrawOrder {
public:
    struct Key {
        int rank = 0;          // 0: overlay canvas (drawn last), 1: camera or world canvas
        int sortingOrder = 0;  // the canvas's effective sorting order
        int depth = 0;         // place in the walk
    };

    // True when a is drawn before b, that is under it.
    static bool DrawsBefore(const Key& a, const Key& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth < b.depth;
    }
    // True when a lies above b for the pointer (the reverse of drawing).
    static bool HitsBefore(const Key& a, const Key& b) { return DrawsBefore(b, a); }

    // The rank of the graphics of a root canvas.
    static int RankOf(const Canvas& root);
    // Enabled, active root canvases in hierarchy order: by scene (load order, then the persistent scene),
    // then by sibling index along the path from the scene root.
    static std::vector<Canvas*> RootCanvases(Engine& engine);
};

}  // namespace engine
