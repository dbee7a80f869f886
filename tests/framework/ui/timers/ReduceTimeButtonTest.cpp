/*
 * Checks the button that sells a cut in a running timer's remaining time for gems. A tick gives
 * the button the time left, from which it derives the price and the cut and writes both labels; a
 * click spends the gems and shortens the timer. Most tests raise ticks by hand on a FakeTimer, and
 * the last one runs a TimeTimer with a ticker under a fixed clock. The fixture supplies the unit
 * letters the time label needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/EventRecorder.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/time/TimeTimer.h"
#include "framework/time/TimerTicker.h"
#include "framework/ui/FakeTimer.h"
#include "framework/ui/timers/ReduceTimeButton.h"
#include "framework/values/currencies/IntCurrency.h"

using namespace Engine;
using Pelm::Time::Timer::ReduceTimeButton;

namespace {

class ReduceTime : public IsleTest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[
            {"Key":"short.day","Value":"d"},{"Key":"short.hour","Value":"h"},
            {"Key":"short.minute","Value":"m"},{"Key":"short.second","Value":"s"}]})");
        CreateSettings()->Init({});
        CreateLocalization();
    }

    // The labels, the timer and the purse are handed over while the object is inactive, so
    // enabling finds them in place. The timer is taken by reference, and later ticks raised on it
    // by the test reach the button.
    ReduceTimeButton* Make(Pelm::Time::Timer::ITimer& timer) {
        auto* go = GameObject::Create("reduce", true);
        go->SetActive(false);
        button = go->AddComponent<UI::Button>();
        timeLabel = GameObject::Create("time", go->transform(), true)->AddComponent<UI::Text>();
        priceLabel = GameObject::Create("price", go->transform(), true)->AddComponent<UI::Text>();
        auto* reduce = go->AddComponent<ReduceTimeButton>();
        reduce->SetTimeLabel(timeLabel);
        reduce->SetPriceLabel(priceLabel);
        reduce->Init(timer, gems);
        go->SetActive(true);
        return reduce;
    }

    // Covers the highest price tested, 500. The button spends from this same object, so a test can
    // lower the balance after Make.
    Game::IntCurrency gems{1000};
    UI::Button* button = nullptr;
    UI::Text* timeLabel = nullptr;
    UI::Text* priceLabel = nullptr;
};

}  // namespace

TEST_F(ReduceTime, PricesAtTheDocumentedPoints) {
    IsleTest::FakeTimer timer;
    timer.active = true;
    auto* reduce = Make(timer);
    // The rate is a float widened to double, slightly under 7.2. Comparing with a plain 7.2 * 500
    // = 3600 would miss the real cut, about 3599.9999.
    const double perGem = static_cast<double>(7.2f);
    EXPECT_EQ(perGem, 7.199999809265137);
    const struct {
        double left, price, cut;
    } cases[] = {
        {10, 1, 10}, {5, 1, 5}, {3599, 499, 3599}, {7200, 500, perGem * 500}, {7.2, 1, 7.2},
    };
    for (const auto& c : cases) {
        timer.RaiseTick(c.left);
        EXPECT_DOUBLE_EQ(reduce->Price(), c.price) << c.left;
        EXPECT_DOUBLE_EQ(reduce->Reduce(), c.cut) << c.left;
    }
    timer.RaiseTick(3599);
    EXPECT_EQ(priceLabel->text(), "499");
    EXPECT_EQ(timeLabel->text(), "-59m : 59s");
}

// Two frames of 0.25 s make up the half second: still off after the first, on after the second.
// The recorder shows one change, so the button doesn't flicker in between.
TEST_F(ReduceTime, AFreshlyStartedTimerMakesItUnavailableForHalfASecond) {
    IsleTest::FakeTimer timer;
    auto* reduce = Make(timer);
    EXPECT_FALSE(reduce->IsOn());  // idle timer
    ValueRecorder<bool> changes(reduce->Changed());
    timer.Start(100);
    Frames(1, 0.25);
    EXPECT_FALSE(reduce->IsOn());
    Frames(1, 0.25);
    EXPECT_TRUE(reduce->IsOn());
    EXPECT_EQ(changes.values, (std::vector<bool>{true}));
}

TEST_F(ReduceTime, AStopTurnsItOffWithAZeroCutAndPrice) {
    IsleTest::FakeTimer timer;
    timer.active = true;
    auto* reduce = Make(timer);
    // Three frames pass 0.75 s, more than the half second the button waits, so it is on before the
    // stop is tried.
    Frames(3, 0.25);
    timer.RaiseTick(100);
    EXPECT_TRUE(reduce->IsOn());
    timer.Stop();
    EXPECT_FALSE(reduce->IsOn());
    EXPECT_DOUBLE_EQ(reduce->Reduce(), 0);
    EXPECT_DOUBLE_EQ(reduce->Price(), 0);
    EXPECT_EQ(timeLabel->text(), "-00m : 00s");
    EXPECT_EQ(priceLabel->text(), "0");
}

TEST_F(ReduceTime, APurchaseWithTooFewGemsChangesNothing) {
    IsleTest::FakeTimer timer;
    timer.active = true;
    auto* reduce = Make(timer);
    timer.RaiseTick(3599);
    gems.Set(10);
    CallCounter purchased(reduce->Purchased());
    ValueRecorder<int> failed(gems.FailedSpend());
    button->Click();
    EXPECT_EQ(purchased.count, 0);
    EXPECT_TRUE(timer.reduced.empty());
    // The failed spend reports the shortfall, not the price: 499 - 10 = 489. The price stays at
    // 499, so the offer still stands.
    EXPECT_EQ(failed.values, (std::vector<int>{489}));
    EXPECT_DOUBLE_EQ(reduce->Price(), 499);
}

// Buying with no more than the maximum cut left ends a wall-clock timer at once.
TEST_F(ReduceTime, BuyingEndsAWallClockTimer) {
    // With the clock held still, exactly 600 s are left at the click, which fixes the price.
    Clock::SetOverride(DateTime::FromLocal(2024, 5, 1, 12, 0, 0));
    // The ticker keeps state beyond one test, so it is reset before this test creates its own and
    // again at the end.
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    GameObject::Create("ticker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    Pelm::Time::Timer::TimeTimer timer;
    auto* reduce = Make(timer);
    timer.Add(600);
    CallCounter purchased(reduce->Purchased());
    button->Click();
    EXPECT_EQ(gems.Value(), 1000 - 83);  // 600 / 7.2 = 83.3
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(purchased.count, 1);
    EXPECT_FALSE(reduce->IsOn());
    Clock::ClearOverride();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
}
