/*
 * Builds small object trees, drives the UI components through their public calls and checks what
 * they report straight afterwards: clamped numbers, click counts, parsed text and event payloads.
 * No frames are run, so each effect has to show as soon as the call returns. Handlers capture
 * locals by reference, which is why the recorded lists and counters are declared before the
 * subscription that fills them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
class UiObjects : public IsleTest::EngineTest {};
}  // namespace

TEST_F(UiObjects, FillAmountAndAlphaStayWithinZeroAndOne) {
    auto* go = GameObject::Create("bar", true);
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    // NaN needs its own case: it compares false with every number, so a plain min/max clamp may
    // pass it through. Here it has to become 0.
    const std::vector<std::pair<float, float>> cases = {{0.3f, 0.3f}, {1.7f, 1}, {-2, 0}, {std::nanf(""), 0}};
    for (auto [in, out] : cases) {
        image->SetFillAmount(in);
        group->SetAlpha(in);
        EXPECT_EQ(image->fillAmount(), out) << in;
        EXPECT_EQ(group->alpha(), out) << in;
    }
}

TEST_F(UiObjects, CanvasGroupsAboveLockButtonsUntilOneIgnoresItsParents) {
    auto* root = GameObject::Create("root", true);
    auto* outer = root->AddComponent<CanvasGroup>();
    auto* middle = GameObject::Create("middle", root->transform(), true);
    auto* inner = middle->AddComponent<CanvasGroup>();
    auto* buttonObject = GameObject::Create("button", middle->transform(), true);
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    auto c = button->onClick().Subscribe([&] { ++clicks; });

    button->Click();
    // Counting so far: the first click got through and is number one. The outer group now blocks
    // the button two levels below it.
    outer->SetInteractable(false);
    button->Click();
    EXPECT_FALSE(button->IsInteractable());
    // The search upwards ends at the inner group, which is still interactable, so this click is
    // number two and the last to count.
    inner->SetIgnoreParentGroups(true);
    button->Click();
    inner->SetInteractable(false);
    button->Click();
    inner->SetEnabled(false);  // a disabled group does not count; the outer one locks again
    button->Click();
    // With both groups out of the way, the button's own flag is still enough to block the click.
    outer->SetInteractable(true);
    button->SetInteractable(false);
    button->Click();
    EXPECT_EQ(clicks, 2);

    // Alpha multiplies along the parents once the inner group is enabled and lets them through
    // again: 0.5 x 0.5 = 0.25. The interactable flags left false above play no part.
    outer->SetAlpha(0.5f);
    inner->SetEnabled(true);
    inner->SetAlpha(0.5f);
    inner->SetIgnoreParentGroups(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(buttonObject), 0.25f);
}

TEST_F(UiObjects, AButtonOnAnInactiveObjectDoesNotClick) {
    auto* go = GameObject::Create("button", true);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    auto c = button->onClick().Subscribe([&] { ++clicks; });
    go->SetActive(false);
    button->Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiObjects, RichTextTagsAreNotShown) {
    auto* text = GameObject::Create("label", true)->AddComponent<Text>();
    // A tag goes only when it is closed and its name follows the '<' directly, so a comparison, an
    // open bracket or "< b>" stays as typed. Text behind an alpha tag still counts as text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<b>Gold</b> x2", "Gold x2"},
        {"Hel<alpha=#00>lo", "Hello"},
        {"<color=#FF0000>red</color>", "red"},
        {"a < b and <3", "a < b and <3"},
        {"<unclosed", "<unclosed"},
        {"< b>", "< b>"},
    };
    for (const auto& [in, out] : cases) {
        text->SetText(in);
        EXPECT_EQ(text->parsedText(), out) << in;
    }
    text->SetRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->parsedText(), "<b>x</b>");
}

TEST_F(UiObjects, SliderKeepsItsValueInRangeAndRaisesOnlyOnAChange) {
    auto* go = GameObject::Create("slider", true);
    auto* slider = go->AddComponent<Slider>();
    auto* fill = dynamic_cast<RectTransform*>(GameObject::Create("fill", go->transform(), true)->transform());
    slider->SetFillRect(fill);
    std::vector<float> seen;
    auto c = slider->onValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    // The default range ends at 0 and 1: 0.25 raises, its repeat is silent, 3 is clamped to 1 and
    // NaN becomes 0. The quiet set adds no entry but still moves the fill.
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(3);
    slider->SetValue(std::nanf(""));
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Rounded to the whole number 7. The fill follows the normalised value, 7 / 10 = 0.7, not the
    // raw one.
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.7f);
}

TEST_F(UiObjects, InputFieldTypesShowsAndReports) {
    auto* go = GameObject::Create("field", true);
    auto* field = go->AddComponent<InputField>();
    auto* shown = GameObject::Create("text", go->transform(), true)->AddComponent<Text>();
    field->SetTextComponent(shown);
    std::vector<std::string> changes, ends;
    auto c1 = field->onValueChanged().Subscribe([&](const std::string& s) { changes.push_back(s); });
    auto c2 = field->onEndEdit().Subscribe([&](const std::string& s) { ends.push_back(s); });
    // Typing appends and reports the whole text, so "MO" yields "PROMO". Setting that same text
    // again raises nothing, and typing into a locked field is dropped.
    field->Type("PRO");
    field->Type("MO");
    field->SetText("PROMO");
    field->EndEdit();
    field->SetInteractable(false);
    field->Type("X");
    // The quiet set still reaches the shown Text, though no third change is reported.
    field->SetTextWithoutNotify("");
    EXPECT_EQ(changes, (std::vector<std::string>{"PRO", "PROMO"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"PROMO"}));
    EXPECT_EQ(shown->text(), "");
}
