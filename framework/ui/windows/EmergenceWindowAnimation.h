// A fade in and out over 0.275 s.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows {

// Both calls switch the block panel on first and off again on completion, just before the
// callback. Open activates the object before fading, while Close deactivates it afterwards.
class EmergenceWindowAnimation : public Engine::Behaviour, public IWindowAnimation {
public:
    void Open(Callback callback) override;
    void Close(Callback callback) override;

    // Scene setup.
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }

private:
    // Drives the fade; without it the alpha steps are skipped.
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
};

}  // namespace Pelm::UI::Windows
