/*
 * Runs small scenes frame by frame and checks when components get their callbacks, when destroyed
 * objects vanish, and how lookups and transforms follow the hierarchy. Recorder components write
 * "tag:callback" to the log of the running test through a global pointer that the fixture sets and
 * clears. Waking, enabling and disabling happen inside the call that causes them, while starting,
 * updating and destroying wait for a frame. Tests often clear the log before the step they check,
 * so that the expected list holds that step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Points to the log of the running test and is null otherwise, in which case recorders note
// nothing.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Can be changed only once AddComponent has returned. On an active object Awake and OnEnable
    // have run by then, and are noted under "r".
    std::string tag = "r";

private:
    void Note(const char* what) {
        if (g_log) g_log->push_back(tag + ":" + what);
    }
};

class ObjectModel : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // The base goes first, while the log can still be written to. Any callback it causes finds
        // a valid list; the pointer is cleared before the log dies with the fixture.
        EngineTest::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ObjectModel, CallbacksRunInEngineOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Both came from AddComponent itself, as no frame has run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    log.clear();
    Frames(2);
    // Start comes once, ahead of the first Update; the second frame brings only the two updates.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate", "r:Update", "r:LateUpdate"}));
}

TEST_F(ObjectModel, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = GameObject::Create("a");
    // Has to come before the component is added, which on an active object would wake it at once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    log.clear();
    go->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(ObjectModel, DeactivatingAParentDisablesItsChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->tag = "c";
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; only its state in the hierarchy follows the parent. That is
    // why it comes back with the parent, without a call on the child.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "c:OnEnable");
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Ref<GameObject> goRef(go);
    // Gets Start out of the way, so that the log after the clear shows only the frame of the
    // destruction.
    Frames(1);
    log.clear();
    // Only marks the object. Its component still takes part in the next frame and is removed at
    // the end of it.
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(ref.IsDestroyed());
    // The frame still updated it, then disable came before destroy.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(ObjectModel, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<GameObject> childRef(child);
    Object::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    // Destroying the parent must take both objects out of the scene, not just end the references
    // to them.
    EXPECT_TRUE(SceneManager::GetActiveScene()->Objects().empty());
}

TEST_F(ObjectModel, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Object::Destroy(r);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(ObjectModel, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
    GameObject* go = GameObject::Create("a");
    // Kept inactive until the component is disabled; on an active object, adding it would already
    // have called OnEnable.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake"}));  // woken though disabled
    Frames(1);
    // Still only the Awake: a disabled behaviour gets neither Start nor updates.
    EXPECT_EQ(log.size(), 1u);
    r->SetEnabled(true);
    Frames(1);
    // OnEnable comes from SetEnabled at once, Start only with the following frame, just before the
    // first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(ObjectModel, FindsTheFirstActiveObjectOfAType) {
    GameObject* a = GameObject::Create("a");
    // This object comes first but is inactive, so the search has to pass over it and return the
    // Recorder on b.
    a->SetActive(false);
    a->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b");
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    Object::Destroy(b);
    // No frame has run since the Destroy, so b still exists and must be left out on account of its
    // mark.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);  // pending destroy counts as gone
}

TEST_F(ObjectModel, ComponentLookupsInParentAndChildren) {
    GameObject* parent = GameObject::Create("p");
    auto* rp = parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("c", parent->transform());
    GameObject* grandchild = GameObject::Create("g", child->transform());
    auto* rg = grandchild->AddComponent<Recorder>();
    // The search upward begins at the object itself, so the grandchild finds its own Recorder and
    // not the one on the top parent.
    EXPECT_EQ(grandchild->GetComponentInParent<Recorder>(), rg);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), rp);
    // The child has no Recorder, so the search goes down one level to the grandchild.
    EXPECT_EQ(child->GetComponentInChildren<Recorder>(), rg);
    grandchild->SetActive(false);
    EXPECT_EQ(child->GetComponentInChildren<Recorder>(), nullptr);
    // The argument true takes in inactive objects, which the plain search on the line before
    // leaves out.
    EXPECT_EQ(child->GetComponentInChildren<Recorder>(true), rg);
}

TEST_F(ObjectModel, PauseAndQuitReachEnabledBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Frames(1);
    log.clear();
    Application::Pause(true);
    Application::Pause(true);  // no change, no second call
    Application::Pause(false);
    Application::NotifyQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Pause", "r:Resume", "r:Quit"}));
}

TEST_F(ObjectModel, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created ahead of the Recorder, whose Update must still run in the frame in which this one
    // throws.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("r")->AddComponent<Recorder>();
    // Has to exist before the frame runs, or the logged exception would not be captured.
    LogCapture capture;
    Frames(1);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "boom"));
    EXPECT_NE(std::find(log.begin(), log.end(), "r:Update"), log.end());
}

TEST_F(ObjectModel, TransformHierarchyAndWorldPosition) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c");
    child->transform()->SetPosition({14, 4, 0});
    child->transform()->SetParent(parent->transform());
    // Taking a parent keeps the world position and works out the local one: (14 - 10) / 2 = 2 and
    // (4 - 0) / 2 = 2, with the parent at 10 and scaled by 2.
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(child->transform()->position(), (Vector3{14, 4, 0}));
    GameObject* second = GameObject::Create("s", parent->transform());
    // Moves the newer child to index 0, which pushes the older one to index 1.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    EXPECT_EQ(child->transform()->GetSiblingIndex(), 1);
    // No cycles.
    parent->transform()->SetParent(child->transform());
    // The parent can't go under its own child: the request changes nothing and it stays at the
    // top.
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(ObjectModel, RectTransformOffsetsFollowPivotAndSize) {
    // The second argument asks for a RectTransform in place of a plain transform; the cast below
    // depends on it.
    GameObject* go = GameObject::Create("ui", true);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    rt->SetSizeDelta({100, 50});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({10, 20});
    // The pivot (0, 1) is the top left corner, so the anchored position (10, 20) is the left and
    // top edge. With a size of 100 by 50 the bottom is 20 - 50 = -30 and the right edge 10 + 100 =
    // 110.
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, -30}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{110, 20}));
    // Moves the top edge alone from 20 to -5. The lower left corner must stay put, so the height
    // shrinks to -5 - (-30) = 25.
    rt->SetOffsetMax({rt->offsetMax().x, -5});
    EXPECT_EQ(rt->offsetMax().y, -5);
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, -30}));
    EXPECT_EQ(rt->rect().height, 25);
}
