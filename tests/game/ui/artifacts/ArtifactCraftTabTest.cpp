// The crafting tab of the artifacts window, driven by presses: the groups and the chosen group's
// header, the craft button that needs room and every chosen ore in stock, the ore-amount window's
// clamped steps, the rarity chances at the quality of each opening, and the crafted popup.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/artifacts/ArtifactCrafting.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactCraftTab.h"
#include "game/ui/artifacts/ArtifactScreensFixture.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/WindowTestKit.h"

namespace {

using Pelm::UI::Windows::Window;

// Drives the crafting tab by presses and compares what its labels, switches and buttons show with
// the model. SetUp leaves every test on the crafting page with no artifact crafted yet. Page and
// Amounts expand short paths into full ones, while Artifacts, Group and Ore reach the model behind
// the widgets. After a direct change to the model the tests run Frames(1) before they read the
// screen, and after a window opens or closes they run Settle().
class ArtifactCraftTabTest : public IsleTest::ArtifactScreensTest {
protected:
    // The order matters: the base starts the game and finds the windows, the region has to be open
    // before the HUD button leads to the artifacts window instead of the lock window, and the tab
    // can be pressed only inside that window.
    void SetUp() override {
        ArtifactScreensTest::SetUp();
        OpenArtifactsRegion();
        OpenArtifacts();
        Tap("ArtifactsWindow/Panel/Tabs/CraftTab");
    }
    static std::string Page(const std::string& path) { return "ArtifactsWindow/Panel/Pages/CraftPage/" + path; }
    static std::string Amounts(const std::string& path) { return "RareOreCraftingWindow/Panel/Amounts/" + path; }
    bool CraftOn() const { return Pressable(Page("Craft/CraftButton")); }
    Game::Core::World::Artifacts::RareOreCraftingState& Ore(int id) {
        return *Artifacts().RareOreCraftingStateCollection().GetItem(id);
    }
    // Every ore in stock for the chosen amounts, no more.
    void StockTheChosenAmounts() {
        // Spending exactly what each storage holds empties it, so ore left over from Craft, which
        // gives 100 units of each, cannot hide a shortage.
        for (auto& ore : Game::GameInfo::Instance()->Island()->RareOreMining().RareOres())
            (void)ore.Storage().TrySpend(ore.Storage().Value());
        // Each ore gets its own chosen amount: with 5 chosen the stock becomes 5, so a single step
        // more is already one short.
        for (auto& ore : Artifacts().RareOreCraftingStateCollection())
            (void)ore.RareOreState().Storage().Add(ore.TargetVolume().Value(), true);
        Frames(1);
    }
    void ChooseGroup(ArtifactType type) {
        // The row is pressed on screen rather than chosen through the header, so the choice takes
        // the player's path. A type without a row presses nothing, and the test's own check of the
        // current group then fails.
        for (auto* row : artifactsWindow->CraftTab()->Groups()->Items())
            if (row->Group()->ArtifactType() == type) IsleTest::WindowKit::PressCentre(row->gameObject(), "the group's row");
        Frames(1);
    }
    std::string TextUnder(Engine::GameObject* root, const std::string& path) const {
        Engine::GameObject* object = FindUnder(root, path);
        // A method that returns a value cannot use ASSERT, so a missing object is recorded here
        // and the text comes back empty.
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->parsedText() : std::string();
    }
    // Keeps the markup tags that Text() drops, which is the way to see a colour set inside a
    // label. The path must name an existing object.
    std::string RawText(const std::string& path) const {
        auto* text = At(path)->GetComponentInChildren<Engine::UI::Text>(true);
        return text ? text->text() : std::string();
    }
};

TEST_F(ArtifactCraftTabTest, TheGroupsShowTheirFillAndAPressChoosesOne) {
    auto* tab = artifactsWindow->CraftTab();
    ASSERT_EQ(tab->Groups()->Items().size(), Artifacts().Count());
    // The addresses are compared, so the header must hold the collection's very first group before
    // any press.
    EXPECT_EQ(tab->Header()->CurrentGroup(), &*Artifacts().begin());
    // One shield makes the fills differ between groups, so a row showing another group's numbers
    // would be noticed.
    Craft(ArtifactType::Shield);
    Frames(1);
    for (auto* row : tab->Groups()->Items()) {
        const auto& capacity = row->Group()->CapacityTracker();
        EXPECT_EQ(TextUnder(row->gameObject(), "Capacity"),
                  std::to_string(capacity.Value()) + "/" + std::to_string(capacity.MaxValue()));
    }
    ChooseGroup(ArtifactType::Shield);
    EXPECT_EQ(tab->Header()->CurrentGroup(), &Group(ArtifactType::Shield));
    EXPECT_EQ(Text(Page("Header/InStock")), "1/" + std::to_string(Group(ArtifactType::Shield).CapacityTracker().MaxValue()));
}

TEST_F(ArtifactCraftTabTest, AFullGroupMarksItsStockAndTurnsCraftOffUntilOneIsDestroyed) {
    auto& shields = Group(ArtifactType::Shield);
    ChooseGroup(ArtifactType::Shield);
    // The pointers are kept so that one of these shields can be destroyed later. Craft adds a
    // place only to a group that is already full, and the loop stops at that point, so the
    // capacity does not grow here.
    std::vector<ArtifactState*> crafted;
    while (!shields.CapacityTracker().IsFull()) crafted.push_back(&Craft(ArtifactType::Shield));
    // With every chosen ore in stock, the lack of room is the one reason left for the button to be
    // off.
    StockTheChosenAmounts();
    const std::string full = std::to_string(shields.CapacityTracker().Value()) + "/" +
                             std::to_string(shields.CapacityTracker().MaxValue());
    EXPECT_EQ(Text(Page("Header/InStock")), full);
    // The same label is read twice: the parsed text gives the plain count, the raw text the colour
    // tag around it.
    EXPECT_NE(RawText(Page("Header/InStock")).find("<color=#FF4C00>"), std::string::npos);
    EXPECT_FALSE(CraftOn());
    // The panel tests room itself: a craft asked for anyway changes nothing.
    const int count = shields.CapacityTracker().Value();
    // Called directly, because a button that is off would stop the press before the panel's own
    // test of room.
    artifactsWindow->CraftTab()->CraftPanel()->Craft();
    EXPECT_EQ(shields.CapacityTracker().Value(), count);

    // One place becomes free. The button can come back without new ore because the refused craft
    // spent none.
    crafted.front()->Destroy();
    Frames(1);
    EXPECT_EQ(RawText(Page("Header/InStock")).find("<color"), std::string::npos);
    EXPECT_TRUE(CraftOn());
}

TEST_F(ArtifactCraftTabTest, AnAmountAboveTheStockTurnsItsCellAndCraftOffUntilTheOreIsMined) {
    // The stock equals the chosen amounts exactly, so one press of Add is enough to exceed it.
    StockTheChosenAmounts();
    EXPECT_TRUE(CraftOn());
    auto* cell = At(Page("Ores/Cells/Ore1"))->GetComponent<Game::UI::Artifacts::RareOreMiniItem>();
    auto* inStock = At(Page("Ores/Cells/Ore1"))->GetComponent<Pelm::Switches::Common::Switch>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(inStock->IsOn());
    // Through the ore-amount window the cell opens.
    Tap(Page("Ores/Cells/Ore1"));
    Settle();
    ASSERT_TRUE(Shown("RareOreCraftingWindow/Panel"));
    // Read from the model rather than written as a number, so the test holds for whatever amount
    // the ore starts with.
    const int chosen = Ore(1).TargetVolume().Value();
    Tap(Amounts("Rows/RareOre/Add"));
    EXPECT_EQ(Ore(1).TargetVolume().Value(), chosen + 1);
    EXPECT_FALSE(inStock->IsOn());
    EXPECT_EQ(Text(Page("Ores/Cells/Ore1/Amount")), std::to_string(chosen + 1));
    EXPECT_FALSE(CraftOn());
    (void)Ore(1).RareOreState().Storage().Add(1, true);
    // With 5 chosen at first, Add makes it 6 against a stock of 5 and turns both off; the mined
    // unit makes it 6 against 6, and equality is enough to turn them on again.
    Frames(1);
    EXPECT_TRUE(inStock->IsOn());
    EXPECT_TRUE(CraftOn());
}

TEST_F(ArtifactCraftTabTest, TheAmountStepsAreClampedBothWays) {
    Tap(Page("Ores/Cells/Ore1"));
    Settle();
    auto* step = At(Amounts("Step"))->GetComponent<Pelm::UI::Multipliers::Multiplier>();
    const auto& config = Ore(1).Config();
    struct Case {
        const char* press;
        int step;
        int expected;
    };
    // The cases run in order and each starts from the amount the one before left: minimum, minimum
    // + 10, then the maximum twice, then the minimum again. This needs a range between minimum and
    // maximum of at least 10, and of no more than 100, so that one step of 100 crosses it.
    const Case cases[] = {
        {"Sub", 1, config.MinimumOreAmount},  // at the minimum already
        {"Add", 10, config.MinimumOreAmount + 10},
        {"Add", 100, config.MaximumOreAmount},
        {"Add", 1, config.MaximumOreAmount},
        {"Sub", 100, config.MinimumOreAmount},
    };
    // Starts at the lower limit, so the first Sub has nothing to take away.
    Ore(1).TargetVolume().SetValue(config.MinimumOreAmount);
    for (const Case& c : cases) {
        // The step button moves through its steps in turn, and going from 100 back to 1 needs it
        // to wrap round. The limit of 8 presses ends the loop if a step is not offered, and the
        // ASSERT below then reports it.
        for (int i = 0; i < 8 && step->Value() != c.step; ++i) Tap(Amounts("Step"));
        ASSERT_EQ(step->Value(), c.step);
        Tap(Amounts(std::string("Rows/RareOre/") + c.press));
        EXPECT_EQ(Ore(1).TargetVolume().Value(), c.expected) << c.press << " by " << c.step;
        EXPECT_EQ(Text(Amounts("Rows/RareOre/Amount")), std::to_string(c.expected));
    }
    // The repairability ore's row tells the chance it adds, the others the quality.
    auto* window = At("RareOreCraftingWindow")->GetComponent<Game::UI::Artifacts::RareOreCraftingWindow>();
    const auto rows = window->List()->Items();
    // The rows are matched to the ores by position, so the sizes must agree before rows[i] is
    // read.
    ASSERT_EQ(rows.size(), Artifacts().RareOreCraftingStateCollection().Count());
    std::size_t i = 0;
    for (auto& ore : Artifacts().RareOreCraftingStateCollection()) {
        const bool quality = ore.Id() != Game::Core::World::Artifacts::Data::RareOreCraftingConfig::RepairabilityId;
        // Exactly one of the two captions may be active in a row, hence the opposite expectations.
        EXPECT_EQ(FindUnder(rows[i]->gameObject(), "QualityCaption")->activeInHierarchy(), quality) << ore.Id();
        EXPECT_EQ(FindUnder(rows[i]->gameObject(), "RepairabilityCaption")->activeInHierarchy(), !quality) << ore.Id();
        ++i;
    }
}

TEST_F(ArtifactCraftTabTest, TheRarityChancesFollowTheQualityOfEachOpening) {
    // Minimum amounts of every ore give quality 0, the point where the weights are not shifted
    // yet.
    for (auto& ore : Artifacts().RareOreCraftingStateCollection()) ore.TargetVolume().SetValue(ore.Config().MinimumOreAmount);
    Frames(1);
    Tap(Page("Craft/Rarities"));
    Settle();
    // The rows that can drop, in table order.
    std::vector<Game::Core::World::Artifacts::Data::ChanceOfRarityData> rarities;
    // A row of weight 0 can never drop and has no line in the window, so counting it would break
    // both the size and the order compared below.
    for (const auto& row : Artifacts().ArtifactRarities().Config().Rarities)
        if (row.Weight > 0) rarities.push_back(row);
    double total = 0;
    for (const auto& row : rarities) total += row.Weight;
    auto* window = At("ArtifactRarityWindow")->GetComponent<Game::UI::Artifacts::ArtifactRarityWindow>();
    ASSERT_EQ(window->Items().size(), rarities.size());
    // At quality 0 the chances are the weights' shares of their sum.
    std::vector<std::string> expected;
    // Weights of 3 and 1, for example, sum to 4 and give 75 and 25 percent.
    for (const auto& row : rarities)
        expected.push_back(Game::ScientificNotationExtension::ToScnString(row.Weight / total * 100, 2) + "%");
    std::vector<std::string> shown;
    for (auto* row : window->Items())
        shown.push_back(TextUnder(row->gameObject(), "Chance"));
    EXPECT_EQ(shown, expected);
    // The chances belong to one opening, so the window has to close before a new quality can show.
    window->Close();
    Settle();

    // More of a quality ore and another opening: the rare end gains.
    Ore(1).TargetVolume().SetValue(Ore(1).Config().MaximumOreAmount);
    Tap(Page("Craft/Rarities"));
    Settle();
    std::vector<std::string> shifted;
    for (auto* row : window->Items())
        shifted.push_back(TextUnder(row->gameObject(), "Chance"));
    EXPECT_EQ(shifted.size(), rarities.size());
    // The vectors differ as soon as one chance has changed, while the number of rows stays the
    // same.
    EXPECT_NE(shifted, expected);
}

TEST_F(ArtifactCraftTabTest, CraftingShowsThePopupAndTheHeaderCountsTheNewArtifact) {
    StockTheChosenAmounts();
    // The group the header chose by itself, held by reference so that its tracker can be read
    // again after the craft.
    auto& group = *artifactsWindow->CraftTab()->Header()->CurrentGroup();
    const int before = group.CapacityTracker().Value();
    Tap(Page("Craft/CraftButton"));
    Settle();
    EXPECT_EQ(group.CapacityTracker().Value(), before + 1);
    EXPECT_EQ(Text(Page("Header/InStock")),
              std::to_string(before + 1) + "/" + std::to_string(group.CapacityTracker().MaxValue()));
    auto* popup = OnCanvas<Game::UI::Artifacts::CraftedArtifactWindow>();
    // Fatal, since the card is read next and means something only in an open popup.
    ASSERT_EQ(popup->State(), Window::StateWindow::Open);
    ASSERT_NE(popup->Card()->Artifact(), nullptr);
    EXPECT_EQ(popup->Card()->Artifact()->ArtifactType(), group.ArtifactType());
    EXPECT_FALSE(Text("CraftedArtifactWindow/Panel/Card/Name").empty());
    Tap("CraftedArtifactWindow/Panel/Fine");
    Settle();
    // Anything but Open passes, so the test does not depend on which state follows the closing.
    EXPECT_NE(popup->State(), Window::StateWindow::Open);
}

}  // namespace
