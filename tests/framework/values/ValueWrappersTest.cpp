/*
 * Checks the adapters that present an int value as a double or 64-bit value. A wrapper copies the
 * base value when built, then follows the base through its change event. Two wrappers named
 * IntToLongValueWrapper exist in different namespaces and differ in one rule: one repeats each
 * raise of the base, the other drops those that leave the value equal. Hence the namespaces are
 * written out in full.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/library/IntToLongValueWrapper.h"
#include "framework/values/library/IntValue.h"
#include "framework/values/wrappers/IntToDoubleValueWrapper.h"
#include "framework/values/wrappers/IntToLongValueWrapper.h"

using PelmLibrary::IntValue;

TEST(IntToDoubleValueWrapperTest, CopiesWithoutRaisingThenPassesOnEveryRaise) {
    IntValue base(7);
    Pelm::Common::Values::Wrappers::IntToDoubleValueWrapper wrapper(base);
    ValueRecorder<double> changes(wrapper.ValueChanged());
    EXPECT_EQ(wrapper.Value(), 7.0);
    EXPECT_EQ(changes.Count(), 0u);

    base.SetValue(7);  // the base raises for an equal value, so the wrapper does too
    base.Set(7);       // the base stays silent, so does the wrapper
    base.Set(9);
    EXPECT_EQ(changes.values, (std::vector<double>{7.0, 9.0}));
    EXPECT_EQ(wrapper.Value(), 9.0);
}

TEST(IntToLongValueWrapperTest, WrappersNamespaceVersionRaisesOnEveryRaise) {
    IntValue base(-3);
    Pelm::Common::Values::Wrappers::IntToLongValueWrapper wrapper(base);
    ValueRecorder<std::int64_t> changes(wrapper.ValueChanged());
    EXPECT_EQ(wrapper.Value(), -3);

    // SetValue raises even for an equal value and this wrapper does not filter, so -3 is recorded
    // although nothing moved.
    base.SetValue(-3);
    base.SetValue(4);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{-3, 4}));
}

TEST(IntToLongValueWrapperTest, LibraryVersionRaisesOnlyOnChange) {
    IntValue base(5);
    PelmLibrary::IntToLongValueWrapper wrapper(base);
    ValueRecorder<std::int64_t> changes(wrapper.ValueChanged());
    EXPECT_EQ(wrapper.Value(), 5);

    // The base raises for this equal store too, but the library wrapper still holds 5 and stays
    // silent; only the move to 6 is recorded.
    base.SetValue(5);
    base.SetValue(6);
    EXPECT_EQ(changes.values, std::vector<std::int64_t>{6});
}

TEST(ValueWrapperLifetimeTest, DestroyedWrapperReleasesItsSubscription) {
    IntValue base(1);
    // Heap allocation lets the test end the wrappers' lives while the base is still in use.
    auto wrapper = std::make_unique<Pelm::Common::Values::Wrappers::IntToDoubleValueWrapper>(base);
    auto libraryWrapper = std::make_unique<PelmLibrary::IntToLongValueWrapper>(base);
    // Each wrapper holds exactly one subscription on the base, and destroying it must give that
    // one back.
    EXPECT_EQ(base.ValueChanged().HandlerCount(), 2u);

    wrapper.reset();
    libraryWrapper.reset();
    EXPECT_EQ(base.ValueChanged().HandlerCount(), 0u);
    base.SetValue(2);  // must not reach the destroyed wrappers
}
