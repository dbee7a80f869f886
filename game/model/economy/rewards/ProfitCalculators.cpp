/*
 * Turns minutes into gold from the warehouse's net sales, or into research points from the current
 * speed. Both ask their source function on each call, and an unset function counts the same as one
 * that returns null.
 */
#include "game/model/economy/rewards/ProfitCalculators.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game::Purchasing {

double GoldProfitCalculator::Calculate(double minutes) const {
    double sum = 0;
    if (Warehouse* warehouse = warehouse_ ? warehouse_() : nullptr) {
        for (WarehouseProduct& stock : *warehouse) {
            if (!stock.Product().IsOpen()) continue;
            const double surplus = stock.Arrival().Value() - stock.Consumption().TotalExpenses().Value();
            // A product consumed faster than it arrives adds nothing, rather than lowering the
            // sum. With arrival 10, expenses 4 and price 3 it adds 18.
            if (surplus > 0) sum += surplus * stock.Product().SellPrice().Value();
        }
    }
    const double result = sum * minutes;
    // Also catches NaN: a line always pays at least the minimum.
    return result >= _minimum ? result : _minimum;
}

double ResearchProfitCalculator::Calculate(double minutes) const {
    const Pelm::Common::Values::IValue<double>* speed = speed_ ? speed_() : nullptr;
    // The factor 60 turns minutes into seconds: 2 points per second for 5 minutes gives 600.
    return speed ? speed->Value() * minutes * 60 : 0;
}

}  // namespace Game::Purchasing
