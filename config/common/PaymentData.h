// How a staff offer is paid: in gold, gems, real money or masters.
#pragma once

#include <string>

#include "engine/data/Record.h"

namespace Game::Data {

// Null, not NULL: NULL is a macro in C++.
enum class PaymentType : int { Null = 0, Gold = 1, Gems = 2, Real = 3, Managers = 4 };

struct PaymentData {
    // Qualified: the field shares the type's name.
    Data::PaymentType PaymentType = Data::PaymentType::Null;
    std::string ProductId;  // store product id of a real-money offer
    double Price = 0;
};
ISLE_RECORD(PaymentData, PaymentType, ProductId, Price);

}  // namespace Game::Data
