// The store's confirmations and the gem-shortfall offer, opened as the store
// opens them and driven by presses: each pack confirmation lists only the
// pack just bought (inspirations with their own icon, description and
// duration), and a failed gem spend offers the first pack that covers it,
// whose price button buys it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameCurrency.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/scenes/StoreConfirmScene.h"
#include "game/ui/store/confirm/NotEnoughOfferSelector.h"
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/confirm/PurchasedSpecialOfferWindow.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "support/PurchaseServiceDouble.h"

namespace {

using Pelm::UI::Windows::Window;

// The fixture's tests have three stages: Start builds the game, one payment service and the
// store's windows; a test then opens a window directly or makes a gem spend fail; after Settle it
// reads the result from the window's state and from named children of its panel. Start has to run
// first, since it fills `windows` and attaches the model that Store and Gems reach through.
// Presses go through the real buttons, so a closing or buying step is checked together with its
// wiring.
class StoreConfirmWindowsTest : public IsleTest::WindowTest {
protected:
    // `paying`: the store takes payments; else the shipped service, which refuses them all.
    void Start(bool paying = true) {
        StartGame();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        // One payment service component is attached per test, never both. `store` is assigned in
        // the paying branch only, so a test that calls Start(false) must not read
        // store->Requests().
        if (paying) {
            store = services->AddComponent<IsleTest::PurchaseServiceDouble>();
            // The answer is set before the windows exist, so a later press on Buy is already
            // covered, whichever pack it asks for.
            store->SetAnswer(IsleTest::PurchaseServiceDouble::Answer::CompleteAny);
        } else {
            services->AddComponent<Pelm::Purchasing::PelmIAPListener>();
        }
        // The accrual gets the model before RunStart, so it is ready by the time a test buys a
        // pack and expects the gems to arrive.
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(
            &Model());
        windows = Game::Scenes::BuildStoreConfirmWindows(canvas, start);
        RunStart();
    }

    Game::Purchasing::Purchases& Store() { return *Model().Purchases(); }
    Game::ICurrency<int>& Gems() { return Model().Currency()->Gems(); }
    // Searches the group by configured id, not by position, and returns a reference to the group's
    // own offer, so reordering the packs does not change which one a test gets.
    Game::Purchasing::Offers::Regular::RegularOffer& Regular(int id) {
        for (const auto& offer : Store().RegularOfferGroup())
            if (offer->Config().Id == id) return *offer;
        // An unknown id throws with the id in its message, because there is no offer to return a
        // reference to.
        throw std::logic_error("no regular pack " + std::to_string(id));
    }
    static Engine::GameObject* PanelOf(Window* window) { return Part(window->gameObject(), "Panel"); }

    // The rows the confirmation lists, each as "icon: text[ count]".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Rows keep the order of the window's own items, so comparing the result with a vector
        // checks count, order and text at once. A row left over from an earlier opening would show
        // up here.
        for (const auto& item : windows.purchasedOffer->Items()) {
            Engine::GameObject* row = item->gameObject();
            std::string text = PartOf<Engine::UI::Image>(row, "Icon")->sprite() + ": " +
                               TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(row, "Description"));
            // The count is optional, so it is looked up by a call whose null result is tested.
            // With it a row ends in " ×3"; without it the row stops after the description.
            if (auto* count = IsleTest::WindowKit::Descendant(row, "Count"))
                text += " " + TextOf(count->GetComponent<Pelm::Localizations::FormattedLocalizedTmp>());
            rows.push_back(text);
        }
        return rows;
    }

    Game::Scenes::StoreConfirmWindows windows;
    // Stays null when Start was told not to take payments.
    IsleTest::PurchaseServiceDouble* store = nullptr;
};

TEST_F(StoreConfirmWindowsTest, EachPackConfirmationListsOnlyThePackJustBought) {
    Start();
    // The pack's data is handed straight to the window and nothing is bought, so a failure here
    // points at the confirmation and not at the purchase.
    windows.purchasedOffer->Open(Regular(1).Config().OfferData);
    Settle();
    EXPECT_EQ(windows.purchasedOffer->State(), Window::StateWindow::Open);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Icons/Rewards/gems: 150 gems",
                                                "Icons/Rewards/gold: 120 min of gold income"}));
    ExpectLaidOut(PanelOf(windows.purchasedOffer));
    Press(ButtonOf(PanelOf(windows.purchasedOffer), "Ok"));
    Settle();
    EXPECT_EQ(windows.purchasedOffer->State(), Window::StateWindow::Close);
    // An emptied list after closing is what lets the same window be opened for another pack below.
    EXPECT_TRUE(windows.purchasedOffer->Items().empty());

    // The second pack's inspiration line shows the inspiration's own look with the pack's count.
    windows.purchasedOffer->Open(Regular(2).Config().OfferData);
    Settle();
    // This is the same window opened again: rows kept from the first pack would make five here
    // instead of three.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Icons/Rewards/gems: 400 gems",
                                                "Icons/Inspirations/gold: Sell prices +100% for 30 min ×3",
                                                "Icons/Rewards/research: 240 min of research"}));
    ExpectLaidOut(PanelOf(windows.purchasedOffer));
    // The first opening was dismissed with Ok, this one with Close, so both buttons are exercised.
    Press(ButtonOf(PanelOf(windows.purchasedOffer), "Close"));
    Settle();
    EXPECT_EQ(windows.purchasedOffer->State(), Window::StateWindow::Close);
}

TEST_F(StoreConfirmWindowsTest, ASpecialOfferConfirmationShowsItsBonusAtItsNewLevel) {
    Start();
    // The first star dereferences the iterator, the second the pointer it holds. The group must
    // have at least one offer.
    Game::Purchasing::SpecialOffer& offer = **Store().SpecialOfferGroup().begin();
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        // The level is set before opening because the label is built from the offer as it stands:
        // level 3 must read "Now ×3". Going from 1 to 3 in one window also shows that the old
        // label is replaced.
        offer.Level().SetValue(level);
        windows.purchasedSpecialOffer->Open(offer);
        Settle();
        Engine::GameObject* panel = PanelOf(windows.purchasedSpecialOffer);
        EXPECT_EQ(PartOf<Engine::UI::Image>(panel, "Icon")->sprite(), offer.Config().OfferData.Content.front().Icon);
        EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(panel, "Multiplier")),
                  "Now ×" + std::to_string(level));
        ExpectLaidOut(panel);
        Press(ButtonOf(panel, "Ok"));
        Settle();
        EXPECT_EQ(windows.purchasedSpecialOffer->State(), Window::StateWindow::Close);
    }
}

TEST_F(StoreConfirmWindowsTest, TheAdRemovalConfirmationOpensAndCloses) {
    Start();
    windows.purchasedAdsOffer->Open();
    Settle();
    Engine::GameObject* panel = PanelOf(windows.purchasedAdsOffer);
    EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(panel, "Text")),
              "Thank you! Full-screen ads are gone for good.");
    ExpectLaidOut(panel);
    Press(ButtonOf(panel, "Ok"));
    Settle();
    EXPECT_EQ(windows.purchasedAdsOffer->State(), Window::StateWindow::Close);
}

// The shortfall is what the failed spend lacked, whatever the gems in hand.
TEST_F(StoreConfirmWindowsTest, AFailedGemSpendOffersTheFirstPackThatCoversTheShortfall) {
    struct Case {
        int inHand;
        int spend;
        const char* offered;  // nullptr: nothing opens
        const char* description;
    };
    // The pack is chosen by spend minus gems in hand. 110 with 30 in hand lacks 80, which gems.1
    // covers exactly; lacking 81 is one too many and moves on to gems.2. 14010 with 10 in hand
    // lacks 14000, still within gems.6, while lacking 14001 is beyond every pack and opens
    // nothing.
    const std::vector<Case> cases = {
        {0, 1, "gems.1", "80 gems"},         {0, 80, "gems.1", "80 gems"},   {30, 110, "gems.1", "80 gems"},
        {0, 81, "gems.2", "500 gems"},       {10, 14010, "gems.6", "14000 gems"},
        {0, 14001, nullptr, nullptr},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spend);
        // Set replaces the balance, so no case depends on the one before it.
        Gems().Set(c.inHand);
        EXPECT_FALSE(Gems().TrySpend(c.spend));
        EXPECT_EQ(Gems().Value(), c.inHand);
        Settle();
        // With no pack large enough there is no offer to inspect, so the case ends after checking
        // that the window stayed closed.
        if (!c.offered) {
            EXPECT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Close);
            continue;
        }
        // A fatal check, because the lines below read the window's offer, which only matters once
        // it is open.
        ASSERT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Open);
        Engine::GameObject* panel = PanelOf(windows.notEnoughOffer);
        EXPECT_EQ(windows.notEnoughOffer->Offer()->Config().ProductId, c.offered);
        EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(panel, "Description")), c.description);
        EXPECT_EQ(PartOf<Pelm::Purchasing::PurchaseButton>(panel, "Buy")->ProductId(), c.offered);
        ExpectLaidOut(panel);
        // Each case closes its window, so an Open state in the next case can only come from that
        // case's own failed spend.
        Press(ButtonOf(panel, "Close"));
        Settle();
        EXPECT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Close);
    }
}

TEST_F(StoreConfirmWindowsTest, BuyingTheOfferedPackGrantsItsGemsCountsOnceAndCloses) {
    Start();
    // A new game holds no gems, so the shortfall is the full 50 and gems.1 with its 80 gems is
    // offered.
    EXPECT_FALSE(Gems().TrySpend(50));
    Settle();
    Press(ButtonOf(PanelOf(windows.notEnoughOffer), "Buy"));
    Settle();
    // Comparing the whole list proves that one press sent one request, not merely that gems.1 was
    // among them.
    EXPECT_EQ(store->Requests(), (std::vector<std::string>{"gems.1"}));
    EXPECT_EQ(Gems().Value(), 80);
    EXPECT_EQ(Store().PurchaseCounter().Value(), 1);
    EXPECT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Close);
    // Now the spend goes through.
    EXPECT_TRUE(Gems().TrySpend(50));
}

TEST_F(StoreConfirmWindowsTest, ARefusedPaymentGrantsNothingAndKeepsTheOfferOpen) {
    Start(false);
    EXPECT_FALSE(Gems().TrySpend(50));
    Settle();
    Press(ButtonOf(PanelOf(windows.notEnoughOffer), "Buy"));
    Settle();
    EXPECT_EQ(Gems().Value(), 0);
    EXPECT_EQ(Store().PurchaseCounter().Value(), 0);
    EXPECT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Open);
}

TEST_F(StoreConfirmWindowsTest, AfterTheSceneIsTornDownAFailedSpendOpensNothing) {
    Start();
    // Only the selector is destroyed. The window itself lives on, so its state can still be read,
    // and it must stay closed because nothing links a failed spend to it any more.
    windows.notEnoughOfferSelector->Destroy();
    EXPECT_FALSE(Gems().TrySpend(50));
    Settle();
    EXPECT_EQ(windows.notEnoughOffer->State(), Window::StateWindow::Close);
}

}  // namespace
