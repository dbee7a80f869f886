/*
 * Checks that a capacity label shows its tracker as "value/max" and keeps up with it. A display is
 * added to an inactive object, handed its tracker through Init and then activated, because
 * enabling is when it subscribes and writes its text. Deactivating drops the subscription, and the
 * next activation reads the tracker afresh.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/capacity/CapacityTrackerDisplay.h"
#include "framework/ui/capacity/IntValueCapacityTrackerDisplay.h"
#include "framework/values/capacity/IntCapacityTracker.h"
#include "framework/values/capacity/IntValueCapacityTracker.h"
#include "framework/values/library/IntValue.h"
#include "support/EngineFixture.h"

using namespace Pelm::Common::Capacity;

namespace {
class CapacityDisplays : public IsleTest::EngineTest {};
}  // namespace

TEST_F(CapacityDisplays, WritesTheTextWhileEnabled) {
    IntCapacityTracker tracker(3, 5);
    Engine::GameObject* go = Engine::GameObject::Create("display");
    go->SetActive(false);
    auto* display = go->AddComponent<CapacityTrackerDisplay>();
    display->Init(tracker);
    go->SetActive(true);
    EXPECT_EQ(display->CapacityDisplay(), "3/5");

    tracker.AddValue(1);
    EXPECT_EQ(display->CapacityDisplay(), "4/5");
    tracker.SetMaxValue(9);
    EXPECT_EQ(display->CapacityDisplay(), "4/9");

    go->SetActive(false);
    tracker.SetValue(0);
    EXPECT_EQ(display->CapacityDisplay(), "4/9") << "a disabled display does not listen";
    // With no handler left on the tracker, the display missed SetValue(0); enabling it again
    // rereads the tracker, so 4/9 becomes 0/9.
    EXPECT_EQ(tracker.ValueChanged().HandlerCount(), 0u);
    go->SetActive(true);
    EXPECT_EQ(display->CapacityDisplay(), "0/9");
}

TEST_F(CapacityDisplays, IntValueDisplayFollowsBothValues) {
    PelmLibrary::IntValue stock(1), maximum(2);
    IntValueCapacityTracker tracker(stock, maximum);
    Engine::GameObject* go = Engine::GameObject::Create("display");
    go->SetActive(false);
    auto* display = go->AddComponent<IntValueCapacityTrackerDisplay>();
    display->Init(tracker);
    go->SetActive(true);
    EXPECT_EQ(display->CapacityDisplay(), "1/2");
    // Setting the two values directly is enough: the tracker passes their changes on, so the text
    // goes from 1/2 to 6/7 without a call on the tracker itself.
    maximum.SetValue(7);
    stock.SetValue(6);
    EXPECT_EQ(display->CapacityDisplay(), "6/7");
}

TEST_F(CapacityDisplays, EnabledBeforeInitReportsAnError) {
    Engine::LogCapture log;
    // The object is active from creation, so AddComponent enables the display before Init could
    // run. The log capture has to exist by then to catch the error.
    auto* display = Engine::GameObject::Create("display")->AddComponent<CapacityTrackerDisplay>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "before Init"));
    EXPECT_TRUE(display->CapacityDisplay().empty());
}
