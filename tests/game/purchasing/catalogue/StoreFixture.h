// The store root on the shipped store assets, on a fixed clock, with a reward
// granter that pays into a small ledger instead of a model.
#pragma once

#include <map>
#include <memory>
#include <ostream>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/time/TimeFixture.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/currencies/IntCurrency.h"
#include "framework/values/library/DoubleValue.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/Purchases.h"

namespace IsleTest {

// What the granter has paid so far, as one comparable record.
struct StoreLedger {
    int gems = 0;
    int masters = 0;
    bool gold = false;      // any gold (its amount follows the income, none here)
    bool research = false;  // any research progress
    std::map<int, int> inspirations;  // inspiration Id -> stock, only those above 0
    bool operator==(const StoreLedger&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const StoreLedger& l) {
    os << "{gems " << l.gems << ", masters " << l.masters << ", gold " << l.gold << ", research " << l.research
       << ", inspirations";
    for (const auto& [id, count] : l.inspirations) os << " " << id << ":" << count;
    return os << "}";
}

class StoreTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        Engine::Random::InitState(11);
        for (int id = 1; id <= 9; ++id) stock[id] = std::make_unique<Game::IntCurrency>(0);
        accrual = Engine::GameObject::Create("Rewards")->AddComponent<Game::Purchasing::RewardAccrual>();
        accrual->SetTargetsForTests(Targets());
    }
    void TearDown() override {
        counted.Disconnect();
        purchases.reset();
        TimeTest::TearDown();
    }

    // The ledger's currencies as a granter's targets.
    Game::Purchasing::RewardTargets Targets() {
        Game::Purchasing::RewardTargets targets;
        targets.Gold = &gold;
        targets.Gems = &gems;
        targets.Masters = &masters;
        targets.AddResearchProgress = [this](double points) { research += points; };
        targets.InspirationStock = [this](int id) -> Game::ICurrency<int>* {
            const auto it = stock.find(id);
            return it == stock.end() ? nullptr : it->second.get();
        };
        targets.ResearchSpeed = &researchSpeed;
        return targets;
    }

    // A fresh root from `data`; `raised` counts its Purchased from here on.
    Game::Purchasing::Purchases& Build(const Game::Data::PurchasesData& data = {}) {
        counted.Disconnect();
        purchases.reset();
        purchases = std::make_unique<Game::Purchasing::Purchases>(data);
        raised = 0;
        counted = purchases->Purchased().Subscribe([this] { ++raised; });
        return *purchases;
    }
    // The root's slice read back as a new root would load it.
    Game::Purchasing::Purchases& Restart() {
        const Game::Data::PurchasesData data = purchases->GetData();
        return Build(data);
    }

    StoreLedger Paid() const {
        StoreLedger ledger;
        ledger.gems = gems.Value();
        ledger.masters = masters.Value();
        ledger.gold = gold.Value() > 0;
        ledger.research = research > 0;
        for (const auto& [id, currency] : stock)
            if (currency->Value() > 0) ledger.inspirations[id] = currency->Value();
        return ledger;
    }

    Game::Purchasing::RewardAccrual* accrual = nullptr;
    Game::DoubleCurrency gold{0};
    Game::IntCurrency gems{0};
    Game::IntCurrency masters{0};
    std::map<int, std::unique_ptr<Game::IntCurrency>> stock;
    double research = 0;
    PelmLibrary::DoubleValue researchSpeed{2};
    std::unique_ptr<Game::Purchasing::Purchases> purchases;
    int raised = 0;
    Pelm::ScopedConnection counted;
};

}  // namespace IsleTest
