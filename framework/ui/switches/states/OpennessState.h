// Follows whether a feature is open: the openable found on its own object at
// creation, followed until the component is destroyed.
#pragma once

#include "framework/common/Event.h"
#include "framework/common/IOpenable.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Switches::States {

class OpennessState : public Common::State {
public:
    void Awake() override;
    void OnDestroy() override { openChanged_.Disconnect(); }

private:
    Pelm::Common::IOpenable* _openable = nullptr;
    Pelm::ScopedConnection openChanged_;
};

}  // namespace Pelm::Switches::States
