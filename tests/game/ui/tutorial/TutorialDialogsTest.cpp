// The big dialog and its typewriter, the banner, the arrow and the substitution, driven as the
// tutorial's steps drive them, on game time a frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/tutorial/Substitution.h"
#include "game/ui/tutorial/Typewriter.h"
#include "game/ui/tutorial/parts/Steps.h"
#include "game/ui/tutorial/TutorialDialogsFixture.h"

namespace IsleTest {
namespace {

using Game::Tutorial::AnimationBigDialog;
using Game::Tutorial::Arrow;
using Game::Tutorial::ArrowData;
using Game::Tutorial::BigDialog;
using Game::Tutorial::BigDialogData;
using Game::Tutorial::SmallDialog;
using Game::Tutorial::SmallDialogAnimationType;
using Game::Tutorial::SmallDialogData;
using Game::Tutorial::TypedText;
using DialogState = BigDialog::DialogState;

// What the typewriter shows: the text before the tag that hides the rest.
std::string Visible(const std::string& text) {
    // A page completed by a tap carries no tag, and then the whole text counts as visible.
    const std::size_t tag = text.find(Game::Tutorial::kHiddenRestTag);
    return tag == std::string::npos ? text : text.substr(0, tag);
}

// ---- the typewriter's text ---------------------------------------------------------

TEST(TypedTextTest, ShowsWholeCharactersThenTheTagThenTheRest) {
    struct Case {
        std::string text;
        std::size_t shown;
        std::string expected;
    };
    // Asking for more characters than there are, as 9 of the 4 in "Logs", puts the tag at the end.
    // An empty text still gets its tag.
    const std::vector<Case> cases = {
        {"Logs", 1, "L<alpha=#00>ogs"},
        {"Logs", 4, "Logs<alpha=#00>"},
        {"Logs", 9, "Logs<alpha=#00>"},
        {"", 1, "<alpha=#00>"},
        // Two-byte letters (Russian, Polish, Turkish) and a three-byte sign are never cut.
        {"Брёвна", 3, "Брё<alpha=#00>вна"},
        {"Kłody", 2, "Kł<alpha=#00>ody"},
        {"Kütük", 2, "Kü<alpha=#00>tük"},
        {"€5", 1, "€<alpha=#00>5"},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedText(c.text, c.shown), c.expected) << c.text << " " << c.shown;
    // Characters are counted, not bytes: the line has twelve two-byte letters and two spaces, so
    // 14 characters in 26 bytes of UTF-8.
    EXPECT_EQ(Game::Tutorial::CharacterCount("Брёвна и доски"), 14u);
    EXPECT_EQ(Game::Tutorial::CharacterCount("Kłody"), 5u);
    EXPECT_EQ(Game::Tutorial::CharacterCount(""), 0u);
}

// ---- the big dialog ----------------------------------------------------------------

class BigDialogTest : public TutorialDialogsTest {
protected:
    void SetUp() override {
        TutorialDialogsTest::SetUp();
        // The key "empty" has an entry with no text, which differs from a missing key: the table
        // would show a missing key as itself.
        language.texts = {{"guide", "Mira"},       {"one", "Hello"},    {"two", "Bye"},
                          {"empty", ""},           {"ru", "Брёвна и доски"}, {"other", "Otto"}};
        big = MakeBigDialog();
        ended = big.dialog->Ended().Subscribe([this] { ++endedCount; });
        hidden = big.dialog->Hidden().Subscribe([this] { ++hiddenCount; });
    }
    // Shows the pages and runs frames until the dialog is on screen: its first character is shown.
    void ShowOnScreen(std::vector<std::string> pages, const std::string& name = "guide") {
        // Frames are run one by one so that the caller gets control as soon as the state turns to
        // Show, with typing barely begun. The limit of 40 ends the loop if that never happens. A
        // failed assertion leaves only this helper, so the calling test still runs on.
        big.dialog->Show(BigDialogData{"Icons/Managers/manager_1", name, std::move(pages)});
        for (int i = 0; i < 40 && big.dialog->State() != DialogState::Show; ++i) Frames(1);
        ASSERT_EQ(big.dialog->State(), DialogState::Show);
    }
    std::string Shown() const { return Visible(big.text->text()); }

    Big big;
    int endedCount = 0;
    int hiddenCount = 0;
    // Declared after the counters, the connections are destroyed before them.
    Pelm::ScopedConnection ended;
    Pelm::ScopedConnection hidden;
};

TEST_F(BigDialogTest, ShowingSlidesInForThreeTenthsOfASecondThenTypesACharacterAFrame) {
    EXPECT_EQ(big.dialog->State(), DialogState::Hidden);
    big.dialog->Show(BigDialogData{"Icons/Managers/manager_1", "guide", {"one"}});
    EXPECT_EQ(big.dialog->State(), DialogState::Showing);
    EXPECT_TRUE(big.animation->gameObject()->activeSelf());
    EXPECT_TRUE(big.block->activeSelf()) << "presses are blocked while it moves";
    EXPECT_EQ(big.picture->sprite(), "Icons/Managers/manager_1");
    EXPECT_EQ(big.name->text(), "Mira");
    EXPECT_EQ(big.text->text(), "");
    // Three tenths of a second are 18 frames of a sixtieth, so after 10 the slide is still under
    // way.
    Frames(10);  // about half way
    EXPECT_EQ(big.dialog->State(), DialogState::Showing);
    EXPECT_GT(big.group->alpha(), 0.2f);
    EXPECT_LT(big.group->alpha(), 1.0f);
    // That makes 22 frames, a few more than the slide's 18, so some letters may already be typed
    // when the dialog is looked at.
    Frames(12);
    ASSERT_EQ(big.dialog->State(), DialogState::Show);
    EXPECT_FALSE(big.block->activeSelf());
    EXPECT_EQ(big.group->alpha(), 1.0f);
    EXPECT_EQ(big.character->anchoredPosition().x, 0);
    EXPECT_EQ(big.character->anchoredPosition().y, 400) << "only x moves";
    EXPECT_EQ(big.box->anchoredPosition().y, 0);

    // "Hello" is typed out, a character a frame, the rest laid out but invisible.
    const std::string typed = Shown();
    ASSERT_FALSE(typed.empty());
    // The loop starts from whatever is visible by now, since the exact count at this point is not
    // fixed. Using size() as a character count works because "Hello" is plain ASCII.
    for (std::size_t n = typed.size(); n < 5; ++n) {
        EXPECT_EQ(big.text->text(), TypedText("Hello", n));
        Frames(1);
    }
    // A page that typed itself out keeps the tag at its end. One completed by a tap is the bare
    // text, which is how the tests tell the two apart.
    EXPECT_EQ(big.text->text(), TypedText("Hello", 5));
    Frames(10);
    EXPECT_EQ(endedCount, 0) << "a complete page waits for a tap";
}

TEST_F(BigDialogTest, ATapWhileTypingCompletesThePageTheNextTurnsItAndEndedComesOnce) {
    struct Case {
        const char* what;
        int framesBeforeTap;  // after the first character
    };
    for (const Case c : {Case{"at the first character", 0}, Case{"mid-page", 2}}) {
        SCOPED_TRACE(c.what);
        // Both cases share one dialog and one counter, so the count starts afresh and the case
        // ends with a full hide. A Show on a dialog still on screen would be ignored.
        endedCount = 0;
        ShowOnScreen({"one", "two"});
        Frames(c.framesBeforeTap);
        // The tap has to land while letters are missing, otherwise it would turn the page. One
        // letter is shown in the first case and about three in the second, out of five.
        ASSERT_LT(Shown().size(), 5u);
        big.next->Click();
        Frames(1);
        EXPECT_EQ(big.text->text(), "Hello") << "the whole page at once";
        Frames(5);
        EXPECT_EQ(big.text->text(), "Hello") << "and it waits";
        big.next->Click();
        Frames(1);
        EXPECT_EQ(Shown(), "B") << "the next page starts typing";
        // "Bye" has three letters, so these frames finish typing it. The tap that follows then
        // ends the dialog and does not merely complete the page.
        Frames(5);
        EXPECT_EQ(endedCount, 0);
        big.next->Click();
        Frames(2);
        EXPECT_EQ(endedCount, 1);
        big.next->Click();
        Frames(5);
        EXPECT_EQ(endedCount, 1) << "Ended only once";
        big.dialog->Hide();
        Settle();
        ASSERT_EQ(big.dialog->State(), DialogState::Hidden);
    }
}

TEST_F(BigDialogTest, AnEmptyPageWaitsForOneTapAndNoPagesEndAtOnce) {
    // The empty page shows no tag either, unlike TypedText on an empty text. There is nothing to
    // complete, so a single tap turns it.
    ShowOnScreen({"empty", "two"});
    EXPECT_EQ(big.text->text(), "");
    Frames(10);
    EXPECT_EQ(big.text->text(), "");
    EXPECT_EQ(endedCount, 0);
    big.next->Click();
    Frames(1);
    EXPECT_EQ(Shown(), "B");

    big.dialog->Hide();
    Settle();
    // The counter is cleared before the second show because Ended may come as early as the frame
    // in which the dialog reaches the screen.
    endedCount = 0;
    // Even without pages the dialog slides in and reaches Show. Ended then comes with no tap at
    // all.
    ShowOnScreen({});
    Frames(1);
    EXPECT_EQ(endedCount, 1);
}

TEST_F(BigDialogTest, ARussianLineIsTypedALetterAtATimeNeverCutInsideOne) {
    const std::string line = "Брёвна и доски";
    // The expected text is put together from whole letters, so a two-byte letter cut in half would
    // not match any prefix.
    const std::vector<std::string> letters = {"Б", "р", "ё", "в", "н", "а", " ", "и", " ", "д", "о", "с", "к", "и"};
    ShowOnScreen({"ru"});
    std::size_t last = 0;
    // Fourteen letters need about as many frames, so the limit of 30 is reached only if the typing
    // stalls. The check after the loop then fails.
    for (int frame = 0; frame < 30 && last < letters.size(); ++frame) {
        const std::string visible = Shown();
        const std::size_t n = Game::Tutorial::CharacterCount(visible);
        ASSERT_LE(n, letters.size());
        std::string whole;
        for (std::size_t k = 0; k < n; ++k) whole += letters[k];
        EXPECT_EQ(visible, whole) << "frame " << frame;
        EXPECT_EQ(big.text->text(), TypedText(line, n));
        // The first look accepts any number of letters, since it is not fixed how many are typed
        // when the dialog comes on screen. From then on each frame must add exactly one.
        EXPECT_EQ(n, last + (frame == 0 ? n : 1)) << "a letter a frame";
        last = n;
        Frames(1);
    }
    EXPECT_EQ(last, letters.size());
}

TEST_F(BigDialogTest, HidingTakesThreeTenthsOfASecondEasedInThenRaisesHidden) {
    ShowOnScreen({"one"});
    big.dialog->Hide();
    EXPECT_EQ(big.dialog->State(), DialogState::Hidding);
    EXPECT_TRUE(big.block->activeSelf());
    Frames(9);  // half the time: an in-quad ease has covered only a quarter of the way
    // At half the time an in-quad ease has gone 0.5 * 0.5 = 0.25 of the way. The hidden x is
    // negative, so being greater than 0.4 of it means less than 40 percent covered; a linear slide
    // would be at 50 percent and fail.
    EXPECT_GT(big.character->anchoredPosition().x, AnimationBigDialog::HiddenCharacterX * 0.4f);
    EXPECT_LT(big.character->anchoredPosition().x, 0);
    EXPECT_EQ(hiddenCount, 0);
    // Together with the 9 frames before, 21 have run, past the 18 the hide takes.
    Frames(12);
    EXPECT_EQ(big.dialog->State(), DialogState::Hidden);
    EXPECT_EQ(hiddenCount, 1);
    EXPECT_EQ(big.character->anchoredPosition().x, AnimationBigDialog::HiddenCharacterX);
    EXPECT_EQ(big.box->anchoredPosition().y, AnimationBigDialog::HiddenDialogY);
    EXPECT_EQ(big.group->alpha(), 0);
    EXPECT_FALSE(big.animation->gameObject()->activeSelf());
    EXPECT_FALSE(big.block->activeSelf());
}

TEST_F(BigDialogTest, AShowWhileHidingWaitsForTheHideThenShowsTheNewData) {
    ShowOnScreen({"one"});
    big.dialog->Hide();
    // Five of the hide's 18 frames have run, so the new Show arrives in the middle of it.
    Frames(5);
    big.dialog->Show(BigDialogData{"Icons/Managers/manager_2", "other", {"two"}});
    EXPECT_EQ(big.dialog->State(), DialogState::Hidding);
    EXPECT_EQ(big.name->text(), "Mira") << "the old dialog goes first";
    // The rest of the hide takes about 13 frames and the new slide in 18, which fits in the limit
    // of 40.
    for (int i = 0; i < 40 && big.dialog->State() != DialogState::Show; ++i) Frames(1);
    // The hide under way still raises Hidden, once, although another dialog is waiting to follow
    // it.
    EXPECT_EQ(hiddenCount, 1);
    ASSERT_EQ(big.dialog->State(), DialogState::Show);
    EXPECT_EQ(big.name->text(), "Otto");
    EXPECT_EQ(big.picture->sprite(), "Icons/Managers/manager_2");
    EXPECT_EQ(Shown(), "B");
}

// A show while a dialog is showing or on screen would wait for a hide nobody asked for: it is
// ignored with a warning, and the dialog on screen runs on.
TEST_F(BigDialogTest, AShowWhileShowingOrOnScreenIsIgnoredWithAWarning) {
    for (bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "on screen" : "showing");
        endedCount = 0;
        big.dialog->Show(BigDialogData{"Icons/Managers/manager_1", "guide", {"one"}});
        // Twenty-five frames carry the dialog past its 18-frame slide. Without them the second
        // Show arrives while the first is still sliding in.
        if (onScreen) Frames(25);
        const DialogState before = big.dialog->State();
        // The capture starts after the first Show, so only the second one's warning is counted.
        Engine::LogCapture log;
        big.dialog->Show(BigDialogData{"Icons/Managers/manager_2", "other", {"two"}});
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
        EXPECT_EQ(big.dialog->State(), before);
        for (int i = 0; i < 40 && big.dialog->State() != DialogState::Show; ++i) Frames(1);
        // Ten frames are enough for the five letters of "Hello", whichever state the second Show
        // met. The tag expected at the end proves that the page typed itself out and was not
        // completed early.
        Frames(10);
        EXPECT_EQ(big.name->text(), "Mira");
        EXPECT_EQ(big.text->text(), TypedText("Hello", 5)) << "the first dialog runs on";
        // The only page is complete, so one tap ends the dialog.
        big.next->Click();
        Frames(2);
        EXPECT_EQ(endedCount, 1);
        big.dialog->Hide();
        Settle();
    }
}

// ---- the banner --------------------------------------------------------------------

class BannerTest : public TutorialDialogsTest {
protected:
    void SetUp() override {
        TutorialDialogsTest::SetUp();
        language.texts = {{"sell", "Sell the logs"}};
        banner = MakeBanner();
        changed = banner.dialog->Changed().Subscribe([this] { ++changedCount; });
    }
    // The text is stretched over the strip, so its upper offset is negative when its top edge lies
    // below the strip's: an offset of -15 is an inset of 15.
    float TopInset() const {
        return -dynamic_cast<Engine::RectTransform*>(banner.text->transform())->offsetMax().y;
    }

    Small banner;
    int changedCount = 0;
    Pelm::ScopedConnection changed;
};

TEST_F(BannerTest, ATaskShowsItsCounterUnderATopInsetOf50AndAPlainLineUses15) {
    struct Case {
        bool isTask;
        float inset;
    };
    // The plain line comes second on purpose: it has to undo the counter and the larger inset the
    // task left behind.
    for (const Case c : {Case{true, SmallDialog::TaskTopInset}, Case{false, SmallDialog::PlainTopInset}}) {
        SCOPED_TRACE(c.isTask ? "task" : "plain");
        banner.dialog->Show(SmallDialogData{SmallDialogAnimationType::Up, "Icons/Managers/manager_1", "sell", c.isTask});
        EXPECT_EQ(banner.task->gameObject()->activeSelf(), c.isTask);
        EXPECT_EQ(TopInset(), c.inset);
        EXPECT_EQ(banner.text->text(), "Sell the logs");
        EXPECT_EQ(banner.character->sprite(), "Icons/Managers/manager_1");
        Settle();
        banner.dialog->Hide(SmallDialogData{SmallDialogAnimationType::Up, "", "", false});
        // The slide out has to finish before the next case shows the banner again.
        Settle();
    }
    // The loop compares with the class's own constant. The literal here pins its value as well.
    EXPECT_EQ(TopInset(), 15);
}

TEST_F(BannerTest, TheTaskCounterShowsBothNumbersAsTheyAre) {
    struct Case {
        std::int64_t current, target;
        const char* shown;
    };
    // The current number may pass the target, as in 7 of 5, and is not clamped. The last pair does
    // not fit in 32 bits, so the numbers must stay 64-bit down to the text.
    const std::vector<Case> cases = {
        {0, 5, "[0/5]"}, {3, 10, "[3/10]"}, {7, 5, "[7/5]"}, {9'000'000'000, 9'000'000'001, "[9000000000/9000000001]"}};
    for (const Case& c : cases) {
        // No Show has run, so the counter's object is inactive here; its text is set all the same.
        banner.dialog->SetTask(c.current, c.target);
        EXPECT_EQ(banner.task->text(), c.shown);
    }
}

TEST_F(BannerTest, SlidesTwoHundredUnitsInAFifthOfASecondFromTheTopOrTheBottom) {
    struct Case {
        SmallDialogAnimationType type;
        float anchorY, outside, inside;
    };
    // Up hangs the strip from the top edge, where positive y lies outside, so it goes from 200 to
    // -200. Down hangs it from the bottom edge with both signs reversed.
    for (const Case c : {Case{SmallDialogAnimationType::Up, 1, 200, -200},
                         Case{SmallDialogAnimationType::Down, 0, -200, 200}}) {
        SCOPED_TRACE(c.type == SmallDialogAnimationType::Up ? "up" : "down");
        changedCount = 0;
        const SmallDialogData data{c.type, "", "sell", false};
        banner.dialog->Show(data);
        EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::InProcess);
        EXPECT_TRUE(banner.strip->gameObject()->activeSelf());
        EXPECT_EQ(banner.strip->anchorMin().y, c.anchorY);
        EXPECT_EQ(banner.strip->anchorMax().y, c.anchorY);
        // Show puts the strip at its starting place before any frame has run.
        EXPECT_EQ(banner.strip->anchoredPosition().y, c.outside);
        // A fifth of a second is 12 frames, so 14 see the slide through.
        Frames(14);
        EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::Showed);
        EXPECT_EQ(changedCount, 1);
        EXPECT_EQ(banner.strip->anchoredPosition().y, c.inside);
        EXPECT_EQ(banner.group->alpha(), 1);

        banner.dialog->Hide(data);
        EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::InProcess);
        Frames(14);
        EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::Hidden);
        // Changed comes once at the end of each slide, so showing and hiding make two.
        EXPECT_EQ(changedCount, 2);
        EXPECT_EQ(banner.strip->anchoredPosition().y, c.outside);
        EXPECT_EQ(banner.group->alpha(), 0);
        EXPECT_FALSE(banner.strip->gameObject()->activeSelf());
    }
}

TEST_F(BannerTest, ABannerStepReachedMidSlideWaitsForItThenActsWithoutWaitingForItsOwn) {
    using Game::Tutorial::Parts::PartTutorial;
    using Game::Tutorial::Parts::SmallDialogDisplay;
    // Both steps drive the same banner and differ only in the show flag, so the second can run
    // into the first one's slide.
    auto make = [&](bool show) {
        auto* step = Engine::GameObject::Create("Step")->AddComponent<SmallDialogDisplay>();
        step->SetDialog(banner.dialog);
        step->SetIsShow(show);
        step->SetData(SmallDialogData{SmallDialogAnimationType::Up, "", "sell", true});
        return step;
    };
    int finished = 0;
    SmallDialogDisplay* show = make(true);
    SmallDialogDisplay* hide = make(false);
    Pelm::ScopedConnection a = show->Completed().Subscribe([&](PartTutorial&) { ++finished; });
    Pelm::ScopedConnection b = hide->Completed().Subscribe([&](PartTutorial&) { ++finished; });
    show->StartTutorial();
    EXPECT_EQ(finished, 1) << "the slide in is not awaited";
    ASSERT_EQ(banner.dialog->State(), SmallDialog::AnimationState::InProcess);
    // The slide in has not advanced a frame yet, so the hiding step finds the banner busy and has
    // to wait.
    hide->StartTutorial();
    Frames(5);
    EXPECT_EQ(finished, 1) << "waits for the slide under way";
    // Now 15 frames have run. The slide in ended at about the 12th, and only then did the hiding
    // step act and complete.
    Frames(10);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::InProcess) << "its own slide goes on";
    // The slide out began a few frames ago and needs 12 in all, so these 15 finish it.
    Frames(15);
    EXPECT_EQ(banner.dialog->State(), SmallDialog::AnimationState::Hidden);
}

TEST_F(BigDialogTest, TheDialogStepEndsWithTheLastPageAndSendsTheDialogAway) {
    using Game::Tutorial::Parts::BigDialogDisplay;
    using Game::Tutorial::Parts::PartTutorial;
    auto* step = Engine::GameObject::Create("Step")->AddComponent<BigDialogDisplay>();
    step->SetBigDialog(big.dialog);
    step->SetData(BigDialogData{"Icons/Managers/manager_1", "guide", {"one"}});
    int finished = 0;
    Pelm::ScopedConnection done = step->Completed().Subscribe([&](PartTutorial&) { ++finished; });
    step->StartTutorial();
    // The slide takes 18 frames and "Hello" five more, so after 30 the page is complete and
    // waiting. The single tap then ends the dialog.
    Frames(30);
    EXPECT_EQ(finished, 0);
    big.next->Click();
    Frames(2);
    EXPECT_EQ(finished, 1);
    // The test never calls Hide; the step does so itself once the dialog has ended.
    EXPECT_EQ(big.dialog->State(), DialogState::Hidding);
    Settle();
    EXPECT_EQ(big.dialog->State(), DialogState::Hidden);
}

// ---- the arrow ---------------------------------------------------------------------

class ArrowTest : public TutorialDialogsTest {
protected:
    void SetUp() override {
        TutorialDialogsTest::SetUp();
        parts = MakeArrow();
        button = Engine::GameObject::Create("Button", canvas->transform(), true);
        dynamic_cast<Engine::RectTransform*>(button->transform())->SetLocalScale({1, 1, 1});
    }
    Engine::RectTransform* Rect() const { return dynamic_cast<Engine::RectTransform*>(parts.arrow->transform()); }

    ArrowParts parts;
    Engine::GameObject* button = nullptr;
};

TEST_F(ArrowTest, ShowAttachesToTheControlAndPlaysTheDataAnimation) {
    struct Case {
        ArrowData::AnimationType type;
        const char* state;
    };
    // Nothing stops the arrow between cases, so each Show must also take over from the animation
    // that is still playing.
    for (const Case c : {Case{ArrowData::AnimationType::Down, "Down"}, Case{ArrowData::AnimationType::Up, "Up"},
                         Case{ArrowData::AnimationType::Right, "Right"}, Case{ArrowData::AnimationType::Left, "Left"}}) {
        ArrowData data;
        data.Parent = button->transform();
        data.AnchorsMin = {0.5f, 1};
        data.AnchorsMax = {0.5f, 1};
        data.Position = {0, 70};
        data.Animation = c.type;
        parts.arrow->Show(data);
        EXPECT_EQ(Rect()->parent(), button->transform());
        EXPECT_EQ(Rect()->anchorMin().y, 1);
        EXPECT_EQ(Rect()->anchorMax().y, 1);
        EXPECT_EQ(Rect()->anchoredPosition().y, 70);
        EXPECT_TRUE(parts.arrow->gameObject()->activeSelf());
        EXPECT_EQ(parts.animator->CurrentState(), c.state);
        EXPECT_TRUE(parts.animator->IsPlaying());
    }
}

TEST_F(ArrowTest, StopIdlesAndHidesAndStopAndMoveParentAlsoGoesHome) {
    ArrowData data;
    data.Parent = button->transform();
    parts.arrow->Show(data);
    parts.arrow->Stop();
    EXPECT_FALSE(parts.arrow->gameObject()->activeSelf());
    EXPECT_EQ(parts.animator->CurrentState(), "Idle");
    EXPECT_FALSE(parts.animator->IsPlaying());
    // The next lines rely on this: the arrow is still under the button when StopAndMoveParent is
    // called.
    EXPECT_EQ(Rect()->parent(), button->transform()) << "Stop stays where it is";

    parts.arrow->StartRight();
    button->transform()->SetLocalScale({2, 2, 1});
    // The arrow is left with a local scale of one half under a doubled control, so a scale of 1 at
    // home shows that nothing of either stays with it.
    Rect()->SetLocalScale({0.5f, 0.5f, 1});
    parts.arrow->StopAndMoveParent();
    EXPECT_EQ(Rect()->parent(), parts.home->transform());
    EXPECT_EQ(Rect()->localScale().x, 1);
    EXPECT_FALSE(parts.arrow->gameObject()->activeSelf());
    EXPECT_FALSE(parts.animator->IsPlaying());
}

TEST_F(ArrowTest, OverTheMapItFollowsThePointOnTheScreenAsTheCameraMoves) {
    Engine::Screen::SetResolution(1080, 1920);
    Engine::GameObject* view = Engine::GameObject::Create("Camera");
    view->transform()->SetPosition({0, 0, -10});
    auto* camera = view->AddComponent<Engine::Camera>();
    // The arrow is never handed a camera. Marking this one as main is what makes it the one to
    // follow.
    camera->SetMain(true);
    camera->SetOrthographicSize(10);

    parts.arrow->SetPosition(2, 3);
    parts.arrow->StartUp();
    Frames(1);
    // The centre is taken from the rectangle on the screen, so it can be compared with the
    // camera's screen point whatever the arrow's parent and anchors are.
    auto centre = [&] {
        const Engine::Rect r = Engine::UI::RectTransformUtility::GetScreenRect(*Rect());
        return Engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    Engine::Vector3 at = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(centre().x, at.x, 0.5);
    EXPECT_NEAR(centre().y, at.y, 0.5);
    // The map point stays at (2, 3) while the camera moves by (1, -1), so its offset from the
    // camera changes from (2, 3) to (1, 4). An arrow placed only once would be left behind.
    view->transform()->SetPosition({1, -1, -10});
    Frames(1);
    at = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(centre().x, at.x, 0.5);
    EXPECT_NEAR(centre().y, at.y, 0.5);
    // The resolution is global to the process and would carry over into later tests. The checks
    // above are EXPECTs, which do not return early, so a failed one still gets here.
    Engine::Screen::ResetForTests();
}

TEST_F(ArrowTest, WithNothingToPointAtItStaysHiddenWithAWarning) {
    // The arrow is already visible and playing, so a Show without a parent has to hide it, not
    // just leave it hidden.
    parts.arrow->StartDown();
    Engine::LogCapture log;
    parts.arrow->Show(ArrowData{});
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_FALSE(parts.arrow->gameObject()->activeSelf());
}

// ---- substitution ------------------------------------------------------------------

class SubstitutionTest : public TutorialDialogsTest {};

TEST_F(SubstitutionTest, TheSubstituteTakesTheControlsPlaceWhileTheSwitchIsOnOrOffWhenReversed) {
    struct Case {
        bool reverse;
        bool isOn;
        bool swapped;
    };
    // The substitute is in when isOn differs from reverse: on and not reversed, or off and
    // reversed.
    const std::vector<Case> cases = {{false, true, true}, {false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reverse ? "reversed, " : "") + (c.isOn ? "on" : "off"));
        Engine::GameObject* row = Engine::GameObject::Create("Row", canvas->transform(), true);
        Engine::GameObject* target = Engine::GameObject::Create("Target", row->transform(), true);
        auto* targetRect = dynamic_cast<Engine::RectTransform*>(target->transform());
        targetRect->SetAnchorMin({0, 1});
        targetRect->SetAnchorMax({0.2f, 1});
        targetRect->SetAnchoredPosition({40, -30});
        Engine::GameObject* home = Engine::GameObject::Create("Home", canvas->transform(), true);
        Engine::GameObject* substitute = Engine::GameObject::Create("Substitute", home->transform(), true);
        substitute->SetActive(false);

        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
        // The holder stays inactive until the switch and all the references are set, so the
        // substitution wakes fully wired.
        holder->SetActive(false);
        auto* state = holder->AddComponent<Pelm::Switches::Common::Switch>();
        // The switch first gets the opposite state, so that setting it to isOn after waking is a
        // real change and not a repeat.
        state->SetState(!c.isOn);
        auto* substitution = holder->AddComponent<Game::Tutorial::SubstitutionObject>();
        substitution->IsReverse = c.reverse;
        substitution->SetState(state);
        substitution->SetParent(home->transform());
        substitution->SetCurrent(substitute);
        substitution->SetTarget(target);
        holder->SetActive(true);
        state->SetState(c.isOn);

        EXPECT_EQ(substitute->activeSelf(), c.swapped);
        EXPECT_EQ(target->activeSelf(), !c.swapped);
        EXPECT_EQ(substitute->transform()->parent(), c.swapped ? row->transform() : home->transform());
        if (c.swapped) {
            auto* to = dynamic_cast<Engine::RectTransform*>(substitute->transform());
            // The substitute takes over the control's layout as well as its parent: these are the
            // anchor and position given to the target above.
            EXPECT_EQ(to->anchorMax().x, 0.2f);
            EXPECT_EQ(to->anchoredPosition().x, 40);
            EXPECT_EQ(to->anchoredPosition().y, -30);
        }
        // The tutorial's step calls it directly too.
        substitution->OnSwitchStateChanged(!c.isOn);
        // The direct call carries the opposite state and must undo or make the swap by that
        // argument, since the switch itself has not changed.
        EXPECT_EQ(substitute->activeSelf(), !c.swapped);
        // Each case builds its own row, home and holder on the shared canvas, so they are removed
        // before the next one starts.
        Engine::Object::Destroy(row);
        Engine::Object::Destroy(home);
        Engine::Object::Destroy(holder);
        Frames(1);
    }
}

TEST_F(SubstitutionTest, TheSwitchKindSwapsByItsOwnStateAndPutsTheControlAtTheSubstitutesPlace) {
    Engine::GameObject* row = Engine::GameObject::Create("Row", canvas->transform(), true);
    Engine::GameObject* first = Engine::GameObject::Create("First", row->transform(), true);
    Engine::GameObject* target = Engine::GameObject::Create("Target", row->transform(), true);
    Engine::GameObject* home = Engine::GameObject::Create("Home", canvas->transform(), true);
    Engine::GameObject* substitute = Engine::GameObject::Create("Substitute", home->transform(), true);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
    holder->SetActive(false);
    // This kind is a switch itself, so it needs no separate Switch component and its state is set
    // on it directly.
    auto* swap = holder->AddComponent<Game::Tutorial::SubstitutionSwitch>();
    swap->SetParent(home->transform());
    swap->SetSubstitution(substitute);
    swap->SetTarget(target);
    holder->SetActive(true);  // on from the start: swapped at once
    EXPECT_TRUE(substitute->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(substitute->transform()->parent(), row->transform());
    // The row began as First, Target. The substitute came in at the target's place, index 1, and
    // pushed the target to 2.
    EXPECT_EQ(target->transform()->GetSiblingIndex(), 2) << "where the substitute came in";
    swap->SetState(false);
    EXPECT_FALSE(substitute->activeSelf());
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(substitute->transform()->parent(), home->transform());
    // Swapping in and out again leaves the neighbour that took no part where it was.
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace IsleTest
