// The expedition window driven through presses: the rows fill from the warehouse and follow each
// new expedition, sending starts the run and always asks for a save, a run of no time completes at
// once, the gem and ad cuts shorten a run (and cannot be pressed while nothing runs), the last
// expedition leaves the window in its not-available state, and the chosen steps survive a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/ads/DisabledAds.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"
#include "game/scenes/ExpeditionWindowScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/expedition/ExpeditionManagerDisplays.h"
#include "support/Tap.h"

namespace {

// Plays the expedition and manager windows against a running game: a test starts the game, builds
// the windows on its canvas, presses buttons and compares the labels with the model and the last
// save. Start() has to come before Open() and the accessors, which reach through the window and
// the model it sets up. Controls and labels are found by their path in the scene, so a renamed
// object breaks the lookups here. After a press or a change made in the model, frames are run
// before the window is read. The last test needs no window and checks only how many rows a data
// set calls for.
std::string Duration(double seconds) {
    return Pelm::Time::TimeConvertor::ToString(seconds, Pelm::Time::TimeFormat::TwoValuesWithText);
}

// JSON text of an expedition that asks for product 1 alone, to be put in place of a shipped
// config. Expedition(2, 0, 30) is expedition 2 with a run of 0 seconds and 30 pieces to pack.
std::string Expedition(int id, int time, int count) {
    return R"({"ExpeditionId":)" + std::to_string(id) + R"(,"Time":)" + std::to_string(time) +
           R"(,"Products":[{"ProductId":1,"Count":)" + std::to_string(count) + "}]}";
}

class ExpeditionWindowTest : public IsleTest::WindowTest {
protected:
    // The order matters: the scene is built from the started game, and RunStart() follows once its
    // objects exist. Replaced assets must be in place before this call. With no record the game
    // starts as a new one.
    void Start(const std::optional<Game::Data::GameInfoStateData>& record = std::nullopt) {
        StartGame(record);
        windows = Game::Scenes::BuildExpeditionWindow(canvas, start);
        RunStart();
        window = windows.expedition;
    }
    void Open() {
        window->Open();
        Settle();
    }

    // Ask again after a run has ended instead of keeping the reference: the current expedition is
    // then the next one.
    Game::Expedition& Current() { return Model().Island()->Expeditions().Current(); }
    Game::WarehouseProduct& Stock(int product) { return *Model().Island()->Warehouse().GetItem(product); }
    Engine::GameObject* Page() { return Part(window->gameObject(), "Panel/ExpeditionPage"); }
    Engine::GameObject* Content(const std::string& path) { return Part(Page(), "Content/" + path); }
    Engine::UI::Button* Button(const std::string& path) { return ButtonOf(Page(), "Content/" + path); }
    // at() throws on an index past the built rows, so a wrong row count fails here and does not
    // read beyond the list.
    Engine::GameObject* Row(std::size_t i) { return window->Items().at(i)->gameObject(); }
    std::string RowText(std::size_t i, const std::string& name) {
        // A row mixes labels with a number format and plain translated ones. The formatted kind is
        // tried first, and a null result falls through to the plain kind.
        if (auto* label = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(Row(i), name))
            return TextOf(label);
        return TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(Row(i), name));
    }
    std::string TimeText() {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(Page(), "Content/Time"));
    }
    Pelm::Time::Timer::ReduceTimeButton* GemCut() {
        return PartOf<Pelm::Time::Timer::ReduceTimeButton>(Page(), "Content/GemCut");
    }
    // Fills every requirement from fresh stock by code, then presses send.
    void FillAndSend() {
        // Adds just what is missing and spends it again, so the stock ends as it was and the
        // requirement is full. With 30 asked for and 0 packed, 30 are added, spent and invested.
        for (auto& requirement : Current().InvestmentProducts()) {
            const std::int64_t missing =
                requirement->TargetInvested().Value() - requirement->Invested().Value();
            requirement->WarehouseProduct().Add(missing);
            // A failed assertion leaves only this helper; the test that called it runs on.
            ASSERT_TRUE(requirement->WarehouseProduct().TrySpend(missing));
            requirement->Invest(missing);
        }
        // The requirements were filled in the model and not through the rows, so the window gets a
        // frame to enable Send before it is pressed.
        Frames(1);
        Press(Button("Send"));
        Settle();
    }

    Game::Scenes::ExpeditionWindows windows;
    Game::UI::Windows::ExpeditionWindow* window = nullptr;
};

TEST_F(ExpeditionWindowTest, RowsFillFromTheWarehouseTheSendStartsTheRunAndTheNextExpeditionRebindsThem) {
    Start();
    Open();
    ASSERT_EQ(Current().Id(), 2);
    ASSERT_EQ(window->Items().size(), 2u);  // as many as the largest expedition asks for
    EXPECT_TRUE(Row(0)->activeSelf());
    EXPECT_FALSE(Row(1)->activeSelf());  // the first expedition asks for one product
    EXPECT_EQ(RowText(0, "Name"), "Logs");
    EXPECT_EQ(RowText(0, "Required"), "of 30");
    EXPECT_EQ(RowText(0, "Invested"), "Packed: 0");
    EXPECT_EQ(TimeText(), "Time: " + Duration(10));
    EXPECT_FALSE(Button("Send")->interactable());

    // The stock grows in the model; the frame after it lets the row's label follow.
    Stock(1).Add(100);
    Frames(1);
    EXPECT_EQ(RowText(0, "InStock"), "In stock: 100");
    for (int i = 0; i < 3; ++i) Press(Button("StepSelector"));  // 1 -> 5 -> 10 -> 25
    struct Step {
        std::string invested, stock;
        bool full;
    };
    // The second press takes only what is still missing.
    for (const Step& step :
         std::vector<Step>{{"Packed: 25", "In stock: 75", false}, {"Packed: 30", "In stock: 70", true}}) {
        // Of the 30 asked for, the first press packs 25 and takes the stock from 100 to 75. The
        // second is cut from 25 to the missing 5, which leaves 70, and only then does Send become
        // pressable.
        Press(ButtonOf(Row(0), "Invest"));
        EXPECT_EQ(RowText(0, "Invested"), step.invested);
        EXPECT_EQ(RowText(0, "InStock"), step.stock);
        EXPECT_EQ(Part(Row(0), "Filled")->activeSelf(), step.full);
        EXPECT_EQ(Button("Send")->interactable(), step.full);
    }

    // Read right before the press, so that saves caused by the earlier presses do not count.
    const int saves = Saves();
    Press(Button("Send"));
    Settle();
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(Current().ExecutionTimer().IsActive());
    EXPECT_FALSE(Content("Send")->activeSelf());
    EXPECT_TRUE(Content("GemCut")->activeSelf());
    EXPECT_TRUE(Content("AdCut")->activeSelf());
    PassTime(4);
    // The expected text is taken from the timer and not written as 6 s, because the frames run
    // since the send have used up time as well.
    EXPECT_EQ(TimeText(), "Time: " + Duration(Current().ExecutionTimer().LeftTime()));
    EXPECT_NE(TimeText(), "Time: " + Duration(10));

    // The run ends: region 2 opens, and the rows show the next expedition's two requirements.
    PassTime(7);
    // 4 s and 7 s make 11 s, which is past the 10 s of the run.
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_TRUE(Model().Island()->Regions().GetItem(2)->IsOpen());
    ASSERT_TRUE(Row(0)->activeSelf());
    ASSERT_TRUE(Row(1)->activeSelf());
    EXPECT_EQ(RowText(0, "Name"), "Logs");
    EXPECT_EQ(RowText(0, "Required"), "of 80");
    EXPECT_EQ(RowText(0, "Invested"), "Packed: 0");
    EXPECT_EQ(RowText(1, "Name"), "Planks");
    EXPECT_EQ(RowText(1, "Required"), "of 20");
    EXPECT_EQ(TimeText(), "Time: " + Duration(30));
    EXPECT_TRUE(Content("Send")->activeSelf());
    // The new requirements start empty, so Send is back on screen but cannot be pressed yet.
    EXPECT_FALSE(Button("Send")->interactable());
    EXPECT_FALSE(Content("GemCut")->activeSelf());
}

TEST_F(ExpeditionWindowTest, ASendThatCannotStartChangesNothingButIsSaved) {
    Start();
    Open();
    const int saves = Saves();
    // Called directly, because a press would not get through and the refusal inside Send() would
    // go untested.
    window->Send();  // a requirement is missing (the button itself cannot be pressed)
    Frames(1);
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    EXPECT_EQ(Current().Id(), 2);
    EXPECT_EQ(Saves(), saves + 1);
    FillAndSend();
    window->Send();  // already under way
    Frames(1);
    // One save for each send: the refused one, the one pressed by FillAndSend() and the one made
    // while the run is on. Filling the requirements in the model adds none.
    EXPECT_EQ(Saves(), saves + 3);
    EXPECT_EQ(Current().Id(), 2);
}

TEST_F(ExpeditionWindowTest, AnExpeditionOfNoTimeCompletesInTheSendAndTheWindowMovesOn) {
    // Replaced before Start(), so that the game is built from the changed expedition.
    ReplaceAsset("Data/Configs/Expeditions/Expedition02", Expedition(2, 0, 30));
    Start();
    Open();
    // A run of 0 seconds has its own label in place of the time.
    EXPECT_TRUE(Content("Instant")->activeSelf());
    EXPECT_FALSE(Content("Time")->activeSelf());
    FillAndSend();
    // No time is passed by hand here: the expedition has already moved from 2 to 3 once the send
    // has settled.
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_TRUE(Model().Island()->Regions().GetItem(2)->IsOpen());
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    // Expedition 3 takes 30 s, so the two labels must change places again when the window moves
    // on.
    EXPECT_FALSE(Content("Instant")->activeSelf());
    EXPECT_TRUE(Content("Time")->activeSelf());
    EXPECT_EQ(TimeText(), "Time: " + Duration(30));
    EXPECT_TRUE(Row(1)->activeSelf());
}

TEST_F(ExpeditionWindowTest, TheGemCutOffersItsMostThenTheTimeLeftForAGemPerSevenSeconds) {
    ReplaceAsset("Data/Configs/Expeditions/Expedition02", Expedition(2, 7200, 30));
    Start();
    // 1000 gems cover the whole table: the first cut leaves 500, the second offer is only read,
    // and the last costs 1 and leaves 499.
    Model().Currency()->Gems().Set(1000);
    Open();
    FillAndSend();
    struct Offer {
        double left;     // seconds left when the offer is read
        double seconds;  // what a press removes
        int price;
        bool press;
        int gemsAfter;
    };
    // The most that one press can remove, at the price of 500 gems. It is worked out from the
    // button's own rate, so the expected cut follows when that rate changes.
    const double most =
        Pelm::Time::Timer::ReduceTimeButton::DefaultReducePerOneCurrency * 500;  // just under an hour
    // 500 gems buy just under an hour, so one gem is worth a little less than 7.2 s. 100 s then
    // come to almost 14 gems and cost 13, as the price is rounded down; 5 s are less than one
    // gem's worth and still cost 1.
    const std::vector<Offer> offers = {
        {7200, most, 500, true, 500},
        {100, 100, 13, false, 500},
        {5, 5, 1, true, 499},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(testing::Message() << offer.left << " s left");
        // Moves the clock until the run has about offer.left seconds to go. The first cut leaves
        // over an hour, and the second row runs that down to 100 s.
        PassTime(Current().ExecutionTimer().LeftTime() - offer.left);
        ASSERT_TRUE(Current().ExecutionTimer().IsActive());
        EXPECT_NEAR(GemCut()->Reduce(), offer.seconds, 1e-6);
        EXPECT_EQ(GemCut()->Price(), offer.price);
        EXPECT_EQ(PartOf<Engine::UI::Text>(Page(), "Content/GemCut/Price")->text(),
                  std::to_string(offer.price));
        EXPECT_EQ(PartOf<Engine::UI::Text>(Page(), "Content/GemCut/Time")->text(),
                  "-" + Duration(offer.seconds));
        if (offer.press) {
            // Read again right before the press, since the frames run after PassTime() also count
            // against the timer.
            const double before = Current().ExecutionTimer().LeftTime();
            Press(ButtonOf(Page(), "Content/GemCut"));
            Frames(6);
            EXPECT_EQ(Model().Currency()->Gems().Value(), offer.gemsAfter);
            // Holds only for a cut that leaves time over. When the cut takes all that is left, the
            // run ends and Current() is the next expedition, whose timer says nothing about this
            // one.
            if (offer.seconds < before) {
                EXPECT_NEAR(Current().ExecutionTimer().LeftTime(), before - offer.seconds, 0.1);
            }
            Settle();  // a new offer is held back for half a second after the cut
        }
    }
    // The last cut took all that was left: the expedition is done.
    EXPECT_EQ(Current().Id(), 3);
}

TEST_F(ExpeditionWindowTest, TheAdCutEndsTheRunAlsoWhenTheRewardCameWithoutAnAd) {
    Start();
    Pelm::Ads::Disabling::DisabledAds* ads = Pelm::Ads::Disabling::DisabledAds::Instance();
    ASSERT_NE(ads, nullptr);
    // Two coupons, so that one spent can be told from both spent: the count must go from 2 to 1.
    ads->AdsCoupons().Add(2);
    Model().Currency()->Gems().Set(1000);
    Open();

    // While the expedition fills, neither cut can be pressed, even when brought onto the screen.
    Content("GemCut")->SetActive(true);
    Content("AdCut")->SetActive(true);
    Frames(2);
    EXPECT_FALSE(Button("GemCut")->interactable());
    EXPECT_FALSE(Button("AdCut")->interactable());
    // Taps on both cuts back up the interactable checks: the 2 coupons and 1000 gems must still be
    // there afterwards.
    IsleTest::Tap(Content("AdCut"));
    IsleTest::Tap(Content("GemCut"));
    EXPECT_EQ(ads->AdsCoupons().Value(), 2);
    EXPECT_EQ(Model().Currency()->Gems().Value(), 1000);
    // Takes back the forced activation, so that what is seen after the send is the window's own
    // doing.
    Content("GemCut")->SetActive(false);
    Content("AdCut")->SetActive(false);

    FillAndSend();
    ASSERT_TRUE(Current().ExecutionTimer().IsActive());
    EXPECT_TRUE(Part(Page(), "Content/AdCut/Coupons")->activeSelf());  // a coupon stands in for the ad
    Press(Button("AdCut"));
    Frames(6);
    EXPECT_EQ(ads->AdsCoupons().Value(), 1);  // Watched(false): paid by the coupon, no ad shown
    // One cut is enough to end the 10 s run, and ending it this way opens the region just as
    // running out of time does.
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_TRUE(Model().Island()->Regions().GetItem(2)->IsOpen());
    EXPECT_TRUE(Content("Send")->activeSelf());
}

TEST_F(ExpeditionWindowTest, AfterTheLastExpeditionTheWindowShowsThatNoneIsLeft) {
    // The last expedition of the chain, small enough for the new game's warehouse.
    ReplaceAsset("Data/Configs/Expeditions/Expedition14", Expedition(14, 600, 30));
    Game::Data::GameInfoStateData record = Played("last", 1);
    // Puts the game straight at the end of the chain, without playing the expeditions before it.
    record.Island.Expeditions.Expedition.ExpeditionId = 14;
    Start(record);
    Open();
    ASSERT_EQ(Current().Id(), 14);
    FillAndSend();
    PassTime(Current().ExecutionTimer().LeftTime() + 1);
    // 15 is one past the last expedition. The model keeps that id and reports it as not available,
    // which is what the window goes by.
    EXPECT_EQ(Current().Id(), 15);
    EXPECT_FALSE(Current().IsAvailable());
    EXPECT_TRUE(Part(Page(), "NotAvailable")->activeSelf());
    EXPECT_FALSE(Part(Page(), "Content")->activeSelf());
    // activeSelf is each row's own flag, so this shows that the rows were switched off themselves
    // and are not merely hidden with the Content above them.
    for (std::size_t i = 0; i < window->Items().size(); ++i) EXPECT_FALSE(Row(i)->activeSelf()) << i;
    // Reopened later it still says so.
    Press(ButtonOf(window->gameObject(), "Panel/Close"));
    Settle();
    Open();
    EXPECT_TRUE(Part(Page(), "NotAvailable")->activeSelf());
    EXPECT_FALSE(Part(Page(), "Content")->activeSelf());
}

TEST_F(ExpeditionWindowTest, TheChosenStepsOfBothSelectorsComeBackAfterARestart) {
    Start();
    Open();
    for (int i = 0; i < 2; ++i) Press(Button("StepSelector"));  // 1 -> 5 -> 10
    // The save holds the index of the step and not its value: index 2 stands for 10.
    EXPECT_EQ(LastSaved().UISettings.Multipliers.Expeditions, 2);
    Press(ButtonOf(window->gameObject(), "Panel/Tabs/ManagerTab"));
    // The manager step selector lies in the chosen-manager part: shown once a manager is chosen.
    Game::ExpeditionManagerOffer& offer = *Model().Island()->Expeditions().Managers().GetItem(1);
    // Bought directly on the model, which leaves the price out of this test. The purchase has to
    // come first, as an offer not bought cannot be chosen.
    offer.Purchase();
    windows.managers->OnItemManagerSelected(offer);
    Frames(2);
    Engine::UI::Button* managerStep = ButtonOf(window->gameObject(), "Panel/ManagerPage/Chosen/StepSelector");
    // Four presses go 1, 5, 10, 25, 50 and end on index 4.
    for (int i = 0; i < 4; ++i) Press(managerStep);
    EXPECT_EQ(LastSaved().UISettings.Multipliers.ExpeditionManager, 4);

    Restart();
    // After a restart the window pointers still name the earlier scene, so the windows are built
    // again and both members set anew before anything is read.
    windows = Game::Scenes::BuildExpeditionWindow(canvas, start);
    RunStart();
    window = windows.expedition;
    Open();
    auto* step = PartOf<Pelm::UI::Multipliers::Multiplier>(Page(), "Content/StepSelector");
    EXPECT_EQ(step->Index(), 2);
    EXPECT_EQ(step->Value(), 10);
    // The manager tab is not opened for this, as each opening starts on the expedition page: the
    // step must be restored while its page is still hidden.
    auto* managerSelector = PartOf<Pelm::UI::Multipliers::Multiplier>(
        window->gameObject(), "Panel/ManagerPage/Chosen/StepSelector");
    EXPECT_EQ(managerSelector->Index(), 4);
    EXPECT_EQ(managerSelector->Value(), 50);
}

// The manager page and the managers window.
class ExpeditionManagersTest : public ExpeditionWindowTest {
protected:
    void OpenManagerPage() {
        Open();
        // Open() lands on the expedition page, so the tab has to be pressed each time.
        Press(ButtonOf(window->gameObject(), "Panel/Tabs/ManagerTab"));
        Settle();
    }
    Engine::GameObject* ManagerPage(const std::string& path) {
        // An empty path stands for the page itself; without the check the path would end in a
        // slash.
        return Part(window->gameObject(), "Panel/ManagerPage" + (path.empty() ? "" : "/" + path));
    }
    std::string ManagerText(const std::string& path) {
        if (auto* label = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(ManagerPage(""), path))
            return TextOf(label);
        return TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(ManagerPage(""), path));
    }
    Engine::UI::Button* ManagerButton(const std::string& path) { return ButtonOf(ManagerPage(""), path); }
    Engine::GameObject* OfferRow(std::size_t i) { return windows.managers->Items().at(i)->gameObject(); }
    std::string OfferText(std::size_t i, const std::string& name) {
        if (auto* label = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(OfferRow(i), name))
            return TextOf(label);
        return TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(OfferRow(i), name));
    }
    // What the row offers: its shown price button (or the not-available panel), or its select button's state.
    std::string OfferShown(std::size_t i) {
        Engine::GameObject* row = OfferRow(i);
        // A bought offer shows its select button, which settles the answer before the payment
        // buttons are looked at.
        if (Part(row, "Select")->activeSelf())
            return Part(row, "Select/ChosenLabel")->activeSelf() ? "chosen" : "choose";
        for (const char* kind : {"Gold", "Gems", "Masters", "Real", "NotAvailable"})
            if (Part(row, std::string("PaymentButtons/") + kind)->activeSelf()) return kind;
        // No expected value uses this word, so a row that offers nothing fails with a readable
        // message.
        return "nothing";
    }
    // The slot holds the manager at work; GetActiveManagerId() gives 0 while none is chosen.
    Game::ActiveExpeditionManager& Slot() {
        return Model().Island()->Expeditions().Managers().ActiveManager();
    }
    Game::ExpeditionManagerOffer& Offer(int id) {
        return *Model().Island()->Expeditions().Managers().GetItem(id);
    }
    // Presses the manager step selector until it stands on the step index.
    void ManagerStep(int index) {
        auto* selector = PartOf<Pelm::UI::Multipliers::Multiplier>(ManagerPage(""), "Chosen/StepSelector");
        // The selector goes round: from "max" (index 6) to index 1 takes two presses, by way of 0.
        // With seven steps, eight presses reach any of them, and the limit ends the loop if the
        // selector does not react.
        for (int i = 0; i < 8 && selector->Index() != index; ++i) Press(ManagerButton("Chosen/StepSelector"));
        ASSERT_EQ(selector->Index(), index);
    }
    static Game::Data::GameInfoStateData WithManager(int id, std::int64_t volume, bool working) {
        Game::Data::GameInfoStateData record = Played("manager", 1);
        auto& managers = record.Island.Expeditions.Managers;
        managers.ActiveManager = {id, working};
        // All three offers go into the record, but only the chosen one is bought and has a volume.
        // WithManager(2, 500, true) gives offer 2 a volume of 500, offers 1 and 3 a volume of 0,
        // and sets the slot to manager 2, working.
        for (int offer = 1; offer <= 3; ++offer)
            managers.ManagerOffers.push_back({offer, offer == id, {offer == id ? volume : 0, true}});
        return record;
    }
};

TEST_F(ExpeditionManagersTest, BuyingAManagerLeavesTheChoiceToItsSelectButton) {
    Start();
    // Enough of both currencies that no price stands in the way of the purchases below.
    Model().Currency()->Gold().SetValue(1e9);
    Model().Currency()->Gems().Set(1000);
    OpenManagerPage();
    EXPECT_TRUE(ManagerPage("None")->activeSelf());
    EXPECT_FALSE(ManagerPage("Chosen")->activeSelf());
    Press(ManagerButton("OpenManagers"));
    Settle();
    ASSERT_EQ(windows.managers->Items().size(), 3u);

    struct Row {
        std::string name, volume, time, shown;
        bool changeable;
    };
    const std::vector<Row> rows = {
        {"Rosa", "Packs up to 50", "Every 30 s", "Gold", false},
        {"Anton", "Packs up to 500", "Every 20 s", "Gems", true},
        {"Sofia", "Packs up to 5.00K", "Every 10 s", "NotAvailable", true},  // no store on this platform
    };
    // Rows are counted from 0 and offers from 1, so row 0 belongs to Offer(1).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(OfferText(i, "Name"), rows[i].name);
        EXPECT_EQ(OfferText(i, "InvestmentVolume"), rows[i].volume);
        EXPECT_EQ(OfferText(i, "ExecutionTime"), rows[i].time);
        EXPECT_EQ(OfferShown(i), rows[i].shown);
        EXPECT_EQ(Part(OfferRow(i), "PriorityChange")->activeSelf(), rows[i].changeable);
    }

    Press(ButtonOf(OfferRow(0), "PaymentButtons/Gold"));
    EXPECT_TRUE(Offer(1).IsPurchased());
    EXPECT_EQ(Slot().GetActiveManagerId(), 0);  // bought, not chosen
    EXPECT_EQ(OfferShown(0), "choose");
    // The purchase alone does not raise the count; the first save comes with the choice further
    // down.
    EXPECT_EQ(Saves(), 0);

    // An offer not bought is not chosen, even when asked for directly.
    EXPECT_FALSE(ButtonOf(OfferRow(1), "Select")->interactable());
    // Goes around the disabled select button, so the refusal has to come from the window's own
    // handling: the slot stays at 0, no offer is current and nothing is saved.
    windows.managers->OnItemManagerSelected(Offer(2));
    Frames(1);
    EXPECT_EQ(Slot().GetActiveManagerId(), 0);
    EXPECT_EQ(windows.managers->CurrentOffer(), nullptr);
    EXPECT_EQ(Saves(), 0);

    Press(ButtonOf(OfferRow(0), "Select"));
    EXPECT_EQ(Slot().GetActiveManagerId(), 1);
    EXPECT_EQ(OfferShown(0), "chosen");
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(LastSaved().Island.Expeditions.Managers.ActiveManager.Id, 1);

    Press(ButtonOf(OfferRow(1), "PaymentButtons/Gems"));
    // Anton costs 200 of the 1000 gems.
    EXPECT_EQ(Model().Currency()->Gems().Value(), 800);
    EXPECT_EQ(Slot().GetActiveManagerId(), 1);
    Press(ButtonOf(OfferRow(1), "Select"));
    EXPECT_EQ(Slot().GetActiveManagerId(), 2);
    // There is one slot, so choosing Anton frees Rosa, who stays bought and can be chosen again.
    EXPECT_EQ(OfferShown(0), "choose");
    EXPECT_EQ(OfferShown(1), "chosen");
    // Two choices, two saves: the purchase with gems in between added none.
    EXPECT_EQ(Saves(), 2);

    // Back on the page, the slot shows the chosen manager.
    Press(ButtonOf(windows.managers->gameObject(), "Panel/Close"));
    Settle();
    EXPECT_FALSE(ManagerPage("None")->activeSelf());
    EXPECT_TRUE(ManagerPage("Chosen")->activeSelf());
    EXPECT_EQ(ManagerText("Chosen/Name"), "Anton");
    EXPECT_EQ(ManagerText("Chosen/InvestmentVolume"), "Packs up to 500");
    EXPECT_EQ(ManagerText("Chosen/ExecutionTime"), "Every 20 s");
    // A manager just bought starts at full volume: 500 out of 500 with nothing set by hand.
    EXPECT_EQ(ManagerText("Chosen/Volume"), "Per round: 500/500");

    // Each opening starts on the expedition page.
    Press(ButtonOf(window->gameObject(), "Panel/Close"));
    Settle();
    Open();
    EXPECT_TRUE(Page()->activeSelf());
    EXPECT_FALSE(ManagerPage("")->activeSelf());
}

TEST_F(ExpeditionManagersTest, PauseVolumeAndModeAreEachSavedAndComeBack) {
    Start(WithManager(2, 500, true));
    OpenManagerPage();
    // Makes sure the record was taken over before the presses below rely on manager 2.
    ASSERT_EQ(Slot().GetActiveManagerId(), 2);
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive());
    EXPECT_TRUE(ManagerPage("Chosen/ChangeWorking/Pause")->activeSelf());
    EXPECT_FALSE(ManagerPage("Chosen/Paused")->activeSelf());

    // Pausing stops the work timer; going back to work starts a full period.
    Press(ManagerButton("Chosen/ChangeWorking"));
    EXPECT_FALSE(Slot().IsWorking());
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive());
    EXPECT_TRUE(ManagerPage("Chosen/Paused")->activeSelf());
    EXPECT_TRUE(ManagerPage("Chosen/ChangeWorking/Resume")->activeSelf());
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(LastSaved().Island.Expeditions.Managers.ActiveManager.IsWorking);
    Press(ManagerButton("Chosen/ChangeWorking"));
    EXPECT_TRUE(Slot().IsWorking());
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive());
    // Back to the full 20 s of this manager; the tolerance covers the frames run by the press.
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 20, 0.2);
    EXPECT_EQ(Saves(), 2);

    struct VolumeStep {
        int stepIndex;  // 1, 5, 10, 25, 50, 100, max
        bool add;
        std::int64_t volume;
    };
    // Clamped to 0 and to the manager's 500; "max" thus sets either end.
    const std::vector<VolumeStep> steps = {
        {0, false, 499}, {2, false, 489}, {6, true, 500}, {6, false, 0},
        {6, false, 0},   {1, true, 5},    {2, true, 15},
    };
    // From 500 the volume goes 499, 489, 500, 0, 0, 5, 15. The second "max" down finds it at 0
    // already and is still saved.
    for (const VolumeStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << step.stepIndex << (step.add ? " +" : " -"));
        ManagerStep(step.stepIndex);
        // Taken after ManagerStep(), because the presses on the selector save the chosen step too.
        const int saves = Saves();
        Press(ManagerButton(step.add ? "Chosen/Add" : "Chosen/Sub"));
        EXPECT_EQ(Slot().Manager()->InvestmentVolume().Value(), step.volume);
        EXPECT_EQ(ManagerText("Chosen/Volume"), "Per round: " + std::to_string(step.volume) + "/500");
        EXPECT_EQ(ManagerText("Chosen/InvestmentVolume"), "Packs up to " + std::to_string(step.volume));
        EXPECT_EQ(Saves(), saves + 1);
        // Position 1 in the saved list is offer 2, as the list starts with offer 1.
        EXPECT_EQ(LastSaved().Island.Expeditions.Managers.ManagerOffers.at(1).Manager.InvestmentVolume,
                  step.volume);
    }

    // This manager may switch to packing every delivery.
    EXPECT_TRUE(ManagerPage("Chosen/ChangePriority")->activeSelf());
    EXPECT_FALSE(ManagerPage("Chosen/Fixed")->activeSelf());
    EXPECT_TRUE(ManagerPage("Chosen/ChangePriority/Standard")->activeSelf());
    int saves = Saves();
    Press(ManagerButton("Chosen/ChangePriority"));
    EXPECT_FALSE(Slot().Manager()->IsStandartPriority());
    EXPECT_TRUE(ManagerPage("Chosen/ChangePriority/Priority")->activeSelf());
    EXPECT_EQ(Saves(), saves + 1);

    Restart();
    // The model is checked before any window is built again, so these values can come only from
    // the save. 15 is where the table of steps ended.
    EXPECT_EQ(Slot().GetActiveManagerId(), 2);
    EXPECT_TRUE(Slot().IsWorking());
    EXPECT_EQ(Slot().Manager()->InvestmentVolume().Value(), 15);
    EXPECT_FALSE(Slot().Manager()->IsStandartPriority());
    windows = Game::Scenes::BuildExpeditionWindow(canvas, start);
    RunStart();
    window = windows.expedition;
    OpenManagerPage();
    EXPECT_EQ(ManagerText("Chosen/Volume"), "Per round: 15/500");
    EXPECT_TRUE(ManagerPage("Chosen/ChangePriority/Priority")->activeSelf());
    // The managers window must also find its current offer again from the loaded slot, with nobody
    // pressing Select.
    EXPECT_EQ(windows.managers->CurrentOffer(), &Offer(2));

    // A manager whose mode is fixed: the page says so, and a change asked for anyway leaves it and saves.
    Offer(1).Purchase();
    // The offer is bought just above, since the choice would otherwise be refused and manager 2
    // would stay in the slot.
    windows.managers->OnItemManagerSelected(Offer(1));
    Frames(2);
    EXPECT_TRUE(ManagerPage("Chosen/Fixed")->activeSelf());
    EXPECT_FALSE(ManagerPage("Chosen/ChangePriority")->activeSelf());
    EXPECT_EQ(ManagerText("Chosen/Name"), "Rosa");
    saves = Saves();
    // The button is hidden for this manager, so the change is asked for on the component itself.
    PartOf<Game::UI::Windows::ExpeditionManagerInvestmentPriorityDisplay>(ManagerPage(""), "Chosen")
        ->ChangePriority();
    Frames(1);
    EXPECT_TRUE(Offer(1).Manager().IsStandartPriority());
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(ExpeditionManagersTest, TheWindowsLieInsideTheScreenWithNoControlOverAnother) {
    Start(WithManager(2, 500, true));
    Open();
    Engine::GameObject* panel = Part(window->gameObject(), "Panel");
    ExpectLaidOut(panel);  // filling
    // Sending replaces Send by the two cuts, a different set of controls in the same panel, so the
    // layout has to be measured again.
    FillAndSend();
    ExpectLaidOut(panel);  // under way: the two cuts
    Press(ButtonOf(window->gameObject(), "Panel/Tabs/ManagerTab"));
    Settle();
    ExpectLaidOut(panel);
    Press(ManagerButton("OpenManagers"));
    Settle();
    // The managers window has a panel of its own, which the checks on the expedition window do not
    // cover.
    ExpectLaidOut(Part(windows.managers->gameObject(), "Panel"));
}

TEST(ExpeditionRowCountTest, TheRowsCoverTheLargestExpeditionOrTheDataSetIsRefused) {
    using Game::Data::Config::ExpeditionConfig;
    // Only the id and the number of products are filled in; the products themselves stay at their
    // defaults, as just their count matters here.
    auto expedition = [](int id, int products) {
        auto config = std::make_shared<ExpeditionConfig>();
        config->ExpeditionId = id;
        config->Products.resize(static_cast<std::size_t>(products));
        return Game::Config::NamedAsset<ExpeditionConfig>{"E" + std::to_string(id), config};
    };
    // The largest request decides and the counts are not added up: 1 and 2 products give 2 rows.
    EXPECT_EQ(Game::Scenes::ExpeditionRowCount({expedition(2, 1), expedition(3, 2)}), 2);
    // Four products still fit and five are refused below, which fixes the limit from both sides.
    EXPECT_EQ(Game::Scenes::ExpeditionRowCount({expedition(2, 4)}), 4);
    try {
        (void)Game::Scenes::ExpeditionRowCount({expedition(2, 1), expedition(3, 5)});
        // Reached only when nothing was thrown; without it a missing refusal would go unnoticed.
        ADD_FAILURE() << "five products fit";
    } catch (const Engine::AssetError& e) {
        // The message has to name the asset at fault, E3, and the field, so that the faulty config
        // can be found; E2 in the same list is fine.
        EXPECT_NE(std::string(e.what()).find("\"E3\": ExpeditionConfig.Products: asks for 5 products"),
                  std::string::npos)
            << e.what();
    }
    // The shipped data set: two products at most.
    EXPECT_EQ(
        Game::Scenes::ExpeditionRowCount(Game::Config::LoadFolder<ExpeditionConfig>(ExpeditionConfig::Path)),
        2);
}

}  // namespace
