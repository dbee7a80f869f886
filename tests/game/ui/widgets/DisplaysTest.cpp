// Value, progress and timer displays.
#include <gtest/gtest.h>

#include <string>

#include "framework/time/ProgressTimer.h"
#include "framework/ui/FakeTimer.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/PrimitiveValue.h"
#include "game/ui/widgets/ProgressBarDisplay.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"
#include "game/ui/widgets/ValueDisplays.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Game::UI::ProgressBarDisplay;
using Game::UI::ProgressTimerDisplay;
using Game::UI::ReduceTimerDisplay;

// Builds display widgets on plain game objects, drives the values and timers they are bound to,
// and reads the result back from label texts and the bar's fill amount. The tests cover both the
// number formats and the life of the subscriptions. Binding and showing can come in either order,
// so several tests create the object inactive, bind it and then toggle it. Handler counts on the
// source's events tell whether a hidden display has let go and whether a shown one is subscribed
// just once.
class Displays : public IsleTest::WidgetTest {
protected:
    // A bar that fills at once.
    Pelm::UI::ImageFillProgressBar* MakeBar(Engine::GameObject* parent) {
        // Kept in the fixture so that a test can read the amount the bar writes; another call
        // points it at the newer image.
        fill = Object("fill", parent)->AddComponent<Engine::UI::Image>();
        auto* bar = fill->gameObject()->AddComponent<Pelm::UI::ImageFillProgressBar>();
        bar->SetFill(fill);
        return bar;
    }
    Engine::UI::Image* fill = nullptr;
};

TEST_F(Displays, ValueLabelsRenderTheirOwnForms) {
    struct DoubleCase {
        double value;
        const char* text;
    };
    // Below a thousand the text is a whole number with ties going to the even side: 998.5 gives
    // 998 and 999.5 gives 1000. The suffix depends on the unrounded value, so 999.5 does not turn
    // into 1.00K.
    const DoubleCase doubles[] = {{0, "0"}, {999.4, "999"}, {999.5, "1000"}, {998.5, "998"}, {1234, "1.23K"},
                                  {2.5e9, "2.50B"}};
    Engine::GameObject* go = Object("double");
    auto* label = go->AddComponent<Engine::UI::Text>();
    auto* display = go->AddComponent<Game::DoubleValueDisplay>();
    display->SetTmpValue(label);
    Game::DoubleValue value(0);
    display->Init(value);
    for (const auto& c : doubles) {
        // Init ran once before the loop, so these texts arrive through the value's change event.
        value.SetValue(c.value);
        EXPECT_EQ(label->text(), c.text) << c.value;
    }

    Game::PrimitiveValue count(0);
    Engine::GameObject* plainGo = Object("int");
    auto* plain = plainGo->AddComponent<Engine::UI::Text>();
    plainGo->AddComponent<Game::IntValueDisplay>()->SetTmpValue(plain);
    plainGo->GetComponent<Game::IntValueDisplay>()->Init(count);
    Engine::GameObject* scnGo = Object("scn");
    auto* scn = scnGo->AddComponent<Engine::UI::Text>();
    auto* scnDisplay = scnGo->AddComponent<Game::UI::Display::ValueDisplay::IntScnValueDisplay>();
    scnDisplay->SetValueDisplay(scn);
    scnDisplay->Init(count);
    // Both labels follow the same count. The short form starts at a thousand and goes by size, not
    // sign, so -2000 becomes -2.00K.
    const struct {
        int value;
        const char* plain;
        const char* scn;
    } ints[] = {{7, "7", "7"}, {999, "999", "999"}, {15300, "15300", "15.30K"}, {-2000, "-2000", "-2.00K"}};
    for (const auto& c : ints) {
        count.Set(c.value);
        EXPECT_EQ(plain->text(), c.plain);
        EXPECT_EQ(scn->text(), c.scn);
    }
}

TEST_F(Displays, ValueLabelsFollowFromInitAlsoWhileHiddenAndOnlyOnce) {
    Engine::GameObject* go = Object("double", nullptr, false);
    auto* label = go->AddComponent<Engine::UI::Text>();
    auto* display = go->AddComponent<Game::DoubleValueDisplay>();
    display->SetTmpValue(label);
    Game::DoubleValue value(5);

    go->SetActive(true);  // enabled before a value is bound: nothing
    EXPECT_EQ(label->text(), "");
    go->SetActive(false);

    display->Init(value);
    EXPECT_EQ(label->text(), "5");
    value.SetValue(6);
    EXPECT_EQ(label->text(), "6");  // bound while hidden, and followed
    // An enable that subscribed without a matching release on disable would pile up handlers here.
    for (int i = 0; i < 5; ++i) {
        go->SetActive(true);
        go->SetActive(false);
    }
    EXPECT_EQ(value.ValueChanged().HandlerCount(), 0u);  // hiding stops following
    // This change is missed while hidden; the label keeps 6 until the next enable reads the
    // current value.
    value.SetValue(7);
    EXPECT_EQ(label->text(), "6");
    go->SetActive(true);
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(value.ValueChanged().HandlerCount(), 1u);
}

TEST_F(Displays, AProgressBarShowsTheFractionAndCurrentOverTarget) {
    Engine::GameObject* go = Object("progress");
    auto* display = go->AddComponent<ProgressBarDisplay>();
    display->SetProgressBar(MakeBar(go));
    auto* text = MakeText("text", go);
    display->SetTextProgress(text);
    display->SetValues(250, 1000);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_EQ(text->text(), "250/1.00K");
    // The half is dropped in the text: 12.5 shows as 12.
    display->SetValues(12.5, 40);
    EXPECT_EQ(text->text(), "12/40");
}

TEST_F(Displays, ACountdownShowsTheSecondsLeftWithOneDecimalAndEmptiesWhenStopped) {
    // Ties round to the even digit: 12.25 gives 12.2 and 12.75 gives 12.8. A value that rounds to
    // zero loses its minus sign, as -0.04 does.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{12.25, "12.2"}, {12.75, "12.8"}, {12.26, "12.3"}, {0, "0.0"},
                 {1234.56, "1,234.6"}, {1234567.25, "1,234,567.2"}, {-0.04, "0.0"}, {-3.25, "-3.2"}};
    for (const auto& c : cases) EXPECT_EQ(ProgressTimerDisplay::SecondsText(c.seconds), c.text) << c.seconds;

    Pelm::Time::Timer::ProgressTimer timer;
    // A full length of 100 with 12.25 left, hence the expected fill of 12.25 / 100 = 0.1225.
    timer.Start(100, 12.25);
    Engine::GameObject* go = Object("countdown", nullptr, false);
    auto* display = go->AddComponent<ProgressTimerDisplay>();
    display->SetProgressBar(MakeBar(go));
    auto* label = MakeCountLabel("seconds", go);
    display->SetProgressText(label);
    display->SetProgressTimer(timer);
    EXPECT_EQ(timer.Tick().HandlerCount(), 0u);  // binding only stores
    go->SetActive(true);
    EXPECT_EQ(TextOf(label), "12.2");
    EXPECT_NEAR(fill->fillAmount(), 0.1225f, 1e-6);

    Tick(2.25);
    EXPECT_EQ(TextOf(label), "10.0");
    EXPECT_NEAR(fill->fillAmount(), 0.1f, 1e-6);
    // Stopping empties the bar even though 10 seconds were still left.
    timer.Stop();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);

    // Hiding has to release both timer events, not just the tick.
    go->SetActive(false);
    EXPECT_EQ(timer.Tick().HandlerCount(), 0u);
    EXPECT_EQ(timer.Stopped().HandlerCount(), 0u);
}

TEST_F(Displays, TheTimeCutLabelFollowsTheTimerOnAllThreeLabels) {
    IsleTest::FakeTimer timer;
    timer.left = 3725;  // 1 h 2 min, but a tick comes before the label is shown
    Engine::GameObject* go = Object("cut", nullptr, false);
    auto* display = go->AddComponent<ReduceTimerDisplay>();
    Engine::UI::Text* labels[] = {MakeText("one", go), MakeText("two", go), MakeText("three", go)};
    display->SetTimerOne(labels[0]);
    display->SetTimerTwo(labels[1]);
    display->SetTimerThree(labels[2]);
    display->Init(timer);
    // 100 seconds is 1 minute 40, the text expected once the object is shown; the 3725 set above
    // must not appear.
    timer.RaiseTick(100);
    EXPECT_EQ(labels[0]->text(), "");  // bound only: nothing until shown
    go->SetActive(true);
    for (auto* label : labels) EXPECT_EQ(label->text(), "-01m : 40s");
    timer.RaiseTick(59);
    for (auto* label : labels) EXPECT_EQ(label->text(), "-00m : 59s");
    go->SetActive(false);
    // The labels are hidden by now, so this tick must leave the 59 seconds standing.
    timer.RaiseTick(30);
    EXPECT_EQ(labels[2]->text(), "-00m : 59s");
}

}  // namespace
