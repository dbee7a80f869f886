// The inspiration window driven by presses: a row per inspiration with its texts, buying for gems
// (started at once) and using from stock, the five slots filled in activation order that close up
// when one ends, and the buttons out of reach while an inspiration runs or every slot is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/GameCurrency.h"
#include "game/scenes/InspirationsWindowScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/inspirations/ActiveInspirationPage.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"

namespace {

using Engine::GameObject;
namespace Insp = Game::UI::Windows::Inspirations;

// Builds only the inspiration window over a started game. Tests change the model or press a row's
// buttons, then read the result back from the model, the rows and the five slots.
class InspirationWindow : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        // The window is built on the running game, started, and only then opened, so every test
        // begins with it open and settled.
        scene = Game::Scenes::BuildInspirationsWindow(canvas, start);
        RunStart();
        scene.window->Open();
        Settle();
    }

    Game::FlagInspiration& Flag(int id) { return *Model().Inspiration()->GetItem(id); }
    Game::ICurrency<int>& Gems() { return Model().Currency()->Gems(); }
    GameObject* Panel() const { return scene.window->gameObject()->transform()->GetChild(0)->gameObject(); }
    // Rows are found by object name, which ends in the inspiration's id, and not by their position
    // in the list.
    GameObject* Row(int id) const { return Part(Panel(), "Inspirations/List/Content/Inspiration" + std::to_string(id)); }
    Engine::UI::Button* Buy(int id) const { return ButtonOf(Row(id), "Main/Buttons/Buy"); }
    Engine::UI::Button* Use(int id) const { return ButtonOf(Row(id), "Main/Buttons/Use"); }
    // A missing part counts as not shown and does not fail the test by itself.
    bool Shown(GameObject* root, const std::string& path) const {
        GameObject* part = Part(root, path);
        return part && part->activeInHierarchy();
    }
    // Reads the text on the object itself, not on its children. A missing part or one without a
    // text gives an empty string, which then fails the comparison in the test.
    std::string Text(GameObject* root, const std::string& path) const {
        GameObject* part = Part(root, path);
        auto* text = part ? part->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    // Looked up afresh on each call, hidden pages included. Without a page the list is empty,
    // which cannot equal the five ids that the tests expect.
    std::vector<Insp::ActiveInspirationItem*> Slots() const {
        auto* page = Panel()->GetComponentInChildren<Insp::ActiveInspirationPage>(true);
        return page ? page->Items() : std::vector<Insp::ActiveInspirationItem*>{};
    }
    // The ids shown slot by slot, 0 for a free slot; checks each slot's look on the way.
    std::vector<int> SlotIds() const {
        std::vector<int> ids;
        for (Insp::ActiveInspirationItem* slot : Slots()) {
            Game::FlagInspiration* flag = slot->Inspiration();
            // 0 can stand for a free slot because the ids begin at 1.
            ids.push_back(flag ? flag->Config().Id : 0);
            GameObject* object = slot->gameObject();
            // Exactly one of the two parts must be visible. A slot that holds the right
            // inspiration but still looks free is caught here, even when the ids are correct.
            EXPECT_EQ(Shown(object, "Free"), flag == nullptr) << object->name();
            EXPECT_EQ(Shown(object, "TimeLeft"), flag != nullptr) << object->name();
            auto* icon = PartOf<Engine::UI::Image>(object, "Icon");
            EXPECT_EQ(icon->sprite(), flag ? flag->Config().Icon : std::string("Icons/Inspirations/free"))
                << object->name();
        }
        return ids;
    }
    // Starts the inspirations in this order, a frame apart.
    void StartInOrder(const std::vector<int>& ids) {
        for (int id : ids) {
            // Started on the model, past the buttons, so neither gems nor stock are needed and the
            // window has to follow the change on its own.
            Flag(id).Activate();
            Frames(1);
        }
    }

    Game::Scenes::InspirationsWindowScene scene;
};

TEST_F(InspirationWindow, EachInspirationHasItsRowInIdOrderWithItsTexts) {
    struct Case {
        int id;
        std::string name;
        std::string description;
    };
    for (const Case& c : {Case{1, "Trade fair", "Sell prices +100% for 30 min"},
                          Case{3, "Apprenticeship", "Merchant experience +50% for 30 min"},
                          Case{5, "Fame", "Prestige points +100% for 30 min"}}) {
        EXPECT_EQ(Text(Row(c.id), "Main/Name"), c.name);
        EXPECT_EQ(Text(Row(c.id), "Main/Description"), c.description);
        // Price and icon are compared with the config, so new values there do not break the test;
        // the names and descriptions are spelled out and do.
        EXPECT_EQ(Text(Row(c.id), "Main/Buttons/Buy/Price"), std::to_string(Flag(c.id).Config().Price));
        EXPECT_EQ(PartOf<Engine::UI::Image>(Row(c.id), "Main/Icon")->sprite(), Flag(c.id).Config().Icon);
    }
    auto* page = Panel()->GetComponentInChildren<Insp::InspirationPage>(true);
    const std::vector<Insp::InspirationItem*> items = page->Items();
    // Asserted before the loop: with equal counts and the ids running 1, 2, 3 and on, no
    // inspiration is missing, doubled or out of order.
    ASSERT_EQ(items.size(), Model().Inspiration()->Count());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->Inspiration()->Config().Id, static_cast<int>(i) + 1);
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(InspirationWindow, BuyingForGemsStartsAtOnceAndFillsTheFirstSlot) {
    const int price = Flag(2).Config().Price;
    // Enough for one purchase whatever the balance was before; the check below compares with the
    // amount read after this.
    Gems().Add(price + 4);
    const int before = Gems().Value();
    Press(Buy(2));
    EXPECT_EQ(Gems().Value(), before - price);
    EXPECT_TRUE(Flag(2).IsActive());
    // The bought inspiration goes straight into use and does not pass into the stock.
    EXPECT_EQ(Flag(2).InStock().Value(), 0);
    EXPECT_EQ(SlotIds(), (std::vector<int>{2, 0, 0, 0, 0}));
    // The running row shows its time left instead of its buttons.
    PassTime(1);
    EXPECT_TRUE(Shown(Row(2), "Main/Running"));
    EXPECT_FALSE(Shown(Row(2), "Main/Buttons"));
    // A little of the 30 minutes has gone, so the text starts with 29. Only these six characters
    // are compared, which leaves the seconds free.
    EXPECT_EQ(Text(Row(2), "Main/Running/TimeLeft").substr(0, 6), "29m : ");
    EXPECT_FALSE(Buy(2)->interactable());
    EXPECT_FALSE(Use(2)->interactable());
}

TEST_F(InspirationWindow, BuyingWithoutEnoughGemsSpendsAndStartsNothing) {
    const int price = Flag(1).Config().Price;
    // One gem short, the closest balance that must still be refused.
    Gems().Set(price - 1);
    Press(Buy(1));
    EXPECT_EQ(Gems().Value(), price - 1);
    EXPECT_FALSE(Flag(1).IsActive());
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(InspirationWindow, UsingSpendsOneFromStockAndStarts) {
    Flag(4).InStock().Add(2);
    // The stock was changed on the model, so the row gets a frame to show it before it is read.
    Frames(1);
    EXPECT_TRUE(Shown(Row(4), "Main/InStock"));
    EXPECT_FALSE(Shown(Row(4), "Main/NoStock"));
    EXPECT_EQ(Text(Row(4), "Main/InStock"), "In stock: 2");
    const int gems = Gems().Value();
    Press(Use(4));
    EXPECT_TRUE(Flag(4).IsActive());
    EXPECT_EQ(Flag(4).InStock().Value(), 1);
    EXPECT_EQ(Gems().Value(), gems);
    EXPECT_EQ(Text(Row(4), "Main/InStock"), "In stock: 1");
    EXPECT_EQ(SlotIds(), (std::vector<int>{4, 0, 0, 0, 0}));
    // While it runs, using again takes nothing from stock and adds no time.
    const double left = Flag(4).Timer().LeftTime();
    // Called on the row itself, because its buttons are hidden while the inspiration runs and
    // could not be pressed.
    Row(4)->GetComponent<Insp::InspirationItem>()->Use();
    EXPECT_EQ(Flag(4).InStock().Value(), 1);
    // Time may have run down a little but must not have grown.
    EXPECT_LE(Flag(4).Timer().LeftTime(), left);
}

TEST_F(InspirationWindow, WithNothingInStockTheBuyButtonIsOnAndUsingDoesNothing) {
    ASSERT_EQ(Flag(3).InStock().Value(), 0);
    EXPECT_TRUE(Buy(3)->interactable());
    EXPECT_FALSE(Shown(Row(3), "Main/InStock"));
    EXPECT_TRUE(Shown(Row(3), "Main/NoStock"));
    Press(Use(3));
    EXPECT_FALSE(Flag(3).IsActive());
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(InspirationWindow, WithFiveRunningTheOtherRowsCannotBuyOrUseUntilOneEnds) {
    // Leaves out 1, which then serves as the sixth that finds no slot.
    StartInOrder({2, 3, 4, 5, 6});
    EXPECT_EQ(SlotIds(), (std::vector<int>{2, 3, 4, 5, 6}));
    // With stock and plenty of gems at hand, the full slots are the only reason left for the
    // buttons to be off.
    Flag(1).InStock().Add(1);
    Gems().Add(1000);
    const int gems = Gems().Value();
    EXPECT_FALSE(Buy(1)->interactable());
    EXPECT_FALSE(Use(1)->interactable());
    // Pressed anyway: no gems taken, nothing taken from stock, no sixth.
    Press(Buy(1));
    Press(Use(1));
    EXPECT_EQ(Gems().Value(), gems);
    EXPECT_EQ(Flag(1).InStock().Value(), 1);
    EXPECT_FALSE(Flag(1).IsActive());
    EXPECT_EQ(Model().Inspiration()->ActiveInspiration().Count(), 5);

    // One ends: the rows come back and the slots close up.
    Flag(2).Add(600.0f);
    Flag(4).Add(600.0f);
    Flag(5).Add(600.0f);
    Flag(6).Add(600.0f);
    // 3 got no extra time, so it ends here, while the other four, given 600 more, have about 599
    // left. This counts on all of them having the same duration.
    PassTime(Flag(3).Config().Duration + 1);
    ASSERT_FALSE(Flag(3).IsActive());
    EXPECT_EQ(SlotIds(), (std::vector<int>{2, 4, 5, 6, 0}));
    EXPECT_TRUE(Buy(1)->interactable());
    EXPECT_TRUE(Use(1)->interactable());
    Press(Use(1));
    EXPECT_TRUE(Flag(1).IsActive());
    // The newcomer takes the free slot at the end, not the second one where 3 used to be.
    EXPECT_EQ(SlotIds(), (std::vector<int>{2, 4, 5, 6, 1}));
}

TEST_F(InspirationWindow, SlotsCloseUpInActivationOrderWhenInspirationsEnd) {
    struct Case {
        std::vector<int> started;
        std::vector<int> ending;
        std::vector<int> slots;
    };
    // Slots follow the order of starting, not the ids: 5, 1, 4, 2, 3 without 1 and 2 leaves 5, 4,
    // 3 and two free slots.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5}, {1}, {2, 3, 4, 5, 0}},
        {{1, 2, 3, 4, 5}, {3}, {1, 2, 4, 5, 0}},
        {{1, 2, 3, 4, 5}, {5}, {1, 2, 3, 4, 0}},
        {{5, 1, 4, 2, 3}, {1, 2}, {5, 4, 3, 0, 0}},
        {{2, 4, 1}, {2}, {4, 1, 0, 0, 0}},
        {{2, 4, 1}, {2, 4, 1}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        StartInOrder(c.started);
        std::vector<int> filled(c.started);
        // Pads with free slots, so 2, 4, 1 is expected as 2, 4, 1, 0, 0.
        filled.resize(5, 0);
        EXPECT_EQ(SlotIds(), filled);
        // The ones that end run for the duration; the others a while longer.
        for (int id : c.started)
            if (std::find(c.ending.begin(), c.ending.end(), id) == c.ending.end()) Flag(id).Add(600.0f);
        // The first one's duration stands for all, so the durations have to be equal. One second
        // more ends those without extra time and leaves the rest about 599.
        PassTime(Flag(c.started.front()).Config().Duration + 1);
        EXPECT_EQ(SlotIds(), c.slots) << "ending " << c.ending.front();
        // Every one ends before the next case.
        PassTime(700);
        // 700 seconds is more than the 599 the longest can have left. The next case starts some of
        // the same inspirations again, so it needs all five slots free.
        ASSERT_EQ(Model().Inspiration()->ActiveInspiration().Count(), 0);
    }
}

TEST_F(InspirationWindow, OpenedAgainTheWindowShowsWhatStartedWhileItWasClosed) {
    scene.window->Close();
    Settle();
    // Started out of id order while the window is closed, so the slots must show both what is
    // running and in which order it began.
    StartInOrder({4, 2});
    scene.window->Open();
    Settle();
    EXPECT_EQ(SlotIds(), (std::vector<int>{4, 2, 0, 0, 0}));
    EXPECT_FALSE(Shown(Row(4), "Main/Buttons"));
    EXPECT_TRUE(Shown(Row(4), "Main/Running"));
    // Only two of the five slots are taken, so a row that is not running can still be bought.
    EXPECT_TRUE(Buy(1)->interactable());
}

}  // namespace
