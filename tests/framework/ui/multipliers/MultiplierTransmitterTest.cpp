/*
 * Checks the link between a step selector and the setting that stores its index. Constructing the
 * transmitter selects the stored step, and from then on each change of the selector is written to
 * the setting. The other direction is not live: an outside change of the setting reaches the
 * selector when OnEnable is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/values/library/IntSettableValue.h"

using Pelm::UI::Multipliers::IMultiplier;
using Pelm::UI::Multipliers::MultiplierTransmitter;

namespace {

// Steps 1, 10, 25, 100 as a selector of the screens would hold them.
class Steps : public IMultiplier {
public:
    Pelm::Event<int>& ValueChanged() override { return changed_; }
    int Value() const override { return steps_[static_cast<std::size_t>(index_)]; }
    int Index() const override { return index_; }
    // An index past the end is cut to the last step, and an unchanged index raises nothing. From
    // index 3, SetIndex(9) becomes min(9, 3) = 3 and returns early.
    void SetIndex(int index) override {
        index = std::min(index, static_cast<int>(steps_.size()) - 1);
        if (index == index_) return;
        index_ = index;
        changed_.Raise(Value());
    }

private:
    std::vector<int> steps_{1, 10, 25, 100};
    int index_ = 0;
    Pelm::EventSource<int> changed_;
};

}  // namespace

TEST(MultiplierTransmitters, SelectTheStoredStepThenStoreEveryPick) {
    Steps selector;
    PelmLibrary::IntSettableValue stored(2);
    MultiplierTransmitter transmitter(selector, stored);
    EXPECT_EQ(selector.Index(), 2);
    selector.SetIndex(3);
    EXPECT_EQ(stored.Value(), 3);
    selector.SetIndex(9);  // past the last: stays on the last, nothing new to store
    EXPECT_EQ(stored.Value(), 3);

    stored.Set(1);  // another window changed the setting
    EXPECT_EQ(selector.Index(), 3);
    transmitter.OnEnable();
    EXPECT_EQ(selector.Index(), 1);

    transmitter.Unsubscribe();
    // After Unsubscribe the selector still moves to 0, but the stored index keeps its 1.
    selector.SetIndex(0);
    EXPECT_EQ(stored.Value(), 1);
}
