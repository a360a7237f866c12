/*
 * Declares the scopes that apply a frame property for a while, one class per kind of value, all
 * driven through the Open and Close of the base class.
 */
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "hub/ui/kit/timeline/FrameProperty.h"

namespace Dott {

// Sets one frame property when opened and puts the old value back when closed.
class PropertyScope {
public:
    explicit PropertyScope(const FrameProperty& property) : Property(property) {}
    // Must stay virtual, since Make hands out derived scopes as pointers to the base.
    virtual ~PropertyScope() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;

    // The scope of a property; none for a property without a target or of type None.
    static std::unique_ptr<PropertyScope> Make(const FrameProperty& property);

    // A copy, so later edits to the caller's property do not reach a scope that already exists.
    FrameProperty Property;
};

class MoveScope : public PropertyScope {
public:
    MoveScope(const FrameProperty& property, bool local) : PropertyScope(property), isLocal(local) {}
    void Open() override;
    void Close() override;
    // Holds an anchored, local or world position, depending on the target and isLocal.
    engine::Vector3 startValue;
    // Must not change between Open and Close, or the saved position goes back into a different
    // space.
    bool isLocal;
};

class ScaleScope : public PropertyScope {
public:
    using PropertyScope::PropertyScope;
    void Open() override;
    void Close() override;
    engine::Vector3 startValue;
};

class FadeScope : public PropertyScope {
public:
    using PropertyScope::PropertyScope;
    void Open() override;
    void Close() override;
    float startValue = 1.0f;
    // True only between an Open that found a usable target and the next Close.
    bool opened = false;
};

class ColorScope : public PropertyScope {
public:
    using PropertyScope::PropertyScope;
    void Open() override;
    void Close() override;
    engine::Color startValue;
    bool opened = false;
};

class ActiveScope : public PropertyScope {
public:
    using PropertyScope::PropertyScope;
    void Open() override;
    void Close() override;
    bool startValue = false;
};

class EnabledScope : public PropertyScope {
public:
    using PropertyScope::PropertyScope;
    void Open() override;
    void Close() override;
    bool startValue = false;
};

}  // namespace Dott
