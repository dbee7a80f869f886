/*
 * Checks ids handed out from a static counter, which constructing a generator sets to the saved id
 * or to 1 if that is lower.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "framework/common/UniqueIdGenerator.h"

using Pelm::UniqueIdGenerator;

TEST(UniqueIdGeneratorTest, StartsAtTheSavedIdButNeverBelowOne) {
    struct Case {
        int saved;
        std::vector<int> ids;
    };
    for (const auto& c : std::vector<Case>{{0, {1, 2}}, {1, {1, 2}}, {-5, {1, 2}}, {10, {10, 11, 12}}}) {
        UniqueIdGenerator generator(c.saved);
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.ids.size(); ++i) ids.push_back(UniqueIdGenerator::GenerateUniqueId());
        EXPECT_EQ(ids, c.ids) << "saved " << c.saved;
        // LastUniqueId is the next id to hand out: after 10, 11 and 12 it reads 13.
        EXPECT_EQ(UniqueIdGenerator::LastUniqueId(), c.ids.back() + 1);
    }
}

TEST(UniqueIdGeneratorTest, StopsAtTheTopOfTheIntRangeWithoutOverflow) {
    UniqueIdGenerator generator(INT_MAX);
    EXPECT_EQ(UniqueIdGenerator::GenerateUniqueId(), INT_MAX);
    EXPECT_EQ(UniqueIdGenerator::LastUniqueId(), INT_MAX);
    // Sets the shared counter back from INT_MAX for whatever runs next.
    UniqueIdGenerator reset(1);
}
