// Something that completes once and says so (a training mission, watched by
// the HUD's completion animation).
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Common {

class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual Pelm::Event<>& Completed() = 0;
};

}  // namespace Pelm::Common
