// The saved form of goods requirements: one line per requirement, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"

namespace Game::Data {

struct InvestmentProductData {
    int ProductId = 0;
    std::int64_t Target = 0;
    std::int64_t Count = 0;  // delivered so far
};
ISLE_RECORD(InvestmentProductData, ProductId, Target, Count);

struct InvestmentProductGroupData {
    std::vector<InvestmentProductData> Products;
};
ISLE_RECORD(InvestmentProductGroupData, Products);

}  // namespace Game::Data
