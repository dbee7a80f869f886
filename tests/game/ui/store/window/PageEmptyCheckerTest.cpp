// A store page that runs out of things to sell loses its tab: at once when it was empty when the
// checker woke, or when it says so later; the first tab left is selected.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/ui/store/Page.h"
#include "game/ui/store/PageEmptyChecker.h"
#include "support/EngineFixture.h"

namespace {

using namespace Game::Purchasing::UI::Windows::InGameStore;

// The using lines make two members of Page callable from a test. The fixture needs them to put the
// page in either state by hand: empty before the checker wakes, or emptied after it.
class TestPage : public Common::Page {
public:
    using Page::BecomeEmpty;
    using Page::SetIsEmpty;
};

class PageEmptyCheckerTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        Engine::GameObject* row = Engine::GameObject::Create("Tabs");
        // The row stays inactive until SetTabs has run, so the tabs component wakes with its whole
        // list in place. The items are parented under it and so are inactive in the hierarchy too.
        row->SetActive(false);
        std::vector<Engine::Ref<Pelm::UI::SwitchableTabItem>> items;
        for (const char* name : {"First", "Middle", "Last"}) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->transform()->SetParent(row->transform(), false);
            items.emplace_back(object->AddComponent<Pelm::UI::SwitchableTabItem>());
            // These plain pointers let a test look at a tab after it has left the row, when Tabs()
            // no longer lists it.
            named[name] = items.back().get();
        }
        tabs = row->AddComponent<Pelm::UI::SwitchableTabs>();
        tabs->SetTabs(items);
        row->SetActive(true);
        page = Engine::GameObject::Create("Page")->AddComponent<TestPage>();
    }
    Pelm::UI::SwitchableTabItem* TabNamed(const std::string& name) const {
        return named.at(name);
    }
    // A checker for the tab, woken as the store wakes it: after the page was filled.
    void Check(const std::string& tab) {
        // The checker wakes on the last line, with its three fields already set. A test for a page
        // that is empty from the start must therefore call SetIsEmpty before Check, and one for a
        // later change must call BecomeEmpty after it.
        Engine::GameObject* object = Engine::GameObject::Create("Checkers");
        object->SetActive(false);
        auto* checker = object->AddComponent<PageEmptyChecker>();
        checker->SetTabs(tabs);
        checker->SetTabItem(TabNamed(tab));
        checker->SetPage(page);
        object->SetActive(true);
    }
    // Names come from the component's list and not from the hierarchy, so a tab that was taken off
    // is absent here even though its object still exists, inactive.
    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        for (const auto& tab : tabs->Tabs()) names.push_back(tab->gameObject()->name());
        return names;
    }

    std::map<std::string, Pelm::UI::SwitchableTabItem*> named;
    Pelm::UI::SwitchableTabs* tabs = nullptr;
    TestPage* page = nullptr;
};

TEST_F(PageEmptyCheckerTest, APageEmptyWhenTheCheckerWakesLosesItsTabAtOnce) {
    TabNamed("Middle")->SelectTab();
    page->SetIsEmpty(true);
    Check("First");
    EXPECT_EQ(Row(), (std::vector<std::string>{"Middle", "Last"}));
    EXPECT_FALSE(TabNamed("First")->gameObject()->activeSelf());
    EXPECT_FALSE(TabNamed("First")->IsOn());
    EXPECT_TRUE(TabNamed("Middle")->IsOn());
    // With its tab gone the checker has nothing to wait for, so no handler may be left on the
    // page.
    EXPECT_EQ(page->Empty().HandlerCount(), 0u);
}

TEST_F(PageEmptyCheckerTest, APageThatEmptiesLaterLosesItsTabThenAndTheFirstTabIsSelected) {
    // The tab about to go is the selected one, so the selection has to move. It must land on
    // First, not on the neighbour Middle.
    TabNamed("Last")->SelectTab();
    Check("Last");
    EXPECT_EQ(Row(), (std::vector<std::string>{"First", "Middle", "Last"}));
    EXPECT_TRUE(TabNamed("Last")->gameObject()->activeSelf());
    page->BecomeEmpty();
    EXPECT_EQ(Row(), (std::vector<std::string>{"First", "Middle"}));
    EXPECT_FALSE(TabNamed("Last")->gameObject()->activeSelf());
    EXPECT_TRUE(TabNamed("First")->IsOn());
    EXPECT_FALSE(TabNamed("Last")->IsOn());
    EXPECT_EQ(page->Empty().HandlerCount(), 0u);  // it stopped listening
}

}  // namespace
