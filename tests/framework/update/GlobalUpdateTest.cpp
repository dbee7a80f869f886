/*
 * Tests the dispatcher that calls every registered entry once per frame, and what happens when its
 * lists change in the middle of a pass. Entries register themselves when enabled and leave when
 * disabled; the tests also add and remove them by hand. Each entry writes its tag to a log shared
 * through the fixture, so the log shows the exact calling order. The dispatcher has to exist
 * before an entry is made, because enabling the entry looks it up.
 */
#include "framework/update/GlobalUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/update/MonoCache.h"
#include "framework/update/MonoCacheExceptionsChecker.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Pelm::MonoCache::GlobalUpdate;

namespace {

struct Entry : Pelm::MonoCache::MonoCache {
    std::string tag;
    // Not owned: it points at the fixture's log and must be set before the first Run, which Make
    // takes care of.
    std::vector<std::string>* log = nullptr;
    // Optional hook that lets a test change the dispatcher's lists while a pass is going on.
    std::function<void()> onRun;
    void Run() override {
        // The tag is logged before the hook runs, so an entry comes ahead of whatever its hook
        // sets off.
        log->push_back(tag);
        if (onRun) onRun();
    }
    void LateRun() override { log->push_back(tag + "-late"); }
};

class Dispatch : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dispatcher = GameObject::Create("GlobalUpdate")->AddComponent<GlobalUpdate>();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
    Entry* Make(const std::string& tag) {
        // Adding the component enables it, so the entry is already registered before its tag and
        // log are filled in. That works because nothing runs it in between, even when Make is
        // called from inside a pass.
        auto* e = GameObject::Create(tag)->AddComponent<Entry>();
        e->tag = tag;
        e->log = &log;
        return e;
    }
    // Only the run list, one frame.
    std::vector<std::string> RunOnce() {
        log.clear();
        // Calling Update directly leaves the late calls out, so no "-late" tags appear in the
        // result.
        dispatcher->Update();
        return log;
    }
    GlobalUpdate* dispatcher = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Dispatch, EnabledMonoCacheIsInAllThreeListsAndCalledOncePerFrame) {
    Make("a");
    Make("b");
    EXPECT_EQ(dispatcher->RunCount(), 2u);
    // Entry does not log fixed runs, so for that list only the count is checked.
    EXPECT_EQ(dispatcher->FixedRunCount(), 2u);
    EXPECT_EQ(dispatcher->LateRunCount(), 2u);
    Frames(1);
    // The engine itself never calls a MonoCache: only the dispatcher does.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a-late", "b-late"}));
}

TEST_F(Dispatch, EntryRegisteredDuringAPassRunsInThatPass) {
    auto* a = Make("a");
    Entry* late = nullptr;
    a->onRun = [&] {
        if (!late) late = Make("new");
    };
    // The pass sees the list grow: with a at index 0, the new entry lands at index 1 and is
    // reached next.
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"a", "new"}));
}

TEST_F(Dispatch, EntryRemovingItselfSkipsTheNextOneForThisPassOnly) {
    auto* a = Make("a");
    Make("b");
    Make("c");
    bool removed = false;
    a->onRun = [&] {
        if (!removed) {
            removed = true;
            // The pass goes by index. With [a, b, c] and a at index 0, removing and re-adding a
            // gives [b, c, a]; the pass moves on to index 1, which is c, then a, so b is missed.
            // The next pass starts at index 0 and finds b again.
            dispatcher->RemoveRunSystem(a);
            dispatcher->AddRunSystem(a);  // back at the end
        }
    };
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"a", "c", "a"}));
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(Dispatch, RemovingAnEntryAfterTheCurrentOneOnlyDropsIt) {
    auto* a = Make("a");
    auto* b = Make("b");
    Make("c");
    // b sits behind the running entry, so the list becomes [a, c] and index 1 is simply c: nobody
    // is skipped.
    a->onRun = [&] { dispatcher->RemoveRunSystem(b); };
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(Dispatch, DisableAndReEnableMovesToTheEndOfEveryList) {
    auto* a = Make("a");
    Make("b");
    a->SetEnabled(false);
    EXPECT_EQ(dispatcher->RunCount(), 1u);
    // Enabling appends to the lists instead of restoring the old place, so b now runs first.
    a->SetEnabled(true);
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dispatcher->LateRunCount(), 2u);
}

TEST_F(Dispatch, SameObjectTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    auto* a = Make("a");
    // Adding does not look for duplicates: the list holds a twice, and each removal takes out one
    // of them.
    dispatcher->AddRunSystem(a);
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"a", "a"}));
    dispatcher->RemoveRunSystem(a);
    EXPECT_EQ(RunOnce(), (std::vector<std::string>{"a"}));
}

TEST_F(Dispatch, EnablingOutsidePlayModeThrows) {
    Application::SetPlaying(false);
    GameObject* go = GameObject::Create("x");
    // With the object inactive, adding the component does not enable it yet; registration is tried
    // only at SetActive(true), when the log capture is already listening.
    go->SetActive(false);
    go->AddComponent<Entry>();
    LogCapture capture;  // the engine logs exceptions from callbacks
    go->SetActive(true);
    EXPECT_TRUE(capture.Contains(LogType::Exception,
                                 "You tries to get GlobalUpdate instance when application is not playing!"));
    // The failed attempt must leave nothing behind in the run list.
    EXPECT_EQ(dispatcher->RunCount(), 0u);
}

TEST_F(Dispatch, SceneTearDownInAnyOrderIsSafe) {
    // The Ref turns false once its entry is destroyed, which lets the test ask whether the entry
    // is alive without touching it.
    Ref<Entry> entry(Make("a"));
    Object::Destroy(dispatcher->gameObject());
    Frames(1);  // the dispatcher is gone; the entry must not touch it when disabled
    EXPECT_EQ(GlobalUpdate::Instance(), nullptr);
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty());  // nothing runs the entry once its dispatcher is gone
    ASSERT_TRUE(entry);
    Application::ResetForTests();  // the entry goes after its dispatcher (the sanitizers read any stale use)
    EXPECT_FALSE(entry);
}

TEST(MonoCacheChecker, ReportTexts) {
    using Pelm::MonoCache::MonoCacheExceptionsChecker;
    // The arguments are the method found, the subclass and its replacement, and they are put into
    // the text as given, parentheses included. The comparison covers the colour tags too, so any
    // change to the markup must be repeated here.
    EXPECT_EQ(MonoCacheExceptionsChecker::ErrorText("OnEnable", "Saver", "OnEnabled()"),
              "<color=#E22121>OnEnable</color> <color=#FFFFFF>can't be implemented in subclass "
              "<color=#E22121>Saver</color> of <color=#F4CA16>MonoCache</color>. Use </color>"
              "<color=#00FFF7>protected override void</color> <color=#F4CA16>OnEnabled()</color>");
    EXPECT_EQ(MonoCacheExceptionsChecker::WarningText("Update", "Saver", "Run()"),
              "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>Update</color> method with "
              "<color=#00FFF7>protected override void </color><color=#F4CA16>Run()</color> in subclass "
              "<color=#F4CA16>Saver</color> of <color=#F4CA16>MonoCache</color></color>");
}
