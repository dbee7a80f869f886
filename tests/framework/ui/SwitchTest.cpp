/*
 * Covers the plain switch, which reports changes of its state, and the clicker, which turns each
 * click of a button into such a change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Switches;

namespace {
class Switches : public IsleTest::EngineTest {};
}  // namespace

TEST_F(Switches, StateStartsOnAndRaisesOnlyOnAChange) {
    auto* s = GameObject::Create("s")->AddComponent<Common::Switch>();
    EXPECT_TRUE(s->IsOn());
    std::vector<bool> seen;
    auto c = s->Changed().Subscribe([&](bool v) { seen.push_back(v); });
    // The switch is already on, so this raises nothing; neither does the second false below. Four
    // calls give two events.
    s->SetState(true);
    s->SetState(false);
    s->SetState(false);
    s->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Switches, ClickerSwitchFlipsOnEveryClick) {
    GameObject* go = GameObject::Create("c");
    // Keeps the object asleep until the button is assigned, because the subscription is made on
    // waking.
    go->SetActive(false);
    auto* button = go->AddComponent<UI::Button>();
    auto* clicker = go->AddComponent<ClickerSwitch>();
    clicker->SetButton(button);
    go->SetActive(true);  // wakes: the switch subscribes to its button
    int changes = 0;
    auto c = clicker->Changed().Subscribe([&](bool) { ++changes; });
    button->Click();
    EXPECT_FALSE(clicker->IsOn());
    button->Click();
    EXPECT_TRUE(clicker->IsOn());
    EXPECT_EQ(changes, 2);
    // A button that is not interactable swallows the click, so the switch never hears of it.
    button->SetInteractable(false);
    button->Click();
    EXPECT_EQ(changes, 2);
}
