// The royal court window in the live game scene: its open button waits for the first prestige; a row a
// position with the master's bonuses and hire time; hiring by a press spends the influence, and the
// row follows the master through its service, a premium master from the store and a restart.
// Position 1, the treasurer: 1,000 influence hires master 11 (gold +10% for an hour); the premium
// master 12 gives gold +25% and merchant profit +10% without end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"

namespace {

using Engine::GameObject;
using Game::BonusType;
using Game::Core::GlobalBonuses;
using Game::Core::World::RoyalCourt::RoyalCourtPositionState;
namespace Court = Game::UI::Windows::RoyalCourt;

Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }
RoyalCourtPositionState& Position(int id) { return *Game::GameInfo::Instance()->Island()->RoyalCourt().GetItem(id); }
double Group(BonusType type) { return GlobalBonuses::Get(type).Value(); }

class RoyalCourtWindowTest : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        // Long stretches of play in few frames.
        Engine::Time::SetMaximumDeltaTime(600);
        Begin();
    }
    void Begin() {
        Start();
        court = OnCanvas<Court::RoyalCourtWindow>();
        ASSERT_NE(court, nullptr);
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    }
    GameObject* OpenButton() const { return FindUnder(canvas, "Hud/RightButtons/OpenRoyalCourt"); }
    void MakeFirstPrestige() {
        Game::GameInfo::Instance()->Island()->Prestige().CurrentPrestige().Level().Upgrade(1);
        Frames(2);
    }
    void Open() {
        if (!OpenButton()->activeInHierarchy()) MakeFirstPrestige();
        PressUnder(canvas, "Hud/RightButtons/OpenRoyalCourt");
        Settle();
        ASSERT_TRUE(court->gameObject()->activeInHierarchy());
    }
    // Seconds of play, a minute a frame.
    static void Play(double seconds) {
        for (double left = seconds; left > 0; left -= 60) Frames(1, left < 60 ? left : 60);
    }
    GameObject* Row(int id) const {
        for (Court::RoyalCourtPositionItem* item : court->Items())
            if (item->Position()->Id() == id) return item->gameObject();
        ADD_FAILURE() << "no row of position " << id;
        return nullptr;
    }
    bool Shown(int id, const std::string& path) const {
        GameObject* object = FindUnder(Row(id), path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    std::string Text(int id, const std::string& path) const {
        GameObject* object = FindUnder(Row(id), path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // What the row shows: who serves and for how long, and whether it can be hired.
    struct Look {
        bool hired;
        bool timed;     // the time left shows
        bool forever;   // serving without end
        std::string bonuses;
    };
    void ExpectLook(int id, const Look& look) const {
        EXPECT_EQ(Shown(id, "Icon"), look.hired);
        EXPECT_EQ(Shown(id, "Hire"), !look.hired);
        EXPECT_EQ(Shown(id, "HireTime"), !look.hired);
        EXPECT_EQ(Shown(id, "TimeLeft"), look.timed);
        EXPECT_EQ(Shown(id, "Forever"), look.forever);
        EXPECT_EQ(Text(id, "Bonuses"), look.bonuses);
    }

    Court::RoyalCourtWindow* court = nullptr;
    GameObject* canvas = nullptr;
};

const char* const kOrdinary = "Gold income +10%";
const char* const kPremium = "Gold income +25%\nMerchant profit +10%";

TEST_F(RoyalCourtWindowTest, OpenButtonShowsOnlyAfterTheFirstPrestige) {
    ASSERT_NE(OpenButton(), nullptr);
    EXPECT_FALSE(OpenButton()->activeInHierarchy());
    Frames(5);
    EXPECT_FALSE(OpenButton()->activeInHierarchy());
    MakeFirstPrestige();
    EXPECT_TRUE(OpenButton()->activeInHierarchy());
}

TEST_F(RoyalCourtWindowTest, ARowAPositionWithItsOrdinaryMastersOffer) {
    Open();
    const auto& positions = Game::GameInfo::Instance()->Island()->RoyalCourt();
    ASSERT_EQ(court->Items().size(), positions.Count());
    struct Case {
        int id;
        std::string name;
        std::string bonuses;
        std::string price;
        std::string hireTime;
    };
    for (const Case& c : {Case{1, "Treasurer", kOrdinary, "1.00K", "Serves for 01h : 00m"},
                          Case{3, "Steward", "Prestige points +10%", "3.00K", "Serves for 02h : 00m"},
                          Case{4, "Chancellor", "Manager experience +20%", "8.00K", "Serves for 01h : 00m"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.id, "Name"), c.name);
        ExpectLook(c.id, {false, false, false, c.bonuses});
        EXPECT_EQ(Text(c.id, "Hire/Price"), c.price);
        EXPECT_EQ(Text(c.id, "HireTime"), c.hireTime);
    }
    // The premium master's time away line is a time, not a percentage.
    Position(4).PurchasePremiumMaster();
    Frames(1);
    EXPECT_EQ(Text(4, "Bonuses"), "Manager experience +50%\nOffline earnings time +01h : 00m");
}

TEST_F(RoyalCourtWindowTest, HiringSpendsTheInfluenceAndTheMasterServesItsHour) {
    Open();
    const double gold = Group(BonusType::Gold);
    // Short of the price the button cannot be pressed and nothing is spent.
    Currency().Influence().Add(999);
    Frames(1);
    EXPECT_FALSE(FindUnder(Row(1), "Hire")->GetComponent<Engine::UI::Button>()->interactable());
    Currency().Influence().Add(1);
    Frames(1);
    PressUnder(Row(1), "Hire");
    EXPECT_DOUBLE_EQ(Currency().Influence().Value(), 0);
    EXPECT_TRUE(Position(1).IsMasterActive());
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), gold + 0.1);
    Frames(2);
    ExpectLook(1, {true, true, false, kOrdinary});
    EXPECT_EQ(Text(1, "TimeLeft"), "Leaves in 59m : 59s");

    Play(1800);
    EXPECT_TRUE(Position(1).IsMasterActive());
    EXPECT_EQ(Text(1, "TimeLeft").substr(0, 13), "Leaves in 29m");
    Play(1800);
    Frames(1);
    EXPECT_FALSE(Position(1).IsMasterActive());
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), gold);
    ExpectLook(1, {false, false, false, kOrdinary});
    EXPECT_EQ(Text(1, "HireTime"), "Serves for 01h : 00m");
}

TEST_F(RoyalCourtWindowTest, APremiumMasterAndTheOrdinaryOne) {
    Open();
    struct Case {
        const char* step;
        bool premium;  // the store's reward, else a hire
        Look look;
    };
    const Case cases[] = {
        {"an ordinary master is hired", false, {true, true, false, kOrdinary}},
        {"the premium master replaces it", true, {true, false, true, kPremium}},
        {"the premium master again: nothing changes", true, {true, false, true, kPremium}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        if (c.premium) {
            Position(1).PurchasePremiumMaster();
        } else {
            Currency().Influence().Add(Position(1).Config().HirePrice);
            Frames(1);
            PressUnder(Row(1), "Hire");
        }
        Frames(2);
        ExpectLook(1, c.look);
    }
    // The premium master serves without end, and the row offers no hire over it.
    Play(7200);
    ExpectLook(1, {true, false, true, kPremium});
    EXPECT_EQ(Position(1).Master(), &Position(1).Config().PremiumMaster);
}

TEST_F(RoyalCourtWindowTest, TheRowsComeBackAsSavedAfterARestart) {
    Open();
    Position(1).PurchasePremiumMaster();
    Currency().Influence().Add(Position(3).Config().HirePrice);
    Frames(1);
    PressUnder(Row(3), "Hire");
    Play(3600);  // half of the steward's two hours
    const double prestige = Group(BonusType::Prestige);
    Quit();
    Begin();
    Open();
    ExpectLook(1, {true, false, true, kPremium});
    ExpectLook(3, {true, true, false, "Prestige points +10%"});
    Frames(2);
    EXPECT_NEAR(Position(3).MasterState().Timer().LeftTime(), 3600, 5);
    EXPECT_EQ(Text(3, "TimeLeft").substr(0, 10), "Leaves in ");
    EXPECT_DOUBLE_EQ(Group(BonusType::Prestige), prestige);
    ExpectLook(2, {false, false, false, "Research speed +10%"});
}

}  // namespace
