// Slides the window's panel in from the right by its own width while it fades
// in, and out the same way.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows {

class RightMoveWindowAnimation : public Engine::Behaviour, public IWindowAnimation {
public:
    static constexpr float DefaultAnimationTime = 0.175f;

    void Open(Callback callback) override;
    void Close(Callback callback) override;

    // Scene setup.
    void SetMainPanel(Engine::RectTransform* panel) { _mainPanel = panel; }
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }

    // Takes the panel's width (how far it slides) and its resting y.
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _mainPanel;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
    float _animationTime = DefaultAnimationTime;
    Engine::Vector2 _positionMoving;  // x: resting anchored x, y: off-screen anchored x
    float _baseY = 0;
};

}  // namespace Pelm::UI::Windows
