// Listens to the purchase on its own object. It reports nothing: a purchase
// produces no analytics call, and the scene's event name is not read.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"

namespace Pelm::Analytics {

class PurchaseAnalytics : public Engine::Behaviour {
public:
    // Scene setup.
    void SetEvent(std::string event) { _event = std::move(event); }

    void Awake() override { _purchase = GetComponent<PelmLibrary::Common::IPurchase>(); }
    void OnEnable() override {
        if (_purchase) purchased_ = _purchase->Purchased().Subscribe([] {});
    }
    void OnDisable() override { purchased_.Disconnect(); }

private:
    std::string _event;
    PelmLibrary::Common::IPurchase* _purchase = nullptr;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Pelm::Analytics
