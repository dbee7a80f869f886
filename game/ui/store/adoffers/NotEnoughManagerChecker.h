// Opens the master ad offer at each failed spend of masters, wherever it fails.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Purchase::Windows::NotEnoughMasters {
class NotEnoughMastersWindow;
}

namespace Game::Purchasing::UI {

// Init makes the subscription and Destroy ends it, so it does not depend on the component being
// enabled or disabled.
class NotEnoughManagerChecker : public Engine::Behaviour,
                                public Pelm::Initialization::IThreadInitiation,
                                public Pelm::Initialization::IDestroyable {
public:
    // Does nothing when the game info or its currency is absent.
    void Init() override;
    // The handler captures this object, so it must not outlive it.
    void Destroy() override { failedSpend_.Disconnect(); }

    // Scene setup.
    void SetNotEnoughMastersWindow(Purchase::Windows::NotEnoughMasters::NotEnoughMastersWindow* window) {
        _notEnoughMastersWindow = window;
    }

private:
    // Looked up at each failed spend; when it is unset, nothing opens.
    Engine::Ref<Purchase::Windows::NotEnoughMasters::NotEnoughMastersWindow> _notEnoughMastersWindow;
    Pelm::ScopedConnection failedSpend_;
};

}  // namespace Game::Purchasing::UI
