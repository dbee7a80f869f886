// A store product as the purchase service knows it.
#pragma once

#include <string>

namespace Pelm::Purchasing {

struct PelmProduct {
    std::string PriceValue;  // the store's price text
};

}  // namespace Pelm::Purchasing
