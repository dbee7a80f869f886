// The store's pages of the progression features in the live game scene, driven by presses: the court's
// premium masters, the artifact sets with their details and the tab's watcher, and the rare-ore sets'
// point allocation. Purchases are answered by the purchase double.
// Shipped data: court offers 1 to 4 ("royal.court.<position>"); artifact sets 1 (legendary,
// restorable, "artifact.set.1") and 2 (epic, not restorable); rare-ore sets 1 to 3 with 60, 150 and 400
// points; ore prices on the page 1, 2 and 4 points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"
#include "game/ui/artifacts/ArtifactItem.h"
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"
#include "game/ui/store/pages/StorePagesFixture.h"

namespace {

using Engine::GameObject;
using namespace Game::Purchasing::UI::Windows::InGameStore;
using Game::Purchasing::UI::Windows::ArtifactSetDetails::ArtifactSetDetailsWindow;
namespace Ore = Game::Purchasing::UI::Windows::InGameStore::RareOre;

// Looked up again on each call and not kept, so after QuitStore and StartStore the helpers below
// read the game that is running now.
Game::Island& TheIsland() { return *Game::GameInfo::Instance()->Island(); }
// Compares addresses, not contents: the premium master serves when the state's current master is
// the very object inside its config. An ordinary master with equal values would still give false.
// Positions count from 1 and must exist, as the item is dereferenced unchecked.
bool PremiumServes(int position) {
    const auto& state = *TheIsland().RoyalCourt().GetItem(position);
    return state.Master() == &state.Config().PremiumMaster;
}
int OreCount(int id) { return TheIsland().RareOreMining().RareOres().GetItem(id)->Storage().Value(); }
// A missing object or label gives a marker text instead of a crash, so the comparison fails with a
// readable reason. The object's own label wins; otherwise the first one among its children is
// used, inactive ones included.
std::string TextOf(GameObject* object) {
    if (!object) return "<missing>";
    auto* text = object->GetComponent<Engine::UI::Text>();
    if (!text) text = object->GetComponentInChildren<Engine::UI::Text>(true);
    return text ? text->text() : "<no text>";
}

// Typed access to the store's pages on top of the shared fixture. The accessors search the live
// scene on each call and need StartStore first. What they return belongs to that scene, so after a
// QuitStore it has to be fetched again.
class StorePages : public IsleTest::StorePagesTest {
protected:
    RoyalCourtPage* Court() const { return Page("RoyalCourt")->GetComponent<RoyalCourtPage>(); }
    ArtifactSetsPage* Sets() const { return Page("ArtifactSets")->GetComponent<ArtifactSetsPage>(); }
    Ore::RareOreSetItem* Ores() const { return Page("RareOreSets")->GetComponentInChildren<Ore::RareOreSetItem>(true); }
    ArtifactSetDetailsWindow* Details() const { return OnCanvas<ArtifactSetDetailsWindow>(); }
    // Ids in row order, so comparing the list checks both which offers are left and how they are
    // sorted.
    std::vector<int> CourtIds() const {
        std::vector<int> ids;
        for (auto* item : Court()->Items()) ids.push_back(item->Offer()->Id());
        return ids;
    }
    int Counter() const { return Store().PurchaseCounter().Value(); }
};

TEST_F(StorePages, TheCourtPageShowsAMasterAnOfferWithItsBonusesOneALine) {
    StartStore();
    OpenPage("RoyalCourt");
    // Also guards the row indices 0 and 3 used below.
    ASSERT_EQ(CourtIds(), (std::vector<int>{1, 2, 3, 4}));
    struct Case {
        int row;
        const char* name;
        const char* bonuses;
    };
    for (const Case& c : {Case{0, "Royal Treasurer", "Gold income +25%\nMerchant profit +10%"},
                          Case{3, "Royal Chancellor", "Manager experience +50%\nOffline earnings time +01h : 00m"}}) {
        SCOPED_TRACE(c.name);
        GameObject* row = Court()->Items()[static_cast<std::size_t>(c.row)]->gameObject();
        EXPECT_EQ(TextOf(FindUnder(row, "Name")), c.name);
        EXPECT_EQ(TextOf(FindUnder(row, "Bonuses")), c.bonuses);
        // The icon number follows from the row: row 0 gives 10 * 1 + 2 = 12 and row 3 gives 10 * 4
        // + 2 = 42.
        EXPECT_EQ(FindUnder(row, "Icon")->GetComponent<Engine::UI::Image>()->sprite(),
                  "Icons/RoyalCourt/master_" + std::to_string(10 * (c.row + 1) + 2));
    }
}

// Takes one offer through a failed payment, a paid one, a repeated report and a restart. The
// counter is compared with its value before the first press, so it may rise by one in total and no
// more.
TEST_F(StorePages, BuyingACourtMasterHiresItCountsOnceAndTakesItsRowAwayForGood) {
    StartStore();
    OpenPage("RoyalCourt");
    const int before = Counter();
    // The row is kept for both payments: the failed one leaves it in place to be pressed again,
    // and the paid one takes it away, so it is not used after that.
    GameObject* second = Court()->Items()[1]->gameObject();

    // A failed payment changes nothing.
    Buy(second, "royal.court.2", false);
    EXPECT_EQ(CourtIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(PremiumServes(2));
    EXPECT_EQ(Counter(), before);

    Buy(second, "royal.court.2");
    EXPECT_EQ(CourtIds(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(PremiumServes(2));
    EXPECT_EQ(Counter(), before + 1);
    // A late second report for the product finds no row and buys nothing.
    service->Complete("royal.court.2");
    Frames(2);
    EXPECT_EQ(Counter(), before + 1);

    // An ordinary master takes the place; at the next start the premium master is back, uncounted, and
    // the bought row does not return.
    TheIsland().RoyalCourt().GetItem(2)->HireOrdinaryMaster();
    // The store is closed and the scene quit before starting again. QuitStore clears the store and
    // service pointers, and StartStore finds the window and installs the double anew.
    CloseStore();
    QuitStore();
    StartStore();
    // Checked before the court page is opened, so it is the start of the game that brings the
    // premium master back and not the page.
    EXPECT_TRUE(PremiumServes(2));
    EXPECT_EQ(Counter(), before + 1);
    OpenPage("RoyalCourt");
    EXPECT_EQ(CourtIds(), (std::vector<int>{1, 3, 4}));
}

TEST_F(StorePages, AnArtifactSetRowShowsItsRarityDurabilityRestorationAndItsSixArtifacts) {
    StartStore();
    OpenPage("ArtifactSets");
    ASSERT_EQ(Sets()->Items().size(), 2u);
    struct Case {
        const char* name;
        const char* rarity;
        Game::Core::World::Artifacts::RareType rareType;
        bool restorable;
    };
    // Durabilities are looked up by rarity in the game's own config, so the expected text follows
    // the data when it is rebalanced.
    const auto& rarities = TheIsland().Artifacts().ArtifactRarities().Config();
    const std::vector<Case> cases = {
        {"Crown regalia", "Legendary", Game::Core::World::Artifacts::RareType::Legendary, true},
        {"Explorer's kit", "Epic", Game::Core::World::Artifacts::RareType::Epic, false},
    };
    // The cases stand in the order of the page's rows, as one index serves both lists.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        GameObject* row = Sets()->Items()[i]->gameObject();
        EXPECT_EQ(TextOf(FindUnder(row, "Name")), c.name);
        EXPECT_EQ(TextOf(FindUnder(row, "Rarity")), c.rarity);
        EXPECT_EQ(FindUnder(row, "Rarity")->GetComponentInChildren<Engine::UI::Text>(true)->color(),
                  Game::UI::Artifacts::ArtifactItem::RareColor(c.rareType));
        EXPECT_EQ(TextOf(FindUnder(row, "Durability")),
                  "Durability: " + std::to_string(rarities.Get(c.rareType).Durability));
        // The two marks are opposites: for each set exactly one of them is active.
        EXPECT_EQ(FindUnder(row, "Repairable")->activeSelf(), c.restorable);
        EXPECT_EQ(FindUnder(row, "Unrepairable")->activeSelf(), !c.restorable);
        const auto& config = Sets()->Items()[i]->State()->Config();
        // Raised before use, so the kinds are numbered from 1: Enlightenment is compared with
        // artifact type 1 and Necklace with 6. The order of the names in the loop must therefore
        // match the numeric values of the artifact types.
        int slot = 0;
        for (const char* kind : {"Enlightenment", "Weapon", "Shield", "Ring", "Armor", "Necklace"}) {
            ++slot;
            // Stays empty when the set holds no artifact for the slot, and the icon is then
            // expected to have no sprite name either.
            std::string expected;
            for (const auto& artifact : config.Artifacts)
                if (static_cast<int>(artifact.ArtifactType) == slot) {
                    // The first artifact of the type decides the icon; later ones of the same type
                    // are ignored.
                    expected = artifact.BaseArtifactConfig.Icon;
                    break;
                }
            EXPECT_EQ(FindUnder(row, std::string("Slots/") + kind + "/Icon")->GetComponent<Engine::UI::Image>()->sprite(),
                      expected)
                << kind;
        }
    }
}

// Buys one set from its row and the other from the details window, so both ways of paying are
// covered, and the second purchase leaves the page empty.
TEST_F(StorePages, TheDetailsWindowPreviewsEveryArtifactAndBuyingThereEmptiesTheTab) {
    StartStore();
    OpenPage("ArtifactSets");
    const int before = Counter();
    // The size of one artifact group before any purchase. Set 2 must raise it by exactly one,
    // which shows that the artifacts really arrive and not just the count of purchases.
    const std::size_t weapons = TheIsland().Artifacts().GetGroup(Game::Core::World::Artifacts::ArtifactType::Weapon)->Count();

    // Set 2 first, from its row's button; then set 1 from the details window.
    Buy(Sets()->Items()[1]->gameObject(), "artifact.set.2");
    // With set 2 gone the remaining row moves to index 0, which is what the Details press below
    // relies on.
    ASSERT_EQ(Sets()->Items().size(), 1u);
    EXPECT_EQ(Counter(), before + 1);
    EXPECT_EQ(TheIsland().Artifacts().GetGroup(Game::Core::World::Artifacts::ArtifactType::Weapon)->Count(), weapons + 1);

    PressUnder(Sets()->Items()[0]->gameObject(), "Details");
    Settle();
    ArtifactSetDetailsWindow* details = Details();
    ASSERT_TRUE(details->gameObject()->activeInHierarchy());
    // The window's first child is its panel. The labels are read under it, and its own Buy button
    // is pressed further down.
    GameObject* panel = details->gameObject()->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(TextOf(FindUnder(panel, "Name")), "Crown regalia");
    const auto& set = details->State()->Config();
    // Rows and artifacts are paired by index in the loop, so their numbers have to agree before it
    // starts.
    ASSERT_EQ(details->Items().size(), set.Artifacts.size());
    const auto& rarities = TheIsland().Artifacts().ArtifactRarities().Config();
    for (std::size_t i = 0; i < set.Artifacts.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject* row = details->Items()[i]->gameObject();
        EXPECT_TRUE(row->activeInHierarchy());
        // One line a bonus, then the durability of the artifact's rarity.
        const std::string text = TextOf(FindUnder(row, "Bonuses"));
        const auto& artifact = set.Artifacts[i];
        // Counts line breaks, not lines: an artifact with three bonuses shows four lines, the last
        // for durability, and so has three breaks.
        std::size_t lines = 0;
        for (char ch : text) lines += ch == '\n';
        EXPECT_EQ(lines, artifact.BaseBonusIds.size()) << text;
        EXPECT_NE(text.find("Durability: " + std::to_string(rarities.Get(artifact.BaseArtifactConfig.RareStart).Durability)),
                  std::string::npos)
            << text;
        EXPECT_EQ(FindUnder(row, "Name")->GetComponentInChildren<Engine::UI::Text>(true)->color(),
                  Game::UI::Artifacts::ArtifactItem::RareColor(artifact.BaseArtifactConfig.RareStart));
    }

    Buy(panel, "artifact.set.1");
    Settle();
    // The payment closes the window by itself; the test does not press a close button.
    EXPECT_FALSE(details->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Sets()->Items().empty());
    EXPECT_EQ(Counter(), before + 2);
    // The last set gone, its tab leaves the row and the first tab is shown.
    for (const std::string& tab : TabsOnRow()) EXPECT_NE(tab, "ArtifactSetsTab");
    // The button is still in the scene, merely inactive, so it can be looked up after the tab has
    // left the row.
    EXPECT_FALSE(TabButton("ArtifactSets")->activeSelf());
    EXPECT_FALSE(Page("ArtifactSets")->activeInHierarchy());
    EXPECT_TRUE(FirstTabOn());

    // At the next start the page has nothing to sell: the tab stays off the row.
    CloseStore();
    QuitStore();
    StartStore();
    // The store is opened on the court's page, because the artifact tab is off the row and cannot
    // be pressed.
    OpenPage("RoyalCourt");
    EXPECT_FALSE(TabButton("ArtifactSets")->activeSelf());
}

// The page is already open and still locked when the region opens, so the mark has to change while
// the page is watched, without being shown again.
TEST_F(StorePages, TheArtifactTabIsMarkedAvailableOnceTheRareMineRegionOpensWhileTheStoreIsShown) {
    StartStore();
    OpenPage("ArtifactSets");
    auto* available = Page("ArtifactSets")->GetComponent<Pelm::Switches::Common::Switch>();
    ASSERT_NE(available, nullptr);
    EXPECT_FALSE(available->IsOn());
    EXPECT_TRUE(FindUnder(Page("ArtifactSets"), "Locked")->activeInHierarchy());

    // The region comes from the first rare mine's config and not from a fixed number, so the test
    // follows the data.
    auto* mine = TheIsland().RareOreMining().RareMines().GetItem(1);
    Game::IslandRegion* region = TheIsland().Regions().GetItem(mine->Config().RegionIdToOpen);
    // Opens the regions in order up to the needed one: if the mine asks for region 3, regions 1, 2
    // and 3 are opened.
    for (int id = 1; id <= region->Id(); ++id) TheIsland().Regions().GetItem(id)->Open();
    Frames(2);
    EXPECT_TRUE(available->IsOn());
    EXPECT_FALSE(FindUnder(Page("ArtifactSets"), "Locked")->activeInHierarchy());
}

TEST_F(StorePages, AfterTheFirstPrestigeTheArtifactTabIsMarkedAvailableWhenTheStoreIsShown) {
    StartStore();
    // The prestige is raised before the store is opened, so this covers the check made on showing,
    // where the test above covers a change while shown.
    TheIsland().Prestige().CurrentPrestige().Level().Upgrade(1);
    OpenPage("ArtifactSets");
    EXPECT_TRUE(Page("ArtifactSets")->GetComponent<Pelm::Switches::Common::Switch>()->IsOn());
    EXPECT_FALSE(FindUnder(Page("ArtifactSets"), "Locked")->activeInHierarchy());
}

TEST_F(StorePages, TheRareOrePageSharesOutTheSetsPointsByPressesAndBrowsesWithoutWrapping) {
    StartStore();
    OpenPage("RareOreSets");
    GameObject* page = Page("RareOreSets");
    // Reads the five labels afresh on each call: set name, points left and the three counts.
    // Comparing them together also catches a press that changes an ore it should not touch.
    auto shown = [&] {
        return std::vector<std::string>{TextOf(FindUnder(page, "Sets/Name")), TextOf(FindUnder(page, "Sets/Points")),
                                        TextOf(FindUnder(page, "Sets/Ore1/Count")),
                                        TextOf(FindUnder(page, "Sets/Ore2/Count")),
                                        TextOf(FindUnder(page, "Sets/Ore3/Count"))};
    };
    // Set 1: 60 points, 10 + 10 + 5 ores for 10 + 20 + 20.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Small ore chest", "Points left: 10", "10", "10", "5"}));
    struct Press {
        const char* path;
        std::vector<std::string> after;
    };
    // The presses build on one another, so a row inserted in the middle changes what the later
    // rows expect. The other two sets start from the same prices: 150 - (25 + 50 + 60) = 15 points
    // left, and 400 - (70 + 120 + 180) = 30. With steps of 5, the last add could pay for 20 points
    // but has 15, so it buys 3 ores for 12 and leaves 3.
    const std::vector<Press> presses = {
        {"Sets/Ore2/Add", {"Small ore chest", "Points left: 8", "10", "11", "5"}},     // 2 points, 1 ore
        {"Sets/Ore3/Add", {"Small ore chest", "Points left: 4", "10", "11", "6"}},     // 4 points, 1 ore
        {"Sets/Ore3/Add", {"Small ore chest", "Points left: 0", "10", "11", "7"}},
        {"Sets/Ore3/Add", {"Small ore chest", "Points left: 0", "10", "11", "7"}},     // nothing left
        {"Sets/Ore2/Sub", {"Small ore chest", "Points left: 2", "10", "10", "7"}},     // 2 points back
        {"Sets/Ore3/Add", {"Small ore chest", "Points left: 2", "10", "10", "7"}},     // 2 of 4: no ore, nothing spent
        {"Sets/Previous", {"Small ore chest", "Points left: 2", "10", "10", "7"}},     // before the first: nothing
        {"Sets/Next", {"Ore crate", "Points left: 15", "25", "25", "15"}},            // the set's own allocation
        {"Sets/Next", {"Great ore hoard", "Points left: 30", "70", "60", "45"}},
        {"Sets/Next", {"Great ore hoard", "Points left: 30", "70", "60", "45"}},       // past the last: nothing
        {"Sets/Step", {"Great ore hoard", "Points left: 30", "70", "60", "45"}},       // steps of 5
        {"Sets/Ore1/Add", {"Great ore hoard", "Points left: 25", "75", "60", "45"}},
        {"Sets/Ore2/Sub", {"Great ore hoard", "Points left: 35", "75", "55", "45"}},
        {"Sets/Ore3/Add", {"Great ore hoard", "Points left: 15", "75", "55", "50"}},
        {"Sets/Ore3/Add", {"Great ore hoard", "Points left: 3", "75", "55", "53"}},    // only 3 ores paid
        {"Sets/Previous", {"Ore crate", "Points left: 15", "25", "25", "15"}},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.path);
        PressUnder(page, press.path);
        Frames(1);
        EXPECT_EQ(shown(), press.after);
    }
    // Shown again, the page starts over on set 1.
    PressTab("RoyalCourt");
    // The presses ended on the second set, so finding the first one here shows that leaving the
    // tab and coming back resets the page.
    OpenPage("RareOreSets");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Small ore chest", "Points left: 10", "10", "10", "5"}));
}

TEST_F(StorePages, BuyingARareOreSetGrantsTheChosenOresAndThePointsLeftAsTheFirstOre) {
    StartStore();
    OpenPage("RareOreSets");
    GameObject* page = Page("RareOreSets");
    // Stored amounts before any purchase. Both purchases are measured against them, so the later
    // figures are totals of the two.
    const std::vector<int> before = {OreCount(1), OreCount(2), OreCount(3)};
    const int counter = Counter();
    PressUnder(page, "Sets/Ore2/Sub");  // set 1: 12 points left, ores 10, 9 and 5
    Buy(FindUnder(page, "Sets"), "rare.ore.set.1");
    // Ore 1 costs one point, so the 12 points left over become 12 more of it: 10 chosen and 12
    // left make 22.
    EXPECT_EQ(OreCount(1), before[0] + 10 + 12);
    EXPECT_EQ(OreCount(2), before[1] + 9);
    EXPECT_EQ(OreCount(3), before[2] + 5);
    EXPECT_EQ(Counter(), counter + 1);
    // The allocation stays, and the set sells again.
    EXPECT_EQ(TextOf(FindUnder(page, "Sets/Ore2/Count")), "9");
    Buy(FindUnder(page, "Sets"), "rare.ore.set.1");
    // Nine ores from each of the two purchases, which shows that the second one used the changed
    // allocation and not the set's own ten.
    EXPECT_EQ(OreCount(2), before[1] + 18);
    EXPECT_EQ(Counter(), counter + 2);
}

}  // namespace
