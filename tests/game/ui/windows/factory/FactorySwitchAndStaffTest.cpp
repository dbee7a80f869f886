// The factory window's switch to an ingredient's factory and the close asked
// meanwhile, another factory bound while hidden, the staff pages and their
// slots, the saved steps, the builder's check of the recipe rows and the layout.
#include <gtest/gtest.h>

#include <iterator>

#include <string>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/boosters/Booster.h"
#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/model/state/UISettings.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/factory/FactorySwitcher.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "support/Tap.h"

namespace {

using Game::ScientificNotationExtension;
namespace WindowKit = IsleTest::WindowKit;
using Pelm::UI::Windows::Window;
using Stage = Game::UI::Windows::Factory::FactorySwitcher::Stage;
using State = Window::StateWindow;

// Each base path ends with a slash, because P() joins the two parts without adding a separator.
constexpr const char* kRecipe = "Pages/ProductionPage/Recipe/";
constexpr const char* kMerchant = "Pages/MerchantPage/";
constexpr const char* kManager = "Pages/ManagerPage/";

// Example: P(kRecipe, "Ingredient1/Name") gives "Pages/ProductionPage/Recipe/Ingredient1/Name".
std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }

// Fixture with a running game in which the logs (factory 1) and the planks (factory 2) are both
// open, and with a count of the window's events. The staff page tests derive from it as well.
class FactorySwitch : public IsleTest::FactoryWindowTest {
protected:
    // Start() has to come before the rest, which already uses the game's island and the window.
    // The other fixture here leaves Start() to its tests, since one of them quits and starts a
    // second time.
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Start();
        // The planks' region and product are open: their recipe takes logs.
        Game::IslandRegion* region = Game::GameInfo::Instance()->Island()->Regions().GetItem(2);
        region->Open();
        region->Product().Open();
        FactoryOf(1).Production().Product().Open();  // a new game opens the first product with its tutorial
        // All four window events feed one counter. A test sets it to zero once the window is open
        // and can then prove with a single check that none of them was raised afterwards.
        events_.push_back(window->Opening().Subscribe([this](Window*) { ++windowEvents; }));
        events_.push_back(window->Opened().Subscribe([this](Window*) { ++windowEvents; }));
        events_.push_back(window->Closing().Subscribe([this](Window*) { ++windowEvents; }));
        events_.push_back(window->Closed().Subscribe([this](Window*) { ++windowEvents; }));
    }
    Game::UI::Windows::Factory::FactorySwitcher* Switcher() const {
        return window->GetComponent<Game::UI::Windows::Factory::FactorySwitcher>();
    }
    // Looks through the window's direct children only and returns null when none has the name. It
    // doesn't ask whether a child is active, so the tests can also read from it that the panel is
    // off.
    Engine::GameObject* BlockPanel() const {
        for (Engine::Transform* child : window->gameObject()->transform()->children())
            if (child->gameObject()->name() == "BlockPanel") return child->gameObject();
        return nullptr;
    }
    // Opens the planks and taps their first ingredient (logs); frames run to mid-switch.
    void StartSwitch() {
        // The helper returns void because the ASSERT macros need that. A failed ASSERT leaves only
        // this helper, not the test that called it.
        OpenOn(2);
        // Set to zero after the opening, so that the count covers the switch alone.
        windowEvents = 0;
        ASSERT_EQ(TextAt("Title"), "Planks");
        ASSERT_TRUE(ShownAt(P(kRecipe, "Ingredient1")));
        Press(P(kRecipe, "Ingredient1"));
        // Checked with no frames run by this helper after the press, so callers can count their
        // own frames from the start of the switch.
        ASSERT_EQ(Switcher()->CurrentStage(), Stage::Switching);
    }

    // Sum of the opening, opened, closing and closed events since the last reset; it doesn't tell
    // them apart.
    int windowEvents = 0;

private:
    // Held for the life of the fixture. Declared after the counter and in the derived class, the
    // connections are destroyed before the counter and before the base fixture's members.
    std::vector<Pelm::ScopedConnection> events_;
};

TEST_F(FactorySwitch, TheRecipeRowsShowTheIngredientsOfTheBatch) {
    OpenOn(2);
    Game::WarehouseProduct& logs = FactoryOf(1).WarehouseProduct();
    // Reserve and stock change after the window was opened and it isn't opened again, so the row's
    // texts have to follow the warehouse while shown.
    logs.ReserveStock().SetValue(10);
    logs.Add(50);
    // The power is read from the running cycle, so the expected text doesn't depend on a fixed
    // starting value.
    const int power = FactoryOf(2).Production().ProductionCycle().Power().Current().Value();
    EXPECT_FALSE(ShownAt(P(kRecipe, "Empty")));
    EXPECT_EQ(TextAt(P(kRecipe, "Ingredient1/Name")), "Logs");
    // The row shows the need of the whole batch, two logs for each unit of power: a power of 5
    // would read "Needs 10".
    EXPECT_EQ(TextAt(P(kRecipe, "Ingredient1/Required")), "Needs " + std::to_string(power * 2));
    EXPECT_EQ(TextAt(P(kRecipe, "Ingredient1/InStock")),
              "Stock " + ScientificNotationExtension::ToScnString(logs.InStock().Value()));
    EXPECT_EQ(TextAt(P(kRecipe, "Ingredient1/Available")),
              "Free " + ScientificNotationExtension::ToScnString(logs.GetFreeProductCount()));
    EXPECT_FALSE(ShownAt(P(kRecipe, "Ingredient2")));  // planks have one ingredient
}

TEST_F(FactorySwitch, AnOpenIngredientSwitchesTheWindowBehindBlockedInput) {
    StartSwitch();
    // The block panel must be up right after the tap, before another frame could take a second
    // press.
    EXPECT_TRUE(BlockPanel()->activeSelf());
    // Midway the window is hidden and already shows the logs; its state never moves.
    IsleTest::RunFrames(20);
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_TRUE(Switcher()->IsSwitching());
    // The factory has already changed while the switch is still running, so IsSwitching() and not
    // the bound factory tells whether the switch is over.
    EXPECT_EQ(window->CurrentFactory(), &FactoryOf(1));
    // With these frames 50 have run since the tap, by which time the switch must have ended.
    IsleTest::RunFrames(30);
    EXPECT_EQ(Switcher()->CurrentStage(), Stage::Idle);
    EXPECT_FALSE(BlockPanel()->activeSelf());
    // Checks that the window, hidden midway, is back on screen, its parents being active too.
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->State(), State::Open);
    // The switch hides and shows the window without a real close and open, so listeners to the
    // window's events must hear nothing.
    EXPECT_EQ(windowEvents, 0);
    EXPECT_EQ(TextAt("Title"), "Logs");
    // Logs have no ingredients, so the "Empty" row takes the place that the planks' ingredient row
    // had.
    EXPECT_TRUE(ShownAt(P(kRecipe, "Empty")));
}

TEST_F(FactorySwitch, AClosedIngredientDoesNothing) {
    OpenOn(2);
    // Takes back the opening done in SetUp, which leaves the planks with an ingredient that can't
    // be switched to.
    FactoryOf(1).Production().Product().SetIsOpen(false);
    windowEvents = 0;
    Press(P(kRecipe, "Ingredient1"));
    EXPECT_EQ(Switcher()->CurrentStage(), Stage::Idle);
    // The stage is checked at once and the title only after 40 frames, so a switch that began late
    // would show too. In the test above the factory has changed by frame 20.
    IsleTest::RunFrames(40);
    EXPECT_EQ(TextAt("Title"), "Planks");
    EXPECT_EQ(windowEvents, 0);
}

// Tries both ways of closing at two moments of the switch. A pass must leave the window fully
// closed, as the next one opens it again through StartSwitch().
TEST_F(FactorySwitch, ACloseAskedDuringTheSwitchIsCarriedOutWhenItEnds) {
    const struct {
        const char* how;
        // Frames run before the close is asked: 2 is just after the tap, 25 is past frame 20,
        // where the test above finds the logs already bound.
        int framesIn;
    } cases[] = {{"back key", 2}, {"back key", 25}, {"close button", 2}, {"close button", 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " after " + std::to_string(c.framesIn) + " frames");
        StartSwitch();
        IsleTest::RunFrames(c.framesIn);
        // Guards the case itself: had the switch ended by now, the close would be an ordinary one
        // and the checks below would prove nothing about waiting.
        ASSERT_TRUE(Switcher()->IsSwitching());
        if (std::string(c.how) == "back key") {
            // The key is held for one frame so that the frame sees it, then released so that the
            // next pass can press it anew.
            Engine::Input::PressKey(Engine::KeyCode::Escape);
            IsleTest::RunFrames(1);
            Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
        } else {
            // The block panel keeps the pointer off it; the button's click is what a press would do.
            Engine::UI::Button* close = nullptr;
            // Child 0 of the window is its panel, and only the panel's direct children are
            // searched for the button.
            for (Engine::Transform* child : window->gameObject()->transform()->GetChild(0)->children())
                if (child->gameObject()->name() == "Close") close = child->gameObject()->GetComponent<Engine::UI::Button>();
            ASSERT_NE(close, nullptr);
            close->Click();
        }
        // The request is remembered and not dropped, while the state below stays Open.
        EXPECT_TRUE(window->IsClosePending());
        EXPECT_EQ(window->State(), State::Open);  // nothing closes mid-switch
        // Covers both the rest of the switch and the close that follows it.
        IsleTest::RunFrames(80);
        EXPECT_EQ(Switcher()->CurrentStage(), Stage::Idle);
        EXPECT_EQ(window->State(), State::Close);
        EXPECT_FALSE(window->gameObject()->activeSelf());
        EXPECT_FALSE(BlockPanel()->activeSelf());
        // The request must be used up by the close, and the window must also be gone from the list
        // of active windows.
        EXPECT_FALSE(window->IsClosePending());
        EXPECT_TRUE(Pelm::UI::Windows::WindowActivity::Instance()->Windows().empty());
    }
}

TEST_F(FactorySwitch, AnotherFactoryBoundWhileHiddenIsTheOneShownAndFollowed) {
    // The logs are shown first so that the pages have an earlier factory to let go of.
    OpenOn(1);
    window->Close();
    // The close needs frames to finish; SetFactory() must meet a window that is really closed, as
    // the next line asserts.
    Settle();
    ASSERT_EQ(window->State(), State::Close);
    window->SetFactory(FactoryOf(2));  // hidden: the pages only keep it
    // Open() without a factory shows the one kept by SetFactory().
    window->Open();
    Settle();
    EXPECT_EQ(TextAt("Title"), "Planks");
    EXPECT_EQ(TextAt("Pages/ProductionPage/Production/Name"), "Planks");
    Game::Production& planks = FactoryOf(2).Production();
    // The planks are upgraded while shown, which proves that the page follows the new factory and
    // didn't just draw it once.
    planks.Upgrade(2);
    const std::string planksLevel = "Level " + std::to_string(planks.Level().Value()) + "/1000";
    EXPECT_EQ(TextAt("Pages/ProductionPage/Production/Level"), planksLevel);
    // A page still listening to the logs would write their level over the text. The upgrade
    // amounts differ, so from equal starting levels the two texts couldn't match by chance.
    FactoryOf(1).Production().Upgrade(3);  // the logs are no longer followed
    EXPECT_EQ(TextAt("Pages/ProductionPage/Production/Level"), planksLevel);
}

// --- the staff pages ---

class StaffPages : public FactorySwitch {};

TEST_F(StaffPages, TheManagerSlotFollowsTheChosenManagerAndItsLevel) {
    Game::Factory& logs = FactoryOf(1);
    OpenOn(1);
    PressTab("Manager");
    EXPECT_TRUE(ShownAt(P(kManager, "NoManager")));
    EXPECT_FALSE(ShownAt(P(kManager, "Manager")));
    // The slot opens the scene's offers window on this factory's managers.
    Press(P(kManager, "OpenManagers"));
    Settle();
    // The offers window isn't inside the factory window, so the search starts from the parent they
    // share.
    auto* offers = window->transform()->parent()->gameObject()->GetComponentInChildren<
        Game::UI::Windows::FactoryManagersWindow>(true);
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->State(), Pelm::UI::Windows::Window::StateWindow::Open);
    // One item is expected for each manager of this factory, counted by walking the collection.
    // The cast is there because std::distance is signed and size() is not.
    EXPECT_EQ(offers->Items().size(),
              static_cast<std::size_t>(std::distance(logs.Managers().begin(), logs.Managers().end())));
    offers->Close();
    Settle();

    // Chosen while the page is shown (as the offers window does).
    auto first = logs.Managers().begin();
    Game::FactoryManager& manager = first->Manager();
    // No frames are run after this call, so the page has to swap its sections and fill the texts
    // in response to the change itself.
    logs.Managers().ActiveManager().Set(manager);
    EXPECT_FALSE(ShownAt(P(kManager, "NoManager")));
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Level")),
              "Level 1/" + std::to_string(manager.Config().MaximumLevel));
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Bonus")), "Production +10%");
    EXPECT_EQ(TextAt(P(kManager, "Manager/Production/Current")), "Production bonus: +10%");
    EXPECT_EQ(TextAt(P(kManager, "Manager/Production/Increase")), "Per level: +5%");
    EXPECT_EQ(TextAt(P(kManager, "Manager/LevelProgress/Level")), "Level 1/" + std::to_string(manager.Config().MaximumLevel));

    // The bonus starts at 10% and grows by 5% a level, so level 3 gives 10 + 2 * 5 = 20%.
    manager.Level().SetValue(3);
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Level")),
              "Level 3/" + std::to_string(manager.Config().MaximumLevel));
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Bonus")), "Production +20%");
    EXPECT_EQ(TextAt(P(kManager, "Manager/Production/Current")), "Production bonus: +20%");

    // Another manager: the texts switch to it and follow it.
    Game::FactoryManager& second = std::next(first)->Manager();
    logs.Managers().ActiveManager().Set(second);
    // The second manager's figures may differ from the first's, so the expected text is built from
    // its own bonus.
    const std::string bonus = Game::UI::BonusPercentText(second.Bonus().Value());
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Bonus")), "Production " + bonus);
    second.Level().SetValue(2);
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Bonus")),
              "Production " + Game::UI::BonusPercentText(second.Bonus().Value()));
    // Level 5 is a value the second manager doesn't have, so a leftover link to the first would
    // show as "Level 5".
    manager.Level().SetValue(5);  // the first is no longer followed
    EXPECT_EQ(TextAt(P(kManager, "Manager/ActiveManager/Level")),
              "Level 2/" + std::to_string(second.Config().MaximumLevel));

    // At its maximum level the experience purchase is off.
    second.Level().SetValue(second.Config().MaximumLevel);
    const std::string top = std::to_string(second.Config().MaximumLevel);
    EXPECT_EQ(TextAt(P(kManager, "Manager/LevelProgress/Level")), "Level " + top + "/" + top);
    EXPECT_FALSE(ButtonAt(P(kManager, "Manager/LevelProgress/BuyExperience"))->IsInteractable());
}

TEST_F(StaffPages, TheMerchantPageManagesSalesAndShowsTheGlobalPriceBonus) {
    Game::Factory& logs = FactoryOf(1);
    OpenOn(1);
    PressTab("Merchant");
    EXPECT_TRUE(ShownAt(P(kMerchant, "NoMerchant")));
    // This text is on the production page, which isn't the shown tab; it can be read all the same.
    EXPECT_EQ(TextAt("Pages/ProductionPage/Information/MerchantSales"), "Merchant: 0/min");
    Press(P(kMerchant, "OpenMerchants"));
    Settle();
    auto* offers = window->transform()->parent()->gameObject()->GetComponentInChildren<
        Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow>(true);
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->State(), Pelm::UI::Windows::Window::StateWindow::Open);
    EXPECT_EQ(offers->Items().size(),
              static_cast<std::size_t>(std::distance(logs.Merchants().begin(), logs.Merchants().end())));
    offers->Close();
    Settle();

    Game::FactoryMerchant& merchant = logs.Merchants().begin()->Merchant();
    logs.Merchants().ActiveMerchant().Set(merchant);
    const std::string maximum = ScientificNotationExtension::ToScnString(merchant.Sales().Maximum().Value());
    EXPECT_FALSE(ShownAt(P(kMerchant, "NoMerchant")));
    EXPECT_TRUE(ShownAt(P(kMerchant, "Merchant/ActiveMerchant/Run/Stopped")));
    EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/Volume")), "Sales per run: 0/" + maximum);
    EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/Profit")), "Profit per run: 0");

    Press(P(kMerchant, "Merchant/Activity/Sales/SalesAdd"));  // step 1: the runs start
    // One press adds one step to the amount sold in a run, taking it from 0 to 1, and that first
    // unit also starts the timer.
    EXPECT_EQ(merchant.Sales().Current().Value(), 1);
    EXPECT_FALSE(ShownAt(P(kMerchant, "Merchant/ActiveMerchant/Run/Stopped")));
    EXPECT_TRUE(logs.Merchants().ActiveMerchant().ExecutionTimer().IsActive());
    EXPECT_EQ(TextAt(P(kMerchant, "Merchant/ActiveMerchant/Sales")), "Sells 1 per run");

    // The "max" step: the maximum, and the profit of one full run.
    for (int i = 0; i < 7 && TextAt(P(kMerchant, "Merchant/Activity/Sales/SalesStep")) != "max"; ++i)
        Press(P(kMerchant, "Merchant/Activity/Sales/SalesStep"));
    // The loop above stops after seven presses, so a selector that never reaches "max" fails here
    // and doesn't hang the test.
    EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/SalesStep")), "max");
    Press(P(kMerchant, "Merchant/Activity/Sales/SalesAdd"));
    const std::int64_t sales = merchant.Sales().Maximum().Value();
    // With "max" chosen a single press goes from 1 straight to the maximum.
    EXPECT_EQ(merchant.Sales().Current().Value(), sales);
    const double sellPrice = logs.Production().Product().SellPrice().Value();
    const double multiplier = merchant.MultiplierPrice().Value();
    // Shared by the checks before and after the bonus. With a price of 2, a multiplier of 3 and 10
    // sales, a bonus of 1 gives profit 60, unit price 6 and x3; a bonus of 1.5 gives 90, 6 and
    // x4.5.
    auto expectPrices = [&](double bonus) {
        EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/Profit")),
                  "Profit per run: " +
                      ScientificNotationExtension::ToScnString(bonus * sellPrice * multiplier * sales, 2));
        EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/SellPrice")),
                  "Price per unit: " + ScientificNotationExtension::ToScnString(multiplier * sellPrice, 2));
        EXPECT_EQ(TextAt(P(kMerchant, "Merchant/Activity/Sales/MultiplierPrice")),
                  "Price multiplier: x" + ScientificNotationExtension::ToScnString(bonus * multiplier, 2));
    };
    expectPrices(Game::SalesFactoryMerchant::PriceBonus().Value());

    // A global merchant price bonus: profit and multiplier carry it, the unit price does not.
    Game::Booster bonus(0.5, true);
    // The price bonus belongs to the class and not to this game's factory, so the booster must be
    // removed at the end or it would reach later tests.
    Game::SalesFactoryMerchant::PriceBonus().BoosterGroup().Add(bonus);
    const double withBonus = Game::SalesFactoryMerchant::PriceBonus().Value();
    // If the booster changed nothing, the second round of price checks would pass without testing
    // it.
    ASSERT_GT(withBonus, 1.0);
    PressTab("Production");  // shown again: rendered with the bonus
    PressTab("Merchant");
    expectPrices(withBonus);

    PressTab("Production");
    EXPECT_EQ(TextAt("Pages/ProductionPage/Information/MerchantSales"), "Merchant: 0/min");  // bound at opening
    window->SetFactory(FactoryOf(1));
    window->Close();
    Settle();
    OpenOn(1);
    // After the new opening the text shows the amount of one run times four: 25 per run would read
    // as 100 per minute.
    EXPECT_EQ(TextAt("Pages/ProductionPage/Information/MerchantSales"),
              "Merchant: " + ScientificNotationExtension::ToScnString(sales * 4) + "/min");
    Game::SalesFactoryMerchant::PriceBonus().BoosterGroup().Remove(bonus);
}

TEST_F(StaffPages, AnotherFactoryShowsItsOwnStaff) {
    Game::Factory& logs = FactoryOf(1);
    // Only the logs get a manager. The planks must then show the empty page, although the same
    // window has just shown a chosen manager.
    logs.Managers().ActiveManager().Set(logs.Managers().begin()->Manager());
    OpenOn(1);
    PressTab("Manager");
    EXPECT_FALSE(ShownAt(P(kManager, "NoManager")));
    window->Close();
    Settle();
    OpenOn(2);
    PressTab("Manager");
    EXPECT_TRUE(ShownAt(P(kManager, "NoManager")));
    PressTab("Merchant");
    EXPECT_TRUE(ShownAt(P(kMerchant, "NoMerchant")));
}

// --- saved steps, layout, builder check ---

class FactoryWindowSteps : public IsleTest::FactoryWindowTest {};

TEST_F(FactoryWindowSteps, TheFiveStepsRoundTripThroughTheSave) {
    Start();
    window->Open(FactoryOf(1));
    Settle();
    // Each selector gets a different number of presses, so two steps stored in each other's place
    // would be noticed. The same rows serve again after the reload.
    const struct {
        const char* tab;
        const char* selector;
        int presses;
    } selectors[] = {
        {"Production", "Pages/ProductionPage/Production/UpgradeStep", 1},
        {"Production", "Pages/ProductionPage/Information/SellStep", 2},
        {"Management", "Pages/ManagementPage/Power/PowerStep", 3},
        {"Management", "Pages/ManagementPage/Reserve/ReserveStep", 4},
        {"Merchant", "Pages/MerchantPage/Merchant/Activity/Sales/SalesStep", 5},
    };
    FactoryOf(1).Production().Product().Open();
    FactoryOf(1).Merchants().begin()->Purchase();  // only a bought merchant stays chosen after a reload
    FactoryOf(1).Merchants().ActiveMerchant().Set(FactoryOf(1).Merchants().begin()->Merchant());
    for (const auto& s : selectors) {
        PressTab(s.tab);
        for (int i = 0; i < s.presses; ++i) Press(s.selector);
    }
    Game::Multipliers& stored = Game::GameInfo::Instance()->UISettings()->Multipliers();
    // The stored value is the position of the step and not its amount: one press gives 1, which
    // the selector shows as "x5".
    EXPECT_EQ(stored.UpgradeProduction().Value(), 1);
    EXPECT_EQ(stored.SellProducts().Value(), 2);
    EXPECT_EQ(stored.ManagementProduction().Value(), 3);
    EXPECT_EQ(stored.FactoryReserveStock().Value(), 4);
    EXPECT_EQ(stored.ManagementMerchant().Value(), 5);
    // The game must quit before the record is read, as the file is checked for what this session
    // left behind.
    Quit();

    const auto record = ReadRecord("SavedGame.pelm");
    ASSERT_TRUE(record.has_value());
    // The file is checked apart from the reload below, which tells a step that was written wrongly
    // from one that was read back wrongly.
    EXPECT_EQ(record->UISettings.Multipliers.UpgradeProduction, 1);
    EXPECT_EQ(record->UISettings.Multipliers.SellProducts, 2);
    EXPECT_EQ(record->UISettings.Multipliers.ManagementProduction, 3);
    EXPECT_EQ(record->UISettings.Multipliers.FactoryReserveStock, 4);
    EXPECT_EQ(record->UISettings.Multipliers.ManagementMerchant, 5);

    Start();
    window->Open(FactoryOf(1));
    Settle();
    // Labels for positions 1 to 5, in the order of the selectors above; position 0 is the step
    // before any press.
    const char* shown[] = {"x5", "x10", "x25", "x50", "x100"};
    for (std::size_t i = 0; i < 5; ++i) {
        // The merchant's selector can be shown here only because its merchant was bought before
        // being chosen and so is still active.
        PressTab(selectors[i].tab);
        EXPECT_EQ(TextAt(selectors[i].selector), shown[i]) << selectors[i].selector;
    }
}

// Screen rectangles of the shown controls (buttons and labels), none outside the panel or the
// screen and none over another one that is not its own parent or child.
TEST_F(FactoryWindowSteps, EveryPageKeepsItsControlsInsideThePanelAndApart) {
    Start();
    Game::Factory& logs = FactoryOf(1);
    // Only the logs get staff. The staff pages are thus measured filled for factory 1 and empty
    // for factory 2, and the recipe both without and with an ingredient.
    logs.Managers().ActiveManager().Set(logs.Managers().begin()->Manager());
    logs.Merchants().ActiveMerchant().Set(logs.Merchants().begin()->Merchant());
    Game::IslandRegion* planks = Game::GameInfo::Instance()->Island()->Regions().GetItem(2);
    // This fixture doesn't open the planks by itself, unlike the one for the switch.
    planks->Open();
    planks->Product().Open();
    for (int factory : {1, 2}) {
        window->Open(FactoryOf(factory));
        Settle();
        auto* panel = window->gameObject()->transform()->GetChild(0)->gameObject();
        // Measured after Settle(), so that the opening no longer moves the panel.
        const Engine::Rect panelRect = WindowKit::ScreenRect(panel);
        for (const char* tab : {"Production", "Management", "Merchant", "Manager"}) {
            SCOPED_TRACE(std::string(tab) + " of factory " + std::to_string(factory));
            PressTab(tab);
            // Collected afresh for each tab, since controls of different pages may share a place
            // without ever being seen together.
            std::vector<std::pair<Engine::GameObject*, Engine::Rect>> controls;
            for (Engine::GameObject* object : ActiveDescendants(panel)) {
                if (object == panel) continue;
                // Other objects, such as backgrounds, are left out because they are meant to lie
                // beneath the controls.
                if (!object->GetComponent<Engine::UI::Button>() && !object->GetComponent<Engine::UI::Text>()) continue;
                const Engine::Rect r = WindowKit::ScreenRect(object);
                EXPECT_TRUE(WindowKit::Inside(r, panelRect)) << object->name();
                EXPECT_GE(r.x, 0) << object->name();
                // The extra half unit allows for rounding at the right edge of a screen 1080 wide.
                EXPECT_LE(r.x + r.width, 1080.5f) << object->name();
                controls.emplace_back(object, r);
            }
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    // Starting j after i compares each pair once: four controls make six pairs.
                    const auto& [a, ra] = controls[i];
                    const auto& [b, rb] = controls[j];
                    // A button's own label lies on top of it, so without this exception such a
                    // button would fail.
                    if (WindowKit::Related(a, b)) continue;
                    EXPECT_FALSE(WindowKit::Overlap(ra, rb)) << a->name() << " covers " << b->name();
                }
        }
        window->Close();
        Settle();
    }
}

TEST(FactoryWindowScene, TheRecipeRowsAreSizedFromTheDataSetAndChecked) {
    using Game::Core::Products::Data::ProductConfig;
    // Builds a product whose recipe has the given number of entries. Their contents are all alike,
    // as only the length matters here.
    auto product = [](std::size_t ingredients) {
        auto config = std::make_shared<ProductConfig>();
        config->Recipe.resize(ingredients, {1, 1});
        return config;
    };
    // The longest recipe is in the middle, so taking the first or the last product's length would
    // give a wrong answer.
    const std::vector<Game::Config::NamedAsset<ProductConfig>> products = {
        {"Data/Configs/Products/A", product(0)}, {"Data/Configs/Products/B", product(2)},
        {"Data/Configs/Products/C", product(1)}};
    // The result is the longest recipe: the largest of 0, 2 and 1.
    EXPECT_EQ(Game::Scenes::IngredientItemsFor(products), 2u);
    // A data set without any ingredients still gets one row.
    EXPECT_EQ(Game::Scenes::IngredientItemsFor({{"Data/Configs/Products/A", product(0)}}), 1u);
    // Run on the game's real products. A new product with three ingredients would change this
    // number.
    EXPECT_EQ(Game::Scenes::IngredientItemsFor(Game::Config::LoadFolder<ProductConfig>(ProductConfig::Path)), 2u);
    try {
        // With only one row allowed, A (0) and C (1) fit while B (2) doesn't, so the call must
        // throw.
        Game::Scenes::IngredientItemsFor(products, 1);
        ADD_FAILURE() << "a recipe longer than the rows passed";
    } catch (const Engine::AssetError& e) {
        // A plain check for a throw wouldn't be enough: the message has to name the product and
        // the field at fault, so that the data can be found and corrected.
        const std::string message = e.what();
        EXPECT_NE(message.find("Data/Configs/Products/B"), std::string::npos) << message;
        EXPECT_NE(message.find("Recipe"), std::string::npos) << message;
    }
}

}  // namespace
