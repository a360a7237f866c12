#pragma once

namespace engine {

class RectTransform;

// Runs layout passes: sizes are calculated children first, then set parents first, the horizontal axis
// before the vertical one.
class LayoutRebuilder {
public:
    // Lays out the tree under rect now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Queues the layout that rect belongs to (the topmost of its chain of parent layout groups, or rect
    // itself when it has a layout controller) for this frame's LateUpdate. Does nothing otherwise.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
