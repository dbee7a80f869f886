// The saved staff of a factory: every manager and merchant offer with its
// purchase, level and experience, and the active one of each kind (0: none).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/ScientificNotationData.h"

namespace Game::Data {

struct FactoryManagerData {
    int Id = 0;  // the manager configuration's Id
    int Level = 0;
    ScientificNotationData Experience;
};
ISLE_RECORD(FactoryManagerData, Id, Level, Experience);

struct FactoryManagerOfferData {
    int Id = 0;  // the offer's Id
    bool IsPurchased = false;
    FactoryManagerData Manager;
};
ISLE_RECORD(FactoryManagerOfferData, Id, IsPurchased, Manager);

struct ActiveFactoryManagerData {
    int Id = 0;
};
ISLE_RECORD(ActiveFactoryManagerData, Id);

struct FactoryManagerCollectionData {
    ActiveFactoryManagerData ActiveManager;
    std::vector<FactoryManagerOfferData> ManagerOffers;
};
ISLE_RECORD(FactoryManagerCollectionData, ActiveManager, ManagerOffers);

struct FactoryMerchantData {
    int Id = 0;  // always written 0, never read
    int Level = 0;
    std::int64_t Sales = 0;  // the chosen sales volume
    ScientificNotationData Experience;
};
ISLE_RECORD(FactoryMerchantData, Id, Level, Sales, Experience);

struct FactoryMerchantOfferData {
    int Id = 0;  // the offer's Id
    bool IsPurchased = false;
    FactoryMerchantData Merchant;
};
ISLE_RECORD(FactoryMerchantOfferData, Id, IsPurchased, Merchant);

struct ActiveFactoryMerchantData {
    int Id = 0;
};
ISLE_RECORD(ActiveFactoryMerchantData, Id);

struct FactoryMerchantCollectionData {
    ActiveFactoryMerchantData ActiveMerchant;
    std::vector<FactoryMerchantOfferData> MerchantOffers;
};
ISLE_RECORD(FactoryMerchantCollectionData, ActiveMerchant, MerchantOffers);

}  // namespace Game::Data
