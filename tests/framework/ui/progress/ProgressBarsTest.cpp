/*
 * Tests three kinds of progress bar, over an image, a mask and a slider, and the display that
 * drives a bar from a timer. SetValue honours reversal and may run a tween, while ResetValue sets
 * the plain fraction at once and ends a running tween. The first fixture builds each kind and
 * reads back what its element shows. The second freezes the clock and uses a bar that records its
 * calls, so the order and values sent by the timer display can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "framework/time/TimerBehaviour.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/progress/RectMaskProgressBar.h"
#include "framework/ui/progress/SliderProgressBar.h"
#include "framework/ui/progress/TimerProgressDisplay.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::UI;

namespace {

// One bar of each kind over its own element; `shown` reads what it shows.
struct Bar {
    ProgressBar* bar = nullptr;
    // Image and slider give the shown fraction, but a mask gives its right padding, where 0 means
    // full and the whole width means empty. The function holds a plain pointer to the element, so
    // it may be called only while that element lives.
    std::function<float()> shown;
};

class ProgressBars : public IsleTest::EngineTest {
protected:
    Bar ImageBar(bool reverse, bool animated) {
        auto* go = GameObject::Create("image", true);
        // Kept inactive until the element and both flags are set, so the bar is enabled fully
        // configured. The two helpers below do the same.
        go->SetActive(false);
        auto* image = go->AddComponent<UI::Image>();
        auto* bar = go->AddComponent<ImageFillProgressBar>();
        bar->SetFill(image);
        bar->SetIsReverse(reverse);
        bar->SetIsAnimation(animated);
        go->SetActive(true);
        return {bar, [image] { return image->fillAmount(); }};
    }
    Bar MaskBar(bool reverse, bool animated) {
        auto* go = GameObject::Create("mask", true);
        go->SetActive(false);
        // The width of 200 is what turns fractions into padding: a shown fraction f hides 200 -
        // 200 x f on the right.
        dynamic_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 20});
        auto* mask = go->AddComponent<UI::RectMask2D>();
        auto* bar = go->AddComponent<RectMaskProgressBar>();
        bar->SetRectMask(mask);
        bar->SetIsReverse(reverse);
        bar->SetIsAnimation(animated);
        go->SetActive(true);
        return {bar, [mask] { return mask->padding().right; }};
    }
    Bar SliderBar(bool reverse, bool animated) {
        auto* go = GameObject::Create("slider", true);
        go->SetActive(false);
        auto* slider = go->AddComponent<UI::Slider>();
        auto* bar = go->AddComponent<SliderProgressBar>();
        bar->SetSlider(slider);
        bar->SetIsReverse(reverse);
        bar->SetIsAnimation(animated);
        go->SetActive(true);
        return {bar, [slider] { return slider->value(); }};
    }
};

}  // namespace

TEST_F(ProgressBars, AReversedBarShowsTheRestButResetsUnreversed) {
    Bar image = ImageBar(true, false);
    image.bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(image.shown(), 0.7f);
    // Resetting ignores the reversal: the same 0.3 that SetValue showed as 0.7 now shows as 0.3.
    image.bar->ResetValue(0.3f);
    EXPECT_FLOAT_EQ(image.shown(), 0.3f);

    Bar slider = SliderBar(true, false);
    slider.bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider.shown(), 0.7f);
    slider.bar->ResetValue(0.3f);
    EXPECT_FLOAT_EQ(slider.shown(), 0.3f);

    Bar mask = MaskBar(true, false);
    mask.bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(mask.shown(), 50);  // 200 - 200 x 0.75
    mask.bar->ResetValue(0.25f);
    // Unreversed, the padding is 200 - 200 x 0.25 = 150.
    EXPECT_FLOAT_EQ(mask.shown(), 150);
}

TEST_F(ProgressBars, AMaskBarHidesThePartPastTheFraction) {
    Bar mask = MaskBar(false, false);
    mask.bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(mask.shown(), 150);
}

TEST_F(ProgressBars, AnimatedBarsGetThereInTheirTime) {
    const struct {
        Bar bar;
        int frames;  // of 0.05 s
        // Image and mask need 5 x 0.05 = 0.25 s and the slider 4 x 0.05 = 0.2 s. The mask ends at
        // a padding of 200 - 200 x 0.8 = 40.
        float end;
    } cases[] = {{ImageBar(false, true), 5, 0.8f}, {MaskBar(false, true), 5, 40}, {SliderBar(false, true), 4, 0.8f}};
    for (const auto& c : cases) {
        c.bar.bar->SetValue(0.8f);
        Frames(c.frames - 1, 0.05);
        // One frame before the end the bar must still be on its way, which rules out a jump or a
        // shorter tween.
        EXPECT_NE(c.bar.shown(), c.end);
        Frames(1, 0.05);
        EXPECT_FLOAT_EQ(c.bar.shown(), c.end);
    }
}

TEST_F(ProgressBars, ResetStopsTheRunningTween) {
    for (Bar bar : {ImageBar(false, true), MaskBar(false, true), SliderBar(false, true)}) {
        bar.bar->SetValue(0.9f);
        Frames(1, 0.05);
        bar.bar->ResetValue(0.5f);
        const float reset = bar.shown();
        // Half a second is longer than either tween time, so a tween that survived the reset would
        // have moved the bar by now.
        Frames(10, 0.05);
        EXPECT_FLOAT_EQ(bar.shown(), reset);
    }
}

TEST_F(ProgressBars, AMaskBarsNewTweenReplacesTheOldFromWhereItStands) {
    Bar mask = MaskBar(false, true);
    mask.bar->SetValue(0);  // right padding toward 200
    Frames(2, 0.05);
    mask.bar->SetValue(1);  // toward 0, from where the first stopped
    // 0.25 s is exactly one mask tween, counted from the second SetValue. Had the first tween gone
    // on, it would be pulling the padding toward 200 at the same time.
    Frames(5, 0.05);
    EXPECT_FLOAT_EQ(mask.shown(), 0);
}

TEST_F(ProgressBars, DestroyingAnAnimatedBarStopsTheTweenOnItsElement) {
    // The image lives on an object of its own, so it can still be read after the bar's object is
    // destroyed.
    auto* imageObject = GameObject::Create("image", true);
    auto* image = imageObject->AddComponent<UI::Image>();
    image->SetFillAmount(0);
    auto* barObject = GameObject::Create("bar", true);
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<ImageFillProgressBar>();
    bar->SetFill(image);
    bar->SetIsAnimation(true);
    barObject->SetActive(true);
    bar->SetValue(1);
    Frames(1, 0.05);
    Object::Destroy(barObject);
    Frames(1, 0.05);
    // Sampled one frame after Destroy, once the destruction has taken effect and the tween has had
    // its last chance to move the image.
    const float left = image->fillAmount();
    Frames(10, 0.05);
    EXPECT_FLOAT_EQ(image->fillAmount(), left);
    // Without this check a tween that had already reached 1 would also look stopped.
    EXPECT_LT(left, 1);
}

namespace {

struct RecordingBar : ProgressBar {
    // Calls in order: 's' marks SetValue and 'r' marks ResetValue, each with its fraction.
    std::vector<std::pair<char, float>> calls;
    void SetValue(float v) override { calls.emplace_back('s', v); }
    void ResetValue(float v) override { calls.emplace_back('r', v); }
};

class TimerBar : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed clock makes elapsed time exact: it moves when a test calls Advance. The override
        // is cleared in TearDown so that it does not leak into other tests.
        Clock::SetOverride(DateTime::FromLocal(2024, 5, 1, 12, 0, 0));
    }
    void TearDown() override {
        Clock::ClearOverride();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(TimerBar, FollowsTheTimerFromStartThroughTicksToTheStop) {
    auto* go = GameObject::Create("timer", true);
    go->SetActive(false);
    auto* timer = go->AddComponent<PelmLibrary::Time::UI::TimerBehaviour>();
    auto* bar = go->AddComponent<RecordingBar>();
    auto* display = go->AddComponent<TimerProgressDisplay>();
    display->SetTimer(timer);
    display->SetFill(bar);
    go->SetActive(true);
    bar->calls.clear();  // enabling on an idle timer resets to full
    timer->StartTimer(10.0);
    EXPECT_DOUBLE_EQ(display->TotalSeconds(), 10);
    Clock::Advance(TimeSpan::FromSeconds(4));
    // Advancing the clock alone tells the bar nothing; the frame lets the timer tick and report
    // the new time.
    Frames(1);
    timer->Stop();
    using Calls = std::vector<std::pair<char, float>>;
    // Start resets to 1, the tick sends the passed share 4 / 10 = 0.4, and the stop resets to 0.
    EXPECT_EQ(bar->calls, (Calls{{'r', 1}, {'s', 0.4f}, {'r', 0}}));

    timer->StartTimer(20.0);
    go->SetActive(false);
    bar->calls.clear();
    go->SetActive(true);  // shown on a running timer: full reset, then nothing passed
    EXPECT_EQ(bar->calls, (Calls{{'r', 1}, {'s', 0}}));
}

TEST_F(TimerBar, AZeroLengthTimerShowsFullRatherThanNotANumber) {
    auto* go = GameObject::Create("timer", true);
    go->SetActive(false);
    auto* timer = go->AddComponent<PelmLibrary::Time::UI::TimerBehaviour>();
    auto* bar = go->AddComponent<RecordingBar>();
    auto* display = go->AddComponent<TimerProgressDisplay>();
    display->SetTimer(timer);
    display->SetFill(bar);
    // Started while the object is inactive, so the display meets the running timer when it is
    // enabled.
    timer->StartTimer(0.0);
    bar->calls.clear();
    go->SetActive(true);  // shown on a timer without a span
    EXPECT_DOUBLE_EQ(display->TotalSeconds(), 0);
    using Calls = std::vector<std::pair<char, float>>;
    // Dividing the passed time by a total of 0 would give 0 / 0, not a number; the display sends 1
    // instead.
    EXPECT_EQ(bar->calls, (Calls{{'r', 1}, {'s', 1}}));
}
