// The windows of a factory's manager and merchant offers, driven through presses: each opening
// lists the factory's offers with their texts and the factory's own prices and chosen row; the
// first purchase while nothing is chosen chooses it; an offer not bought cannot be chosen; the
// rows go when the window hides; the choice reaches the save files and comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/scenes/StaffWindowsScene.h"
#include "game/ui/windows/WindowFixture.h"

namespace {

// The text of a gold price button.
std::string Gold(double price) {
    return "Gold " + Game::ScientificNotationExtension::ToScnString(price, 0);
}

using Game::UI::Windows::FactoryManagersWindow;
using Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow;

class StaffWindows : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        Build();
        Model().Currency()->Gold().SetValue(1e9);
        Model().Currency()->Gems().Set(10000);
    }
    void Build() {
        managersWindow = Game::Scenes::BuildFactoryManagersWindow(canvas, start);
        merchantsWindow = Game::Scenes::BuildFactoryMerchantsWindow(canvas, start);
        RunStart();
    }

    Game::Factory& FactoryOf(int product) { return Model().Island()->Regions().GetItem(product)->Factory(); }
    void OpenManagers(int product) {
        managersWindow->Open(FactoryOf(product).Managers());
        Settle();
    }
    void OpenMerchants(int product) {
        merchantsWindow->Open(FactoryOf(product).Merchants());
        Settle();
    }
    template <class Window>
    Engine::UI::Button* CloseButton(Window* window) {
        return ButtonOf(window->gameObject(), "Panel/Close");
    }
    template <class Window>
    Engine::GameObject* Row(Window* window, int index) {
        const auto items = window->Items();
        EXPECT_LT(static_cast<std::size_t>(index), items.size());
        return static_cast<std::size_t>(index) < items.size()
                   ? items[static_cast<std::size_t>(index)]->gameObject()
                   : nullptr;
    }
    template <class Window>
    std::string Line(Window* window, int row, const std::string& name) {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(Row(window, row), name));
    }
    // Which of the row's price buttons or its select button shows, and what it says.
    template <class Window>
    std::string Shown(Window* window, int row) {
        Engine::GameObject* item = Row(window, row);
        if (Part(item, "Select")->activeSelf()) {
            const bool chosen = Part(item, "Select/ChosenLabel")->activeSelf();
            return chosen ? "chosen" : "choose";
        }
        for (const char* kind : {"Gold", "Gems", "Masters", "Real"}) {
            Engine::GameObject* button = Part(item, std::string("PaymentButtons/") + kind);
            if (button->activeSelf()) {
                auto* price = PartOf<Engine::UI::Text>(button, "Price");
                return std::string(kind) + " " + (price ? price->text() : "");
            }
        }
        return "nothing";
    }
    template <class Window>
    void Buy(Window* window, int row, const char* kind = "Gold") {
        Press(ButtonOf(Row(window, row), std::string("PaymentButtons/") + kind));
    }
    template <class Window>
    void Choose(Window* window, int row) {
        Press(ButtonOf(Row(window, row), "Select"));
    }

    FactoryManagersWindow* managersWindow = nullptr;
    FactoryMerchantsWindow* merchantsWindow = nullptr;
};

TEST_F(StaffWindows, EachOpeningListsTheFactorysOffersWithItsOwnPrices) {
    struct ManagerRow {
        int product, row;
        std::string name, maximumLevel, production, perLevel, price;
    };
    // Gold prices are the configured price x the product's UpgradePrice (15 for product 1, 120 for 2).
    const std::vector<ManagerRow> managers = {
        {1, 0, "Hilda", "Top level: 20", "Production: +10%", "Per level: +5%", Gold(45)},
        {1, 1, "Oskar", "Top level: 30", "Production: +50%", "Per level: +8%", Gold(1500)},
        {1, 4, "Greta", "Top level: 60", "Production: +300%", "Per level: +25%", "Gems 80"},
        {2, 0, "Hilda", "Top level: 20", "Production: +10%", "Per level: +5%", Gold(360)},
    };
    for (const ManagerRow& c : managers) {
        SCOPED_TRACE(testing::Message() << "manager row " << c.row << " of factory " << c.product);
        OpenManagers(c.product);
        ASSERT_EQ(managersWindow->Items().size(), 5u);  // a fresh list each time, never added to the last one
        EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(Row(managersWindow, c.row), "Name")),
                  c.name);
        EXPECT_EQ(Line(managersWindow, c.row, "MaximumLevel"), c.maximumLevel);
        EXPECT_EQ(Line(managersWindow, c.row, "Production"), c.production);
        EXPECT_EQ(Line(managersWindow, c.row, "PerLevel"), c.perLevel);
        EXPECT_EQ(Shown(managersWindow, c.row), c.price);
        Press(CloseButton(managersWindow));
        Settle();
    }

    struct MerchantRow {
        int product, row;
        std::string name, maximumLevel, sales, price, time, cost;
    };
    const std::vector<MerchantRow> merchants = {
        // 0.5 x 15 = 7.5 gold, shown rounded half to even.
        {1, 0, "Tomas", "Top level: 25", "Sales: 4 (+4 per level)", "Price: ×1 (+0.02 per level)",
         "Sells every 4 s", Gold(8)},
        {1, 1, "Lena", "Top level: 30", "Sales: 12 (+12 per level)", "Price: ×1.1 (+0.03 per level)", "",
         Gold(225)},
        {1, 4, "Marco", "", "", "Price: ×2 (+0.06 per level)", "", "Gems 60"},
        {2, 0, "Tomas", "", "", "", "", Gold(60)},
    };
    for (const MerchantRow& c : merchants) {
        SCOPED_TRACE(testing::Message() << "merchant row " << c.row << " of factory " << c.product);
        OpenMerchants(c.product);
        ASSERT_EQ(merchantsWindow->Items().size(), 5u);
        EXPECT_EQ(TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(Row(merchantsWindow, c.row), "Name")),
                  c.name);
        // An empty expectation leaves that line unchecked.
        auto expectLine = [&](const char* name, const std::string& expected) {
            if (!expected.empty()) {
                EXPECT_EQ(Line(merchantsWindow, c.row, name), expected) << name;
            }
        };
        expectLine("MaximumLevel", c.maximumLevel);
        expectLine("Sales", c.sales);
        expectLine("Price", c.price);
        expectLine("ExecutionTime", c.time);
        EXPECT_EQ(Shown(merchantsWindow, c.row), c.cost);
        Press(CloseButton(merchantsWindow));
        Settle();
    }
}

// The same steps for both windows: the first purchase of a factory without a choice chooses it and
// saves; a second purchase leaves the choice; the player then moves the choice with the select button.
TEST_F(StaffWindows, TheFirstPurchaseChoosesTheOfferAndLaterOnesLeaveTheChoice) {
    auto managerId = [&] { return FactoryOf(1).Managers().ActiveManager().GetActiveManagerId(); };
    auto merchantId = [&] { return FactoryOf(1).Merchants().ActiveMerchant().GetActiveManagerId(); };
    auto savedManager = [&] {
        return LastSaved().Island.Regions.Regions.at(0).Factory.Managers.ActiveManager.Id;
    };
    auto savedMerchant = [&] {
        return LastSaved().Island.Regions.Regions.at(0).Factory.Merchants.ActiveMerchant.Id;
    };

    OpenManagers(1);
    EXPECT_EQ(managerId(), 0);
    EXPECT_EQ(Shown(managersWindow, 0), Gold(45));
    Buy(managersWindow, 0);
    EXPECT_EQ(managerId(), 1);
    EXPECT_EQ(Shown(managersWindow, 0), "chosen");
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(savedManager(), 1);
    Buy(managersWindow, 1);
    EXPECT_EQ(managerId(), 1);
    EXPECT_EQ(Shown(managersWindow, 1), "choose");
    EXPECT_EQ(Saves(), 1);  // paying is saved by the currency's own saver, not by the window
    Choose(managersWindow, 1);
    EXPECT_EQ(managerId(), 2);
    EXPECT_EQ(Shown(managersWindow, 0), "choose");
    EXPECT_EQ(Shown(managersWindow, 1), "chosen");
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(savedManager(), 2);

    OpenMerchants(1);
    Buy(merchantsWindow, 4, "Gems");
    EXPECT_EQ(merchantId(), 5);
    EXPECT_EQ(Shown(merchantsWindow, 4), "chosen");
    EXPECT_EQ(Saves(), 3);
    EXPECT_EQ(savedMerchant(), 5);
    Buy(merchantsWindow, 0);
    EXPECT_EQ(merchantId(), 5);
    Choose(merchantsWindow, 0);
    EXPECT_EQ(merchantId(), 1);
    EXPECT_EQ(Shown(merchantsWindow, 4), "choose");
    EXPECT_EQ(savedMerchant(), 1);

    // Both choices come back after a restart, and the windows mark them again.
    Restart();
    Build();
    OpenManagers(1);
    EXPECT_EQ(managerId(), 2);
    EXPECT_EQ(Shown(managersWindow, 1), "chosen");
    EXPECT_EQ(Shown(managersWindow, 0), "choose");
    EXPECT_EQ(Shown(managersWindow, 2), Gold(45000));
    OpenMerchants(1);
    EXPECT_EQ(merchantId(), 1);
    EXPECT_EQ(Shown(merchantsWindow, 0), "chosen");
}

TEST_F(StaffWindows, AnOfferNotBoughtCannotBeChosen) {
    OpenManagers(1);
    auto* row = managersWindow->Items()[2];
    Engine::UI::Button* select = ButtonOf(row->gameObject(), "Select");
    // Not shown, and not usable even when shown.
    EXPECT_FALSE(select->gameObject()->activeSelf());
    select->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(select->interactable());
    row->Select();
    Frames(1);
    EXPECT_EQ(FactoryOf(1).Managers().ActiveManager().GetActiveManagerId(), 0);
    EXPECT_EQ(managersWindow->CurrentOffer(), nullptr);
    EXPECT_EQ(Saves(), 0);

    // With too little gold the price button cannot be pressed and nothing is bought.
    Model().Currency()->Gold().SetValue(10);
    Frames(1);
    EXPECT_FALSE(ButtonOf(row->gameObject(), "PaymentButtons/Gold")->interactable());
    EXPECT_FALSE(row->GetOffer()->IsPurchased());
}

TEST_F(StaffWindows, AnotherFactoryShowsItsOwnChoiceAndHidingDropsTheRows) {
    Game::FactoryManagerOffer& second = *FactoryOf(1).Managers().GetItem(2);
    second.Purchase();
    FactoryOf(1).Managers().ActiveManager().Set(second.Manager());

    OpenManagers(1);
    EXPECT_EQ(managersWindow->CurrentOffer(), &second);
    EXPECT_EQ(Shown(managersWindow, 1), "chosen");
    Engine::GameObject* list = Part(managersWindow->gameObject(), "Panel/Items");
    EXPECT_EQ(list->transform()->children().size(), 5u);

    Press(CloseButton(managersWindow));
    Settle();
    EXPECT_TRUE(managersWindow->Items().empty());
    EXPECT_EQ(managersWindow->CurrentOffer(), nullptr);
    EXPECT_TRUE(list->transform()->children().empty());

    OpenManagers(2);
    EXPECT_EQ(managersWindow->CurrentOffer(), nullptr);
    for (int row = 0; row < 5; ++row) EXPECT_NE(Shown(managersWindow, row), "chosen") << row;
    EXPECT_EQ(Shown(managersWindow, 1), Gold(12000));
    // The second factory's first purchase is its own choice; the first factory keeps its manager.
    Buy(managersWindow, 0);
    EXPECT_EQ(FactoryOf(2).Managers().ActiveManager().GetActiveManagerId(), 1);
    EXPECT_EQ(FactoryOf(1).Managers().ActiveManager().GetActiveManagerId(), 2);
    // A purchase of the first factory's offer while the second's list is shown changes nothing here.
    FactoryOf(1).Managers().GetItem(3)->Purchase();
    EXPECT_EQ(FactoryOf(1).Managers().ActiveManager().GetActiveManagerId(), 2);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(StaffWindows, TheWindowsLieInsideTheScreenWithNoControlOverAnother) {
    FactoryOf(1).Managers().GetItem(1)->Purchase();
    FactoryOf(1).Merchants().GetItem(2)->Purchase();
    OpenManagers(1);
    ExpectLaidOut(Part(managersWindow->gameObject(), "Panel"));
    Press(CloseButton(managersWindow));
    Settle();
    OpenMerchants(1);
    ExpectLaidOut(Part(merchantsWindow->gameObject(), "Panel"));
}

}  // namespace
