// Layout groups stack their active children (top to bottom, or left to
// right) inside a padding with a spacing, anchoring each at the top-left
// corner; a ContentSizeFitter on the same object then sizes the rectangle to
// what the group needs. Layouts settle late in every frame, from the
// outermost group down, or at once through LayoutRebuilder.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Behaviour {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    // Places the children; what the group needs is kept for the fitter.
    void SetLayout();
    Vector2 preferredSize() const { return preferred_; }

    RectTransform* rectTransform() const;
    void LateUpdate() override;

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Vector2 preferred_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    // Sizes the rectangle to the layout group on the same object (around the pivot).
    void SetLayout();

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Lays out the subtree of `rect` now, the inner groups first.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace Engine::UI
