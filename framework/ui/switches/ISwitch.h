// A flag that can also be switched from outside.
#pragma once

#include "framework/ui/switches/IState.h"

namespace Pelm::Switches::Common {

class ISwitch : public virtual IState {
public:
    virtual void SetState(bool isOn) = 0;
};

}  // namespace Pelm::Switches::Common
