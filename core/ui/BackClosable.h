#pragma once

// A popup outside the screen family (a plain component, such as a singleton popup of the hub) that the back
// button closes when it is the topmost thing open.
class BackClosable {
public:
    virtual ~BackClosable() = default;
    virtual bool IsOpenForBack() const = 0;
    virtual void CloseOnBack() = 0;
};
