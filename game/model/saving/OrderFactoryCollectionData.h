// The order factories' save slice: each factory's order level, the goods
// delivered to its current order, and its manager offers.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/InvestmentProductData.h"
#include "game/model/saving/ScientificNotationData.h"

namespace Game::Data {

// Target is written but not read: targets follow from the order level.
struct OrderData {
    InvestmentProductGroupData InvestmentProducts;
};
ISLE_RECORD(OrderData, InvestmentProducts);

struct ProductionOrderData {
    int Level = 0;
    OrderData Order;
};
ISLE_RECORD(ProductionOrderData, Level, Order);

struct ActiveOrderManagerData {
    int Id = 0;  // the hired manager's configuration Id, 0 when none
    bool IsWorking = false;
};
ISLE_RECORD(ActiveOrderManagerData, Id, IsWorking);

struct OrderManagerData {
    int Id = 0;  // manager configuration Id
    int Level = 0;
    ScientificNotationData Experience;
};
ISLE_RECORD(OrderManagerData, Id, Level, Experience);

struct OrderManagerOfferData {
    int Id = 0;
    bool IsPurchased = false;
    OrderManagerData Manager;
};
ISLE_RECORD(OrderManagerOfferData, Id, IsPurchased, Manager);

struct OrderManagerCollectionData {
    ActiveOrderManagerData ActiveManager;
    std::vector<OrderManagerOfferData> ManagerOffers;  // offer Id order
};
ISLE_RECORD(OrderManagerCollectionData, ActiveManager, ManagerOffers);

struct OrderFactoryData {
    int Id = 0;
    ProductionOrderData Order;
    OrderManagerCollectionData Managers;
};
ISLE_RECORD(OrderFactoryData, Id, Order, Managers);

struct OrderFactoryCollectionData {
    std::vector<OrderFactoryData> Factories;  // factory Id order
};
ISLE_RECORD(OrderFactoryCollectionData, Factories);

}  // namespace Game::Data
