// A button whose every click counts as a purchase (free offers).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"

namespace Pelm::Common::Purchased {

// Relays each click of its button to Purchased(), with no price or currency in between.
// SetFreeButton has to come before Awake, which looks at the button once; with none set, nothing
// is subscribed and Purchased() stays silent.
class FreePurchaseButton : public Engine::Behaviour, public PelmLibrary::Common::IPurchase {
public:
    Pelm::Event<>& Purchased() override { return purchased_; }
    void SetFreeButton(Engine::UI::Button* button) { _freeButton = button; }

    void Awake() override {
        if (auto* b = _freeButton.get()) click_ = b->onClick().Subscribe([this] { purchased_.Raise(); });
    }

private:
    Engine::Ref<Engine::UI::Button> _freeButton;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::Common::Purchased
