// Something the player can buy: Purchased comes after a completed purchase.
#pragma once

#include "framework/common/Event.h"

namespace PelmLibrary::Common {

class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Pelm::Event<>& Purchased() = 0;
};

}  // namespace PelmLibrary::Common
