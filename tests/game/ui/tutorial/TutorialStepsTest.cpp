// The tutorial's step machine on a new game of the shipped data: sequences and their skipped runs,
// the skip test and the top-ups of each kind, the counting steps, the root's start and end, and the
// steps whose row or arrow is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/init/Initializer.h"
#include "framework/time/TimerTicker.h"
#include "framework/ui/windows/IWindowAnimation.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/tutorial/parts/Groups.h"
#include "game/ui/tutorial/parts/Steps.h"
#include "game/ui/tutorial/parts/TutorialBeginner.h"

namespace IsleTest {
namespace {

using namespace Game::Tutorial::Parts;
using Pelm::UI::Windows::Window;

// A step the test finishes by hand; it counts its calls.
class HandStep : public PartTutorial {
public:
    // What IsCompleted answers. It is independent of FinishTutorial: set before the sequence
    // arrives, it makes the step a skipped one, while a started step still ends only through
    // FinishTutorial.
    bool done = false;
    int inits = 0, starts = 0;
    // Borrowed from the test and shared by several steps, so the order of calls across steps can
    // be read from one list. It stays null where the counts are enough.
    std::vector<std::string>* log = nullptr;
    void Init(Game::GameInfo*) override {
        ++inits;
        if (log) log->push_back(gameObject()->name() + " init");
    }
    bool IsCompleted() override { return done; }
    void StartTutorial() override {
        ++starts;
        if (log) log->push_back(gameObject()->name() + " start");
    }
};

// A window animation that ends only when the test says so.
class HeldAnimation : public Engine::Behaviour, public Pelm::UI::Windows::IWindowAnimation {
public:
    // The callbacks are stored, not run, so a window stays in its opening or closing state until
    // the test calls them. A test can also clear one to see whether the window asks for the same
    // animation again.
    Callback opened, closed;
    void Open(Callback callback) override { opened = std::move(callback); }
    void Close(Callback callback) override { closed = std::move(callback); }
};

// Starts a real game for each test and offers short ways to its parts. Steps are built bare, each
// on its own object, and get only the references the test hands them, so whatever a test does not
// set counts as missing.
class TutorialStepsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The countdowns of what opens need their tick source.
        Engine::GameObject::Create("Ticker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
        boot = StartBoot();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with info
        // still null.
        ASSERT_LT(FramesUntilLoaded(*boot.gameInfo), 20);
        info = boot.gameInfo;
    }

    Game::Island& Island() const { return *info->Island(); }
    // The id selects a region, so ProductOf and FactoryOf with the same id give the product and
    // the factory of one region.
    Game::Product& ProductOf(int id) const { return Island().Regions().GetItem(id)->Product(); }
    Game::Factory& FactoryOf(int id) const { return Island().Regions().GetItem(id)->Factory(); }
    double Gold() const { return info->Currency()->Gold().Value(); }
    void SetGold(double value) const { info->Currency()->Gold().Set(value); }
    // Looked up at every call, because a test may move the island on to another expedition; a
    // reference kept from before the move would belong to the old one.
    Game::Expedition& Expedition() const { return Island().Expeditions().Current(); }

    // The name matters in the tests that read it back: the log entries and the problems found by
    // Check identify a step by it.
    template <class T>
    T* Make(const std::string& name = "Step") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    // Reaches the step as its sequence does: Init, then the skip test.
    static bool Reached(PartTutorial* step, Game::GameInfo* gameInfo) {
        // Init also runs when the same step is tested a second time, so calling this twice on one
        // step asks it to look at the game state afresh.
        step->Init(gameInfo);
        return step->IsCompleted();
    }
    // Counts the step's Completed.
    static std::function<int()> Counter(PartTutorial* step) {
        // The count is shared because the subscription and the returned function both need it, and
        // copies of a std::function must go on reading the same number.
        auto count = std::make_shared<int>(0);
        // Held through a shared pointer so that the lambda capturing it stays copyable, as
        // std::function requires.
        auto connection = std::make_shared<Pelm::ScopedConnection>(
            step->Completed().Subscribe([count](PartTutorial&) { ++*count; }));
        // The connection is captured only to keep it alive: the subscription lasts as long as the
        // returned function, so the caller has to store the result before starting the step.
        return [count, connection] { return *count; };
    }
    Window* MakeWindow(HeldAnimation** animation) {
        // The animation goes onto the object before the window does, so it is already there when
        // the Window component is added.
        Engine::GameObject* object = Engine::GameObject::Create("Window", true);
        *animation = object->AddComponent<HeldAnimation>();
        return object->AddComponent<Window>();
    }

    Boot boot;
    // Taken from boot for short access; null until SetUp has seen the game loaded.
    Game::GameInfo* info = nullptr;
};

// ---- sequences ---------------------------------------------------------------------

TEST_F(TutorialStepsTest, ASequencePassesARunOfSkippedPartsWithinOneCallAndEndsOnce) {
    std::vector<std::string> log;
    auto* sequence = Make<SequenceTutorial>("Sequence");
    std::vector<HandStep*> steps;
    for (const char* name : {"A", "B", "C", "D"}) {
        steps.push_back(Make<HandStep>(name));
        steps.back()->log = &log;
    }
    // A and B already meet their goal when the sequence gets to them, so starting it has to run
    // through both and stop at C, the first part that is not done.
    steps[0]->done = steps[1]->done = true;
    sequence->SetParts({steps[0], steps[1], steps[2], steps[3]});
    const auto completed = Counter(sequence);
    sequence->Init(info);
    sequence->StartTutorial();
    // D is absent although the whole sequence was initialized: a part gets its Init only when the
    // sequence reaches it, so its skip test sees the game as it is at that moment.
    EXPECT_EQ(log, (std::vector<std::string>{"A init", "B init", "C init", "C start"}));
    EXPECT_EQ(steps[0]->starts, 0) << "a skipped part is not started";

    // A step that finishes at once chains on in the same call.
    steps[3]->done = true;
    steps[2]->FinishTutorial();
    // The last entry being the Init shows that D was passed without a start. With no part left
    // after it, the sequence completes inside the same FinishTutorial call.
    EXPECT_EQ(log.back(), "D init");
    EXPECT_EQ(completed(), 1);
    // Finishing C again must not move the sequence or raise its Completed a second time.
    steps[2]->FinishTutorial();
    EXPECT_EQ(completed(), 1) << "a finished part is no longer heard";
}

TEST_F(TutorialStepsTest, SequencesNestAndAnEmptyOneIsReportedByTheCheck) {
    auto* outer = Make<SequenceTutorial>("Outer");
    auto* inner = Make<SequenceTutorial>("Inner");
    auto* step = Make<HandStep>("Step");
    auto* last = Make<HandStep>("Last");
    inner->SetParts({step});
    outer->SetParts({inner, last});
    outer->Init(info);
    outer->StartTutorial();
    EXPECT_EQ(step->starts, 1);
    // Ends the inner sequence, whose only part this is; the inner one's completion is what moves
    // the outer one on to its last part.
    step->FinishTutorial();
    EXPECT_EQ(last->starts, 1);

    auto* empty = Make<SequenceTutorial>("Empty");
    auto* holder = Make<SequenceTutorial>("Holder");
    holder->SetParts({empty});
    std::vector<std::string> problems;
    // The check goes down into the parts. The holder has a part and so adds no problem of its own,
    // which leaves exactly one, naming the empty sequence.
    holder->Check(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Empty"), std::string::npos) << problems[0];
}

TEST_F(TutorialStepsTest, TheCheckNamesEveryStepWhoseWindowSwitchContainerOrArrowIsMissing) {
    struct Case {
        const char* name;
        // Takes the name so that the loop can give a step the very name it then looks for in the
        // problem text.
        std::function<PartTutorial*(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"NoDialog", [&](const std::string& n) { return Make<BigDialogDisplay>(n); }},
        {"NoBanner", [&](const std::string& n) { return Make<SmallDialogDisplay>(n); }},
        {"NoWindowToOpen", [&](const std::string& n) { return Make<WindowOpening>(n); }},
        {"NoWindowToClose", [&](const std::string& n) { return Make<WindowClose>(n); }},
        {"NoWindowToLock", [&](const std::string& n) { return Make<LockWindow>(n); }},
        {"NoSwitch", [&](const std::string& n) { return Make<SwitchActivityChange>(n); }},
        {"NoSubstitution", [&](const std::string& n) { return Make<SwitchChange>(n); }},
        {"NoArrow", [&](const std::string& n) { return Make<UIArrow>(n); }},
        {"NoMapObject", [&](const std::string& n) { return Make<RegionArrowShowing>(n); }},
        {"NoTapRouter", [&](const std::string& n) { return Make<RegionSelecting>(n); }},
        {"NoRows", [&](const std::string& n) { return Make<ExpeditionInvestment>(n); }},
        {"NoResearchRows", [&](const std::string& n) { return Make<SecondProductOpen>(n); }},
        {"NoFactoryWindow", [&](const std::string& n) {
             auto* group = Make<FirstFactoryOpening>(n);
             // The group gets a part because an empty sequence is a problem too. That message
             // would also carry the group's name, and the test could not tell it from the one
             // about the window.
             group->SetParts({Make<HandStep>()});
             return group;
         }},
        {"NoStepSelector", [&](const std::string& n) {
             auto* group = Make<ExpeditionSend>(n);
             group->SetParts({Make<HandStep>()});
             return group;
         }},
        {"NoStartSwitch", [&](const std::string& n) {
             auto* root = Make<TutorialBeginner>(n);
             root->SetParts({Make<HandStep>()});
             // One entry that names no switch, which is different from an empty list: there is
             // something to set at the start, but nothing to set it on.
             root->SetStartingSwitches({SwitchArrayData{}});
             return root;
         }},
    };
    for (const Case& c : cases) {
        // A new list for each case, so the first problem found belongs to the step just made.
        std::vector<std::string> problems;
        c.make(c.name)->Check(problems);
        // Has to be fatal, since the next line reads the first element.
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_NE(problems[0].find(c.name), std::string::npos) << problems[0];
    }
}

// ---- skip tests --------------------------------------------------------------------

TEST_F(TutorialStepsTest, EachGroupIsSkippedOnceTheGameStateMeetsItsGoal) {
    using Kind = std::function<PartTutorial*()>;
    // The cases run in order on one game and their effects add up, so a case must not meet the
    // goal of a later one. Moving an entry can break the check that its steps are not yet skipped.
    struct Case {
        const char* what;
        std::vector<Kind> kinds;  // the group and the step sharing its goal
        std::function<void()> meet;
    };
    HeldAnimation* animation = nullptr;
    // Shared by the last two cases. Open leaves the window opening, because the held animation has
    // not ended; that already satisfies FirstFactoryOpening but not WindowOpening, which is passed
    // only after the animation's callback has run.
    Window* window = MakeWindow(&animation);
    // Generic so that it returns the step under its own type and can wrap a Make call directly.
    auto onWindow = [&](auto* step) {
        step->SetWindow(window);
        return step;
    };
    const std::vector<Case> cases = {
        {"product 1 open", {[&] { return Make<FirstProductOpening>(); }, [&] {
             auto* step = Make<ProductOpening>();
             step->SetProductId(1);
             return step;
         }},
         [&] { ProductOf(1).Open(); }},
        {"the first factory above level 2", {[&] { return Make<FirstFactoryUpgrading>(); }},
         [&] { FactoryOf(1).Production().Level().SetValue(3); }},
        {"product 2 open",
         {[&] { return Make<Game::Tutorial::ResearchUpgrade>(); }, [&] { return Make<SecondProductOpen>(); }},
         [&] { ProductOf(2).Open(); }},
        {"the expedition above id 2",
         {[&] { return Make<ExpeditionSend>(); }, [&] { return Make<ExpeditionClickSend>(); }},
         [&] { Island().Expeditions().SetExpedition(3); }},
        {"the investment full",
         {[&] { return Make<SequenceExpeditionInvestment>(); }, [&] { return Make<ExpeditionInvestment>(); }},
         [&] {
             // By now the case before has moved the island to expedition 3, so these are that
             // expedition's requirements. Every one is filled to its target, as the goal is the
             // whole investment and not a single product.
             for (auto& member : Expedition().InvestmentProducts()) member->Invest(member->TargetInvested().Value());
         }},
        {"the factory window opening", {[&] { return onWindow(Make<FirstFactoryOpening>()); }},
         [&] { window->Open(); }},
        {"the window open", {[&] { return onWindow(Make<WindowOpening>()); }}, [&] { animation->opened(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PartTutorial*> steps;
        for (const Kind& make : c.kinds) steps.push_back(make());
        // Checked first on the same steps, so that the later pass can only come from what the case
        // changed.
        for (PartTutorial* step : steps) EXPECT_FALSE(Reached(step, info));
        c.meet();
        for (PartTutorial* step : steps) EXPECT_TRUE(Reached(step, info));
    }
}

TEST_F(TutorialStepsTest, TheFirstFactoryLevelStepIsPassedAtItsTargetAndCountsLevelsUpToIt) {
    // Opened first so that the count has a known start, which the next line pins to level 1.
    ProductOf(1).Open();
    ASSERT_EQ(FactoryOf(1).Production().Level().Value(), 1);
    auto* step = Make<FirstFactoryLevelUpgrade>();
    step->SetTargetLevel(3);
    EXPECT_FALSE(Reached(step, info));
    const auto completed = Counter(step);
    step->StartTutorial();
    // Level 1 becomes 2, still short of the target of 3; the second upgrade reaches 3 and
    // completes the step.
    FactoryOf(1).Production().Upgrade(1);
    EXPECT_EQ(completed(), 0);
    FactoryOf(1).Production().Upgrade(1);
    EXPECT_EQ(completed(), 1);
    // A sequence that reaches the step at level 3 passes over it, so being at the target is enough
    // and no level above it is needed.
    EXPECT_TRUE(Reached(step, info));
}

// ---- top-ups -----------------------------------------------------------------------

TEST_F(TutorialStepsTest, GoldIsToppedUpToFourTimesTheFirstPriceAtOrBelowItAndOneAndAHalfTheSecondBelowIt) {
    // The prices come from the shipped configuration, so the limits below follow a change of the
    // data without an edit here.
    const double first = ProductOf(1).Config().UpgradePrice;
    const double second = ProductOf(2).Config().UpgradePrice;
    struct Case {
        const char* what;
        // Gold set before the step is reached and expected after it. With a first price of 100,
        // 399 becomes 400 while 400 and 401 stay; with a second price of 200, 299 becomes 300. The
        // top-up raises the balance to the limit and does not add a fixed sum.
        double before, after;
        std::function<void()> reach;
    };
    const std::vector<Case> cases = {
        {"first, below", 4 * first - 1, 4 * first, [&] { Make<FirstProductOpening>()->Init(info); }},
        {"first, exactly", 4 * first, 4 * first, [&] { Make<FirstProductOpening>()->Init(info); }},
        {"first, above", 4 * first + 1, 4 * first + 1, [&] { Make<FirstProductOpening>()->Init(info); }},
        {"research, below", 1.5 * second - 1, 1.5 * second,
         [&] {
             auto* group = Make<Game::Tutorial::ResearchUpgrade>();
             // An unfinished part holds the group at its first step, so the gold is read while the
             // group is still running.
             group->SetParts({Make<HandStep>()});
             group->Init(info);
             group->StartTutorial();
         }},
        {"research, exactly", 1.5 * second, 1.5 * second,
         [&] {
             auto* group = Make<Game::Tutorial::ResearchUpgrade>();
             group->SetParts({Make<HandStep>()});
             group->Init(info);
             group->StartTutorial();
         }},
        {"second product, below", 1.5 * second - 1, 1.5 * second,
         [&] {
             auto* step = Make<SecondProductOpen>();
             step->Init(info);
             step->StartTutorial();
         }},
        {"second product, exactly", 1.5 * second, 1.5 * second,
         [&] {
             auto* step = Make<SecondProductOpen>();
             step->Init(info);
             step->StartTutorial();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance carries over from the case before, so each one sets its own.
        SetGold(c.before);
        Engine::LogCapture quiet;  // the second product's step finds no row here
        c.reach();
        EXPECT_EQ(Gold(), c.after);
    }
    // Nothing is given once the first product is open.
    ProductOf(1).Open();
    // Low enough to call for a top-up, so an unchanged balance shows that the open product is what
    // prevents it.
    SetGold(1);
    Make<FirstProductOpening>()->Init(info);
    EXPECT_EQ(Gold(), 1);
}

TEST_F(TutorialStepsTest, TheInvestmentGroupGivesTheFirstRequirementWhatItsStockLacks) {
    Game::Investable::InvestmentProduct& first = Expedition().InvestmentProducts()[0];
    Game::WarehouseProduct& stock = first.WarehouseProduct();
    const std::int64_t target = first.TargetInvested().Value();
    // The test means something only if the stock starts short; changed data that filled it would
    // stop the test here.
    ASSERT_LT(stock.InStock().Value(), target);
    auto* group = Make<SequenceExpeditionInvestment>();
    // Left unfinished, so the group is still at this part when it is started a second time below.
    group->SetParts({Make<HandStep>()});
    group->Init(info);
    group->StartTutorial();
    EXPECT_EQ(stock.InStock().Value(), target);
    // Puts the stock above the requirement. With a target of 10 the first start fills it to 10,
    // this makes 15, and the second start must leave 15: only a shortage is made up, and no
    // surplus is taken away.
    stock.Add(5);
    group->StartTutorial();
    EXPECT_EQ(stock.InStock().Value(), target + 5) << "more than enough stays";
}

// ---- windows -----------------------------------------------------------------------

TEST_F(TutorialStepsTest, WindowCloseClosesUnlessClosingWaitsForClosedAndIsSkippedOnAClosedWindow) {
    HeldAnimation* animation = nullptr;
    Window* window = MakeWindow(&animation);
    auto* step = Make<WindowClose>();
    step->SetWindow(window);
    EXPECT_TRUE(Reached(step, info)) << "closed to begin with";

    window->Open();
    animation->opened();
    // The held animation keeps the window in Closing, between open and closed, which is the state
    // the first half of the test is about.
    window->Close();
    ASSERT_EQ(window->State(), Window::StateWindow::Closing);
    // Cleared so that a second request to close would show up as a callback stored again.
    animation->closed = nullptr;
    const auto completed = Counter(step);
    // Closing does not count as closed yet, so the step is not skipped.
    EXPECT_FALSE(Reached(step, info));
    step->StartTutorial();
    EXPECT_FALSE(animation->closed) << "no second close";
    // Called directly because the callback that would normally report the end was cleared above.
    window->OnClosed();
    EXPECT_EQ(completed(), 1);

    // Open and locked: the close is refused and the step waits for the player's close.
    window->Open();
    animation->opened();
    auto* locker = Make<LockWindow>();
    locker->SetWindow(window);
    // With true the step locks the window when it starts; the window then refuses the step's close
    // below.
    locker->SetIsLocked(true);
    locker->StartTutorial();
    // A new step with its own counter, since the first one has already completed.
    auto* second = Make<WindowClose>();
    second->SetWindow(window);
    const auto secondDone = Counter(second);
    second->StartTutorial();
    EXPECT_EQ(window->State(), Window::StateWindow::Open);
    // Must come before the close. A window still locked would refuse it, and the animation's
    // closed callback, empty since it was cleared, would have nothing to run.
    window->SetLock(false);
    window->Close();
    animation->closed();
    EXPECT_EQ(secondDone(), 1);
}

// ---- counting steps ----------------------------------------------------------------

TEST_F(TutorialStepsTest, ProductionStartsFromAnEmptiedStockAndSellingCountsWhatLeaves) {
    Game::WarehouseProduct& stock = FactoryOf(1).WarehouseProduct();
    // More than the target of 5, so units left in stock would complete the step at once if they
    // were counted.
    stock.Add(7);
    auto* production = Make<FirstProductProdiction>();
    production->SetTargetProduction(5);
    const auto produced = Counter(production);
    production->Init(info);
    production->StartTutorial();
    EXPECT_EQ(stock.InStock().Value(), 0) << "the count starts at 0 even with units in stock";
    // 4 of 5 is not enough; the next single unit reaches the target.
    stock.Add(4);
    EXPECT_EQ(produced(), 0);
    stock.Add(1);
    EXPECT_EQ(produced(), 1);

    auto* selling = Make<FirstProductSelling>();
    // The 5 units just produced are the stock sold from here. Spending 3 stays below 4; spending
    // the other 2 makes 5, which passes the target without ever being equal to it and still
    // completes the step, once.
    selling->SetTargetSpend(4);
    const auto sold = Counter(selling);
    selling->Init(info);
    selling->StartTutorial();
    ASSERT_TRUE(stock.TrySpend(3));
    EXPECT_EQ(sold(), 0);
    ASSERT_TRUE(stock.TrySpend(2));
    EXPECT_EQ(sold(), 1);
}

// ---- arrows whose row or arrow is gone ----------------------------------------------

TEST_F(TutorialStepsTest, AnArrowStepWithoutItsRowOrArrowWarnsAndGoesOn) {
    Engine::GameObject* layer = Engine::GameObject::Create("Layer", true);
    Engine::GameObject* arrowObject = Engine::GameObject::Create("Arrow", layer->transform(), true);
    // Switched off first, so that finding it still off later proves the step did not show it.
    arrowObject->SetActive(false);
    auto* arrow = arrowObject->AddComponent<Game::Tutorial::Arrow>();
    arrow->SetHomeParent(layer->transform());
    Engine::GameObject* rows = Engine::GameObject::Create("Rows", true);  // no row in it

    {
        SCOPED_TRACE("the investment finds no row");
        auto* step = Make<ExpeditionInvestment>();
        step->SetParentItems(rows);
        step->SetArrow(arrow);
        const auto completed = Counter(step);
        // Opened before the step is reached, so the single warning expected is the total for Init
        // and start together. It ends with the block, and the next block counts from zero.
        Engine::LogCapture log;
        ASSERT_FALSE(Reached(step, info));
        step->StartTutorial();
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        EXPECT_FALSE(arrowObject->activeSelf());
        // Filling every requirement completes the step in the usual way: a missing row costs the
        // player the arrow, not the progress.
        for (auto& member : Expedition().InvestmentProducts()) member->Invest(member->TargetInvested().Value());
        EXPECT_EQ(completed(), 1) << "the step went on";
    }
    // Steps given the arrow while it is there; the second product's step destroys it.
    Game::Tutorial::ArrowData onRows;
    onRows.Parent = rows->transform();
    // This step and the map step below get the arrow while it exists and are started only after it
    // is destroyed, so they are left holding a reference to an object that has gone.
    auto* show = Make<UIArrow>();
    show->SetArrow(arrow);
    show->SetArrowData(onRows);
    auto* overMap = Make<RegionArrowShowing>();
    overMap->SetRegion(rows);
    overMap->SetArrow(arrow);
    {
        SCOPED_TRACE("the second product finds no row");
        // Twice the price is above the 1.5 times at which the step tops up, so gold plays no part
        // in this case.
        SetGold(ProductOf(2).Config().UpgradePrice * 2);
        auto* step = Make<SecondProductOpen>();
        step->SetParentItems(rows);
        step->SetArrow(arrow);
        const auto completed = Counter(step);
        Engine::LogCapture log;
        ASSERT_FALSE(Reached(step, info));
        step->StartTutorial();
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        ProductOf(2).Open();
        EXPECT_EQ(completed(), 1);
        EXPECT_TRUE(arrowObject->IsDestroyPending()) << "the arrow goes with the step";
    }
    // So far the destruction is only pending; a frame has to pass before the arrow is really gone.
    Frames(1);
    {
        SCOPED_TRACE("the arrow is gone");
        const auto completed = Counter(show);
        Engine::LogCapture log;
        show->StartTutorial();
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        // With nothing to point at, the step completes within its own start, so a sequence is not
        // held up by it.
        EXPECT_EQ(completed(), 1);
        const auto overMapDone = Counter(overMap);
        overMap->Init(info);
        overMap->StartTutorial();
        // The capture covers both steps, so this is the first step's warning plus one for the map
        // step.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
        EXPECT_EQ(overMapDone(), 1);
    }
}

// ---- the root ----------------------------------------------------------------------

class TutorialRootTest : public TutorialStepsTest {
protected:
    // A root over one hand step, with a switch for its start and one for its end.
    TutorialBeginner* MakeRoot(bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create("Tutorial");
        object->SetActive(active);
        root = object->AddComponent<TutorialBeginner>();
        step = Engine::GameObject::Create("Step", object->transform())->AddComponent<HandStep>();
        atStart = Make<Pelm::Switches::Common::Switch>("AtStart");
        atEnd = Make<Pelm::Switches::Common::Switch>("AtEnd");
        // Set to the opposite of what the end asks for, so that the change can be seen. The
        // start's switch is expected on to begin with and is turned off by the start.
        atEnd->SetState(false);
        root->SetParts({step});
        root->SetStartingSwitches({{atStart, false}});
        root->SetSwitches({{atEnd, true}});
        // Subscribed here, so a completion flagged before MakeRoot is not counted, while whatever
        // the root raises later is.
        completions = info->StateTutorial()->Completed().Subscribe([this] { ++completedCount; });
        return root;
    }

    TutorialBeginner* root = nullptr;
    HandStep* step = nullptr;
    Pelm::Switches::Common::Switch* atStart = nullptr;
    Pelm::Switches::Common::Switch* atEnd = nullptr;
    int completedCount = 0;
    // Declared after the counter its handler writes to, so it is destroyed first and no late event
    // can reach a counter that is gone.
    Pelm::ScopedConnection completions;
};

TEST_F(TutorialRootTest, ANewGameStartsOnTheSceneStartAndEndsWithItsSwitchesAndTheFlag) {
    MakeRoot();
    root->Init();
    EXPECT_EQ(step->starts, 0) << "waits for the scene start";
    EXPECT_TRUE(atStart->IsOn());
    // Stands in for the scene start the root waits for; the frames after it give the start time to
    // reach the root.
    Make<Pelm::Initialization::Initializer>("Initializer")->Init();
    Frames(3);
    EXPECT_EQ(step->starts, 1);
    EXPECT_FALSE(atStart->IsOn()) << "the start's switches first";
    EXPECT_FALSE(atEnd->IsOn());
    EXPECT_FALSE(info->StateTutorial()->IsTutorialCompleted());

    // The only part, so finishing it ends the root: the end's switches, the flag, one Completed
    // and the removal all follow within this call.
    step->FinishTutorial();
    EXPECT_TRUE(atEnd->IsOn());
    EXPECT_TRUE(info->StateTutorial()->IsTutorialCompleted());
    EXPECT_EQ(completedCount, 1);
    EXPECT_TRUE(root->gameObject()->IsDestroyPending()) << "no dialog on screen: it goes at once";
}

// Done at start: the end's switches, the flag (Completed only when it was not set) and away, no step run.
class TutorialRootDoneTest : public TutorialRootTest {
protected:
    // The argument is the number of Completed events expected: 0 when the flag was set beforehand,
    // 1 when the root sets it itself. No Initializer and no frame is involved, so everything has
    // to happen inside Init.
    void ExpectDoneAtOnce(int completedRaised) {
        root->Init();
        EXPECT_EQ(step->starts, 0);
        EXPECT_TRUE(atEnd->IsOn()) << "the end's switches";
        EXPECT_TRUE(atStart->IsOn()) << "not the start's";
        EXPECT_TRUE(info->StateTutorial()->IsTutorialCompleted());
        EXPECT_EQ(completedCount, completedRaised);
        EXPECT_TRUE(root->gameObject()->IsDestroyPending());
    }
};

TEST_F(TutorialRootDoneTest, WhenFlaggedBefore) {
    // Has to come before MakeRoot subscribes; otherwise this call's own event would be counted and
    // the expected 0 would not hold.
    info->StateTutorial()->SetComplete();
    MakeRoot();
    ExpectDoneAtOnce(0);
}

TEST_F(TutorialRootDoneTest, PastTheFirstPrestige) {
    // Level 2 is the lowest level past the first, and it must be set before Init, where the root
    // decides whether to run.
    Island().Prestige().CurrentPrestige().Level().SetValue(2);
    MakeRoot();
    ExpectDoneAtOnce(1);
}

TEST_F(TutorialRootDoneTest, WhenItsObjectIsSwitchedOff) {
    // The flag is still unset here, so the root has to set it itself, and one Completed is
    // expected.
    MakeRoot(false);
    ExpectDoneAtOnce(1);
}

}  // namespace
}  // namespace IsleTest
