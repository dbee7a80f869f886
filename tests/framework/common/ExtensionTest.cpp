/*
 * Covers random picks from a range or a list, a shuffle that leaves no element in its place,
 * removal of the last list element, and two small record types. Seeds are fixed where the outcome
 * depends on chance, so the runs repeat.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/common/Data.h"
#include "framework/common/Extension.h"
#include "framework/common/ListExtension.h"
#include "framework/common/ListHolder.h"

namespace ext = Pelm::Extension;

TEST(ExtensionTest, GetRandomRangeIncludesBothEnds) {
    Engine::Random::InitState(7);
    EXPECT_EQ(ext::GetRandom(Engine::Vector2Int{3, 3}), 3);

    // With 600 draws over six numbers, missing one by chance is practically impossible, so six
    // distinct values show that both 1 and 6 can come up.
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        const int v = ext::GetRandom(Engine::Vector2Int{1, 6});
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ExtensionTest, GetRandomFromAList) {
    Engine::Random::InitState(3);
    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) seen.insert(ext::GetRandom(names));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    // An empty list is no error: it gives the default of the element type, null for pointers and 0
    // for int. A null list pointer throws instead.
    const std::vector<int*> empty;
    EXPECT_EQ(ext::GetRandom(empty), nullptr);
    EXPECT_EQ(ext::GetRandom(std::vector<int>{}), 0);

    const std::vector<int>* missing = nullptr;
    try {
        ext::GetRandom(missing);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "IList is null or empty");
    }
}

TEST(ExtensionTest, ShuffleMovesEveryElement) {
    // No seed is needed, because swapping is the one way to move both elements of a pair.
    std::vector<char> pair{'a', 'b'};
    ext::Shuffle(pair);
    EXPECT_EQ(pair, (std::vector<char>{'b', 'a'}));

    // A single element has nowhere to go, so it stays put.
    std::vector<char> single{'a'};
    ext::Shuffle(single);
    EXPECT_EQ(single, std::vector<char>{'a'});
    std::vector<char> none;
    ext::Shuffle(none);
    EXPECT_TRUE(none.empty());

    Engine::Random::InitState(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
        ext::Shuffle(list);
        std::multiset<int> content(list.begin(), list.end());
        ASSERT_EQ(content, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6}));
        // The value equals its starting index, so a match would mean that the element did not
        // move. The multiset check above shows that none was lost or doubled.
        for (int i = 0; i < 7; ++i) ASSERT_NE(list[i], i) << "round " << round;
    }
}

TEST(ListExtensionTest, RemoveLast) {
    std::vector<int> list{1, 2, 3};
    PelmLibrary::Common::ListExtension::RemoveLast(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    std::vector<int> empty;
    // Removing from an empty list throws rather than doing nothing.
    EXPECT_THROW(PelmLibrary::Common::ListExtension::RemoveLast(empty), std::out_of_range);
}

TEST(SmallRecordsTest, ListHolderStartsEmptyAndDataKeepsItsPair) {
    ListHolder<int> holder;
    EXPECT_TRUE(holder.Values.empty());
    const Data<std::string, int> data("gold", 3);
    EXPECT_EQ(data.TValue, "gold");
    EXPECT_EQ(data.VValue, 3);
}
