/*
 * Tracks one product's research as progress towards its ResearchPoints. The progress value drives
 * completion: its Completed event sets the flag first and raises Researched after, so listeners
 * already see the product's research as done.
 */
#include "game/model/economy/researches/ResearchProcess.h"

#include "game/model/economy/products/Product.h"

namespace Game {

ResearchProcess::ResearchProcess(bool isResearched, double progress, Product& product)
    : isResearched_(isResearched), progressValue_(progress, product.Config().ResearchPoints) {
    // Done before the subscription below, so loading a full progress raises no Researched.
    progressValue_.Add(0);
    completedConnection_ = progressValue_.Completed().Subscribe([this] {
        isResearched_ = true;
        researched_.Raise();
    });
}

void ResearchProcess::Complete() {
    progressValue_.SetCurrent(progressValue_.Target().Value());
}

void ResearchProcess::SetPrestigeValue() {
    isResearched_ = false;
    // Resetting through the target raises no Completed, even for a product that needs no points.
    progressValue_.SetTarget(progressValue_.Target().Value(), true);
}

Data::ResearchProcessSavedData ResearchProcess::GetData() const {
    return {isResearched_, progressValue_.Current().Value()};
}

}  // namespace Game
