// The talents, achievements and royal court windows as the backend draws them in the live game scene,
// each opened from its HUD button after the first prestige: the talents' grid with their emblems and
// the selected talent's panel; the last achievement and the rows of open and received achievements;
// the court's rows with a serving master's portrait and the hire button of an empty position.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/achievements/AchievementsWindow.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"
#include "game/ui/windows/talents/TalentsWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

class ProgressionPixels : public IsleTest::WindowPixels {
protected:
    void SetUp() override {
        WindowPixels::SetUp();
        Start();
        Game::GameInfo::Instance()->Island()->Prestige().CurrentPrestige().Level().Upgrade(1);
        Frames(2);
    }
};

TEST_F(ProgressionPixels, TheTalentsGridAndTheSelectedTalent) {
    // Enough influence for a level: the upgrade is drawn as it is when it can be pressed.
    Game::GameInfo::Instance()->Currency()->Influence().Add(1e6);
    PressOnCanvas("Hud/Buttons/OpenTalents");
    Settle();
    auto* talents = OnCanvas<Game::UI::Windows::Talents::TalentsWindow>();
    ASSERT_NE(talents, nullptr);
    Draw();
    ExpectWindowShown(talents, "the talents window");
    GameObject* panel = PanelOf(talents);
    ExpectText(Under(panel, "Title"), "the talents title");
    ExpectText(Under(panel, "Talents/Counter"), "the levels bought");
    // Two open talents (a closed one is dimmed).
    for (const char* item : {"Talents/Grid/Talent1", "Talents/Grid/Talent3"}) {
        SCOPED_TRACE(item);
        ExpectPicture(ImageUnder(Under(panel, item), "Icon"), "the talent's emblem");
        ExpectText(Under(panel, std::string(item) + "/Level"), "the talent's level");
    }
    ExpectPicture(ImageUnder(panel, "Selected/Icon"), "the selected talent's emblem");
    ExpectText(Under(panel, "Selected/Name"), "the selected talent's name");
    ExpectBody(Under(panel, "Selected/Upgrade"), "the upgrade button");
}

TEST_F(ProgressionPixels, TheAchievementsOpenAndReceived) {
    Game::GameInfo& game = *Game::GameInfo::Instance();
    game.StateTutorial()->SetComplete();
    game.Currency()->Gold().Add(1000);
    Frames(2);
    PressOnCanvas("Hud/RightButtons/OpenAchievements");
    Settle();
    auto* achievements = OnCanvas<Game::UI::Windows::Achievements::AchievementsWindow>();
    ASSERT_NE(achievements, nullptr);
    // The tutorial's reward received: its row moves to the received ones.
    ASSERT_FALSE(achievements->Items().empty());
    PressUnder(achievements->Items().front()->gameObject(), "Receive");
    Frames(2);
    Draw();
    ExpectWindowShown(achievements, "the achievements window");
    GameObject* panel = PanelOf(achievements);
    ExpectText(Under(panel, "LastOpen/Heading"), "the last achievement's heading");
    ExpectText(Under(panel, "LastOpen/Description"), "the last achievement");
    ExpectText(Under(panel, "List/Content/OpenHeading"), "the open achievements' heading");

    ASSERT_FALSE(achievements->Items().empty());
    GameObject* open = achievements->Items().front()->gameObject();  // prestige level 2
    ExpectBody(open, "an open achievement's row");
    ExpectText(Under(open, "Description"), "an open achievement's goal");
    ExpectText(Under(open, "Progress"), "an open achievement's progress");
    ExpectPicture(ImageUnder(open, "Icon"), "the reward's picture");
    for (auto* item : achievements->Items()) {
        if (item->State()->Id() != 20) continue;  // the thousand gold, completed
        ExpectBody(Under(item->gameObject(), "Receive"), "the receive button");
    }
    ASSERT_EQ(achievements->ReceiveItems().size(), 1u);
    // The received ones come after the open ones, at the list's end.
    auto* scroll = Under(panel, "List")->GetComponent<Engine::UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0);
    Frames(2);
    Draw();
    GameObject* received = achievements->ReceiveItems().front()->gameObject();
    ExpectBody(received, "a received achievement's row");
    ExpectText(Under(received, "Description"), "a received achievement's goal");
}

TEST_F(ProgressionPixels, TheCourtsRows) {
    Game::GameInfo::Instance()->Island()->RoyalCourt().GetItem(1)->PurchasePremiumMaster();
    // Enough influence for a hire: the button is drawn as it is when it can be pressed.
    Game::GameInfo::Instance()->Currency()->Influence().Add(1e6);
    Frames(2);
    PressOnCanvas("Hud/RightButtons/OpenRoyalCourt");
    Settle();
    auto* court = OnCanvas<Game::UI::Windows::RoyalCourt::RoyalCourtWindow>();
    ASSERT_NE(court, nullptr);
    Draw();
    ExpectWindowShown(court, "the royal court window");
    ASSERT_GE(court->Items().size(), 2u);
    GameObject* serving = court->Items()[0]->gameObject();
    ExpectBody(serving, "a serving master's row");
    ExpectText(Under(serving, "Name"), "the position's name");
    ExpectText(Under(serving, "Bonuses"), "the master's bonuses");
    ExpectText(Under(serving, "Forever"), "serving without end");
    ExpectPicture(ImageUnder(serving, "Icon"), "the master's portrait");
    GameObject* empty = court->Items()[1]->gameObject();
    ExpectText(Under(empty, "HireTime"), "the hire time");
    ExpectBody(Under(empty, "Hire"), "the hire button");
}

}  // namespace
