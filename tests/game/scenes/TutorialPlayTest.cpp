// The tutorial played in the live game scene on a new game of the shipped data, by taps on the
// dialogs and the map and presses on the buttons the tutorial points at, to its end; and a relaunch
// in the middle, which passes the groups already done.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/tutorial/Arrow.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/SmallDialog.h"
#include "game/ui/tutorial/parts/TutorialBeginner.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "support/Tap.h"

namespace {

using Game::Tutorial::BigDialog;
using Game::Tutorial::SmallDialog;
using Pelm::UI::Windows::Window;
using State = Window::StateWindow;

// Looked up anew at each call, so these helpers read the running game before and after a relaunch.
// A reference taken from them must not be kept across Quit.
Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
// The logs are region 1 and the planks region 2 throughout. The item is dereferenced unchecked, so
// the id must exist.
Game::IslandRegion& Region(int id) { return *Model().Island()->Regions().GetItem(id); }
Game::WarehouseProduct& StockOf(int id) { return Region(id).Factory().WarehouseProduct(); }
// The current expedition changes when one comes back, so a call after the journey may give a
// different object from a call before it.
Game::Expedition& CurrentExpedition() { return Model().Island()->Expeditions().Current(); }

class TutorialPlayTest : public IsleTest::FactoryWindowTest {
protected:
    // The observer goes in before any game is started, so no event of a run is missed. rfind with
    // position 0 matches only at the start of the name: "tutorial_goods" is kept, an event with
    // the word further in is not.
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Pelm::Analytics::AnalyticsService::SetObserverForTests([this](const std::string& name) {
            if (name.rfind("tutorial_", 0) == 0) finished.push_back(name);
        });
    }
    void TearDown() override {
        // The observer holds `this`, so it is replaced by an empty one before the fixture goes;
        // left in place, a later event would write to a destroyed `finished`.
        Pelm::Analytics::AnalyticsService::SetObserverForTests({});
        FactoryWindowTest::TearDown();
    }

    // Starts a run with the tutorial on and fetches the scene pointers again. It must be called
    // after each Quit by a test that goes on to use canvas, dialog or banner, since those of the
    // previous scene are no longer valid.
    void StartPlaying() {
        playTutorial = true;
        Start();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        dialog = Engine::FindObjectOfType<BigDialog>();
        banner = Engine::FindObjectOfType<SmallDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(banner, nullptr);
    }

    // A window's visible content is the first child of its object, and the paths in the tests
    // below start from there.
    static Engine::GameObject* PanelOf(Window* w) { return w->gameObject()->transform()->GetChild(0)->gameObject(); }
    // A missing object or button counts as not pressable, so this can be polled while the game
    // plays. The button must also be active in the hierarchy: an interactable one in a closed
    // window does not count.
    static bool Pressable(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }
    // Searches inactive children too, so a text can be read while hidden. A wrong path gives an
    // empty string, which shows up as a mismatch in the caller's comparison.
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // For waits on the game's own progress, such as research, production and the journey. Waits on
    // the dialog and banner animations call FramesUntil with its default instead.
    static bool PlayUntil(const std::function<bool()>& done) { return FramesUntil(done, 0.25); }

    // Taps the dialog's pages through (a tap completes a page, the next turns it) until it has gone.
    void ReadDialog(const std::string& firstPage) {
        // The dialog may still be on its way in when the previous step ends, so the taps wait
        // until it is fully shown.
        ASSERT_TRUE(FramesUntil([&] { return dialog->State() == BigDialog::DialogState::Show; }));
        Engine::GameObject* next = FindUnder(dialog->gameObject(), "Shown/Next");
        ASSERT_NE(next, nullptr);
        // After three frames only the start of the page may have been typed, hence the comparison
        // of one character: "Welcome" checks for "W". If nothing has been typed yet the strings
        // differ and the check fails.
        IsleTest::RunFrames(3);
        const std::string shown = Text(dialog->gameObject(), "Shown/Dialog/Text");
        EXPECT_EQ(shown.substr(0, 1), firstPage.substr(0, 1)) << "the first line is being typed";
        // At most 20 taps, so a dialog that never closes fails at the wait below instead of
        // looping forever.
        for (int i = 0; i < 20 && dialog->State() == BigDialog::DialogState::Show; ++i) IsleTest::Tap(next, 2);
        ASSERT_TRUE(FramesUntil([&] { return dialog->State() == BigDialog::DialogState::Hidden; }));
    }
    // The banner's line once it has slid in.
    std::string BannerLine() {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On a timeout the text is still returned and the caller's comparison
        // reports it.
        EXPECT_TRUE(FramesUntil([&] { return banner->State() == SmallDialog::AnimationState::Showed; }));
        return Text(banner->gameObject(), "Strip/Text");
    }
    // Reads the counter at once, without waiting for the banner. Call it after BannerLine when a
    // new line may still be sliding in.
    std::string TaskCounter() { return Text(banner->gameObject(), "Strip/Task"); }
    // The arrow, when it points at something under `root`.
    static bool ArrowUnder(Engine::GameObject* root) {
        // Walks up from the arrow's parent, so it may hang at any depth below `root`. An absent or
        // inactive arrow gives false. `root` must not be null.
        auto* arrow = Engine::FindObjectOfType<Game::Tutorial::Arrow>();
        if (!arrow || !arrow->gameObject()->activeInHierarchy()) return false;
        for (Engine::Transform* at = arrow->transform()->parent(); at; at = at->parent())
            if (at == root->transform()) return true;
        return false;
    }
    // Looks only at the region's direct children, by name, and returns null when none matches.
    static Engine::GameObject* OnRegion(int id, const std::string& name) {
        auto* regions = Engine::FindObjectOfType<Game::IslandRegionSelector>();
        for (Engine::Transform* child : regions->GetIslandRegionById(id)->transform()->children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }

    // Welcome, the first product bought once researched, its factory up to level 3.
    void PlayTheFirstFactory() {
        ReadDialog("Welcome");
        EXPECT_EQ(BannerLine(), "Tap the woodcutter's plot the arrow points at");
        auto* arrow = Engine::FindObjectOfType<Game::Tutorial::Arrow>();
        // Here the arrow aims at a point of the map and not at a control, so MapPoint is checked
        // instead of ArrowUnder.
        ASSERT_TRUE(arrow && arrow->MapPoint().has_value()) << "the arrow stands over the map";
        // The window object exists while closed, so it can be fetched before the tap; only its
        // state changes.
        auto* notOpen = OnCanvas<Game::UI::ProductNotOpenWindow>();
        IsleTest::TapOnMap(OnRegion(1, "Factory"));
        Settle();
        ASSERT_EQ(notOpen->State(), State::Open);
        EXPECT_EQ(BannerLine(), "Once the research is done, buy the logs");
        EXPECT_TRUE(ArrowUnder(FindUnder(PanelOf(notOpen), "Product/Buy")));
        // The product has to be researched first, which takes play time; the buy button becomes
        // pressable when that is over.
        ASSERT_TRUE(PlayUntil([&] { return Pressable(PanelOf(notOpen), "Product/Buy"); }));
        PressUnder(PanelOf(notOpen), "Product/Buy");
        Settle();
        ASSERT_TRUE(Region(1).Product().IsOpen());
        ASSERT_EQ(window->State(), State::Open) << "the purchase opens the factory";

        EXPECT_EQ(BannerLine(), "Upgrade the factory to level 3");
        // The counter shows the factory's level, which is 1 after the purchase. Two presses are
        // enough: 1 to 2, shown as [2/3], then 2 to 3, which ends the step.
        EXPECT_EQ(TaskCounter(), "[1/3]");
        EXPECT_TRUE(window->IsLocked()) << "kept open until the upgrade";
        Engine::GameObject* upgrade = Find("Pages/ProductionPage/Production/Upgrade");
        EXPECT_TRUE(ArrowUnder(upgrade));
        Press("Pages/ProductionPage/Production/Upgrade");
        EXPECT_EQ(TaskCounter(), "[2/3]");
        Press("Pages/ProductionPage/Production/Upgrade");
        ASSERT_EQ(Region(1).Factory().Production().Level().Value(), 3);
        Settle();
        EXPECT_FALSE(window->IsLocked());
        EXPECT_EQ(window->State(), State::Close) << "the tutorial closes it for the next part";
    }

    // Logs produced from an emptied stock, then sold from the warehouse window.
    void PlayTheGoods() {
        EXPECT_EQ(BannerLine(), "Let the factory fill the warehouse with logs");
        EXPECT_EQ(StockOf(1).InStock().Value(), 0) << "emptied as the count starts";
        EXPECT_EQ(TaskCounter(), "[0/10]");
        // The end of the step is recognised by the banner's next line, not by the stock. Each poll
        // goes through BannerLine, so the text is compared only while the banner stands still.
        ASSERT_TRUE(PlayUntil([&] { return BannerLine() == "Open the warehouse and sell the logs"; }));
        Engine::GameObject* open = FindUnder(canvas, "Hud/Buttons/OpenWarehouse");
        EXPECT_TRUE(ArrowUnder(open));
        PressUnder(canvas, "Hud/Buttons/OpenWarehouse");
        Settle();
        auto* warehouse = OnCanvas<Game::UI::WarehouseWindow>();
        ASSERT_EQ(warehouse->State(), State::Open);
        EXPECT_EQ(TaskCounter(), "[0/10]");
        auto* products = warehouse->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true);
        Engine::GameObject* logs = nullptr;
        // The row is found by its region's id, so the order of the rows in the window does not
        // matter.
        for (auto* item : products->Items())
            if (item->Region()->Id() == 1) logs = item->gameObject();
        ASSERT_NE(logs, nullptr);
        // Steps the selector round to "max", with 8 presses as the limit, so that one press of
        // Sell finishes the step.
        for (int i = 0; i < 8 && Text(PanelOf(warehouse), "Products/SellStep") != "max"; ++i)
            PressUnder(PanelOf(warehouse), "Products/SellStep");
        PressUnder(logs, "Main/Sell");
        Settle();
        EXPECT_EQ(warehouse->State(), State::Close) << "sold: the tutorial closes the warehouse";
    }

    // The first expedition from the map's marker, filled and sent, back after its journey.
    void PlayTheExpedition() {
        ReadDialog("Fog");
        EXPECT_EQ(BannerLine(), "Tap the expedition marker on the map");
        auto* marker = Engine::FindObjectOfType<Game::GameWorld::Islands::ClosedRegionDisplay>();
        IsleTest::TapOnMap(marker->gameObject());
        Settle();
        auto* expedition = OnCanvas<Game::UI::Windows::ExpeditionWindow>();
        ASSERT_EQ(expedition->State(), State::Open) << "the marker opens it in this part";
        Engine::GameObject* content = FindUnder(PanelOf(expedition), "ExpeditionPage/Content");
        EXPECT_EQ(Text(content, "StepSelector"), "x25") << "the step selector on its fourth step";
        EXPECT_EQ(BannerLine(), "Hand over the logs the expedition needs");
        Engine::GameObject* row = expedition->Items().at(0)->gameObject();
        EXPECT_TRUE(ArrowUnder(row));
        Game::Expedition& current = CurrentExpedition();
        // The amount comes from the expedition's first product, not from a fixed number. The first
        // row of the window is taken to be that same product.
        const std::int64_t required = (*current.InvestmentProducts().begin())->TargetInvested().Value();
        // The logs have just been sold in PlayTheGoods, so the tutorial has to top up the stock
        // before they can be handed over.
        EXPECT_GE(StockOf(1).InStock().Value(), required) << "given what the stock lacked";
        EXPECT_EQ(TaskCounter(), "[0/" + std::to_string(required) + "]");
        PressUnder(row, "Invest");
        EXPECT_EQ(TaskCounter(), "[25/" + std::to_string(required) + "]");
        // Each press hands over 25, as the x25 selector says. With the press above that makes up
        // to four, enough for a requirement of 100; the loop stops early once the expedition is
        // full.
        for (int i = 0; i < 3 && !current.InvestmentProducts().IsFull(); ++i) PressUnder(row, "Invest");
        ASSERT_TRUE(current.InvestmentProducts().IsFull());
        EXPECT_EQ(BannerLine(), "Send the expedition and wait for its return");
        EXPECT_TRUE(ArrowUnder(FindUnder(content, "Send")));
        ASSERT_TRUE(Pressable(content, "Send"));
        PressUnder(content, "Send");
        ASSERT_TRUE(current.ExecutionTimer().IsActive());
        // The journey runs on the clock.
        Engine::Clock::SetOverride(Engine::Clock::Now().AddSeconds(current.Config()->Time + 1));
        // Asks for the current expedition again instead of using `current`, which is the one that
        // was sent. The journey counts as over when a later one has taken its place.
        ASSERT_TRUE(PlayUntil([&] { return CurrentExpedition().Id() > 2; }));
        Settle();
        EXPECT_EQ(expedition->State(), State::Close);
    }

    // The planks researched and bought in the research window.
    void PlayTheResearch() {
        ReadDialog("Planks");
        // Checked before the purchase, which could otherwise fail for lack of gold. With an
        // upgrade price of 100 at least 150 must be held.
        EXPECT_GE(Model().Currency()->Gold().Value(), Region(2).Product().Config().UpgradePrice * 1.5);
        EXPECT_EQ(BannerLine(), "Open the research window");
        EXPECT_TRUE(ArrowUnder(FindUnder(canvas, "Hud/Buttons/OpenResearch")));
        PressUnder(canvas, "Hud/Buttons/OpenResearch");
        Settle();
        auto* research = OnCanvas<Game::UI::ResearchTreeWindow>();
        ASSERT_EQ(research->State(), State::Open);
        EXPECT_EQ(BannerLine(), "Buy the planks once their research is done");
        auto* page = research->GetComponentInChildren<Game::UI::ResearchPage>(true);
        // The arrow is destroyed with its step, so it is held by a Ref, which then tests false; a
        // raw pointer would dangle. The assertion that it is set now gives the later check its
        // meaning.
        const Engine::Ref<Game::Tutorial::Arrow> arrow(Engine::FindObjectOfType<Game::Tutorial::Arrow>());
        ASSERT_TRUE(arrow);
        Engine::GameObject* planks = page->ItemOf(2)->gameObject();
        EXPECT_TRUE(ArrowUnder(planks));
        ASSERT_TRUE(PlayUntil([&] { return Pressable(planks, "Main/Buy"); }));
        PressUnder(planks, "Main/Buy");
        Settle();
        EXPECT_TRUE(Region(2).Product().IsOpen());
        EXPECT_FALSE(arrow) << "the arrow went with the step";
        EXPECT_EQ(research->State(), State::Close);
    }

    // These point into the running scene. StartPlaying sets them, and they are stale after Quit.
    Engine::GameObject* canvas = nullptr;
    BigDialog* dialog = nullptr;
    SmallDialog* banner = nullptr;
    // The tutorial's analytics events, in order.
    std::vector<std::string> finished;
};

// The parts must be played in this order, as each begins on the banner line or dialog that the
// previous one leads to.
TEST_F(TutorialPlayTest, ANewGameIsLedThroughTheFirstFactoryExpeditionAndResearchToTheEnd) {
    StartPlaying();
    auto* afterStart = Engine::FindObjectOfType<Game::Tutorial::Parts::TutorialBeginner>();
    ASSERT_NE(afterStart, nullptr);
    ASSERT_FALSE(Model().StateTutorial()->IsTutorialCompleted());
    PlayTheFirstFactory();
    PlayTheGoods();
    PlayTheExpedition();
    PlayTheResearch();
    EXPECT_FALSE(Model().StateTutorial()->IsTutorialCompleted()) << "not before the farewell";
    ReadDialog("Well done");
    EXPECT_TRUE(Model().StateTutorial()->IsTutorialCompleted());
    Frames(2);
    EXPECT_EQ(Engine::FindObjectOfType<Game::Tutorial::Parts::TutorialBeginner>(), nullptr)
        << "the tutorial goes once its dialog has gone";
    // Each sequence as it ended, an inner one before the one holding it; the root sends nothing. The
    // factory's opening is passed, not completed: buying the product opened the factory window.
    EXPECT_EQ(finished, (std::vector<std::string>{"tutorial_first_product_opening",
                                                  "tutorial_first_factory_upgrading", "tutorial_goods",
                                                  "tutorial_expedition_investment", "tutorial_expedition_send",
                                                  "tutorial_research_upgrade"}));

    // The flag is saved: the next run has no tutorial.
    Quit();
    // The record is read after Quit, which writes the save.
    const auto saved = ReadRecord("SavedGame.pelm");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->StateTutorial.IsTutorialCompleted);
    // The tutorial is asked for again, so its absence below comes from the saved flag and not from
    // the fixture leaving it out.
    playTutorial = true;
    Start();
    EXPECT_TRUE(Model().StateTutorial()->IsTutorialCompleted());
    Frames(2);
    EXPECT_EQ(Engine::FindObjectOfType<Game::Tutorial::Parts::TutorialBeginner>(), nullptr);
    // Looked up afresh because this run began with Start, not StartPlaying, so `dialog` still
    // belongs to the first scene.
    EXPECT_EQ(Engine::FindObjectOfType<BigDialog>()->State(), BigDialog::DialogState::Hidden);
}

TEST_F(TutorialPlayTest, ARelaunchMidTutorialPassesTheGroupsAlreadyDone) {
    StartPlaying();
    PlayTheFirstFactory();
    EXPECT_EQ(BannerLine(), "Let the factory fill the warehouse with logs");
    // Stops with at least 4 of the 10 logs made, so the goods are interrupted with stock in the
    // warehouse. PlayTheGoods later finds the stock at 0 and the counter at [0/10], which shows
    // that the count began again.
    ASSERT_TRUE(PlayUntil([&] { return StockOf(1).InStock().Value() >= 4; }));
    Quit();
    const auto saved = ReadRecord("SavedGame.pelm");
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->StateTutorial.IsTutorialCompleted) << "only the end is saved";

    // The interrupted goods sequence has sent nothing, since an event comes only at a sequence's
    // end.
    EXPECT_EQ(finished,
              (std::vector<std::string>{"tutorial_first_product_opening", "tutorial_first_factory_upgrading"}));
    // Cleared so that the check after the goods sees only what the second run sends.
    finished.clear();

    StartPlaying();
    // The open product and the factory's level come back from the save. They are the goals by
    // which the first groups are passed.
    ASSERT_TRUE(Region(1).Product().IsOpen());
    ASSERT_EQ(Region(1).Factory().Production().Level().Value(), 3);
    ReadDialog("Welcome");  // dialogs have no goal of their own: they come again
    // The product and the factory are passed whole: straight to the goods, counted from an empty stock.
    EXPECT_EQ(window->State(), State::Close);
    PlayTheGoods();
    // Passed groups did not complete again.
    EXPECT_EQ(finished, std::vector<std::string>{"tutorial_goods"});
    // On to the expedition, whose dialog comes next.
    ASSERT_TRUE(FramesUntil([&] { return dialog->State() == BigDialog::DialogState::Show; }));
    // The test ends at the expedition's dialog, well before the farewell that sets the flag.
    EXPECT_FALSE(Model().StateTutorial()->IsTutorialCompleted());
}

}  // namespace
