/*
 * Covers a bounded number whose setters clamp the value and then raise one event carrying value,
 * minimum and maximum in that order. Separate store methods write the fields without either step,
 * leaving the clamp to an explicit call. The 64-bit and int versions are both used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/IntVariableVolume.h"
#include "framework/values/VariableVolume.h"

using namespace Game;

TEST(VariableVolumeTest, ClampsOnConstructionAndEverySetter) {
    VariableVolume volume(50, 0, 20);
    EXPECT_EQ(volume.Value(), 20);

    EventRecorder<std::int64_t, std::int64_t, std::int64_t> changes(volume.Changed());
    // With minimum 30 above maximum 20, the value 20 is not above the maximum and goes to 30;
    // Add(100) then exceeds the maximum and ends at 20.
    volume.SetMinimum(30);  // crossed bounds: anything not above the maximum ends at the minimum
    volume.Add(100);
    EXPECT_EQ(changes.calls, (std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{{30, 30, 20},
                                                                                               {20, 30, 20}}));
}

TEST(VariableVolumeTest, EverySetterRaisesMovedOrNot) {
    IntVariableVolume volume(5, 0, 10);
    EventRecorder<int, int, int> changes(volume.Changed());
    volume.SetValue(5);
    // 5 - 7 = -2 is clamped to the minimum 0, and the event carries the clamped value.
    volume.Sub(7);
    volume.SetMaximum(3);
    volume.Add(2);
    EXPECT_EQ(changes.calls,
              (std::vector<std::tuple<int, int, int>>{{5, 0, 10}, {0, 0, 10}, {0, 0, 3}, {2, 0, 3}}));
}

TEST(VariableVolumeTest, PlainStoresSkipClampAndEvent) {
    IntVariableVolume volume(5, 0, 10);
    EventRecorder<int, int, int> changes(volume.Changed());
    // The value may sit outside its bounds between these stores and Clamp, which brings 50 down to
    // the new maximum 1.
    volume.StoreValue(50);
    volume.StoreMaximum(1);
    volume.StoreMinimum(-1);
    EXPECT_EQ(volume.Value(), 50);
    EXPECT_EQ(changes.Count(), 0u);
    volume.Clamp();
    EXPECT_EQ(volume.Value(), 1);
}

TEST(VariableVolumeTest, AddAndSubSaturate) {
    // Bounds spanning the full int range mean the clamp cannot correct a wrapped result, so the
    // addition and subtraction themselves must saturate.
    IntVariableVolume volume(0, INT32_MIN, INT32_MAX);
    volume.Add(INT32_MAX);
    volume.Add(1);
    EXPECT_EQ(volume.Value(), INT32_MAX);
    volume.SetValue(INT32_MIN);
    volume.Sub(1);
    EXPECT_EQ(volume.Value(), INT32_MIN);
}
