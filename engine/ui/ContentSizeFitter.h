#pragma once

#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rectangle to the min or preferred layout size of its object.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void AppendSettings(std::vector<float>& out) const override;

private:
    void Fit(int axis);
};

}  // namespace engine
