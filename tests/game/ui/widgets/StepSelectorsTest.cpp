// The step selectors and their label.
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "game/ui/widgets/CustomMiltiplier.h"
#include "game/ui/widgets/MultiplierDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Pelm::UI::Multipliers::CustomMiltiplier;
using Pelm::UI::Multipliers::Multiplier;
using Pelm::UI::Multipliers::MultiplierDisplay;
using Pelm::UI::Multipliers::StandartMultiplier;

class StepSelectors : public IsleTest::WidgetTest {
protected:
    // Returned inactive, so a test can attach a recorder first and catch what the selector raises
    // on start. Steps apply only to CustomMiltiplier and are ignored for the other type; an empty
    // list keeps the component's defaults.
    template <class Selector>
    Selector* MakeSelector(std::vector<int> steps = {}) {
        Engine::UI::Button* button = MakeButton("selector");
        Engine::GameObject* go = button->gameObject();
        go->SetActive(false);
        auto* selector = go->template AddComponent<Selector>();
        // Decided at compile time, so SetMultipliers is not looked up on StandartMultiplier.
        if constexpr (std::is_same_v<Selector, CustomMiltiplier>)
            if (!steps.empty()) selector->SetMultipliers(steps);
        return selector;
    }
    // Selector and text are set while the object is inactive and activation comes last, so the
    // label already shows the current step on return.
    MultiplierDisplay* MakeDisplay(Multiplier* selector) {
        Engine::GameObject* go = Object("display");
        go->SetActive(false);
        label = go->AddComponent<Engine::UI::Text>();
        auto* display = go->AddComponent<MultiplierDisplay>();
        display->SetMultiplier(selector);
        display->SetTmpValue(label);
        go->SetActive(true);
        return display;
    }
    Engine::UI::Text* label = nullptr;
};

TEST_F(StepSelectors, TheSharedStepsCycleOnPressAndWrapAfterMax) {
    auto* selector = MakeSelector<StandartMultiplier>();
    ValueRecorder<int> changes(selector->ValueChanged());
    selector->gameObject()->SetActive(true);
    EXPECT_EQ(selector->Value(), 1);
    EXPECT_EQ(selector->Index(), 0);
    EXPECT_TRUE(changes.values.empty());  // starts on 1 silently

    // Six presses reach the last step, 100000, and the seventh wraps to the first.
    for (int i = 0; i < 7; ++i) Press(selector->Button());
    EXPECT_EQ(changes.values, (std::vector<int>{5, 10, 25, 50, 100, 100000, 1}));
    EXPECT_EQ(selector->Index(), 0);
}

TEST_F(StepSelectors, SelectingAnIndexIsBoundedAndQuietOnTheCurrentOne) {
    auto* selector = MakeSelector<StandartMultiplier>();
    selector->gameObject()->SetActive(true);
    ValueRecorder<int> changes(selector->ValueChanged());
    const struct {
        int asked, index, value;
        // A running total since the recorder was attached, not a count per row: -7 lands on the
        // first step, already current from the row before, so the total stays 3.
        std::size_t events;
    } cases[] = {
        {9, 6, 100000, 1},  // past the end: the last ("max")
        {6, 6, 100000, 1},  // the current index: nothing
        {3, 3, 25, 2},
        {-1, 0, 1, 3},  // a damaged save's negative index: the first
        {-7, 0, 1, 3},
    };
    for (const auto& c : cases) {
        selector->SetIndex(c.asked);
        EXPECT_EQ(selector->Index(), c.index) << c.asked;
        EXPECT_EQ(selector->Value(), c.value) << c.asked;
        EXPECT_EQ(changes.Count(), c.events) << c.asked;
    }
}

// SetValue raises even for the value already held, while AssignIndex moves the index silently, so
// the recorder holds a single 1.
TEST_F(StepSelectors, TheValueSetterRaisesAlsoWhenUnchanged) {
    auto* selector = MakeSelector<StandartMultiplier>();
    selector->gameObject()->SetActive(true);
    ValueRecorder<int> changes(selector->ValueChanged());
    selector->SetValue(1);
    selector->AssignIndex(4);  // the index property: no event
    EXPECT_EQ(changes.values, (std::vector<int>{1}));
    EXPECT_EQ(selector->Index(), 4);
}

// Unlike the shared selector, which starts silently, this one announces its first step on
// activation, so the recorder has to be attached before that to see the 2.
TEST_F(StepSelectors, ASceneSelectorStartsOnItsFirstStepWithOneEvent) {
    auto* selector = MakeSelector<CustomMiltiplier>({2, 20, 200});
    ValueRecorder<int> changes(selector->ValueChanged());
    selector->gameObject()->SetActive(true);
    EXPECT_EQ(changes.values, (std::vector<int>{2}));
    EXPECT_EQ(selector->Index(), 0);
    Press(selector->Button());
    Press(selector->Button());
    Press(selector->Button());
    EXPECT_EQ(changes.values, (std::vector<int>{2, 20, 200, 2}));
    // Past the end of three steps, so it stops at the last one, 200.
    selector->SetIndex(5);
    EXPECT_EQ(selector->Value(), 200);

    // Given no steps, it uses defaults that run from 1 to 100.
    auto* defaults = MakeSelector<CustomMiltiplier>();
    defaults->gameObject()->SetActive(true);
    EXPECT_EQ(defaults->Value(), 1);
    defaults->SetIndex(99);
    EXPECT_EQ(defaults->Value(), 100);
}

TEST_F(StepSelectors, TheLabelShowsTheStepOrTheMaxTextAndFollowsTheLanguage) {
    auto* selector = MakeSelector<StandartMultiplier>();
    selector->gameObject()->SetActive(true);
    MakeDisplay(selector);
    EXPECT_EQ(label->text(), "x1");
    Press(selector->Button());
    EXPECT_EQ(label->text(), "x5");
    // The last step is shown by the localized max text, not as x100000.
    selector->SetIndex(6);
    EXPECT_EQ(label->text(), "max");

    // The new table has to be on disk before the language is loaded again; the label then changes
    // without any change of step.
    WriteLanguage("MAX");
    Pelm::Localizations::Localization::Instance()->LoadLanguage(10);
    EXPECT_EQ(label->text(), "MAX");

    // Hidden, it stops following; shown again, it catches up.
    label->gameObject()->SetActive(false);
    // Wraps from max to 1: the selector is a separate object and keeps working while the label is
    // hidden.
    Press(selector->Button());
    EXPECT_EQ(label->text(), "MAX");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "x1");
}

}  // namespace
