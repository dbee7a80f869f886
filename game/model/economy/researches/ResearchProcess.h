// The research of one product: points flow in until they reach the product's
// ResearchPoints, which makes it researched.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/DoubleProgressValue.h"
#include "game/model/saving/ResearchCollectionData.h"

namespace Game {

class Product;

class ResearchProcess {
public:
    // A saved progress above the target is lowered to it.
    ResearchProcess(bool isResearched, double progress, Product& product);
    ResearchProcess(const ResearchProcess&) = delete;
    ResearchProcess& operator=(const ResearchProcess&) = delete;

    // Raised every time the progress lands on its target.
    Pelm::Event<>& Researched() { return researched_; }
    bool IsResearched() const { return isResearched_; }
    DoubleProgressValue& ProgressValue() { return progressValue_; }
    const DoubleProgressValue& ProgressValue() const { return progressValue_; }

    // Fills the progress to its target, which completes the research.
    void Complete();
    // Not researched, no progress; raises nothing.
    void SetPrestigeValue();
    Data::ResearchProcessSavedData GetData() const;
    Data::ResearchProcessSavedData GetPrestigeData() const { return {false, 0}; }

private:
    Pelm::EventSource<> researched_;
    bool isResearched_;
    DoubleProgressValue progressValue_;
    Pelm::ScopedConnection completedConnection_;
};

}  // namespace Game
