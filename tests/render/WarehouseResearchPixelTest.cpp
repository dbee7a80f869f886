// The warehouse, research and product-not-open windows as the backend draws them in the live game
// scene: the rows with their products' pictures, names and bars, the timed-upgrade pages with their
// requirement rows and the running look in place of the start, the chosen tab, and a product that
// cannot be bought yet drawn with its buy button held back.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchProcess.h"
#include "game/model/economy/researches/ResearchProduct.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/research/ResearchUpgradePage.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// The item is dereferenced at once, so the id has to be one the island holds; these tests use 1
// and 2. The reference points into the running game, so changes made through it are changes to the
// live state.
Game::IslandRegion& Region(int id) {
    return *Game::GameInfo::Instance()->Island()->Regions().GetItem(id);
}

// Adds reading and stepping of labels to the pixel checks, for controls whose state shows as text.
class WarehouseResearchPixels : public IsleTest::WindowPixels {
protected:
    // Gives an empty string both when the path leads nowhere and when no Text is found there, so a
    // caller can compare the result without a null check.
    static std::string TextUnder(GameObject* root, const std::string& path) {
        GameObject* object = FindUnder(root, path);
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // Presses a stepping control until its own label reads as wanted. The label is read before
    // each press, so a control that already shows the value is not pressed, and the limit of 8
    // ends the loop when the value never comes up; the assertion then reports what the label did
    // show.
    void StepTo(GameObject* root, const std::string& path, const std::string& shown) {
        for (int i = 0; i < 8 && TextUnder(root, path) != shown; ++i) PressUnder(root, path);
        ASSERT_EQ(TextUnder(root, path), shown) << path;
    }
};

TEST_F(WarehouseResearchPixels, TheWarehouseShowsItsRowsAndItsUpgradeRunningInPlaceOfTheStart) {
    Start();
    Region(1).Product().Open();
    Game::WarehouseProduct& logs = Region(1).Factory().WarehouseProduct();
    // Adds the difference, so the stock ends at 200 whatever the game started with: with 30 in
    // stock it adds 170.
    logs.Add(200 - logs.InStock().Value());
    Game::GameInfo::Instance()->Currency()->Gems().Set(10000);
    PressOnCanvas("Hud/Buttons/OpenWarehouse");
    Settle();
    auto* warehouse = OnCanvas<Game::UI::WarehouseWindow>();
    ASSERT_NE(warehouse, nullptr);
    GameObject* panel = PanelOf(warehouse);
    Draw();
    ExpectWindowShown(warehouse, "the warehouse");
    ExpectText(FindUnder(panel, "Title"), "the title");
    // The sell step sits between the title and the list, clear of both.
    for (const char* part : {"Products/SellStepLabel", "Products/SellStep"})
        for (const char* other : {"Title", "Products/List"})
            EXPECT_FALSE(
                IsleTest::WindowKit::Overlap(IsleTest::WindowKit::ScreenRect(FindUnder(panel, part)),
                                             IsleTest::WindowKit::ScreenRect(FindUnder(panel, other))))
                << part << " runs into " << other;

    // The row is picked by its region and not by its place in the list, so the order of the rows
    // does not matter to this test. It stays null when no row belongs to region 1, which the
    // assertion below catches.
    Game::UI::WarehouseProductItem* logsRow = nullptr;
    for (auto* item : warehouse->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true)->Items())
        if (item->Region() == &Region(1)) logsRow = item;
    ASSERT_NE(logsRow, nullptr);
    GameObject* row = logsRow->gameObject();
    ExpectBody(FindUnder(row, "Main"), "the row");
    ExpectPicture(ImageUnder(row, "Main/Icon"), "the product's picture");
    ExpectText(FindUnder(row, "Main/Name"), "the product's name");
    ExpectText(FindUnder(row, "Main/InStock"), "the stock");
    ExpectBody(FindUnder(row, "Main/Sell"), "the sell button");

    // The capacity upgrade: its level and requirement, then filled and started.
    auto* upgrade = warehouse->GetComponentInChildren<Game::UI::WarehouseUpgradeDisplay>(true);
    ASSERT_NE(upgrade, nullptr);
    ExpectBody(upgrade->gameObject(), "the upgrade page");
    ExpectText(FindUnder(panel, "Upgrade/Level"), "the upgrade's level");
    ExpectRequirements(upgrade);
    // With the step at "max" one press on a requirement's invest button has to be enough, as the
    // loop below presses each visible row once and then goes on to the start.
    StepTo(panel, "Upgrade/InvestStep", "max");
    for (auto* item : upgrade->Items())
        if (item->gameObject()->activeInHierarchy()) PressUnder(item->gameObject(), "Missing/Invest");
    PressUnder(panel, "Upgrade/Available/Idle/Start");
    Frames(40);  // the gem cut waits half a second after a start
    Draw();
    // The start is looked up although the running look has taken its place: its rectangle is still
    // wanted, to read which colour is now drawn there.
    GameObject* startPlace = FindUnder(panel, "Upgrade/Available/Idle/Start");
    GameObject* gemCut = FindUnder(panel, "Upgrade/Available/Running/GemCut");
    ExpectBody(gemCut, "the gem cut");
    ExpectBody(FindUnder(panel, "Upgrade/Available/Running/AdCut"), "the ad cut");
    ExpectText(FindUnder(panel, "Upgrade/Available/Time"), "the time left");
    // Where the start was, the cuts.
    const SDL_Color there = Body(startPlace);
    // Body reads the screen within the rectangle it is given, whichever object was drawn there.
    // Finding the gem cut's colour inside the start's rectangle shows that the one replaced the
    // other.
    EXPECT_TRUE(IsleTest::Near(there, Body(gemCut), 16)) << IsleTest::Describe(there);
}

TEST_F(WarehouseResearchPixels, TheResearchWindowShowsTheResearchWithItsBarsAndTheUpgradePageUnderItsTab) {
    Start();  // a new game: the first product under research
    PressOnCanvas("Hud/Buttons/OpenResearch");
    Settle();
    auto* research = OnCanvas<Game::UI::ResearchTreeWindow>();
    ASSERT_NE(research, nullptr);
    GameObject* panel = PanelOf(research);
    auto* page = research->GetComponentInChildren<Game::UI::ResearchPage>(true);
    ASSERT_NE(page, nullptr);
    // Half way through the research, so its bars show both ends.
    auto& progress =
        Game::GameInfo::Instance()->Island()->Research().GetItem(1)->ResearchProcess().ProgressValue();
    // ExpectFill accepts a bar between 0.2 and 0.8 and looks at one point on either side of its
    // end. Half the target gives about 0.5, so it looks at about 0.25, where the fill should be,
    // and 0.75, where the bar's back should be.
    progress.SetCurrent(progress.Target().Value() / 2);
    // Draw runs a frame before it draws, which is when the progress set above gets its chance to
    // reach the bars.
    Draw();
    ExpectWindowShown(research, "the research window");
    ExpectText(FindUnder(panel, "Title"), "the title");
    ExpectText(FindUnder(panel, "Pages/ResearchPage/Level/Level"), "the research level");
    ExpectFill(ImageUnder(panel, "Pages/ResearchPage/Current/Active/Bar/Bar"), "the current research's bar");
    ASSERT_NE(page->ItemOf(1), nullptr);
    GameObject* row = page->ItemOf(1)->gameObject();
    ExpectBody(FindUnder(row, "Main"), "the row");
    ExpectPicture(ImageUnder(row, "Main/Icon"), "the product's picture");
    ExpectText(FindUnder(row, "Main/Name"), "the product's name");
    ExpectText(FindUnder(row, "Main/Researching"), "the researching mark");
    ExpectFill(ImageUnder(row, "Main/Progress/Bar"), "the row's bar");
    // Both tabs' colours are measured while the research tab is the chosen one and kept for the
    // comparison after the switch. They have to differ clearly first, or finding them swapped
    // later would mean nothing.
    const SDL_Color chosen = Body(FindUnder(panel, "Tabs/ResearchTab"));
    const SDL_Color other = Body(FindUnder(panel, "Tabs/UpgradeTab"));
    EXPECT_FALSE(IsleTest::Near(chosen, other, 30))
        << IsleTest::Describe(chosen) << " and " << IsleTest::Describe(other);

    PressUnder(panel, "Tabs/UpgradeTab");
    Draw();
    auto* upgrade = research->GetComponentInChildren<Game::UI::ResearchUpgradePage>(true);
    ASSERT_NE(upgrade, nullptr);
    ExpectBody(upgrade->gameObject(), "the upgrade page");
    ExpectText(FindUnder(panel, "Pages/UpgradePage/Upgrade/Level"), "the upgrade's level");
    ExpectRequirements(upgrade);
    // The colours should have changed places: the upgrade tab now has what the research tab had
    // while chosen, and the other way round. That checks the look of the choice without naming a
    // colour.
    EXPECT_TRUE(IsleTest::Near(Body(FindUnder(panel, "Tabs/UpgradeTab")), chosen, 16));
    EXPECT_TRUE(IsleTest::Near(Body(FindUnder(panel, "Tabs/ResearchTab")), other, 16));
}

TEST_F(WarehouseResearchPixels, AProductNotResearchedYetShowsItselfWithItsBuyButtonHeldBack) {
    Start();
    auto* notOpen = OnCanvas<Game::UI::ProductNotOpenWindow>();
    ASSERT_NE(notOpen, nullptr);
    // The window is about a closed product, so the test first makes sure that a new game leaves
    // region 2's product closed; if that changed, this line would fail before any of the drawing
    // is checked.
    ASSERT_FALSE(Region(2).Product().IsOpen());
    // The region is handed to the window directly, so the test does not depend on where in the
    // game the window is opened from.
    notOpen->Open(Region(2));
    Settle();
    Draw();
    GameObject* panel = PanelOf(notOpen);
    ExpectWindowShown(notOpen, "the product-not-open window");
    ExpectText(FindUnder(panel, "Title"), "the title");
    ExpectPicture(ImageUnder(panel, "Product/Icon"), "the product's picture");
    ExpectText(FindUnder(panel, "Product/Name"), "the product's name");
    ExpectText(FindUnder(panel, "Product/NotResearched"), "the not-researched note");
    ExpectBody(FindUnder(panel, "Product/Select"), "the way to the research");
    // Not pressable until researched, the buy button is drawn faded, unlike its picture.
    Engine::UI::Image* buy = ImageUnder(panel, "Product/Buy");
    ASSERT_NE(buy, nullptr);
    const SDL_Color held = Body(buy->gameObject());
    // ExpectBody would compare with the picture tinted by the image's own colour. Here no tint is
    // passed and the result is reversed: the button has to look different from its picture's
    // middle, by more than the tolerance of 30.
    EXPECT_FALSE(IsleTest::Near(held, PictureAt(buy->sprite(), 0.5f, 0.5f), 30)) << IsleTest::Describe(held);
}

}  // namespace
