/*
 * Checks a collection that finds items by id but enumerates them in the order they were added, and
 * that refuses a repeated id.
 */
#include "game/model/state/ItemCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>


namespace {

struct Item {
    std::string name;
};

// Gives the tests a way to fill _items, which is handed each Item as a unique_ptr.
class Items : public Game::ItemCollection<Item> {
public:
    explicit Items(const std::vector<std::pair<int, std::string>>& entries) {
        for (const auto& [id, name] : entries) _items.Add(id, std::make_unique<Item>(Item{name}));
    }
    void AddAgain(int id) { _items.Add(id, std::make_unique<Item>()); }
};

TEST(ItemCollection, LooksUpByIdAndEnumeratesInTheOrderAdded) {
    Items items({{5, "five"}, {2, "two"}, {9, "nine"}});
    EXPECT_EQ(items.GetItem(2)->name, "two");
    EXPECT_EQ(items.GetItem(3), nullptr);
    // A non-null marker that is never dereferenced: it shows that a failed lookup writes null
    // instead of leaving the pointer as it was.
    Item* found = reinterpret_cast<Item*>(1);
    EXPECT_FALSE(items.TryGetItem(3, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(items.TryGetItem(9, found));
    EXPECT_EQ(found->name, "nine");

    std::vector<std::string> names;
    for (const Item& item : items) names.push_back(item.name);
    // Sorting by id would give two, five, nine.
    EXPECT_EQ(names, (std::vector<std::string>{"five", "two", "nine"}));
    std::vector<int> ids;
    for (const auto& pair : items.Pairs()) ids.push_back(pair.Id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(items.Count(), 3u);
}

TEST(ItemCollection, AnIdIsAddedOnce) {
    Items items({{1, "one"}});
    // The refused item must not change the count either.
    EXPECT_THROW(items.AddAgain(1), std::invalid_argument);
    EXPECT_EQ(items.Count(), 1u);
}

}  // namespace
