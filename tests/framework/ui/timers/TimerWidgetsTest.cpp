/*
 * Checks the widgets that show a timer's remaining time or its end text on a label. One pair
 * listens through a TimerDisplay holder bound to the fake timer, the other directly to a
 * TimerBehaviour component. Time displays draw on ticks, while text displays put up a localized
 * key when the timer stops. The pairs differ at enable: the holder's text display shows its end
 * text at once on an idle timer, the component's waits for a stop.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimerBehaviour.h"
#include "framework/ui/FakeTimer.h"
#include "framework/ui/timers/TimerBehaviourDisplay.h"
#include "framework/ui/timers/TimerBehaviourTextDisplay.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/timers/TimerTextDisplay.h"
#include "framework/ui/timers/TimerTimeDisplay.h"

using namespace Engine;
using namespace Pelm::Time;
using Pelm::Localizations::FormattedLocalizedTmp;
using Pelm::Localizations::LocalizedTmp;
using Pelm::Timer::Display::TimerDisplay;

namespace {

class TimerWidgets : public IsleTest::LocalizationTest {
protected:
    // The short.* keys supply the unit letters, and the timer.* keys a format with a slot for the
    // time and an end text without one.
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[
            {"Key":"short.day","Value":"d"},{"Key":"short.hour","Value":"h"},
            {"Key":"short.minute","Value":"m"},{"Key":"short.second","Value":"s"},
            {"Key":"timer.left","Value":"Left: {0}"},{"Key":"timer.done","Value":"Ready"}]})");
        CreateSettings()->Init({});
        CreateLocalization();
        // A fixed clock keeps the remaining time of a component timer from drifting while a test
        // runs.
        Clock::SetOverride(DateTime::FromLocal(2024, 5, 1, 12, 0, 0));
    }
    // The override outlives the fixture object unless cleared, and would then freeze the time for
    // later tests.
    void TearDown() override {
        Clock::ClearOverride();
        LocalizationTest::TearDown();
    }

    // A holder bound to the fake timer, and a label, on one inactive object.
    GameObject* MakeObject() {
        auto* go = GameObject::Create("timer", true);
        go->SetActive(false);
        label = go->AddComponent<UI::Text>();
        display = go->AddComponent<TimerDisplay>();
        // Bound while inactive, so widgets added afterwards find a holder that already has its
        // timer when they are enabled.
        display->Init(timer);
        return go;
    }

    IsleTest::FakeTimer timer;
    UI::Text* label = nullptr;
    TimerDisplay* display = nullptr;
};

}  // namespace

// Enabling alone doesn't draw, even on a running timer, so the label keeps the raw format with its
// {0} until a tick arrives.
TEST_F(TimerWidgets, TheTimeDisplayDrawsNothingUntilTheNextTick) {
    auto* go = MakeObject();
    auto* formatted = go->AddComponent<FormattedLocalizedTmp>();
    formatted->SetKeyLocalization("timer.left");
    auto* time = go->AddComponent<Timer::UI::TimerTimeDisplay>();
    time->SetTimerDisplay(display);
    time->SetTimerRenderer(formatted);
    time->SetTimeFormatType(TimeFormat::TwoValuesWithText);
    // Started while the object is still inactive, so the display can't have drawn anything from
    // this start.
    timer.Start(3725);
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Left: {0}");  // the key's text as it stands
    timer.RaiseTick(3725);
    // 3725 s is 1 h, 2 min and 5 s. The two-value format keeps the two largest units and drops the
    // 5 s.
    EXPECT_EQ(label->text(), "Left: 01h : 02m");
    // An inactive display ignores ticks: the 59 s never reach the label, and the old text stays.
    go->SetActive(false);
    timer.RaiseTick(59);
    EXPECT_EQ(label->text(), "Left: 01h : 02m");
}

TEST_F(TimerWidgets, TheTextDisplayShowsTheEndTextAtEnableAndAtEachStop) {
    auto* go = MakeObject();
    auto* localized = go->AddComponent<LocalizedTmp>();
    auto* text = go->AddComponent<Timer::UI::TimerTextDisplay>();
    text->SetTimerDisplay(display);
    text->SetLocalizationTimerRenderer(localized);
    text->SetKeyLocEndValue("timer.done");
    go->SetActive(true);  // idle timer: the end text at once
    EXPECT_EQ(label->text(), "Ready");
    // Replaces the end text by hand; otherwise the last expectation would pass on the text left
    // over from enable.
    label->SetText("running");
    timer.Start(10);
    timer.Stop();
    EXPECT_EQ(label->text(), "Ready");
}

TEST_F(TimerWidgets, TimerComponentDisplays) {
    auto* go = GameObject::Create("offer", true);
    go->SetActive(false);
    auto* timerComponent = go->AddComponent<PelmLibrary::Time::UI::TimerBehaviour>();
    auto* plain = go->AddComponent<UI::Text>();
    auto* time = go->AddComponent<Timer::TimerBehaviour::TimerBehaviourDisplay>();
    time->SetTimer(timerComponent);
    time->SetTimerRenderer(plain);
    time->SetTimeFormatType(TimeFormat::OneValueWithText);
    auto* endObject = GameObject::Create("end", go->transform(), true);
    // The child is made inactive on its own so that its display isn't enabled before the timer,
    // the label and the key are set.
    endObject->SetActive(false);
    auto* endLabel = endObject->AddComponent<UI::Text>();
    auto* localized = endObject->AddComponent<LocalizedTmp>();
    auto* end = endObject->AddComponent<PelmLibrary::Time::UI::TimerBehaviourTextDisplay>();
    end->SetTimer(timerComponent);
    end->SetLocalizationTimerRenderer(localized);
    end->SetKeyLocEndValue("timer.done");
    // The parent is still inactive, so this sets just the child's own flag. Both are enabled
    // together by the next line.
    endObject->SetActive(true);
    go->SetActive(true);
    EXPECT_EQ(endLabel->text(), "");  // the end text waits for a stop, even on an idle timer

    timerComponent->StartTimer(90.0);
    Frames(1);
    // 90 s is 1 min 30 s, and the one-value format shows the largest unit alone, without rounding
    // up to 2m.
    EXPECT_EQ(plain->text(), "1m");
    timerComponent->Stop();
    EXPECT_EQ(endLabel->text(), "Ready");
}
