/*
 * Runs scene helpers against a live engine world: the singleton component, setters for rectangles,
 * positions and colours, list destruction and random child rotation. Destroying an object takes
 * effect over a frame, so the tests step one frame before they check that it is gone. The
 * singleton slot belongs to the type and not to a test, so the fixture empties it on both sides of
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/ListExtension.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/common/TransformExtension.h"
#include "framework/tools/RandomRotation.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Counts how often OnAwake ran, which tells a registered component from a rejected duplicate.
struct Service : Pelm::Common::SingletonBehaviour<Service> {
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};

class SceneExtensions : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A component registered by an earlier test would otherwise hold the slot and make this
        // test's first one a duplicate.
        Service::ResetForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Service::ResetForTests();
    }
};

}  // namespace

TEST_F(SceneExtensions, SingletonBehaviourKeepsTheFirstAndDuplicatesRemoveThemselves) {
    auto* first = GameObject::Create("first")->AddComponent<Service>();
    // The Ref turns false once its object is destroyed, so it can still be asked after the frame;
    // a raw pointer could not.
    Ref<GameObject> secondObject(GameObject::Create("second"));
    auto* second = secondObject->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->awoken, 1);
    EXPECT_EQ(second->awoken, 0);  // its OnAwake never ran
    Frames(1);
    EXPECT_FALSE(secondObject);  // the duplicate destroyed its own object

    // After the first is gone the type is looked up again.
    Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(Service::Instance(), nullptr);
    GameObject* inactive = GameObject::Create("inactive");
    // Deactivated before the component is added, the object does not wake it, so fourth stays
    // unregistered and third can take the slot.
    inactive->SetActive(false);
    auto* fourth = inactive->AddComponent<Service>();
    auto* third = GameObject::Create("third")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), third);
    Object::Destroy(third->gameObject());
    Frames(1);
    inactive->SetActive(true);  // a later component of the type is found again
    EXPECT_EQ(Service::Instance(), fourth);
}

TEST_F(SceneExtensions, SingletonSetterOnlyFillsAnUntouchedSlot) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* a = go->AddComponent<Service>();
    auto* b = GameObject::Create("b")->AddComponent<Service>();  // wakes and registers itself
    // By now b has registered itself on waking, so this call is ignored.
    Service::SetInstance(a);
    EXPECT_EQ(Service::Instance(), b);
}

TEST_F(SceneExtensions, RectSetters) {
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create("ui", true)->transform());
    rt->SetSizeDelta({100, 40});
    rt->SetPivot({0.25f, 0.5f});
    // With the pivot at a quarter of the width, the left edge starts at -25 and the right edge at
    // 75. Widening by 40 keeps the pivot in place and moves them to -35 and 105.
    RectTransformExtensions::SetWidth(*rt, 140);
    EXPECT_FLOAT_EQ(rt->rect().width, 140);
    EXPECT_FLOAT_EQ(rt->rect().height, 40);
    EXPECT_FLOAT_EQ(rt->offsetMin().x, -25 - 10);  // d = 40: lower-left moves by 40 * 0.25
    EXPECT_FLOAT_EQ(rt->offsetMax().x, 75 + 30);   // upper-right by 40 * 0.75
    RectTransformExtensions::SetHeight(*rt, 10);
    EXPECT_FLOAT_EQ(rt->rect().height, 10);
    // Top is an inset measured downward from the upper anchor, so 10 is stored as -10, while the
    // left inset below keeps its sign.
    RectTransformExtensions::SetTop(*rt, 10);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -10);
    RectTransformExtensions::SetLeft(*rt, 3);
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 3);
    Pelm::Extension::SetAnchoredX(*rt, 7);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 7);
}

TEST_F(SceneExtensions, TransformAndColourSetters) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({5, 5, 0});
    GameObject* child = GameObject::Create("c", parent->transform());
    // SetX takes a world position: with the parent at 5, world 8 is local 3. SetLocalY works the
    // other way round, where local 2 reads as world 5 + 2 = 7.
    Pelm::Extension::SetX(*child->transform(), 8);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 3);
    Pelm::Extension::SetLocalY(*child->transform(), 2);
    EXPECT_FLOAT_EQ(child->transform()->position().y, 7);
    auto* g = child->AddComponent<UI::Graphic>();
    g->SetColor({0.1f, 0.2f, 0.3f, 1});
    Pelm::Extension::SetAlpha(*g, 0.5f);
    // Red, green and blue must come through unchanged when the alpha is set.
    EXPECT_EQ(g->color(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(SceneExtensions, ListDestroyDropsTheRowsAndClears) {
    std::vector<UI::Graphic*> rows;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("row");
        refs.emplace_back(go);
        rows.push_back(go->AddComponent<UI::Graphic>());
    }
    // The vector is emptied at once, but the row objects themselves are checked a frame later.
    PelmLibrary::Common::ListExtension::Destroy(rows);
    EXPECT_TRUE(rows.empty());
    Frames(1);
    for (auto& r : refs) EXPECT_FALSE(r);
}

TEST_F(SceneExtensions, RandomRotationTurnsChildrenWithinAFullCircle) {
    GameObject* root = GameObject::Create("r");
    for (int i = 0; i < 20; ++i) GameObject::Create("c", root->transform());
    auto* rr = root->AddComponent<Pelm::Tools::Extensions::RandomRotation>();
    rr->SetStep(45);
    Random::InitState(7);
    rr->Initialize();
    // The turn is about the y axis alone, so x and z must stay exactly 0.
    for (Transform* c : root->transform()->children()) {
        Vector3 e = c->localEulerAngles();
        EXPECT_EQ(e.x, 0);
        EXPECT_EQ(e.z, 0);
        EXPECT_GE(e.y, 0);
        EXPECT_LE(e.y, 360);
    }
}
