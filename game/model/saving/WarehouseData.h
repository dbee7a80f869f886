// The warehouse's save slice: its upgrade and every product's stock and reserve.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/WarehouseUpgradeData.h"

namespace Game::Data {

struct ProductWarehouseData {
    int ProductId = 0;
    std::int64_t InStock = 0;
    std::int64_t ReserveStock = 0;
};
ISLE_RECORD(ProductWarehouseData, ProductId, InStock, ReserveStock);

struct WarehouseData {
    WarehouseUpgradeData Upgrade;
    std::vector<ProductWarehouseData> Products;
};
ISLE_RECORD(WarehouseData, Upgrade, Products);

}  // namespace Game::Data
