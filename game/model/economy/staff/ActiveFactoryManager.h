// The factory's active manager, if any, and its bonus on the production
// volume: 1 while there is none, else the manager's bonus x ProfitBonus.
#pragma once

#include <memory>

#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/common/Event.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryManager;

class ActiveFactoryManager {
public:
    using BonusValue = Pelm::Boosters::VariableBoosterValue<VariableBooster, IBoosterGroup>;

    // Shared by every factory of the model: 1 + the global master-profit bonus.
    static IBoosterGroup& ProfitBonus();

    ActiveFactoryManager();
    ActiveFactoryManager(const ActiveFactoryManager&) = delete;
    ActiveFactoryManager& operator=(const ActiveFactoryManager&) = delete;

    Pelm::Event<FactoryManager*>& Changed() { return changed_; }
    FactoryManager* Manager() const { return manager_; }
    BonusValue& Bonus() { return bonus_; }

    void Set(FactoryManager& manager);
    // The manager's configuration Id, 0 when none.
    int GetActiveManagerId() const;
    Data::ActiveFactoryManagerData GetData() const { return {GetActiveManagerId()}; }

private:
    Pelm::EventSource<FactoryManager*> changed_;
    FactoryManager* manager_ = nullptr;
    Booster noManager_{1, true};
    VariableBooster bonusBase_{noManager_};
    BonusValue bonus_;
};

}  // namespace Game
