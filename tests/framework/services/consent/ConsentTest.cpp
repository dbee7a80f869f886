/*
 * Checks how a consent answer is stored and how it travels from a button click through the window
 * into the state object. The first two tests use the state alone: when it reports a change and
 * what it gives back as a record. The window tests share a fixture that builds one window with
 * three buttons; each opens the window on a local state, clicks a button and then reads both the
 * state and the window. The last test puts the boot hook beside that window and counts the closes
 * it reports.
 */
#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/platform/Browser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/EventRecorder.h"
#include "framework/services/consent/GdprState.h"
#include "framework/ui/consent/GdprSelectionPreloadHandler.h"
#include "framework/ui/consent/GdprWindow.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "support/EngineFixture.h"

namespace {

using Pelm::Gdpr::GdprSelectionPreloadHandler;
using Pelm::Gdpr::GdprState;
using Pelm::Gdpr::GdprStateData;
using Pelm::Gdpr::GdprWindow;

TEST(GdprStateTest, AgreeingTwiceReportsOnceAndDecliningLaterKeepsTheQuestionAnswered) {
    GdprState state(GdprStateData{});
    EXPECT_FALSE(state.IsSelectedDone());
    // Subscribed before the first SetState, so the recorder sees the change from the initial false
    // to true.
    ValueRecorder<bool> changed(state.AgreeStateChanged());
    state.SetState(true);
    state.SetState(true);
    // The second SetState(true) changes nothing and so raises nothing; one entry stands for two
    // calls.
    EXPECT_EQ(changed.values, std::vector<bool>{true});
    EXPECT_TRUE(state.IsSelectedDone());
    state.SetState(false);
    EXPECT_EQ(changed.values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(state.IsSelectedDone());
    EXPECT_FALSE(state.IsAgree());
}

TEST(GdprStateTest, TheRecordComesBackAsItWasRead) {
    // The fields are IsSelectedDone, then IsAgree. The pair true, false is a player who answered
    // no, which must stay distinct from false, false, where no answer was given.
    for (const GdprStateData data : {GdprStateData{true, false}, GdprStateData{true, true}, GdprStateData{false, false}}) {
        const GdprStateData back = GdprState(data).GetStateData();
        EXPECT_EQ(back.IsSelectedDone, data.IsSelectedDone);
        EXPECT_EQ(back.IsAgree, data.IsAgree);
    }
    EXPECT_EQ(Engine::ToJsonText(GdprStateData{true, false}), R"({"IsSelectedDone":true,"IsAgree":false})");
}

class GdprWindowTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        windowObject = Engine::GameObject::Create("Gdpr");
        // Kept inactive while components are added, so the window awakes with its buttons and URL
        // already set.
        windowObject->SetActive(false);
        windowObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
        agree = windowObject->AddComponent<Engine::UI::Button>();
        decline = windowObject->AddComponent<Engine::UI::Button>();
        privacy = windowObject->AddComponent<Engine::UI::Button>();
        window = windowObject->AddComponent<GdprWindow>();
        window->SetAgreeButton(agree);
        window->SetDeclineButton(decline);
        window->SetPrivacyPolicyButton(privacy);
        window->SetPrivacyPolicyURL("https://isleworks.example/privacy");
        windowObject->SetActive(true);  // awakes it; the animation hides it again
        windowObject->SetActive(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
    }

    Engine::GameObject* windowObject = nullptr;
    Engine::UI::Button* agree = nullptr;
    Engine::UI::Button* decline = nullptr;
    Engine::UI::Button* privacy = nullptr;
    GdprWindow* window = nullptr;
};

TEST_F(GdprWindowTest, AnAnswerGoesToTheStateAndClosesTheWindow) {
    struct Case {
        Engine::UI::Button* button;
        bool agree;
    };
    for (const Case c : {Case{agree, true}, Case{decline, false}}) {
        // Starts from the opposite of the expected answer: the agree case begins with false and
        // the decline case with true. The IsAgree check therefore passes only if the click wrote
        // the value.
        GdprState state(GdprStateData{false, !c.agree});
        window->Open(&state);
        EXPECT_TRUE(windowObject->activeSelf());
        c.button->Click();
        EXPECT_TRUE(state.IsSelectedDone());
        EXPECT_EQ(state.IsAgree(), c.agree);
        EXPECT_FALSE(windowObject->activeSelf());
        EXPECT_EQ(window->State(), Pelm::UI::Windows::Window::StateWindow::Close);
    }
}

TEST_F(GdprWindowTest, ThePrivacyPolicyOpensInTheBrowser) {
    GdprState state(GdprStateData{});
    window->Open(&state);
    privacy->Click();
    EXPECT_EQ(Engine::Browser::OpenedUrls(), std::vector<std::string>{"https://isleworks.example/privacy"});
    // Reading the policy is not an answer, so the window stays open for one.
    EXPECT_TRUE(windowObject->activeSelf());
}

TEST_F(GdprWindowTest, TheBootHookNeverOpensTheWindowAndReportsItsClose) {
    Engine::GameObject* object = Engine::GameObject::Create("Hook");
    // Inactive until the window is set, so the hook has its window when it awakes.
    object->SetActive(false);
    auto* hook = object->AddComponent<GdprSelectionPreloadHandler>();
    hook->SetGdprWindow(window);
    object->SetActive(true);
    GdprState state(GdprStateData{});
    hook->Init(&state);
    EXPECT_EQ(hook->State(), &state);
    EXPECT_FALSE(hook->TryOpenWindow());
    EXPECT_FALSE(windowObject->activeSelf());

    CallCounter selected(hook->Selected());
    // The test opens the window itself, because TryOpenWindow returned false and left it hidden.
    window->Open(&state);
    agree->Click();
    EXPECT_EQ(selected.count, 1);
    // Once disabled, the hook no longer passes on the close, so the second answer leaves the count
    // at 1.
    hook->SetEnabled(false);
    window->Open(&state);
    decline->Click();
    EXPECT_EQ(selected.count, 1);
}

}  // namespace
