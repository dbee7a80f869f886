// What the warehouse upgrade and the research upgrade share: a level, a
// multiplier made of the completed levels' entries, the current level's goods
// requirements and a wall-clock timer. Fill the requirements, start the timer,
// and when it ends the level rises and the next level's requirements appear;
// a level without an entry ends the upgrade for good.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "framework/values/Level.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game {

template <class Entry>
class TimedUpgrade {
public:
    TimedUpgrade(const TimedUpgrade&) = delete;
    TimedUpgrade& operator=(const TimedUpgrade&) = delete;
    virtual ~TimedUpgrade() = default;

    // There is an entry for the current level; once false it stays false.
    bool IsUpgradeAvailable() const { return isUpgradeAvailable_; }
    ::Game::Level& Level() { return level_; }
    const ::Game::Level& Level() const { return level_; }
    Pelm::Time::Timer::TimeTimer& UpgradeTimer() { return *upgradeTimer_; }
    const Pelm::Time::Timer::TimeTimer& UpgradeTimer() const { return *upgradeTimer_; }
    Investable::InvestmentProductGroup& InvestmentProducts() { return investmentProducts_; }
    // The entry of the current level; it keeps the last one found once the ladder ends.
    const Entry& CurrentUpgradeData() const { return currentUpgradeData_; }

    // With the requirements full, the timer starts (or, running, ends later by
    // the entry's time). An ended ladder starts nothing: its last entry would
    // otherwise be granted again and again.
    void StartUpgrading() {
        if (!isUpgradeAvailable_ || !investmentProducts_.IsFull()) return;
        upgradeTimer_->Add(static_cast<double>(currentUpgradeData_.UpgradeTime));
    }

protected:
    TimedUpgrade(int savedLevel, const std::vector<Entry>& upgrades, Warehouse& warehouse)
        : level_(savedLevel == 0 ? 1 : savedLevel, INT_MAX), upgrades_(upgrades), warehouse_(warehouse) {}

    Booster& Multiplier() { return multiplier_; }
    void AddToMultiplier(int amount) { multiplier_.SetValue(multiplier_.Value() + amount); }

    void ListenToLevel() {
        levelConnection_ = level_.ValueChanged().Subscribe([this](int level) { OnLevelChanged(level); });
    }
    // Rebuilds the timer from its record and reports whether it ended while the game was closed.
    bool RestoreTimer(const Pelm::Time::Timer::Data::TimerData& saved) {
        upgradeTimer_ = std::make_unique<Pelm::Time::Timer::TimeTimer>(saved);
        timerConnection_ = upgradeTimer_->Stopped().Subscribe([this] { level_.Upgrade(1); });
        return saved.IsActive && !upgradeTimer_->IsActive();
    }

    const Entry* FindEntry(int level) const {
        for (const auto& entry : upgrades_)
            if (entry.Level == level) return &entry;
        return nullptr;
    }

    // The entry's requirements, each starting from the saved count of its product (0 when none).
    void FillRequirements(const Entry& entry, const std::vector<Data::InvestmentProductData>& saved) {
        std::vector<std::unique_ptr<Investable::InvestmentProduct>> products;
        for (const auto& required : entry.Products) {
            WarehouseProduct* stock = warehouse_.GetItem(required.ProductId);
            if (!stock)
                throw std::logic_error("An upgrade requirement names product " +
                                       std::to_string(required.ProductId) +
                                       ", which the warehouse does not have");
            std::int64_t current = 0;
            for (const auto& line : saved)
                if (line.ProductId == required.ProductId) {
                    current = line.Count;
                    break;
                }
            products.push_back(
                std::make_unique<Investable::InvestmentProduct>(*stock, required.Count, current));
        }
        investmentProducts_.SetProducts(std::move(products));
        currentUpgradeData_ = entry;
    }

    // The ladder ends here.
    void EndLadder() {
        investmentProducts_.SetProducts({});
        isUpgradeAvailable_ = false;
    }

    const std::vector<Entry>& Upgrades() const { return upgrades_; }
    Data::InvestmentProductGroupData InvestmentData() const { return {investmentProducts_.GetData()}; }

private:
    void OnLevelChanged(int level) {
        AddToMultiplier(currentUpgradeData_.MultiplierCapacity);
        if (const Entry* entry = FindEntry(level))
            FillRequirements(*entry, {});
        else
            EndLadder();
    }

    bool isUpgradeAvailable_ = true;
    ::Game::Level level_;
    Booster multiplier_{1, true};
    std::unique_ptr<Pelm::Time::Timer::TimeTimer> upgradeTimer_;
    Investable::InvestmentProductGroup investmentProducts_;
    Entry currentUpgradeData_{};
    std::vector<Entry> upgrades_;
    Warehouse& warehouse_;
    Pelm::ScopedConnection levelConnection_;
    Pelm::ScopedConnection timerConnection_;
};

}  // namespace Game
