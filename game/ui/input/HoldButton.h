// A button that keeps reporting while it is held: Down once a frame from the
// press until the release.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "framework/common/Event.h"

namespace Game::TapOnField {

class HoldButton : public Engine::Behaviour,
                   public Engine::UI::IPointerDownHandler,
                   public Engine::UI::IPointerUpHandler {
public:
    Pelm::Event<>& Down() { return down_; }
    bool IsHold() const { return _isHold; }

    void OnPointerDown(const Engine::UI::PointerEventData& data) override;
    void OnPointerUp(const Engine::UI::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    Pelm::EventSource<> down_;
    bool _isHold = false;
};

}  // namespace Game::TapOnField
