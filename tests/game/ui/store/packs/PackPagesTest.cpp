// The store's pages of packs, filled from the store and driven by presses on
// their price buttons: a promo pack is bought with its confirmation and stays
// on sale, a pack of masters is bought without one, a gem pack grants its
// gems; a refused payment buys nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameCurrency.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/scenes/PackStoreScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StoreConfirmScene.h"
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/confirm/PurchasedSpecialOfferWindow.h"
#include "game/ui/store/packs/GemPage.h"
#include "game/ui/store/packs/ManagerPage.h"
#include "game/ui/store/packs/PromoPage.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "support/PurchaseServiceDouble.h"

namespace {

using Pelm::UI::Windows::Window;
namespace Store = Game::Purchasing::UI::Windows::InGameStore;

// Fixture with the three pack pages and the four confirmation windows on one canvas. A test calls
// Start first, since the page and window pointers are null until then, brings the page it needs
// forward with Show, presses a price button, and compares the model's currency and purchase
// counter with what they were.
class PackPagesTest : public IsleTest::WindowTest {
protected:
    // The three pages over one page area, the promo page shown; `paying`: the store takes payments.
    void Start(bool paying = true) {
        // The game starts before anything is built, because the reward accrual and the pages below
        // are handed its Model().
        StartGame();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        if (paying) {
            store = services->AddComponent<IsleTest::PurchaseServiceDouble>();
            // The double answers a request by itself, so in these tests a press followed by Settle
            // is a finished purchase, with no separate call to complete it.
            store->SetAnswer(IsleTest::PurchaseServiceDouble::Answer::CompleteAny);
        } else {
            // With the plain listener in the double's place no payment goes through and the price
            // labels have no price to show. The store pointer stays null on this path.
            services->AddComponent<Pelm::Purchasing::PelmIAPListener>();
        }
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(
            &Model());
        // Built before the pages because the promo page takes its purchasedOffer window. The pages
        // of masters and gems are given no confirmation window, and the loop below lifts the
        // windows over pages created after them.
        confirm = Game::Scenes::BuildStoreConfirmWindows(canvas, start);
        promoArea = Area("PromoPage");
        managerArea = Area("ManagerPage");
        gemArea = Area("GemPage");
        promo = Game::Scenes::BuildPromoPage(promoArea, confirm.purchasedOffer);
        managers = Game::Scenes::BuildManagerPage(managerArea);
        gems = Game::Scenes::BuildGemPage(gemArea);
        // The confirmations come up over the store's pages.
        for (Window* window : std::vector<Window*>{confirm.purchasedOffer, confirm.purchasedSpecialOffer,
                                                   confirm.purchasedAdsOffer, confirm.notEnoughOffer})
            window->transform()->SetAsLastSibling();
        // The pages are initialised after RunStart, and the tests read their Items only once Start
        // has returned.
        RunStart();
        promo->Init(Model());
        managers->Init(Model());
        // Unlike the other two pages, which take the whole model, the gem page is given just the
        // gem part of the purchases.
        gems->Init(Model().Purchases()->Gems());
        Show(promoArea);
    }
    Engine::GameObject* Area(const char* name) {
        Engine::GameObject* area = Game::Scenes::Kit::Child(name, canvas, true);
        Game::Scenes::Kit::Stretch(area, 60);
        return area;
    }
    void Show(Engine::GameObject* area) {
        // One pass both shows the wanted area and hides the other two, so two pages are never left
        // active together. The frames that follow come before a test measures or presses anything
        // on the new page.
        for (Engine::GameObject* each : {promoArea, managerArea, gemArea}) each->SetActive(each == area);
        Frames(3);
    }
    Game::Purchasing::Purchases& Purchases() { return *Model().Purchases(); }
    // A new game begins at 0 here, so the tests compare with plain totals such as 1 after one
    // purchase and 2 after two.
    int Counter() { return Purchases().PurchaseCounter().Value(); }
    // Every shown part of the item lies within it.
    static void ExpectWithin(Engine::GameObject* item) {
        // The item's rectangle is taken once and its active descendants are held against it, so
        // hidden parts may lie anywhere. The item has to be on a shown page, and a failure names
        // the path of the part that sticks out.
        const Engine::Rect bounds = IsleTest::WindowKit::ScreenRect(item);
        for (Engine::GameObject* part : IsleTest::WindowKit::ActiveDescendants(item))
            EXPECT_TRUE(IsleTest::WindowKit::Inside(IsleTest::WindowKit::ScreenRect(part), bounds))
                << IsleTest::WindowKit::PathOf(part) << " leaves its item";
    }
    // A label may be of either localized kind. The formatted one is tried first and the plain one
    // is the fallback, so callers name a path without knowing which component sits there.
    static std::string Text(Engine::GameObject* row, const std::string& path) {
        if (auto* label = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(row, path)) return TextOf(label);
        return TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(row, path));
    }

    Game::Scenes::StoreConfirmWindows confirm;
    Engine::GameObject* promoArea = nullptr;
    Engine::GameObject* managerArea = nullptr;
    Engine::GameObject* gemArea = nullptr;
    Store::PromoPage* promo = nullptr;
    Store::ManagerPage* managers = nullptr;
    Store::Gems::GemPage* gems = nullptr;
    // Set only by a paying Start, so Requests can be read in those tests alone.
    IsleTest::PurchaseServiceDouble* store = nullptr;
};

// The names are compared as a whole list, so a missing, extra or reordered pack fails. The exact
// match also guards the next step, which takes the second item by index.
TEST_F(PackPagesTest, ThePromoPageListsEveryRegularPackWithItsRewardRows) {
    Start();
    std::vector<std::string> names;
    for (const auto& item : promo->Items()) names.push_back(Text(item->gameObject(), "Header/Name"));
    EXPECT_EQ(names, (std::vector<std::string>{"Starter chest", "Merchant's crate", "Royal treasure"}));
    // The second pack's rows by the row rule: its inspiration line is the inspiration's own row.
    Store::PromoOfferItem& second = *promo->Items()[1];
    // Stops the test here if the row count differs, since the lines below index rows 0 to 2.
    ASSERT_EQ(second.Rows().size(), 3u);
    EXPECT_EQ(Text(second.Rows()[0]->gameObject(), "Description"), "400 gems");
    EXPECT_EQ(Text(second.Rows()[1]->gameObject(), "Description"), "Sell prices +100% for 30 min");
    // The number of inspirations has a label of its own beside the description: three boosts of 30
    // minutes read as one row with ×3, not as three rows or as 90 minutes.
    EXPECT_EQ(Text(second.Rows()[1]->gameObject(), "Count"), "×3");
    EXPECT_EQ(PartOf<Engine::UI::Image>(second.Rows()[1]->gameObject(), "Icon")->sprite(), "Icons/Inspirations/gold");
    EXPECT_EQ(Text(second.Rows()[2]->gameObject(), "Description"), "240 min of research");
    ExpectWithin(promo->Items()[0]->gameObject());
}

TEST_F(PackPagesTest, BuyingAPromoPackGrantsItConfirmsItAndLeavesItOnSale) {
    Start();
    // The row object is kept through both purchases. Pressing it again later relies on the page
    // not replacing it when the pack is bought.
    Engine::GameObject* first = promo->Items()[0]->gameObject();
    const int gemsBefore = Model().Currency()->Gems().Value();
    Press(ButtonOf(first, "Footer/Buy"));
    Settle();
    // Exactly one request, so a single press must not ask the store twice.
    EXPECT_EQ(store->Requests(), (std::vector<std::string>{"promo.regular.1"}));
    EXPECT_EQ(Model().Currency()->Gems().Value(), gemsBefore + 150);
    EXPECT_EQ(Counter(), 1);
    ASSERT_EQ(confirm.purchasedOffer->State(), Window::StateWindow::Open);
    EXPECT_EQ(confirm.purchasedOffer->Items().size(), 2u);
    // The confirmation is closed before the second purchase, as it lies over the page that holds
    // the price button.
    Press(ButtonOf(Part(confirm.purchasedOffer->gameObject(), "Panel"), "Ok"));
    Settle();

    // Still for sale: a second purchase grants and counts again.
    EXPECT_TRUE(first->activeInHierarchy());
    Press(ButtonOf(first, "Footer/Buy"));
    Settle();
    // Measured from the amount before the first purchase: 150 gems twice make 300.
    EXPECT_EQ(Model().Currency()->Gems().Value(), gemsBefore + 300);
    EXPECT_EQ(Counter(), 2);
    // Two rewards, so two rows again. Four would mean that the window had added the second
    // purchase's rows to those of the first.
    EXPECT_EQ(confirm.purchasedOffer->Items().size(), 2u);
}

TEST_F(PackPagesTest, APackOfMastersIsBoughtWithoutAConfirmation) {
    Start();
    // Start leaves the promo page shown, so the page of masters has to be brought forward before
    // its items are measured and pressed.
    Show(managerArea);
    ASSERT_EQ(managers->Items().size(), 3u);
    Engine::GameObject* first = managers->Items()[0]->gameObject();
    EXPECT_EQ(Text(first, "Name"), "Handful of masters");
    EXPECT_EQ(Text(first, "Count"), "×10");
    EXPECT_EQ(Text(first, "CountDescription"), "10 masters for your factories");
    ExpectWithin(first);
    const int mastersBefore = Model().Currency()->Masters().Value();
    Press(ButtonOf(first, "Buy"));
    Settle();
    // The ten masters promised by both labels are the ten that arrive in the currency.
    EXPECT_EQ(Model().Currency()->Masters().Value(), mastersBefore + 10);
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(confirm.purchasedOffer->State(), Window::StateWindow::Close);
}

TEST_F(PackPagesTest, EveryGemPackIsListedAndBuyingOneGrantsItsGems) {
    Start();
    Show(gemArea);
    // Name and reward are joined into one string per pack, so a reward shown under the wrong name
    // fails even when both lists are complete.
    std::vector<std::string> shown;
    for (const auto& item : gems->Items())
        shown.push_back(Text(item->gameObject(), "Name") + ": " + Text(item->gameObject(), "Reward"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Pinch of gems: 80 gems", "Pouch of gems: 500 gems",
                                               "Bag of gems: 1200 gems", "Chest of gems: 2500 gems",
                                               "Cart of gems: 6500 gems", "Mountain of gems: 14000 gems"}));
    const int gemsBefore = Model().Currency()->Gems().Value();
    // Index 1 is the second pack, the pouch: it must ask for gems.2 and bring its 500 gems, which
    // ties row, product and reward together.
    Press(ButtonOf(gems->Items()[1]->gameObject(), "Buy"));
    Settle();
    EXPECT_EQ(store->Requests(), (std::vector<std::string>{"gems.2"}));
    EXPECT_EQ(Model().Currency()->Gems().Value(), gemsBefore + 500);
    EXPECT_EQ(Counter(), 1);
    ExpectWithin(gems->Items()[1]->gameObject());
}

TEST_F(PackPagesTest, ARefusedPaymentBuysNothingOnAnyPage) {
    Start(false);
    const int gemsBefore = Model().Currency()->Gems().Value();
    const int mastersBefore = Model().Currency()->Masters().Value();
    Press(ButtonOf(promo->Items()[0]->gameObject(), "Footer/Buy"));
    // Each page is shown before its button is pressed. The single Settle after the third press
    // gives all three requests time to end before the totals are read.
    Show(managerArea);
    Press(ButtonOf(managers->Items()[0]->gameObject(), "Buy"));
    Show(gemArea);
    Press(ButtonOf(gems->Items()[0]->gameObject(), "Buy"));
    Settle();
    EXPECT_EQ(Model().Currency()->Gems().Value(), gemsBefore);
    EXPECT_EQ(Model().Currency()->Masters().Value(), mastersBefore);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(confirm.purchasedOffer->State(), Window::StateWindow::Close);
    // The price buttons show that the store knows no price.
    EXPECT_EQ(Text(gems->Items()[0]->gameObject(), "Buy/Price"), "-----");
}

}  // namespace
