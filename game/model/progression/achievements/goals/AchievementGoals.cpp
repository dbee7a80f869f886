/*
 * Turns tutorial, prestige level and gold balance into goals that report progress and complete
 * once. Each constructor first reads the current state, so a goal already met starts completed,
 * and only an unmet goal subscribes to its source. A source missing from the world leaves the goal
 * without a subscription. In the handlers ProgressChanged is raised before Completed.
 */
#include "game/model/progression/achievements/goals/AchievementGoals.h"

#include <cmath>
#include <string>

#include "engine/core/Numbers.h"
#include "framework/localization/TextFormat.h"
#include "framework/values/ScientificNotationExtension.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/StateTutorial.h"

namespace Game::Core::World::Achievements::Goals {

// Repeated calls with the same value raise nothing, so callers may check again after completion.
void GoalBase::SetIsCompleted(bool value) {
    if (_isCompleted == value) return;
    _isCompleted = value;
    if (value) completed_.Raise();
}

StartTutorialGoal::StartTutorialGoal(const Data::AchievementConfig& config, const AchievementWorld& world)
    : _localizedValue(config.Description) {
    Game::StateTutorial* tutorial = world.StateTutorial;
    _isCompleted = tutorial && tutorial->IsTutorialCompleted();
    if (_isCompleted || !tutorial) return;
    tutorialConnection_ = tutorial->Completed().Subscribe([this] {
        tutorialConnection_.Disconnect();
        progressChanged_.Raise();
        SetIsCompleted(true);
    });
}

// The configuration is held by reference and must outlive the goal; AchievementState ensures this
// by declaring config_ before goal_.
PrestigeGoal::PrestigeGoal(const Data::AchievementConfig& config, const AchievementWorld& world) : _config(config) {
    _keyValue.SetKey(config.Description);
    if (!world.Prestige) return;
    Game::Level& level = world.Prestige->CurrentPrestige().Level();
    targetProgress_ = level.Value();
    Check();
    if (_isCompleted) return;
    // Stays connected after completion, so the progress keeps following the level, even downwards,
    // while _isCompleted remains true.
    levelConnection_ = level.ValueChanged().Subscribe([this](int value) {
        targetProgress_ = value;
        progressChanged_.Raise();
        Check();
    });
}

void PrestigeGoal::Check() {
    // Whole numbers on both sides: a target of 2.5 is met at level 2.
    if (std::trunc(targetProgress_) >= std::trunc(_config.AchievementTarget)) SetIsCompleted(true);
}

std::string PrestigeGoal::GetDescription() {
    _keyValue.SetValue(Pelm::Localizations::NumberText(_config.AchievementTarget));
    return _keyValue.Value();
}

std::string PrestigeGoal::ProgressToString() const {
    return std::to_string(Engine::SaturatingCast<std::int64_t>(targetProgress_)) + "/" +
           std::to_string(Engine::SaturatingCast<std::int64_t>(_config.AchievementTarget));
}

GoldGoal::GoldGoal(const Data::AchievementConfig& config, double progress, const AchievementWorld& world)
    : _config(config), _gold(world.Gold) {
    _keyValue.SetKey(config.Description);
    // A saved value that reached the target settles the goal whatever the balance is now: with
    // target 1000, saved 1200 and 50 gold held, it is completed at 1200. A lower saved value is
    // ignored in favour of the current balance.
    if (progress >= config.AchievementTarget) {
        _isCompleted = true;
        targetProgress_ = progress;
        return;
    }
    if (!_gold) return;
    targetProgress_ = _gold->Value();
    _isCompleted = targetProgress_ >= config.AchievementTarget;
    if (_isCompleted) return;
    goldConnection_ = _gold->ValueChanged().Subscribe([this](double value) {
        targetProgress_ = value;
        progressChanged_.Raise();
        if (value >= _config.AchievementTarget) {
            // Freezes targetProgress_ at the value that met the target, so the next save holds a
            // value that passes the constructor's first check.
            goldConnection_.Disconnect();
            SetIsCompleted(true);
        }
    });
}

std::string GoldGoal::GetDescription() {
    _keyValue.SetValue(ScientificNotationExtension::ToScnString(_config.AchievementTarget, 0));
    return _keyValue.Value();
}

// Shows the live balance, which can fall below the target again after completion.
std::string GoldGoal::ProgressToString() const {
    return ScientificNotationExtension::ToScnString(_gold ? _gold->Value() : 0.0, 0);
}

}  // namespace Game::Core::World::Achievements::Goals
