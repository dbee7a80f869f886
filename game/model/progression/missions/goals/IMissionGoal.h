// A mission's goal: it counts one quantity of the economy towards a target and
// formats the texts; its owner decides completion, pays and saves.
#pragma once

#include <string>

#include "framework/common/Event.h"

namespace Game::Core::World::Missions::Goals {

class IMissionGoal {
public:
    virtual ~IMissionGoal() = default;
    // (progress, target) after every change; progress is raw, not clamped.
    virtual Pelm::Event<double, double>& ProgressChanged() = 0;
    virtual bool IsCompleted() const = 0;
    virtual double TargetProgress() const = 0;
    virtual double Progress() const = 0;
    virtual std::string GetDescription() = 0;
    virtual std::string ProgressToString() const = 0;
    // Stops watching.
    virtual void Clear() = 0;
};

}  // namespace Game::Core::World::Missions::Goals
