// The mission goals, one class per mission type. None owns what it watches.
#pragma once

#include <memory>
#include <string>

#include "config/missions/MissionConfig.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedValue.h"
#include "game/model/progression/missions/MissionWorld.h"
#include "game/model/progression/missions/goals/IMissionGoal.h"

namespace Game {
class Factory;
class IslandRegion;
class Product;
class WarehouseProduct;
}  // namespace Game

namespace Game::Core::World::Missions::Goals {

class MissionGoalBase : public IMissionGoal {
public:
    MissionGoalBase(const MissionGoalBase&) = delete;
    MissionGoalBase& operator=(const MissionGoalBase&) = delete;

    Pelm::Event<double, double>& ProgressChanged() override { return progressChanged_; }
    bool IsCompleted() const override { return isCompleted_; }
    double TargetProgress() const override { return targetProgress_; }
    double Progress() const override { return progress_; }

protected:
    MissionGoalBase() = default;
    // Stores and raises (value, target).
    void SetProgress(double value);

    Pelm::EventSource<double, double> progressChanged_;
    bool isCompleted_ = false;
    double targetProgress_ = 0;
    double progress_ = 0;
};

// Progress 0 of 0; watches nothing.
class EmptyGoal final : public MissionGoalBase {
public:
    EmptyGoal() = default;
    std::string GetDescription() override { return {}; }
    std::string ProgressToString() const override { return {}; }
    void Clear() override {}
};

// Whole seconds of play; the fraction of a tick carries to the next one. It
// stops by itself at the target, and Clear does nothing.
class PlayTimeGoal final : public MissionGoalBase {
public:
    PlayTimeGoal(const Data::MissionConfig& config, double currentProgress, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override {}

private:
    void OnTimeTick(float seconds);

    double _tick = 0;
    const Data::MissionConfig& _config;
    Pelm::ScopedConnection tickConnection_;
};

// Prestige points earned; a new target is max(100, arrival per minute) x the config's target.
class PrestigePointsMissionGoal final : public MissionGoalBase {
public:
    PrestigePointsMissionGoal(const Data::MissionConfig& config, double currentProgress, double targetProgress,
                              bool isNew, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { addedConnection_.Disconnect(); }

private:
    const Data::MissionConfig& _config;
    Pelm::Localizations::FormattedLocalizedValue _localizedValue;
    Pelm::ScopedConnection addedConnection_;
};

// Gold added through the currency's Add (not its silent add); spending never lowers it.
class ProfitMissionGoal final : public MissionGoalBase {
public:
    static constexpr double MinimumTarget = 500;

    ProfitMissionGoal(const Data::MissionConfig& config, double currentProgress, double targetProgress, bool isNew,
                      const MissionWorld& world);
    // The net surplus of every open product per minute times its sell price,
    // times multiplier; at least 500.
    static double Calculate(double multiplier, Game::Warehouse* warehouse);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { addedConnection_.Disconnect(); }

private:
    const Data::MissionConfig& _config;
    Pelm::Localizations::FormattedLocalizedValue _localizedValue;
    Pelm::ScopedConnection addedConnection_;
};

// Units of one product made, batch by batch.
class CraftProductMissionGoal final : public MissionGoalBase {
public:
    CraftProductMissionGoal(const Data::MissionConfig& config, double currentProgress, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { producedConnection_.Disconnect(); }

private:
    const Data::MissionConfig& _config;
    Game::WarehouseProduct& _warehouseProduct;
    Pelm::Localizations::LocalizedValue _descriptionValue;
    Pelm::Localizations::LocalizedValue _productNameValue;
    Pelm::ScopedConnection producedConnection_;
};

// The level of a region's factory, mirrored (it falls with a prestige).
class FactoryLevelMissionGoal final : public MissionGoalBase {
public:
    FactoryLevelMissionGoal(const Data::MissionConfig& config, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { levelConnection_.Disconnect(); }

private:
    const Data::MissionConfig& _config;
    Game::Factory& _factory;
    Pelm::Localizations::LocalizedValue _descriptionValue;
    Pelm::Localizations::LocalizedValue _productNameValue;
    Pelm::ScopedConnection levelConnection_;
};

// A region opened (by its expedition); 0 or 1 of 1.
class ExpeditionMissionGoal final : public MissionGoalBase {
public:
    ExpeditionMissionGoal(const Data::MissionConfig& config, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { openedConnection_.Disconnect(); }

private:
    Game::IslandRegion& _islandRegion;
    Pelm::Localizations::LocalizedValue _descriptionValue;
    Pelm::Localizations::LocalizedValue _productNameValue;
    Pelm::ScopedConnection openedConnection_;
};

// The product of a region's factory opened; 0 or 1 of 1.
class UnlockProductMissionGoal final : public MissionGoalBase {
public:
    UnlockProductMissionGoal(const Data::MissionConfig& config, const MissionWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;
    void Clear() override { openedConnection_.Disconnect(); }

private:
    Game::IslandRegion& _islandRegion;
    Game::Product& _product;
    Pelm::Localizations::LocalizedValue _descriptionValue;
    Pelm::Localizations::LocalizedValue _productNameValue;
    Pelm::ScopedConnection openedConnection_;
};

}  // namespace Game::Core::World::Missions::Goals
