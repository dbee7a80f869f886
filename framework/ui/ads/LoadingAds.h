// The waiting overlay shown while no rewarded video is ready. Closing it, by
// hand or by the waiting group, raises Closed.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"

namespace Pelm::Ads::UI {

class LoadingAds : public Engine::Behaviour {
public:
    Pelm::Event<>& Closed() { return closed_; }

    void Open();
    void Close();
    bool IsOpen() const { return _parent && _parent->activeSelf(); }

    // Scene setup.
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    void SetCloseButton(Engine::UI::Button* button) { _closeButton = button; }

    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Pelm::EventSource<> closed_;
    Pelm::ScopedConnection closeClicked_;
};

}  // namespace Pelm::Ads::UI
