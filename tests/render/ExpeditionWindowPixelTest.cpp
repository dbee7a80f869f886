// The expedition window and its managers window as the backend draws them in the live game scene:
// the requirement rows with their products' pictures and names, a filled requirement's mark in
// place of its invest button, the manager page under its tab, and the managers' offers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/expedition/ExpeditionManagerOfferItem.h"
#include "game/ui/windows/expedition/ExpeditionManagersWindow.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// Both tests start with the expedition window open and settled, and look its parts up by their
// paths under its panel.
class ExpeditionWindowPixels : public IsleTest::WindowPixels {
protected:
    void SetUp() override {
        // The base fixture is set up before Start() and the search for the window. A failed ASSERT
        // in SetUp makes GoogleTest skip the test's body, so the tests use the pointer without
        // checking it again.
        WindowPixels::SetUp();
        Start();
        expedition = OnCanvas<Game::UI::Windows::ExpeditionWindow>();
        ASSERT_NE(expedition, nullptr);
        expedition->Open();
        Settle();
    }
    // Paths begin at the panel and not at the window's root, so "Title" is enough for the panel's
    // own title.
    GameObject* Part(const std::string& path) const { return FindUnder(PanelOf(expedition), path); }

    // Points at the scene's own window and is found anew for each test. The fixture does not own
    // it.
    Game::UI::Windows::ExpeditionWindow* expedition = nullptr;
};

TEST_F(ExpeditionWindowPixels, TheRowsShowTheirProductsAndAFilledOneItsMarkAndTheManagerPageItsTab) {
    Draw();
    ExpectWindowShown(expedition, "the expedition window");
    ExpectText(Part("Title"), "the title");
    // Guards the use of the first item further down as well as the loop.
    ASSERT_FALSE(expedition->Items().empty());
    int shown = 0;
    for (const auto& item : expedition->Items()) {
        GameObject* row = item->gameObject();
        // A row that is switched off, or stands under a parent that is, draws nothing to check and
        // is passed over.
        if (!row->activeInHierarchy()) continue;
        SCOPED_TRACE(row->name());
        ++shown;
        ExpectPicture(FindUnder(row, "Icon")->GetComponent<Engine::UI::Image>(), "the product's picture");
        ExpectText(FindUnder(row, "Name"), "the product's name");
        ExpectText(FindUnder(row, "Required"), "the required count");
    }
    // Needed because the loop would pass without a single check if all the rows were hidden.
    EXPECT_GE(shown, 1);
    ExpectText(Part("ExpeditionPage/Content/Time"), "the time");
    // Both looks are read while the expedition page is chosen. They are kept as the references for
    // the swap at the end of the test.
    const SDL_Color expeditionTab = Body(Part("Tabs/ExpeditionTab"));
    const SDL_Color managerTab = Body(Part("Tabs/ManagerTab"));
    // Near asks all three channels to agree, so one channel more than 30 apart makes two looks
    // different: (200,180,150) and (200,180,110) differ by 40 in blue.
    EXPECT_FALSE(IsleTest::Near(expeditionTab, managerTab, 30))
        << IsleTest::Describe(expeditionTab) << " and " << IsleTest::Describe(managerTab);

    // The first requirement filled: its mark stands where the invest button was, on the row's panel.
    GameObject* first = expedition->Items()[0]->gameObject();
    Game::Expedition& current = Game::GameInfo::Instance()->Island()->Expeditions().Current();
    // The first requirement in the model is taken to be the one the first row shows, so the two
    // lists must keep the same order.
    Game::Investable::InvestmentProduct& requirement = current.InvestmentProducts()[0];
    // What is still owed, not the whole target: with 500 asked for and 120 invested, 380 are
    // missing.
    const std::int64_t missing = requirement.TargetInvested().Value() - requirement.Invested().Value();
    // The missing amount is added to the warehouse and then spent, so these two steps cancel out
    // whatever the stock was. The investment follows once the spend has succeeded.
    requirement.WarehouseProduct().Add(missing);
    ASSERT_TRUE(requirement.WarehouseProduct().TrySpend(missing));
    requirement.Invest(missing);
    Draw();
    GameObject* mark = FindUnder(first, "Filled");
    ExpectText(mark, "the filled mark");
    // The mark has no backing of its own, so the colour under it must be the row's. An invest
    // button still drawn there would show its own colour instead.
    EXPECT_TRUE(IsleTest::Near(Body(mark), Body(first), 16))
        << "under the mark " << IsleTest::Describe(Body(mark)) << ", the row "
        << IsleTest::Describe(Body(first));

    // The manager page: none chosen yet, and the way to the offers; the tabs swap their looks.
    PressUnder(PanelOf(expedition), "Tabs/ManagerTab");
    Draw();
    ExpectText(Part("ManagerPage/None"), "the no-manager note");
    ExpectBody(Part("ManagerPage/OpenManagers"), "the offers button");
    // Each tab must now have the look the other had before. The tolerance of 16 is tighter than
    // the 30 used to tell the looks apart, so a colour cannot count as both the same and
    // different.
    EXPECT_TRUE(IsleTest::Near(Body(Part("Tabs/ManagerTab")), expeditionTab, 16))
        << IsleTest::Describe(Body(Part("Tabs/ManagerTab")));
    EXPECT_TRUE(IsleTest::Near(Body(Part("Tabs/ExpeditionTab")), managerTab, 16))
        << IsleTest::Describe(Body(Part("Tabs/ExpeditionTab")));
}

TEST_F(ExpeditionWindowPixels, TheManagersWindowShowsEveryOfferWithItsPortraitAndName) {
    // The offers button is on the manager page, so its tab is pressed first.
    PressUnder(PanelOf(expedition), "Tabs/ManagerTab");
    PressUnder(PanelOf(expedition), "ManagerPage/OpenManagers");
    Settle();
    auto* managers = OnCanvas<Game::UI::Windows::ExpeditionManagersWindow>();
    ASSERT_NE(managers, nullptr);
    ASSERT_FALSE(managers->Items().empty());
    Draw();
    ExpectWindowShown(managers, "the managers window");
    ExpectText(FindUnder(PanelOf(managers), "Title"), "the title");
    // No row is skipped here, unlike the requirement rows: a hidden offer counts as a failure.
    for (auto* item : managers->Items()) {
        GameObject* row = item->gameObject();
        SCOPED_TRACE(row->name());
        ExpectBody(row, "the row");
        ExpectPicture(FindUnder(row, "Icon")->GetComponent<Engine::UI::Image>(), "the portrait");
        ExpectText(FindUnder(row, "Name"), "the name");
        ExpectText(FindUnder(row, "InvestmentVolume"), "the volume");
    }
}

}  // namespace
