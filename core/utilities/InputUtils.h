#pragma once

// Pointer-over-UI test for world controls that must ignore presses on buttons.
class InputUtils {
public:
    // False without a UI event system; with touches, the test for the finger of touch 0 only.
    static bool IsPointerOverUI();
};
