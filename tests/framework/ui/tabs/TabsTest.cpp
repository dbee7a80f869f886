/*
 * Exercises a row of three tabs in which one is selected at a time, by click, by SelectTab or by
 * showing the row. The fixture builds the row inactive, and a test activates it when its recorder
 * is in place, since activation itself selects the first tab. The tests read the tabs' own on
 * states, the row's active item and its Switched event. The last ones remove a tab from inside its
 * Changed handler, while the selection is still under way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/EventRecorder.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::UI;

namespace {

class Tabs : public IsleTest::EngineTest {
protected:
    // The row stays inactive until a test shows it. The tabs get their buttons and the group its
    // list first, because showing the row already selects from that list.
    void SetUp() override {
        EngineTest::SetUp();
        groupObject = GameObject::Create("tabs", true);
        groupObject->SetActive(false);
        std::vector<Ref<SwitchableTabItem>> items;
        for (int i = 0; i < 3; ++i) {
            auto* go = GameObject::Create("tab", groupObject->transform(), true);
            buttons.push_back(go->AddComponent<UI::Button>());
            tabs.push_back(go->AddComponent<SwitchableTabItem>());
            tabs.back()->SetButton(buttons.back());
            items.emplace_back(tabs.back());
        }
        group = groupObject->AddComponent<SwitchableTabs>();
        group->SetTabs(items);
    }
    // Reads the fixture's own list in build order, so a tab removed from the group still has its
    // place in the result.
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (auto* t : tabs) out.push_back(t->IsOn());
        return out;
    }

    GameObject* groupObject = nullptr;
    std::vector<UI::Button*> buttons;
    std::vector<SwitchableTabItem*> tabs;
    SwitchableTabs* group = nullptr;
};

}  // namespace

// The recorder is subscribed before activation in order to catch the first selection. Showing the
// row again drops the choice of tabs[2] and raises Switched for tabs[0], which makes three events.
TEST_F(Tabs, ShowingTheGroupSelectsTheFirstTabEveryTime) {
    ValueRecorder<SwitchableTabItem*> switched(group->Switched());
    groupObject->SetActive(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    buttons[2]->Click();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->GetActiveItem(), tabs[2]);
    groupObject->SetActive(false);
    groupObject->SetActive(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(switched.values, (std::vector<SwitchableTabItem*>{tabs[0], tabs[2], tabs[0]}));
}

TEST_F(Tabs, WithNoTabOnTheActiveItemIsTheFirst) {
    groupObject->SetActive(true);
    // Turning the tabs off directly leaves none on, and GetActiveItem then falls back to the first
    // instead of returning null.
    for (auto* t : tabs) t->SetState(false);
    EXPECT_EQ(group->GetActiveItem(), tabs[0]);
}

TEST_F(Tabs, ARemovedTabIsOffForgottenAndTheFirstIsSelected) {
    groupObject->SetActive(true);
    buttons[1]->Click();
    // Recording begins after the click on tabs[1], so the one expected event is the fallback to
    // tabs[0] caused by Remove.
    ValueRecorder<SwitchableTabItem*> switched(group->Switched());
    group->Remove(tabs[1]);
    EXPECT_FALSE(tabs[1]->IsOn());
    EXPECT_TRUE(tabs[0]->IsOn());
    EXPECT_EQ(group->Tabs().size(), 2u);
    buttons[1]->Click();  // still switches itself, but the group no longer hears it
    EXPECT_TRUE(tabs[0]->IsOn());
    EXPECT_EQ(switched.values, (std::vector<SwitchableTabItem*>{tabs[0]}));
}

// A tab whose page turns out empty as it is turned on or off is taken off the row on the way.
TEST_F(Tabs, ATabTakenOffWhileAnotherIsSelectedLeavesThatSelection) {
    groupObject->SetActive(true);
    buttons[1]->Click();
    // The click on tabs[2] turns tabs[1] off, and this handler removes it in the middle of that
    // switch. The removal must not fall back to the first tab, so Switched reports tabs[2] alone.
    Pelm::ScopedConnection emptyOnLeave = tabs[1]->Changed().Subscribe([&](bool on) {
        if (!on) group->Remove(tabs[1]);
    });
    ValueRecorder<SwitchableTabItem*> switched(group->Switched());
    buttons[2]->Click();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->Tabs().size(), 2u);
    EXPECT_EQ(switched.values, (std::vector<SwitchableTabItem*>{tabs[2]}));
}

TEST_F(Tabs, ATabTakenOffAsItIsSelectedLeavesTheFirstSelected) {
    groupObject->SetActive(true);
    // Here the tab being selected removes itself as it turns on. No selection is left to keep, so
    // the row returns to tabs[0].
    Pelm::ScopedConnection emptyOnShow = tabs[2]->Changed().Subscribe([&](bool on) {
        if (on) group->Remove(tabs[2]);
    });
    buttons[2]->Click();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group->Tabs().size(), 2u);
    // Chosen through the row itself (an opener selecting it), the same.
    groupObject->SetActive(false);
    groupObject->SetActive(true);
    // The earlier handler is still connected but reacts to tabs[2] alone. Removing tabs[1] now
    // takes the row from two tabs to one.
    Pelm::ScopedConnection emptyOnSwitch = tabs[1]->Changed().Subscribe([&](bool on) {
        if (on) group->Remove(tabs[1]);
    });
    tabs[1]->SelectTab();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group->Tabs().size(), 1u);
}
