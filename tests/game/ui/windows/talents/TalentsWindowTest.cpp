// The talents window in the live game scene: its open button waits for the first prestige; the
// grid's selection, the selected talent's panel, buying levels for influence, and the requirements
// of a closed talent, all driven by presses.
#include <gtest/gtest.h>

#include <string>

#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/talents/TalentsWindow.h"

namespace {

using Game::Core::World::Talents::RelatedTalentState;
namespace Talents = Game::UI::Windows::Talents;

// Presses through the talents window in a started game scene and compares its grid, selected panel
// and requirement rows with the talents in the model. The open button stays hidden until the first
// prestige, so tests that need the window go through OpenTalents, which makes that prestige first.
// After that the selection steers everything: the panel, the upgrade button and the requirement
// rows speak for the talent picked last, so Select comes before a purchase or a panel check.
// Influence is added straight to the model, while levels are bought with the window's own button.
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }
Game::Core::World::Talents::RelatedTalentStateCollection& Model() {
    return Game::GameInfo::Instance()->Island()->Talents();
}
RelatedTalentState& Talent(int id) { return *Model().GetItem(id); }

class TalentsWindow : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Start();
        talents = OnCanvas<Talents::TalentsWindow>();
        ASSERT_NE(talents, nullptr);
        hud = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    }
    // Paths given to Shown, Text and Item are relative to this first child of the window.
    Engine::GameObject* Panel() const { return talents->gameObject()->transform()->GetChild(0)->gameObject(); }
    // The lookup also has to find the button while it is inactive, as the test of the first
    // prestige relies on a non-null result before it shows.
    Engine::GameObject* OpenButton() const { return FindUnder(hud, "Hud/Buttons/OpenTalents"); }
    // Raises the prestige level in the model instead of playing up to it, then runs two frames so
    // the HUD can react.
    void MakeFirstPrestige() {
        Game::GameInfo::Instance()->Island()->Prestige().CurrentPrestige().Level().Upgrade(1);
        Frames(2);
    }
    // Meant for one call per test, as another would raise the prestige again. To open the window a
    // second time, a test presses the button directly.
    void OpenTalents() {
        MakeFirstPrestige();
        PressUnder(hud, "Hud/Buttons/OpenTalents");
        Settle();
        ASSERT_TRUE(talents->gameObject()->activeInHierarchy());
    }
    bool Shown(const std::string& path) const {
        Engine::GameObject* object = FindUnder(Panel(), path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    // A wrong path is reported and reads as an empty string, so the comparison that follows fails
    // as well instead of crashing.
    std::string Text(const std::string& path) const {
        Engine::GameObject* object = FindUnder(Panel(), path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    static std::string Item(int id) { return "Talents/Grid/Talent" + std::to_string(id); }
    void Select(int id) { PressUnder(Panel(), Item(id)); }
    // Buys for whichever talent is selected; there is one upgrade button for the whole grid.
    void Buy() { PressUnder(Panel(), "Selected/Upgrade"); }
    // Buys levels of the talent through the window, with the influence they cost.
    void BuyLevels(int id, int count) {
        Select(id);
        // With a count of zero the talent is selected and nothing is bought.
        for (int i = 0; i < count; ++i) {
            // The price is read afresh for each level because it rises with the level. Adding
            // exactly that much leaves the balance where it was once the level is bought.
            Currency().Influence().Add(Talent(id).UpgradePrice().Value());
            Buy();
        }
    }
    // Gives tests the panel itself, so they can call its Upgrade without going through the button.
    Talents::SelectedTalentDisplay* SelectedPanel() const {
        return Panel()->GetComponentInChildren<Talents::SelectedTalentDisplay>(true);
    }

    Talents::TalentsWindow* talents = nullptr;
    Engine::GameObject* hud = nullptr;
};

TEST_F(TalentsWindow, EveryItemOfTheGridShowsATalentOfTheDataSet) {
    auto* display = Panel()->GetComponentInChildren<Talents::TalentsDisplay>(true);
    ASSERT_NE(display, nullptr);
    // An empty grid would let the loop below pass without checking anything.
    ASSERT_FALSE(display->Items().empty());
    for (Talents::TalentItem* item : display->Items()) {
        EXPECT_NE(Model().GetItem(item->Id()), nullptr) << item->Id();
        EXPECT_EQ(item->TalentState(), Model().GetItem(item->Id())) << item->Id();
    }
    // And every talent has its place in the grid.
    EXPECT_EQ(display->Items().size(), Model().Count());
}

TEST_F(TalentsWindow, OpenButtonShowsOnlyAfterTheFirstPrestige) {
    ASSERT_NE(OpenButton(), nullptr);
    EXPECT_FALSE(OpenButton()->activeInHierarchy());
    // More frames without a prestige, to show that the button waits for the prestige and not just
    // for time to pass.
    Frames(5);
    EXPECT_FALSE(OpenButton()->activeInHierarchy());
    MakeFirstPrestige();
    EXPECT_TRUE(OpenButton()->activeInHierarchy());
}

TEST_F(TalentsWindow, OpeningSelectsTheFirstTalentAndPressesMoveTheSelection) {
    OpenTalents();
    EXPECT_TRUE(Shown(Item(1) + "/Selected"));
    EXPECT_FALSE(Shown(Item(2) + "/Selected"));
    EXPECT_EQ(SelectedPanel()->TalentState(), &Talent(1));
    EXPECT_EQ(Text("Selected/Name"), "Trade");

    Select(5);
    // Goes through all nine items, so a mark left behind on the earlier selection would be caught
    // as well.
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(Shown(Item(id) + "/Selected"), id == 5) << id;
    EXPECT_EQ(SelectedPanel()->TalentState(), &Talent(5));

    // Opened again, the window starts from the first talent.
    talents->Close();
    Settle();
    PressUnder(hud, "Hud/Buttons/OpenTalents");
    Settle();
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(Shown(Item(id) + "/Selected"), id == 1) << id;
}

TEST_F(TalentsWindow, SelectedPanelShowsNameBonusAndLevel) {
    OpenTalents();
    // Trade: bonus 5% and 5% a level; Diplomacy: 10% and 10% a level.
    struct Case {
        int id;
        int levels;
        std::string name;
        std::string description;
    };
    // The level is the total the talent should have, and the order is rising because levels cannot
    // be taken back. Three levels of Trade at 5% each give the +15%.
    for (const Case& c : {Case{1, 0, "Trade", "Sell prices +0% (+5% per level)"},
                          Case{1, 1, "Trade", "Sell prices +5% (+5% per level)"},
                          Case{1, 3, "Trade", "Sell prices +15% (+5% per level)"},
                          Case{9, 0, "Diplomacy", "Influence income +0% (+10% per level)"}}) {
        // Buys the difference to the wanted total: for Trade 0, then 1, then 2 levels. Diplomacy
        // needs none, so it is just selected.
        BuyLevels(c.id, c.levels - Talent(c.id).Level().Value());
        Select(c.id);
        EXPECT_EQ(Text("Selected/Name"), c.name);
        EXPECT_EQ(Text("Selected/Description"), c.description) << c.levels;
        EXPECT_EQ(Text("Selected/Level"), "Level " + std::to_string(c.levels));
        EXPECT_EQ(Text(Item(c.id) + "/Level"), "Level " + std::to_string(c.levels));
    }
}

TEST_F(TalentsWindow, BuyingSpendsTheLevelsPriceAndRaisesTheLevelAndTheCounter) {
    OpenTalents();
    EXPECT_EQ(Text("Talents/Counter"), "Talent levels bought: 0");
    const auto& config = Talent(2).Config();
    Select(2);
    for (int level = 0; level < 3; ++level) {
        // The price grows by a fixed step per level. With a start price of 10 and a step of 5, the
        // three rounds would cost 10, 15 and 20.
        const double price = config.StartPrice + config.IncreasePrice * level;
        // The extra 7 stays behind after the purchase, which tells spending the price apart from
        // emptying the balance.
        Currency().Influence().Add(price + 7);
        const double before = Currency().Influence().Value();
        EXPECT_EQ(Text("Selected/Upgrade/Price"), std::to_string(static_cast<int>(price)));
        Buy();
        EXPECT_DOUBLE_EQ(Currency().Influence().Value(), before - price) << level;
        EXPECT_EQ(Talent(2).Level().Value(), level + 1);
        EXPECT_EQ(Text("Talents/Counter"), "Talent levels bought: " + std::to_string(level + 1));
        EXPECT_EQ(Text("Selected/Level"), "Level " + std::to_string(level + 1));
        EXPECT_EQ(Text(Item(2) + "/Level"), "Level " + std::to_string(level + 1));
        // Empties the balance. Otherwise the leftover from the rounds would cover the one point
        // missing in the check after the loop.
        Currency().Influence().TrySpend(Currency().Influence().Value());
    }
    // Short of the price: nothing is spent, nothing is bought.
    Currency().Influence().Add(config.StartPrice + config.IncreasePrice * 3 - 1);
    // Calls the handler directly, so the refusal has to come from the purchase itself and not from
    // the state of the button.
    SelectedPanel()->Upgrade();
    EXPECT_EQ(Talent(2).Level().Value(), 3);
    // The balance was empty before the last addition, so the full amount added has to be there
    // still.
    EXPECT_DOUBLE_EQ(Currency().Influence().Value(), config.StartPrice + config.IncreasePrice * 3 - 1);
}

TEST_F(TalentsWindow, RequirementsShowWhatAClosedTalentStillNeeds) {
    OpenTalents();
    // Bargaining (4) needs Trade and 5 levels; Mentoring (7) needs Bargaining and 15 levels.
    struct Row {
        int id;
        bool counter;
        std::string counterText;
        bool related1;
    };
    // Selects the talent and checks its rows. The counter's text is compared just when its row is
    // expected, and the third related row has to stay hidden for all talents used here.
    auto check = [&](const Row& r) {
        Select(r.id);
        EXPECT_EQ(Shown("Requirements/Counter"), r.counter) << r.id;
        if (r.counter) {
            EXPECT_EQ(Text("Requirements/Counter/Value"), r.counterText) << r.id;
        }
        EXPECT_EQ(Shown("Requirements/Related1"), r.related1) << r.id;
        EXPECT_FALSE(Shown("Requirements/Related3")) << r.id;
    };
    // An open talent needs nothing.
    check({1, false, "", false});
    EXPECT_FALSE(Shown("Requirements/Heading"));
    // Trade is open already: only the counter row.
    check({4, true, "0/5", false});
    EXPECT_TRUE(Shown("Requirements/Heading"));
    // Two needs are unmet here: the bought levels, and Bargaining, which is itself still closed
    // and so gets a row of its own.
    check({7, true, "0/15", true});
    EXPECT_EQ(Text("Requirements/Related1/Name"), "Bargaining");
    EXPECT_EQ(Text("Requirements/Related1/Value"), "0/1");
    EXPECT_FALSE(Shown("Requirements/Related2"));

    // Five levels of Trade fill Bargaining's 0/5 and open it.
    BuyLevels(1, 5);
    EXPECT_TRUE(Talent(4).IsOpen());
    check({4, false, "", false});
    // The counter adds up levels across talents, so Trade's five count here as 5/15. Bargaining's
    // row goes away although no level of it was bought: being open is enough.
    check({7, true, "5/15", false});
}

TEST_F(TalentsWindow, NoUpgradeOfAClosedOrFinishedTalent) {
    OpenTalents();
    // Far more than the levels need, so a refusal below cannot come from a lack of influence.
    Currency().Influence().Add(1e6);
    const double influence = Currency().Influence().Value();

    // Closed: the button is out of reach and the handler refuses.
    Select(4);
    ASSERT_FALSE(Talent(4).IsOpen());
    EXPECT_FALSE(Shown("Selected/Upgrade"));
    EXPECT_TRUE(Shown("Selected/Closed"));
    // Goes past the hidden button to show that the handler checks the talent's state by itself.
    SelectedPanel()->Upgrade();
    EXPECT_EQ(Talent(4).Level().Value(), 0);
    EXPECT_DOUBLE_EQ(Currency().Influence().Value(), influence);

    // At the maximum the same.
    Select(3);
    EXPECT_TRUE(Shown("Selected/Upgrade"));
    EXPECT_FALSE(Shown("Selected/Closed"));
    const int maximum = Talent(3).Config().MaximumLevel;
    // One press per level up to the configured maximum, so the last one brings the talent to its
    // limit and swaps the button for the maximum mark.
    for (int i = 0; i < maximum; ++i) Buy();
    ASSERT_EQ(Talent(3).Level().Value(), maximum);
    EXPECT_FALSE(Shown("Selected/Upgrade"));
    EXPECT_TRUE(Shown("Selected/Maximum"));
    const double left = Currency().Influence().Value();
    // Confirms that the purchases were paid for, so the unchanged balance after the next call
    // means a refusal and not a free upgrade.
    EXPECT_LT(left, influence);
    SelectedPanel()->Upgrade();
    EXPECT_EQ(Talent(3).Level().Value(), maximum);
    EXPECT_DOUBLE_EQ(Currency().Influence().Value(), left);
}

}  // namespace
