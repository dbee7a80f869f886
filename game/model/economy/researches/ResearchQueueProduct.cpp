/*
 * Links the queue to one research product, passing on its events with itself as the argument and
 * splitting incoming points between the research and a rest for the caller.
 */
#include "game/model/economy/researches/ResearchQueueProduct.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchProduct.h"

namespace Game {

ResearchQueueProduct::ResearchQueueProduct(::Game::ResearchProduct& researchProduct)
    : researchProduct_(researchProduct) {
    researchedConnection_ =
        researchProduct_.ResearchProcess().Researched().Subscribe([this] { researched_.Raise(*this); });
    unlockedConnection_ = researchProduct_.Product().RequiredResearch().Completed().Subscribe(
        [this] { unlocked_.Raise(*this); });
}

double ResearchQueueProduct::AddProgress(double points) {
    ::Game::ResearchProcess& process = researchProduct_.ResearchProcess();
    const double remainder =
        process.ProgressValue().Target().Value() - process.ProgressValue().Current().Value();
    // At 7 of 10 points, adding 5 completes the research and returns 2; adding 2 gives 9 and
    // returns 0.
    if (points >= remainder) {
        // Set exactly on the target: adding the remainder may fall short by a rounding step.
        process.Complete();
        return points - (remainder > 0 ? remainder : 0);
    }
    process.ProgressValue().Add(points);
    return 0;
}

bool ResearchQueueProduct::IsUnlock() const {
    // Asks the conditions directly, as the product's stored flag changes only on events and
    // rebuilds.
    return researchProduct_.CheckUnlock();
}

}  // namespace Game
