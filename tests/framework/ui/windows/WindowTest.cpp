/*
 * Exercises the life of a window: opening, closing, locking, the animation styles, the
 * self-closing kind and the buttons that open or close it. A test makes a window, attaches a
 * journal to its events, then calls the window or clicks a button and compares states and event
 * order. Animated and timed windows move only when the test runs frames, so the frame counts
 * decide what has happened by each check. A journal attached after Open holds only the later
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "framework/EventRecorder.h"
#include "framework/ui/windows/AuthorizationWindow.h"
#include "framework/ui/windows/BlockWindow.h"
#include "framework/ui/windows/WindowOpener.h"
#include "framework/ui/windows/WindowFixture.h"

using namespace Engine;
using namespace Pelm::UI::Windows;
using IsleTest::Animation;
using IsleTest::WindowJournal;
using Strings = std::vector<std::string>;

namespace {
class Windows : public IsleTest::WindowTest {};
}  // namespace

TEST_F(Windows, AnInstantWindowOpensThenJoinsTheStack) {
    Window* w = MakeWindow(Animation::Instant);
    WindowJournal journal(*w);
    Strings order;
    auto c1 = w->Opened().Subscribe([&](Window*) { order.push_back("Opened"); });
    auto c2 = stack->ActiveWindowsChanged().Subscribe([&](bool v) { order.push_back(v ? "active" : "idle"); });
    EXPECT_EQ(w->State(), Window::StateWindow::Close);
    w->Open();
    // The window reports Opened before the stack announces that it has active windows, so an
    // Opened listener runs ahead of that change.
    EXPECT_EQ(order, (Strings{"Opened", "active"}));
    EXPECT_EQ(journal.events, (Strings{"Opening", "Opened"}));
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    w->Close();
    EXPECT_EQ(journal.events, (Strings{"Opening", "Opened", "Closing", "Closed"}));
    EXPECT_EQ(w->State(), Window::StateWindow::Close);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(stack->HasActiveWindows());
}

// Each tweened animation: Opening at once, Opened when its tween ends, the
// block panel on only in between; the same for closing.
TEST_F(Windows, TweenedAnimationsReportTheirStatesWhenTheyEnd) {
    struct Case {
        Animation animation;
        // The move takes 7 x 0.025 = 0.175 s and the other two 11 x 0.025 = 0.275 s; one frame
        // earlier the window must still be Opening.
        int frames;  // of 0.025 s to the end
    };
    for (Case c : {Case{Animation::RightMove, 7}, Case{Animation::Centered, 11}, Case{Animation::Emergence, 11}}) {
        SCOPED_TRACE(static_cast<int>(c.animation));
        Window* w = MakeWindow(c.animation);
        WindowJournal journal(*w);
        w->Open();
        EXPECT_EQ(w->State(), Window::StateWindow::Opening);
        EXPECT_TRUE(w->gameObject()->activeSelf());
        EXPECT_TRUE(block->activeSelf());
        EXPECT_FLOAT_EQ(group->alpha(), 0);
        Frames(c.frames - 1, 0.025);
        EXPECT_EQ(w->State(), Window::StateWindow::Opening);
        Frames(1, 0.025);
        EXPECT_EQ(w->State(), Window::StateWindow::Open);
        EXPECT_FALSE(block->activeSelf());
        EXPECT_FLOAT_EQ(group->alpha(), 1);
        w->Close();
        EXPECT_EQ(w->State(), Window::StateWindow::Closing);
        EXPECT_TRUE(block->activeSelf());
        Frames(c.frames + 1, 0.025);  // the pop's second step starts a frame later
        EXPECT_EQ(w->State(), Window::StateWindow::Close);
        EXPECT_FALSE(w->gameObject()->activeSelf());
        EXPECT_FALSE(block->activeSelf());
        EXPECT_EQ(journal.events, (Strings{"Opening", "Opened", "Closing", "Closed"}));
        // Each round discards its window and runs a frame, so the next animation starts without
        // the previous window around.
        Object::Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(Windows, TheSlideComesFromTheRightByThePanelsWidth) {
    Window* w = MakeWindow(Animation::RightMove);
    // The y of 30 shows that only x is animated: the slide starts at 0 + 400, ends at 0 and
    // returns to 400, with y untouched.
    panel->SetAnchoredPosition({0, 30});
    w->Open();
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{400, 30}));
    Frames(7, 0.025);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{0, 30}));
    w->Close();
    Frames(7, 0.025);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{400, 30}));
}

TEST_F(Windows, ThePopGrowsPastItsSizeAndSettles) {
    Window* w = MakeWindow(Animation::Centered);
    w->Open();
    // The pop starts with z at 0 while x and y are at 0.5, yet z also arrives at 1.05.
    EXPECT_EQ(panel->localScale(), (Vector3{0.5f, 0.5f, 0}));
    Frames(8, 0.025);  // 0.2 s
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.05f);
    EXPECT_FLOAT_EQ(panel->localScale().z, 1.05f);
    // The opening has two steps: 8 frames up to 1.05, then 3 frames back to 1, which gives the 11
    // frames of the table above.
    Frames(3, 0.025);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    w->Close();
    Frames(3, 0.025);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.05f);
    // Closing plays the steps in reverse: 3 frames up to 1.05, then the shrink to 0.5. The 9
    // frames allow for 8 of shrinking plus the one lost between the steps.
    Frames(9, 0.025);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
}

TEST_F(Windows, AWindowWithoutAnAnimationOpensAndClosesAtOnceWithAWarning) {
    LogCapture logCapture;
    Window* w = MakeWindow(Animation::None, "bare");
    WindowJournal journal(*w);
    w->Open();
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    w->Close();
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(journal.events, (Strings{"Opening", "Opened", "Closing", "Closed"}));
    // One warning comes from Open and one from Close; the full event sequence is still raised.
    EXPECT_EQ(logCapture.Count(LogType::Warning), 2u);
    EXPECT_TRUE(logCapture.Contains(LogType::Warning, "'bare' has no open/close animation"));
}

TEST_F(Windows, ALockRefusesCloseAndItsButtons) {
    Window* w = MakeWindow(Animation::Instant);
    auto* closeButton = GameObject::Create("close", w->transform(), true)->AddComponent<UI::Button>();
    w->SetCloseButtons({closeButton});
    w->Open();
    // Attached after Open, so an empty journal below means that neither Close nor the button got
    // through the lock.
    WindowJournal journal(*w);
    w->SetLock(true);
    w->Close();
    closeButton->Click();
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    // The refused calls are not remembered: the window closes only because the button is clicked
    // again after unlocking.
    w->SetLock(false);
    closeButton->Click();
    EXPECT_EQ(journal.events, (Strings{"Closing", "Closed"}));
}

TEST_F(Windows, FalseOpenAndCloseOnlyAnimate) {
    Window* w = MakeWindow(Animation::Instant);
    w->Open();
    WindowJournal journal(*w);
    int calls = 0;
    // The false pair toggles the object but leaves State, the events and the stack alone. After
    // FalseClose the object is inactive while the window still counts as Open and stays on the
    // stack.
    w->FalseClose([&] { ++calls; });
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    EXPECT_TRUE(stack->HasActiveWindows());
    // A null callback is accepted here, and the count stays at 1 because each callback belongs to
    // its own call.
    w->FalseOpen(nullptr);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(Windows, OnlyWindowsThatCheckActivityJoinTheStack) {
    Window* w = MakeWindow(Animation::Instant);
    // Set before Open, since joining the stack is part of opening.
    w->SetCkeckActivity(false);
    w->Open();
    EXPECT_FALSE(stack->HasActiveWindows());
}

TEST_F(Windows, ABlockWindowClosesItselfAfterFiveSeconds) {
    auto* w = MakeWindow<BlockWindow>(Animation::Instant);
    w->Open();
    // 19 x 0.25 = 4.75 s leaves the window open; the next frame reaches 5 s and closes it.
    Frames(19, 0.25);
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    Frames(1, 0.25);
    EXPECT_EQ(w->State(), Window::StateWindow::Close);
}

TEST_F(Windows, ABlockWindowClosedByHandStaysClosed) {
    auto* w = MakeWindow<BlockWindow>(Animation::Instant);
    w->Open();
    // 2 s of the 5 s wait have passed when the window is closed by hand.
    Frames(8, 0.25);
    w->Close();
    WindowJournal journal(*w);
    // Opened again by its other path: the first wait must not close it early.
    w->gameObject()->SetActive(true);
    // Another 5 s takes the total to 7 s, past the moment when the first wait would have ended.
    // Activating the object directly must not start a new wait either, or a closing would show up
    // in the journal.
    Frames(20, 0.25);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(Windows, ABlockWindowLockedWhenTheTimeComesStaysOpen) {
    auto* w = MakeWindow<BlockWindow>(Animation::Instant);
    w->Open();
    w->SetLock(true);
    // 24 x 0.25 = 6 s runs past the 5 s mark while the lock refuses the close. The attempt is made
    // once: after unlocking, 6 more seconds still leave the window open.
    Frames(24, 0.25);
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    w->SetLock(false);
    Frames(24, 0.25);
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
}

TEST_F(Windows, OpenerButtonsOpenTheirWindows) {
    Window* a = MakeWindow(Animation::Instant, "a");
    Window* b = MakeWindow(Animation::Instant, "b");
    auto* go = GameObject::Create("opener", true);
    // The object stays inactive until the opener has its pairs, so its activation callbacks find
    // the windows and buttons in place.
    go->SetActive(false);
    auto* openA = go->AddComponent<UI::Button>();
    auto* openB = GameObject::Create("b-button", go->transform(), true)->AddComponent<UI::Button>();
    go->AddComponent<WindowOpener>()->SetWindows({{a, openA}, {b, openB}});
    go->SetActive(true);
    openB->Click();
    EXPECT_EQ(b->State(), Window::StateWindow::Open);
    EXPECT_EQ(a->State(), Window::StateWindow::Close);
}

TEST_F(Windows, TheAuthorizeButtonDoesNothingAndTheCloseButtonsStillWork) {
    auto* w = MakeWindow<AuthorizationWindow>(Animation::Instant);
    auto* auth = GameObject::Create("auth", w->transform(), true)->AddComponent<UI::Button>();
    auto* close = GameObject::Create("close", w->transform(), true)->AddComponent<UI::Button>();
    // The authorize button is wired apart from the close buttons, so its click must not reach the
    // closing path.
    w->SetAuthButton(auth);
    w->SetCloseButtons({close});
    w->Open();
    auth->Click();
    EXPECT_EQ(w->State(), Window::StateWindow::Open);
    close->Click();
    EXPECT_EQ(w->State(), Window::StateWindow::Close);
}
