/*
 * Drives toggle components, which turn the bool of a Common::Switch into a look: an alpha, a
 * colour, a sprite, a size, an offset, a text or an active state. Nearly all tests build an object
 * while it is inactive, wire the flag and the toggle together, and then activate it, so that
 * enabling sees a finished setup. A toggle applies its look at enable if the flag differs from the
 * last applied value, once more at start, and on later changes while it is enabled. Tests that
 * skip Frames therefore see the enable step alone. The later tests check concrete looks, a chain
 * between two switches and localized texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/ui/switches/PelmToggle.h"
#include "framework/ui/switches/SwitchChain.h"
#include "framework/ui/switches/toggles/AlphaToggle.h"
#include "framework/ui/switches/toggles/ButtonActivityToggle.h"
#include "framework/ui/switches/toggles/EntitiesActivityToggle.h"
#include "framework/ui/switches/toggles/GraphicColorToggle.h"
#include "framework/ui/switches/toggles/HeightToggle.h"
#include "framework/ui/switches/toggles/ImageToggle.h"
#include "framework/ui/switches/toggles/RectLeftToggle.h"
#include "framework/ui/switches/toggles/RectLocalPosYToggle.h"
#include "framework/ui/switches/toggles/RectTopToggle.h"
#include "framework/ui/switches/toggles/TextKeyToggle.h"
#include "framework/ui/switches/toggles/TextToggle.h"
#include "framework/ui/switches/toggles/WidthToggle.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Switches;
using namespace Pelm::Switches::Toggles;

namespace {

// Holds the flag of the object under test, so that a test can build through Make and then flip the
// flag through state.
class Toggles : public IsleTest::EngineTest {
protected:
    // A flag and a toggle on one object, awoken and enabled as a scene would.
    template <class T>
    T* Make(bool stateOn, bool reverse = false, GameObject* go = nullptr) {
        // A passed object keeps the components it already has, which lets a test put an Image on
        // it first for the toggle to act on.
        if (!go) go = GameObject::Create("toggle", true);
        // Components added to an active object would be enabled at once, before SetState and
        // SetIsReverse had run. Going inactive first delays enable until the last SetActive.
        go->SetActive(false);
        state = go->AddComponent<Common::Switch>();
        state->SetState(stateOn);
        T* t = go->AddComponent<T>();
        t->SetState(state);
        t->SetIsReverse(reverse);
        go->SetActive(true);
        return t;
    }
    // The flag made by the latest Make call, or stored by a test that builds its own object. It is
    // null until then.
    Common::Switch* state = nullptr;
};

// Keeps the values passed to Change in order, so a test sees how often a look was applied as well
// as the final one. With reverse set, the recorded value is the already inverted one.
struct Recording : Common::PelmToggle {
    std::vector<bool> calls;
    void Change(bool isOn) override { calls.push_back(isOn); }
};

}  // namespace

// Enable compares the flag with the last applied value, finds false equal to false and skips
// Change. Start applies without that comparison, which is why one frame yields a single false.
TEST_F(Toggles, AFlagThatStartsOffIsAppliedOnceAtStart) {
    auto* t = Make<Recording>(false);
    EXPECT_TRUE(t->calls.empty());  // the last applied value starts false
    Frames(1);
    EXPECT_EQ(t->calls, (std::vector<bool>{false}));
}

// Here true differs from the initial false, so enable applies it, and start then repeats the same
// value. Looks must therefore tolerate being applied twice in a row.
TEST_F(Toggles, AFlagThatStartsOnIsAppliedAtEnableAndAgainAtStart) {
    auto* t = Make<Recording>(true);
    EXPECT_EQ(t->calls, (std::vector<bool>{true}));
    Frames(1);
    EXPECT_EQ(t->calls, (std::vector<bool>{true, true}));
}

// Start is let through and the journal cleared first, so the counts below come from flag changes
// and re-enabling alone.
TEST_F(Toggles, FollowsChangesWhileEnabledAndCatchesUpOnEnable) {
    auto* t = Make<Recording>(true);
    Frames(1);
    t->calls.clear();
    state->SetState(false);
    state->SetState(true);
    EXPECT_EQ(t->calls, (std::vector<bool>{false, true}));
    // While disabled, the toggle misses both changes. The flag goes true, false, true, so at
    // enable it equals the last applied true and the count stays at 2.
    t->SetEnabled(false);
    state->SetState(false);
    state->SetState(true);
    t->SetEnabled(true);  // the flag ended where it was: nothing to apply
    EXPECT_EQ(t->calls.size(), 2u);
    // This time the flag ends at false while the last applied value is true, so enabling adds one
    // false as the third call.
    t->SetEnabled(false);
    state->SetState(false);
    t->SetEnabled(true);
    EXPECT_EQ(t->calls, (std::vector<bool>{false, true, false}));
}

// Reversal comes before the comparison at enable: the flag is false, the look becomes true, and
// that differs from the initial false, so it is applied without waiting for start. Turning the
// flag on then gives false.
TEST_F(Toggles, AReversedToggleAppliesTheOppositeLook) {
    auto* t = Make<Recording>(false, true);
    EXPECT_EQ(t->calls, (std::vector<bool>{true}));
    state->SetState(true);
    EXPECT_EQ(t->calls, (std::vector<bool>{true, false}));
}

TEST_F(Toggles, AToggleWithoutAStateReportsItAndDoesNothing) {
    // The capture has to exist before the toggle is added, because the object is active and the
    // error may be logged from that moment on.
    LogCapture logCapture;
    auto* go = GameObject::Create("toggle", true);
    auto* t = go->AddComponent<Recording>();
    Frames(1);
    EXPECT_TRUE(t->calls.empty());
    EXPECT_TRUE(logCapture.Contains(LogType::Error, "has no state"));
}

// With nothing configured, on means alpha 1 and off means alpha 0.5. Red, green and blue stay as
// the image had them, and the image's own 0.9 is overwritten rather than restored.
TEST_F(Toggles, AlphaWithTheDefaults) {
    auto* go = GameObject::Create("image", true);
    auto* image = go->AddComponent<UI::Image>();
    image->SetColor({0.1f, 0.2f, 0.3f, 0.9f});
    Make<AlphaToggle>(true, false, go);
    EXPECT_EQ(image->color(), (Color{0.1f, 0.2f, 0.3f, 1}));
    state->SetState(false);
    EXPECT_EQ(image->color(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

// Three toggles share one flag, so a single SetState has to change the tint, the sprite and the
// button's interactable state together.
TEST_F(Toggles, ButtonColourAndSprite) {
    auto* go = GameObject::Create("button", true);
    auto* image = go->AddComponent<UI::Image>();
    auto* button = go->AddComponent<UI::Button>();
    go->SetActive(false);
    auto* color = go->AddComponent<GraphicColorToggle>();
    color->SetColorOn({0, 1, 0, 1});
    color->SetColorOff({1, 0, 0, 1});
    auto* sprite = go->AddComponent<ImageToggle>();
    sprite->SetOnSprite("on");
    sprite->SetOffSprite("off");
    auto* activity = go->AddComponent<ButtonActivityToggle>();
    activity->SetButton(button);
    // No state is set here, and the first expectations show the on look, so a new Switch starts
    // on.
    auto* flag = go->AddComponent<Common::Switch>();
    // The three pointers have different types, and a bare braced list of them would not deduce in
    // a range-for. The vector of base pointers gives them one type.
    for (Common::PelmToggle* t : std::vector<Common::PelmToggle*>{color, sprite, activity}) t->SetState(flag);
    go->SetActive(true);
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(image->sprite(), "on");
    EXPECT_TRUE(button->interactable());
    flag->SetState(false);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image->sprite(), "off");
    EXPECT_FALSE(button->interactable());
}

// The bool beside an entity reverses it for that entity alone: with the flag on, a (false) is
// active and b (true) is not, and with the flag off they trade places.
TEST_F(Toggles, EntitiesFollowTheFlagEachItsOwnWay) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* go = GameObject::Create("toggle", true);
    go->SetActive(false);
    auto* t = go->AddComponent<EntitiesActivityToggle>();
    t->SetEntities({{a, false}, {b, true}});
    state = go->AddComponent<Common::Switch>();
    t->SetState(state);
    go->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    state->SetState(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

// The on and off values all differ from one another, so a toggle writing to the wrong dimension
// would fail an expectation. The flag starts on, hence 300, 400 and 7 first, then 50, 20 and -7.
TEST_F(Toggles, RectangleShapes) {
    auto* go = GameObject::Create("rect", true);
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    go->SetActive(false);
    auto* height = go->AddComponent<HeightToggle>();
    height->SetOnHeight(300);
    height->SetOffHeight(50);
    auto* width = go->AddComponent<WidthToggle>();
    width->SetOnWidth(400);
    width->SetOffWidth(20);
    auto* posY = go->AddComponent<RectLocalPosYToggle>();
    posY->SetOnPosY(7);
    posY->SetOffPosY(-7);
    auto* flag = go->AddComponent<Common::Switch>();
    for (Common::PelmToggle* t : std::vector<Common::PelmToggle*>{height, width, posY}) t->SetState(flag);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(rect->rect().height, 300);
    EXPECT_FLOAT_EQ(rect->rect().width, 400);
    EXPECT_FLOAT_EQ(rect->localPosition().y, 7);
    flag->SetState(false);
    EXPECT_FLOAT_EQ(rect->rect().height, 50);
    EXPECT_FLOAT_EQ(rect->rect().width, 20);
    EXPECT_FLOAT_EQ(rect->localPosition().y, -7);

    // The edge toggles get their own object, since offsets and explicit sizes on one rectangle
    // would change each other.
    auto* go2 = GameObject::Create("edges", true);
    auto* rect2 = dynamic_cast<RectTransform*>(go2->transform());
    go2->SetActive(false);
    auto* left = go2->AddComponent<RectLeftToggle>();
    left->SetOnLeftOffset(15);
    left->SetOffLeftOffset(0);
    auto* top = go2->AddComponent<RectTopToggle>();
    top->SetOnTop(10);
    top->SetOffTop(0);
    auto* flag2 = go2->AddComponent<Common::Switch>();
    left->SetState(flag2);
    top->SetState(flag2);
    go2->SetActive(true);
    EXPECT_FLOAT_EQ(rect2->offsetMin().x, 15);
    // The top edge is an inset measured downwards while offsetMax.y grows upwards, so a top of 10
    // is stored as -10. The left inset keeps its sign: 15 stays 15.
    EXPECT_FLOAT_EQ(rect2->offsetMax().y, -10);
}

// The linked switch starts on and the source off, so finding it off right after activation proves
// the chain copies the value at enable, not just on a later change.
TEST_F(Toggles, SwitchChainPassesTheFlagOnAtOnceAndAfter) {
    auto* go = GameObject::Create("chain");
    go->SetActive(false);
    auto* source = go->AddComponent<Common::Switch>();
    source->SetState(false);
    auto* linked = GameObject::Create("linked")->AddComponent<Common::Switch>();
    auto* chain = go->AddComponent<Common::SwitchChain>();
    chain->SetState(source);
    chain->SetLinkSwitch(linked);
    go->SetActive(true);
    EXPECT_FALSE(linked->IsOn());
    source->SetState(true);
    EXPECT_TRUE(linked->IsOn());
    // A disabled chain stops forwarding, and the linked switch keeps the last value it got: the
    // source goes off, the link stays on.
    chain->SetEnabled(false);
    source->SetState(false);
    EXPECT_TRUE(linked->IsOn());
}

namespace {
// Needs a localization with real tables, because these toggles deal in keys rather than finished
// texts.
class TextToggles : public IsleTest::LocalizationTest {};
}  // namespace

TEST_F(TextToggles, TextsAndKeys) {
    UseOwnAssets();
    // The table is written before the localization is created, and both come before a label goes
    // active, since the first text is looked up at that moment.
    WriteLanguage("English", R"({"Values":[{"Key":"open","Value":"Open"},{"Key":"closed","Value":"Closed"}]})");
    CreateSettings()->Init({});
    CreateLocalization();

    auto* go = GameObject::Create("label", true);
    auto* text = go->AddComponent<UI::Text>();
    go->SetActive(false);
    go->AddComponent<Pelm::Localizations::LocalizedTmp>();
    auto* toggle = go->AddComponent<TextToggle>();
    toggle->SetTextOn("open");
    toggle->SetTextOff("closed");
    auto* flag = go->AddComponent<Common::Switch>();
    toggle->SetState(flag);
    go->SetActive(true);
    // No frame is needed here: the flag starts on, so the key is applied at enable and shows as
    // the translated word.
    EXPECT_EQ(text->text(), "Open");
    flag->SetState(false);
    EXPECT_EQ(text->text(), "Closed");

    auto* go2 = GameObject::Create("formatted", true);
    go2->AddComponent<UI::Text>();
    go2->SetActive(false);
    auto* formatted = go2->AddComponent<Pelm::Localizations::FormattedLocalizedTmp>();
    auto* keys = go2->AddComponent<TextKeyToggle>();
    keys->SetTextOn("open");
    keys->SetTextOff("closed");
    auto* flag2 = go2->AddComponent<Common::Switch>();
    flag2->SetState(false);
    keys->SetState(flag2);
    go2->SetActive(true);
    Frames(1);  // a flag that starts off is applied at start
    // This toggle changes the key of the formatted label, so the key is compared, not the
    // translated text.
    EXPECT_EQ(formatted->Key(), "closed");
    flag2->SetState(true);
    EXPECT_EQ(formatted->Key(), "open");
}
