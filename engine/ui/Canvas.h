// The root of a UI tree drawn over the screen. A root canvas keeps its
// rectangle the size of the screen divided by its scale factor, so a UI laid
// out for one resolution fits others; a CanvasScaler on the same object
// decides the factor. A canvas in world space keeps its own rectangle, in
// world units at its object's position, and is seen through the main camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    // Higher orders are drawn over lower ones and catch the pointer first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The scaler's factor when there is one, else the canvas's own (1 unless set).
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1; }

    // No canvas above it.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Brings a root canvas's rectangle and scale up to date with the screen
    // (done each frame and before every pointer test).
    void Refresh();

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    int sortingOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
};

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    // 0 matches the screen's width to the reference width, 1 the heights;
    // between, the two are blended on a logarithmic scale. Kept within [0, 1].
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match > 1 ? 1 : (match > 0 ? match : 0); }
    // The factor in constant pixel size.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1; }

    // The factor for the current screen.
    float ComputeScaleFactor() const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1920, 1080};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace Engine::UI
