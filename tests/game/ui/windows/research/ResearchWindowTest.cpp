// The research window and the product-not-open window in the live game scene, driven by presses:
// rows only for the products closed at the scene's start, hidden until their research unlocks;
// buying opens only a researched product; the researching mark follows the queue; the time left
// follows the speed; the knowledge rows show as products open; the product-not-open window leads
// to the factory window or to the research window, and a tap on the map's factory of a closed
// product opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/KnowledgeProduct.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchProcess.h"
#include "game/model/economy/researches/ResearchProduct.h"
#include "game/model/economy/researches/ResearchQueue.h"
#include "game/model/economy/researches/ResearchQueueProduct.h"
#include "game/model/economy/researches/ResearchSpeed.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "support/Tap.h"

namespace {

using Pelm::Time::TimeConvertor;
using Pelm::Time::TimeFormat;
using Pelm::UI::Windows::Window;
using State = Window::StateWindow;

// Drives the research and product-not-open windows inside a started game scene and checks what
// they show against the model. These helpers look the model up through the GameInfo singleton on
// each call, so they still hold after a test quits and starts the game again; the fixture's window
// pointers belong to one scene and have to be bound anew. A typical test changes the model or
// presses a button, lets some frames pass so the interface can catch up, and then compares rows,
// texts and window states with the model.
Game::IslandRegion& Region(int id) { return *Game::GameInfo::Instance()->Island()->Regions().GetItem(id); }
Game::ResearchCollection& Research() { return Game::GameInfo::Instance()->Island()->Research(); }
Game::ResearchProduct& ResearchOf(int id) { return *Research().GetItem(id); }
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }

class ResearchWindow : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Start();
        Bind();
    }
    // Kept apart from SetUp because a test that quits and starts again has to replace these
    // pointers before it uses them. During SetUp a failed assertion here makes gtest skip the test
    // body, so the tests can use the pointers without checking them.
    void Bind() {
        research = OnCanvas<Game::UI::ResearchTreeWindow>();
        ASSERT_NE(research, nullptr);
        // The pages are needed before a test opens the window, so the lookup takes in inactive
        // children.
        page = research->GetComponentInChildren<Game::UI::ResearchPage>(true);
        knowledge = research->GetComponentInChildren<Game::UI::KnowledgePage>(true);
        notOpen = OnCanvas<Game::UI::ProductNotOpenWindow>();
        ASSERT_NE(notOpen, nullptr);
    }
    // The window's first child is its panel, and the paths given to Text, Shown and Pressable
    // start from there. A new child placed before the panel would break those lookups.
    static Engine::GameObject* PanelOf(Window* w) { return w->gameObject()->transform()->GetChild(0)->gameObject(); }
    void OpenResearch() {
        PressUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(), "Hud/Buttons/OpenResearch");
        Settle();
    }
    // A wrong path is recorded as a failure and gives an empty string instead of a null
    // dereference. The text component may sit on the object itself or below it, so a path can name
    // the whole element.
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // Requires a button component, an active chain of parents and an interactable state. A missing
    // object counts as not pressable and is not reported here.
    static bool Pressable(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }
    // Takes the parents into account, so a part of a closed window or of a hidden page is not
    // shown even if its own flag is on.
    static bool Shown(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    // Null when the page made no item for the product, as happens in a scene started with that
    // product already open.
    Engine::GameObject* RowOf(int product) const {
        Game::UI::ResearchProductItem* item = page->ItemOf(product);
        return item ? item->gameObject() : nullptr;
    }
    // Worked out from the model, independently of the row: the points still missing divided by the
    // speed. With a target of 100, 40 points done and a speed of 2, the value formatted is 30.
    static std::string TimeLeft(int product) {
        const auto& progress = ResearchOf(product).ResearchProcess().ProgressValue();
        return TimeConvertor::ToString((progress.Target().Value() - progress.Current().Value()) /
                                           Research().ResearchSpeed().Speed().Value(),
                                       TimeFormat::TwoValuesWithText);
    }

    Game::UI::ResearchTreeWindow* research = nullptr;
    Game::UI::ResearchPage* page = nullptr;
    Game::UI::KnowledgePage* knowledge = nullptr;
    Game::UI::ProductNotOpenWindow* notOpen = nullptr;
};

TEST_F(ResearchWindow, RowsAreMadeForClosedProductsAndHiddenUntilTheirResearchUnlocks) {
    // A new game: every product closed, only the first one's research free to run.
    for (Game::ResearchProduct& product : Research()) {
        Engine::GameObject* row = RowOf(product.Product().Config().Id);
        ASSERT_NE(row, nullptr) << product.Product().Config().Id;
        // The window is still closed at this point, so the row's own flag is compared; its state
        // in the hierarchy would be false for all rows.
        EXPECT_EQ(row->activeSelf(), product.IsUnlock()) << product.Product().Config().Id;
    }
    ASSERT_TRUE(ResearchOf(1).IsUnlock());
    ASSERT_FALSE(ResearchOf(2).IsUnlock());

    // Opening the first product unlocks the second: its row shows (and is drawn), the first one hides.
    Region(1).Product().Open();
    OpenResearch();
    Frames(3);
    EXPECT_FALSE(RowOf(1)->activeSelf());
    EXPECT_TRUE(RowOf(2)->activeSelf());
    EXPECT_TRUE(Shown(RowOf(2), "Main"));
    EXPECT_EQ(Text(RowOf(2), "Main/Name"), "Planks");
    // Opening one product unlocks just the next research in line; the third waits for the second.
    EXPECT_FALSE(RowOf(3)->activeSelf());

    // The next scene is built for the state at its start: no row for the open product.
    Quit();
    Start();
    Bind();
    EXPECT_EQ(page->ItemOf(1), nullptr);
    ASSERT_NE(RowOf(2), nullptr);
    EXPECT_TRUE(RowOf(2)->activeSelf());
}

TEST_F(ResearchWindow, TheBuyButtonOpensAProductOnlyOnceResearchedAndTheMarkFollowsTheQueue) {
    // Enough gold for the purchase from the start, so in the first case the missing research is
    // what holds the product back, not the price.
    Currency().Gold().SetValue(1e6);
    OpenResearch();
    Frames(3);
    Engine::GameObject* logs = RowOf(1);
    EXPECT_TRUE(Shown(logs, "Main/Researching"));
    EXPECT_EQ(page->Current(), page->ItemOf(1));

    struct Case {
        bool researched;
        bool opens;
    };
    // The order matters: both cases use the same product, and the second completes its research
    // for good. The first tap therefore has to come while the research is still running.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        if (c.researched) ResearchOf(1).ResearchProcess().Complete();
        Frames(1);
        EXPECT_EQ(Shown(logs, "Main/Researched"), c.researched);
        EXPECT_EQ(Pressable(logs, "Main/Buy"), c.researched);
        // Read right before the tap, so the comparison below covers just what the tap did: no
        // change when refused, the upgrade price gone when bought.
        const double gold = Currency().Gold().Value();
        // A tap on the button, pressable or not.
        IsleTest::Tap(FindUnder(logs, "Main/Buy"));
        Frames(3);
        EXPECT_EQ(Region(1).Product().IsOpen(), c.opens) << c.researched;
        EXPECT_DOUBLE_EQ(Currency().Gold().Value(),
                         c.opens ? gold - Region(1).Product().Config().UpgradePrice : gold);
    }
    // The bought product's row hides; the queue moves on to the product it unlocked, and so does the mark.
    EXPECT_FALSE(logs->activeSelf());
    // Stops the test before the next line would follow a null target.
    ASSERT_NE(Research().ResearchQueue().Target(), nullptr);
    EXPECT_EQ(Research().ResearchQueue().Target()->ResearchProduct().Product().Config().Id, 2);
    EXPECT_EQ(page->Current(), page->ItemOf(2));
    EXPECT_TRUE(Shown(RowOf(2), "Main/Researching"));

    // The current research: its progress as points of the target.
    Frames(30);
    // The model and the text are read with no frame in between, so the running research cannot
    // advance between the two sides of the comparison.
    const auto& progress = ResearchOf(2).ResearchProcess().ProgressValue();
    using Game::ScientificNotationExtension;
    EXPECT_EQ(Text(PanelOf(research), "Pages/ResearchPage/Current/Active/Points"),
              ScientificNotationExtension::ToScnString(progress.Current().Value(), 0) + "/" +
                  ScientificNotationExtension::ToScnString(progress.Target().Value(), 0));

    // The knowledge page shows the bought product with its level and bonus.
    auto items = knowledge->Items();
    ASSERT_FALSE(items.empty());
    // Compared by address, so the row has to stand for this very product and not for an equal one.
    EXPECT_EQ(items.front()->Product(), &Region(1).Product());
    EXPECT_TRUE(items.front()->gameObject()->activeSelf());
    // The knowledge tab has not been pressed yet, so the rows' own flags are checked. One product
    // is open, hence one visible row.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->gameObject()->activeSelf());
    PressUnder(PanelOf(research), "Tabs/KnowledgeTab");
    Frames(3);
    Engine::GameObject* knowledgeRow = items.front()->gameObject();
    EXPECT_TRUE(Shown(knowledgeRow, "Main"));
    EXPECT_EQ(Text(knowledgeRow, "Main/Name"), "Logs");
    EXPECT_EQ(Text(knowledgeRow, "Main/Level"), "Knowledge 1");
    EXPECT_EQ(Text(knowledgeRow, "Main/Bonus"),
              "Price x" + ScientificNotationExtension::ToScnString(ResearchOf(1).Knowledge().Bonus().Value(), 2));
}

TEST_F(ResearchWindow, EveryRowShowsItsTimeLeftAtThePresentSpeed) {
    Currency().Gold().SetValue(1e9);
    // Opened directly in the model, which unlocks the second product's research and brings up the
    // row this test reads.
    Region(1).Product().Open();
    OpenResearch();
    Frames(3);
    Engine::GameObject* planks = RowOf(2);
    EXPECT_EQ(Text(planks, "Main/Time"), TimeLeft(2));
    // Both values are kept from before the upgrade. With 600 points left, a speed going from 2 to
    // 3 cuts the time from 300 to 200.
    const double before = page->ItemOf(2)->TimeLeft();
    const double speed = Research().ResearchSpeed().Speed().Value();

    PressUnder(PanelOf(research), "Pages/ResearchPage/Level/Upgrade");
    Frames(1);
    // The speed is checked by itself, since progress made during the frame would shorten the time
    // left even without a faster speed.
    EXPECT_GT(Research().ResearchSpeed().Speed().Value(), speed);
    EXPECT_EQ(Text(PanelOf(research), "Pages/ResearchPage/Level/Level"), "Level 2");
    EXPECT_LT(page->ItemOf(2)->TimeLeft(), before);
    EXPECT_EQ(Text(planks, "Main/Time"), TimeLeft(2));
}

TEST_F(ResearchWindow, TheProductNotOpenWindowLeadsToTheResearchWindowOrOnceBoughtToTheFactory) {
    Currency().Gold().SetValue(1e6);
    Region(1).Product().Open();
    // An open region whose product is still closed is the state this window is made for.
    Region(2).Open();
    Engine::GameObject* panel = PanelOf(notOpen);

    notOpen->Open(Region(2));
    Settle();
    EXPECT_EQ(Text(panel, "Title"), "Not open yet");
    EXPECT_EQ(Text(panel, "Product/Name"), "Planks");
    EXPECT_TRUE(Shown(panel, "Product/NotResearched"));
    EXPECT_FALSE(Pressable(panel, "Product/Buy"));
    PressUnder(panel, "Product/Select");
    Settle();
    EXPECT_EQ(notOpen->State(), State::Close);
    EXPECT_EQ(research->State(), State::Open);
    // Leaves both windows closed, so the second half starts from the same point as the first.
    research->Close();
    Settle();

    // Completing the research does not open the product; it makes it possible to buy. The window
    // therefore still has something to show for region 2.
    ResearchOf(2).ResearchProcess().Complete();
    notOpen->Open(Region(2));
    Settle();
    EXPECT_TRUE(Shown(panel, "Product/Researched"));
    // Opened again for the product it shows, the window keeps its row as it is.
    notOpen->Open(Region(2));
    Settle();
    EXPECT_EQ(notOpen->State(), State::Open);
    EXPECT_EQ(Text(panel, "Product/Name"), "Planks");
    // The purchase and the checks after it mean nothing unless the button can be pressed, so the
    // test ends here otherwise.
    ASSERT_TRUE(Pressable(panel, "Product/Buy"));
    const double gold = Currency().Gold().Value();
    PressUnder(panel, "Product/Buy");
    Settle();
    EXPECT_TRUE(Region(2).Product().IsOpen());
    EXPECT_DOUBLE_EQ(Currency().Gold().Value(), gold - Region(2).Product().Config().UpgradePrice);
    EXPECT_EQ(notOpen->State(), State::Close);
    // The factory window pointer comes from the base fixture. Comparing the factory by address
    // shows that it opened for the region just bought, not merely that it opened.
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_EQ(window->CurrentFactory(), &Region(2).Factory());
}

}  // namespace

namespace {

TEST_F(ResearchWindow, WithNothingLeftToResearchTheProgressGoesIdleAndNoRowIsMarked) {
    OpenResearch();
    EXPECT_NE(page->Current(), nullptr);
    EXPECT_TRUE(Shown(PanelOf(research), "Pages/ResearchPage/Current/Active"));
    // Opened in the model while the window is on screen, so the page has to notice the emptied
    // queue by itself, without being opened again.
    for (Game::ResearchProduct& product : Research()) product.Product().Open();
    Frames(3);
    EXPECT_EQ(Research().ResearchQueue().Target(), nullptr);
    EXPECT_EQ(page->Current(), nullptr);
    EXPECT_FALSE(Shown(PanelOf(research), "Pages/ResearchPage/Current/Active"));
    EXPECT_TRUE(Shown(PanelOf(research), "Pages/ResearchPage/Current/Idle"));
    // The rows were made at the scene's start, when these products were closed, so RowOf finds
    // them even now; they are hidden, not removed.
    for (Game::ResearchProduct& product : Research())
        EXPECT_FALSE(RowOf(product.Product().Config().Id)->activeSelf()) << product.Product().Config().Id;
}

}  // namespace

namespace {

TEST_F(ResearchWindow, ATapOnTheMapsFactoryOfAClosedProductOpensTheProductNotOpenWindow) {
    auto* regions = Engine::FindObjectOfType<Game::IslandRegionSelector>();
    ASSERT_NE(regions, nullptr);
    // The two conditions that send the tap to this window: the region itself is open, its product
    // is not.
    ASSERT_TRUE(Region(1).IsOpen());
    ASSERT_FALSE(Region(1).Product().IsOpen());
    Engine::GameObject* factory = nullptr;
    // Looks through the direct children of the region for the one named Factory; the assertion
    // below catches a renamed or moved object before the tap.
    for (Engine::Transform* child : regions->GetIslandRegionById(1)->transform()->children())
        if (child->gameObject()->name() == "Factory") factory = child->gameObject();
    ASSERT_NE(factory, nullptr);
    IsleTest::TapOnMap(factory);
    Settle();
    EXPECT_EQ(notOpen->State(), State::Open);
    EXPECT_EQ(notOpen->Region(), &Region(1));
    EXPECT_EQ(Text(PanelOf(notOpen), "Product/Name"), "Logs");

    // Bought once researched: the factory window takes over.
    Currency().Gold().SetValue(1e6);
    ResearchOf(1).ResearchProcess().Complete();
    // The window stayed open while the research was completed, so its buy button has to become
    // usable without the window being opened again.
    PressUnder(PanelOf(notOpen), "Product/Buy");
    Settle();
    EXPECT_EQ(notOpen->State(), State::Close);
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_EQ(window->CurrentFactory(), &Region(1).Factory());
}

}  // namespace
