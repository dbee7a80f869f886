// The achievement goals: the start tutorial done, a prestige level reached,
// an amount of gold held. Completion only ever turns true.
#pragma once

#include <string>

#include "config/achievements/AchievementConfig.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedValue.h"
#include "game/model/progression/achievements/AchievementWorld.h"

namespace Game::Core::World::Achievements::Goals {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual Pelm::Event<>& ProgressChanged() = 0;
    virtual Pelm::Event<>& Completed() = 0;
    virtual bool IsCompleted() const = 0;
    // The goal's value, which the save keeps.
    virtual double TargetProgress() const = 0;
    virtual std::string GetDescription() = 0;
    virtual std::string ProgressToString() const = 0;
};

class GoalBase : public IGoal {
public:
    GoalBase(const GoalBase&) = delete;
    GoalBase& operator=(const GoalBase&) = delete;

    Pelm::Event<>& ProgressChanged() override { return progressChanged_; }
    Pelm::Event<>& Completed() override { return completed_; }
    bool IsCompleted() const override { return _isCompleted; }
    double TargetProgress() const override { return targetProgress_; }

protected:
    GoalBase() = default;
    // Raises Completed when it turns true.
    void SetIsCompleted(bool value);

    Pelm::EventSource<> progressChanged_;
    Pelm::EventSource<> completed_;
    bool _isCompleted = false;
    double targetProgress_ = 0;
};

class StartTutorialGoal final : public GoalBase {
public:
    StartTutorialGoal(const Data::AchievementConfig& config, const AchievementWorld& world);
    std::string GetDescription() override { return _localizedValue.Value(); }
    std::string ProgressToString() const override { return _isCompleted ? "1/1" : "0/1"; }

private:
    Pelm::Localizations::LocalizedValue _localizedValue;
    Pelm::ScopedConnection tutorialConnection_;
};

// TargetProgress follows the current prestige level.
class PrestigeGoal final : public GoalBase {
public:
    PrestigeGoal(const Data::AchievementConfig& config, const AchievementWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;

private:
    void Check();

    const Data::AchievementConfig& _config;
    Pelm::Localizations::FormattedLocalizedValue _keyValue;
    Pelm::ScopedConnection levelConnection_;
};

// The balance held at a moment, not gold earned: spending lowers it until the
// target is reached, and completion is never undone.
class GoldGoal final : public GoalBase {
public:
    GoldGoal(const Data::AchievementConfig& config, double progress, const AchievementWorld& world);
    std::string GetDescription() override;
    std::string ProgressToString() const override;

private:
    const Data::AchievementConfig& _config;
    Game::DoubleCurrency* _gold;
    Pelm::Localizations::FormattedLocalizedValue _keyValue;
    Pelm::ScopedConnection goldConnection_;
};

// Never completes.
class EmptyGoal final : public GoalBase {
public:
    EmptyGoal() = default;
    std::string GetDescription() override { return {}; }
    std::string ProgressToString() const override { return {}; }
};

}  // namespace Game::Core::World::Achievements::Goals
