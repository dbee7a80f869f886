// A pop in the middle of the screen: fades in over 0.275 s while the panel
// grows from 0.5 past 1.05 and settles on 1; closing reverses it.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows {

class CenteredWindowAnimation : public Engine::Behaviour, public IWindowAnimation {
public:
    void Open(Callback callback) override;
    void Close(Callback callback) override;

    // Scene setup.
    void SetMainPanel(Engine::Transform* panel) { _mainPanel = panel; }
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }

private:
    void ScaleInTwoSteps(float first, double firstTime, float second, double secondTime, std::function<void()> done);

    Engine::Ref<Engine::Transform> _mainPanel;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
};

}  // namespace Pelm::UI::Windows
