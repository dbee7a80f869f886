// A model object that can be opened (talents, rare mines).
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Common {

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual Pelm::Event<bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace Pelm::Common
