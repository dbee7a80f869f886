// An observable on/off flag.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Switches::Common {

class IState {
public:
    virtual ~IState() = default;
    virtual Pelm::Event<bool>& Changed() = 0;
    virtual bool IsOn() const = 0;
};

}  // namespace Pelm::Switches::Common
